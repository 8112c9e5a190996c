// The ad search order ("adSearchOrder2", ad keys joined by ","): read as the mediation reads it, and each
// key turned into the unit id it stands for. A text that is not a list of whole numbers is refused with
// std::invalid_argument and nothing else.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "ads/AdPlacement.h"
#include "services/TagManager.h"
#include "support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(fuzz_support::Text(data, size));
    std::vector<int> order;
    try {
        order = TagManager::ParseAdSequence(text);
    } catch (const std::invalid_argument&) {
        return 0;
    }
    // As many keys as pieces between commas, none of them lost or made up.
    std::size_t commas = 0;
    for (char c : text) commas += c == ',';
    FUZZ_CHECK(order.size() == commas + 1);
    for (int key : order) AdPlacement::UnitIdFor(key);
    return 0;
}
