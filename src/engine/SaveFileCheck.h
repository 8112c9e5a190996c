#pragma once
#include <optional>
#include <string>

namespace engine {

// Why a file the game saves to cannot be used as it stands, or nothing when it can (a missing file can: the
// game creates it). Asked before the file is opened, so that a start that must stop has changed nothing:
// a symbolic link whose target is missing is refused (a new game written through or over it would bury the
// save it stood for), as is something that is not a plain file or a file the game may not write.
std::optional<std::string> SaveFileProblem(const std::string& path);

// The same for the folder the saves live in: SQLite writes its journals beside the files.
std::optional<std::string> SaveFolderProblem(const std::string& folder);

}  // namespace engine
