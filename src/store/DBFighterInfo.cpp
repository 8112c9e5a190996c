/*
 * Serves fighter kinds from the cached catalogue list and formats one as text. A look-up by
 * product id scans the list and, on a miss, scans it again for the start product, so callers get a
 * usable kind for an unknown id.
 */
#include "store/DBFighterInfo.h"

#include "engine/DebugLog.h"
#include "store/StartProduct.h"
#include "store/RecordImpl.h"
#include "store/Table.h"
#include "store/fighter_info.h"

template class store::Record<DBFighterInfo, fighter_info, store::NewRecord::Defaults>;

namespace {

using FighterInfos = store::Table<fighter_info>;

// Returns the address of the list's own element, or null, which lets GetFighterInfo chain two
// searches.
DBFighterInfo* FirstWithId(store::CatalogueCache<DBFighterInfo>& list, int productid) {
    for (DBFighterInfo& info : list)
        if (info.productid == productid) return &info;
    return nullptr;
}

}  // namespace

store::CatalogueCache<DBFighterInfo>& DBFighterInfo::allFighterInfo = FighterInfos::CacheList();

store::CatalogueCache<DBFighterInfo>& DBFighterInfo::GetAllFighterInfo() {
    return FighterInfos::Cache();
}

DBFighterInfo* DBFighterInfo::GetFighterInfo(int _productId) {
    store::CatalogueCache<DBFighterInfo>& list = GetAllFighterInfo();
    if (DBFighterInfo* found = FirstWithId(list, _productId)) return found;
    return FirstWithId(list, store::StartProduct::Id());
}

std::string DBFighterInfo::ToString() const {
    // An absent text prints as nothing, while a stored "0" prints as 0, so the two stay
    // distinguishable in the output.
    auto text = [](const store::MaybeText& t) { return t.value_or(std::string()); };
    // Placeholders select arguments by position, so the list below must keep this order: {7} is
    // skills and {17} to {25} are c1 to c9.
    return Log::Format(
        "[fighter_info: productid = {0},fighter_name ={1},power={2},attack={3}, defence= {4},health={5},speed={6}, "
        "skills={7},Skill_damage={8},hit={9}, dodge={10},crit={11},crit_damage={12}, armor_break={13},"
        "control_immune={14},reduce_damage={15}, holy_damage={16},c1={17}, c2={18}, c3={19}, c4={20}, c5={21}, "
        "c6={22}, c7={23}, c8={24}, c9={25}]",
        productid, text(fighter_name), power, attack, defence, health, speed, text(skills), skill_damage, hit, dodge,
        crit, crit_damage, armor_break, control_immune, reduce_damage, holy_damage, text(c1), text(c2), text(c3),
        text(c4), text(c5), text(c6), text(c7), text(c8), text(c9));
}
