// The team text of a fighter ("battleType,inTeam,order" entries joined by ";", column team_info of
// my_fighter). Whatever the text held, joining a team then answers the order joined at, and leaving it
// answers -1; a text that cannot be read is refused with std::invalid_argument and nothing else.
#include <climits>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "store/DBMyFighter.h"
#include "support/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_support::DataFolder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const int order = static_cast<int>(static_cast<std::int8_t>(data[0]));
    const std::string text(fuzz_support::Text(data + 1, size - 1));
    // Whether every three-part entry reads as numbers: asking for a battle type that no entry has walks
    // them all. A rewrite keeps the other types' entries as they are, damaged ones too, so only then must
    // the order be answered afterwards.
    bool readable = text.find("-2147483648") == std::string::npos;
    if (readable) {
        DBMyFighter probe = DBMyFighter::Create();
        probe.team_info = text;
        try {
            probe.GetFighterOrder(static_cast<BattleType>(INT_MIN));
        } catch (const std::invalid_argument&) {
            readable = false;
        }
    }
    for (BattleType type : {BattleType::Campaign, BattleType::TowerOblivion, BattleType::Challenge9,
                            BattleType::Colosseum, BattleType::None}) {
        DBMyFighter fighter = DBMyFighter::Create();  // key 0: the updates touch no row
        fighter.team_info = text;
        try {
            fighter.GetFighterOrder(type);
        } catch (const std::invalid_argument&) {
        }
        try {
            fighter.AddFighterInTeam(type, order);
        } catch (const std::invalid_argument&) {
            FUZZ_CHECK(fighter.team_info == text);  // refused: nothing changed
            continue;
        }
        try {
            FUZZ_CHECK(fighter.GetFighterOrder(type) == order);
            fighter.RemoveFighterFromTeam(type);
            FUZZ_CHECK(fighter.GetFighterOrder(type) == -1);
        } catch (const std::invalid_argument&) {
            FUZZ_CHECK(!readable);
        }
    }
    return 0;
}
