#pragma once

// Panels the panel switcher can open.
enum class Panel { ParentingChoice = 1, ParentingItemGiver = 2, SpeakerPanel = 3 };
