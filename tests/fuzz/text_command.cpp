// One line of text mode, as a player types it or a script holds it.
#include <cstdint>
#include <string>

#include "app/TextCommand.h"
#include "support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const app::TextCommand c = app::ParseTextCommand(fuzz_support::Text(data, size));
    using Kind = app::TextCommand::Kind;
    // A wait never asks for more than a day of frames, nor fewer than none.
    if (c.kind == Kind::Wait) FUZZ_CHECK(c.frames >= 0 && c.frames <= 24 * 3600 * 60 + 1);
    if (c.kind == Kind::Malformed) FUZZ_CHECK(!c.error.empty());
    if (c.kind != Kind::Skip) FUZZ_CHECK(!c.word.empty());
    return 0;
}
