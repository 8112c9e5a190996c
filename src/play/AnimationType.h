#pragma once

// The one-off animations a dragon model can be told to play; each fires the animator trigger of its name.
enum class AnimationType { Walk = 1, Attack = 2, Idle = 3 };
