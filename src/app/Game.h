#pragma once
#include "app/Options.h"

namespace app {

// One run of the game from parsed options to exit: data folder, log, configuration, the main scene, the
// chosen front-end, and an orderly shutdown. Answers the process exit code.
int RunGame(const Options& options);

}  // namespace app
