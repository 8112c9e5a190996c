// The skill text of a fighter ("skillid-level" entries joined by ",", column skills of my_fighter), read
// through the player file as the game reads it: both readers of the text agree on every skill's level.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "store/DBMyFighter.h"
#include "store/DBSkillInfo.h"
#include "support/FuzzSupport.h"

namespace {
DBMyFighter fighter;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_support::DataFolder();
    fighter = DBMyFighter::Create();
    fighter.InsertIntoDatabase();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fighter.skills = std::string(fuzz_support::Text(data, size));
    fighter.UpdateDatabase();
    std::vector<DBSkillInfo> unlocked;
    try {
        unlocked = DBSkillInfo::UnlockedSkillsOfFighter(fighter.my_fighterid);
    } catch (const std::invalid_argument&) {
        return 0;
    }
    // Skills the player file has a row for: the first entry of an id gives its level to both readers.
    for (std::size_t k = 0; k < unlocked.size(); ++k) {
        if (unlocked[k].skillid == 0) continue;
        bool first = true;
        for (std::size_t j = 0; j < k; ++j) first = first && unlocked[j].skillid != unlocked[k].skillid;
        if (first)
            FUZZ_CHECK(DBSkillInfo::SkillLevelOfProduct(fighter.my_fighterid, unlocked[k].skillid) ==
                       unlocked[k].unlock_level);
    }
    return 0;
}
