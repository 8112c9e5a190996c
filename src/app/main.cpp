/*
 * Runs the game from parsed command-line options.
 */
#include "app/Game.h"
#include "app/Options.h"

int main(int argc, char** argv) {
    app::ParseResult parsed = app::ParseOptions(argc, argv);
    // Must precede the dereference below.
    if (!parsed.options) return parsed.exitCode;
    return app::RunGame(*parsed.options);
}
