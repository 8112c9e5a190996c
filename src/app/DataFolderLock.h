#pragma once
#include <optional>
#include <string>

namespace app {

// One running game per saved game. Two games writing the same files would each overwrite the other's
// months, so the game holds an exclusive lock on "hatchlingyard.lock" in its data folder for as long as it
// runs. The lock is the kernel's (flock): it goes with the process however that ends, so a game that was
// killed or crashed never leaves a stale lock for the next start to trip over.
class DataFolderLock {
public:
    static constexpr const char* kFileName = "hatchlingyard.lock";

    // Takes the lock of `folder` without waiting. None when another process holds it or the lock file
    // cannot be opened; `why` then says so in a line for the player, naming the folder.
    static std::optional<DataFolderLock> Take(const std::string& folder, std::string& why);

    DataFolderLock(DataFolderLock&& other) noexcept;
    DataFolderLock& operator=(DataFolderLock&& other) noexcept;
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;
    ~DataFolderLock();

private:
    explicit DataFolderLock(int fd) : fd_(fd) {}
    int fd_ = -1;
};

}  // namespace app
