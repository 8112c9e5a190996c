#pragma once
#include <string>

namespace testing_support {

// A fresh temporary data folder for one test, removed again when the test ends. Also resets every piece
// of process-wide state and points the application's data folder at it.
class TempDataDir {
public:
    TempDataDir();
    ~TempDataDir();
    TempDataDir(const TempDataDir&) = delete;
    TempDataDir& operator=(const TempDataDir&) = delete;
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

}  // namespace testing_support
