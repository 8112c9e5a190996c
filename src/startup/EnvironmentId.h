#pragma once

// The scenery the dragons are shown in; the calendar month picks it.
enum class EnvironmentId { NullEnvironment = 0, Normal = 1, Winter = 2, Valentine = 3, Easter = 4, Cinco = 5, Halloween = 6 };
