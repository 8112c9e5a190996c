// Cost strings: prices and rewards as the catalogue and the player file carry them ("2,20;1,5"). Every walk
// of the purse over a string it cannot trust must neither crash nor wrap an amount round.
#include <climits>
#include <cstdint>
#include <string>

#include "model/ResourcesData.h"
#include "support/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_support::DataFolder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(fuzz_support::Text(data, size));
    for (int type : {-2, -1, 1, 2, 3, 4, 0, INT_MIN}) ResourcesData::GetAmountResource(text, type);

    // A purse at its edges: nearly full, nearly empty, nothing, and an ordinary amount.
    ResourcesData purse;
    for (auto [resid, amount] : {std::pair{1, INT_MAX - 1}, {2, INT_MIN + 1}, {3, 0}, {4, 250}}) {
        DBResourceInfo info;
        info.resid = resid;
        info.amount = amount;
        purse.allResourceInfo.push_back(info);
    }
    const bool payable = purse.CheckResourceAvailable(text, false);
    purse.CheckResourceAvailable(text, true);
    purse.AddResource(text);
    purse.AddResourceDouble(text);
    if (payable) purse.AddResourceToBuy(text);
    ResourcesData::AddResourceEvent("fuzz", "fuzz", text);
    return 0;
}
