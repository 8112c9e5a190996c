#pragma once

// The first number of each pair of a cost string, and the key (resid) of the player's resource rows.
enum class ResourceIndex : int {
    productRewardIndex = -2,  // a dragon as a reward
    xpIndex = -1,             // experience: adding and paying leave it alone
    coinsIndex = 1,
    foodsIndex = 2,
    bucksIndex = 3,
    evoMatarialsIndex = 4,
};

constexpr int ToInt(ResourceIndex index) { return static_cast<int>(index); }
