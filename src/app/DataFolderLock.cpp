#include "app/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>

#include <fmt/format.h>

namespace app {
namespace {

// The holder writes its process id into the lock file, so the refusal can say which game it is.
std::string HolderOf(int fd) {
    char buffer[32] = {};
    const ssize_t n = pread(fd, buffer, sizeof buffer - 1, 0);
    if (n <= 0) return {};
    std::string pid(buffer, static_cast<std::size_t>(n));
    pid.erase(pid.find_last_not_of("\n") + 1);
    if (pid.empty() || pid.find_first_not_of("0123456789") != std::string::npos) return {};
    return pid;
}

}  // namespace

std::optional<DataFolderLock> DataFolderLock::Take(const std::string& folder, std::string& why) {
    const std::string path = (std::filesystem::path(folder) / kFileName).string();
    // Close-on-exec: a child the game might start must not keep the saved game locked after the game ends.
    const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) {
        why = fmt::format("cannot lock the data folder {}: {}", folder, std::strerror(errno));
        return std::nullopt;
    }
    int rc;
    do rc = flock(fd, LOCK_EX | LOCK_NB);
    while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        const int error = errno;
        if (error == EWOULDBLOCK) {
            const std::string holder = HolderOf(fd);
            why = fmt::format("the data folder {} is in use by another running game{}; one folder holds one game",
                              folder, holder.empty() ? "" : " (process " + holder + ")");
        } else {
            why = fmt::format("cannot lock the data folder {}: {}", folder, std::strerror(error));
        }
        close(fd);
        return std::nullopt;
    }
    const std::string pid = std::to_string(getpid()) + "\n";
    if (ftruncate(fd, 0) != 0 || pwrite(fd, pid.data(), pid.size(), 0) < 0) {
        // Only a note for the refusal above; the lock holds whether or not it is written.
    }
    return DataFolderLock(fd);
}

DataFolderLock::DataFolderLock(DataFolderLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

DataFolderLock& DataFolderLock::operator=(DataFolderLock&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) close(fd_);
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

// Closing the descriptor releases the lock; the file itself stays, empty of meaning until the next start.
DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0) close(fd_);
}

}  // namespace app
