#pragma once
#include <optional>
#include <string>

namespace engine {

// The persistent key-value store. Kept in "prefs.sqlite" in the persistent data folder as
// prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value), kind one of "int", "float", "text".
// Every set is written through at once, so a process killed right after a set keeps it.
// A read of a key stored with another kind answers the default, as the platform store does.
class Prefs {
public:
    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    // Opens the store in `folder` (done on first use with the persistent data folder otherwise).
    static void Open(const std::string& folder);
    static void Close();
};

}  // namespace engine
