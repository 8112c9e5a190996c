// The two ways the game splits a stored list: the start-up helper that drops empty pieces (at a separator
// text) and the store's that keeps them (at one character). First byte: the separator's length, 0 to 3.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "startup/AppDelegate.h"
#include "store/TextPieces.h"
#include "support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const std::size_t length = std::min<std::size_t>(data[0] % 4, size - 1);
    const std::string separator(fuzz_support::Text(data + 1, length));
    const std::string text(fuzz_support::Text(data + 1 + length, size - 1 - length));

    const std::vector<std::string> dropped = AppDelegate::ComponentsSeparatedByString(text, separator);
    std::size_t kept = 0;
    for (const std::string& piece : dropped) {
        FUZZ_CHECK(!piece.empty());
        if (!separator.empty()) FUZZ_CHECK(piece.find(separator) == std::string::npos);
        kept += piece.size();
    }
    FUZZ_CHECK(kept <= text.size());

    if (separator.size() == 1) {
        // Keeping empty pieces loses nothing: joined again they are the text. Dropping them leaves the
        // same pieces that are not empty.
        const std::vector<std::string_view> pieces = store::SplitKeepingEmpty(text, separator[0]);
        std::string joined;
        std::vector<std::string> nonEmpty;
        for (std::size_t k = 0; k < pieces.size(); ++k) {
            if (k > 0) joined += separator;
            joined += pieces[k];
            if (!pieces[k].empty()) nonEmpty.emplace_back(pieces[k]);
        }
        FUZZ_CHECK(joined == text);
        FUZZ_CHECK(nonEmpty == dropped);
    }
    return 0;
}
