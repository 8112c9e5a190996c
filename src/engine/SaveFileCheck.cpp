/*
 * Asks the file system about the save file and its folder without opening or creating anything.
 * The answer is a phrase that reads on after the path, or nothing when there is no problem.
 */
#include "engine/SaveFileCheck.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

std::optional<std::string> SaveFileProblem(const std::string& path) {
    struct stat link {};
    // lstat looks at the link itself; stat would report ENOENT for a dangling link too, making it
    // look like a missing file.
    if (::lstat(path.c_str(), &link) != 0) {
        if (errno == ENOENT) return std::nullopt;
        return std::string("cannot be looked at: ") + std::strerror(errno);
    }
    struct stat target {};
    if (S_ISLNK(link.st_mode) && ::stat(path.c_str(), &target) != 0)
        return "is a symbolic link to a file that does not exist; it is not replaced by a new game";
    // From here on the checks judge the target, so a link to a regular file passes.
    if (S_ISLNK(link.st_mode)) link = target;
    if (!S_ISREG(link.st_mode)) return "is not a file";
    // AT_EACCESS tests the effective user, the one that opening the file is judged by.
    if (::faccessat(AT_FDCWD, path.c_str(), R_OK | W_OK, AT_EACCESS) != 0)
        return errno == EACCES || errno == EROFS ? "is read-only, so the game could not be saved"
                                                 : std::string("cannot be opened: ") + std::strerror(errno);
    return std::nullopt;
}

std::optional<std::string> SaveFolderProblem(const std::string& folder) {
    // Creating a file in a folder takes both write and search permission.
    if (::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) == 0) return std::nullopt;
    if (errno == EACCES || errno == EROFS) return "is read-only, so the game could not be saved";
    return std::string("cannot be used: ") + std::strerror(errno);
}

}  // namespace engine
