#pragma once
#include <string>
#include <string_view>

namespace sdk {

// What the platform tells about the device the game runs on.
struct DeviceFacts {
    // Unique per installation: created once and kept in the data folder.
    std::string uniqueIdentifier;
    // Operating-system description, such as "Linux 6.1.0-18-amd64 Debian GNU/Linux 12 (bookworm)".
    std::string operatingSystem;
    std::string model;
    std::string processorType;
    // The system language by its English name, as the platform's language list spells it ("English").
    std::string systemLanguage;
};

class DeviceInfo {
public:
    // The facts of this machine; the identifier is read from `dataFolder`, or created there on first use.
    static DeviceFacts Detect(const std::string& dataFolder);

    // The process-wide facts: what Set() gave, else detected on the first call and kept for the run.
    static DeviceFacts Current(const std::string& dataFolder);
    // Puts facts in place of the detected ones (tests; a front-end that knows better).
    static void Set(DeviceFacts facts);
    // Forgets set or detected facts; the next Current() detects again. Also runs on a process-state reset.
    static void Reset();

    // Reads "device_id" in `dataFolder`, or creates it with a new random identifier (32 hex digits). When the
    // folder cannot be written, the new identifier lasts for this run only and a warning is logged.
    static std::string LoadOrCreateIdentifier(const std::string& dataFolder);

    // Name of the language of a locale text such as "en_US.UTF-8", "pt_BR" or "de"; "English" for a locale
    // it does not know (and for "C" and "POSIX").
    static std::string LanguageName(std::string_view locale);

    static std::string OperatingSystem();
    static std::string Model();
    static std::string ProcessorType();
    // From LC_ALL, LC_MESSAGES or LANG, the first that is set.
    static std::string SystemLanguage();
};

}  // namespace sdk
