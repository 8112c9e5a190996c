#pragma once
#include <functional>
#include <memory>
#include <string>

class ProductData;
class DBFighterEvolve;

// Advances a dragon's age, level and tier, writing each change to its owned and fighter rows at once.
class LevelUpEvolve {
public:
    // Answers yes when the step was applied.
    using Completion = std::function<void(bool)>;

    static LevelUpEvolve* getInstance();
    static std::unique_ptr<LevelUpEvolve> create();
    bool init();

    // Ages the dragon by `levelUpValue` months; crossing into a new level raises the fighter by one level.
    // A dragon without an owned row has no age and answers no.
    static void LevelUp(ProductData& productData, int levelUpValue, const Completion& LevelUpSuccess);
    // One whole level: twelve months and one fighter level.
    static void LevelUp(ProductData& productData, const Completion& LevelUpSuccess);
    static void EvolveUpdate(ProductData& productData);
    // Pays the next tier's evolve materials, in bucks, and evolves; without the bucks answers no and
    // changes nothing.
    static void Evolve(ProductData& productData, const Completion& EvolveSuccess);
    // Moves the dragon into the tier of `nextFighterEvolveInfo` and adds that tier's bonus.
    static void Evolve(const DBFighterEvolve& nextFighterEvolveInfo, ProductData& productData);
    static void CheckforGoal();

    // The one-pair bucks price of an evolve price's materials (its last materials pair); empty without one.
    static std::string EvolvePriceInBucks(const std::string& evolvePrice);

private:
    // Adds `months` to the age; a new level (or `raiseAlways`) raises the fighter by one level.
    static void AgeBy(ProductData& productData, int months, bool raiseAlways);
};
