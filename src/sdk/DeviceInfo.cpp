/*
 * Gathers a handful of facts about the Linux machine from uname, /etc/os-release, /sys, /proc and
 * the locale variables, plus an identifier kept on disk. A source that is missing or empty falls
 * through to a fixed text such as "PC" or "Unknown". Detect reads everything afresh, while Current
 * keeps the first result in a cache guarded by a mutex, which Set overwrites and Reset empties.
 */
#include "sdk/DeviceInfo.h"

#include <sys/utsname.h>

#include <array>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <random>
#include <sstream>
#include <utility>

#include <fmt/format.h>

#include "engine/Log.h"
#include "engine/ProcessState.h"

namespace sdk {
namespace {

namespace fs = std::filesystem;

// An empty `facts` means nothing has been set or detected since start or the last reset; both
// members are used only with the mutex held.
struct Cache {
    std::mutex mutex;
    std::optional<DeviceFacts> facts;
};
// Built on first use, so it is ready even if another static initialiser asks for it early.
Cache& TheCache() {
    static Cache c;
    return c;
}
engine::ResetHook resetDevice([] { DeviceInfo::Reset(); }, engine::ResetPhase::Services);

std::string Trim(std::string s) {
    auto isSpace = [](unsigned char c) { return std::isspace(c) != 0; };
    while (!s.empty() && isSpace(static_cast<unsigned char>(s.back()))) s.pop_back();
    std::size_t i = 0;
    while (i < s.size() && isSpace(static_cast<unsigned char>(s[i]))) ++i;
    return s.substr(i);
}

// A file that cannot be opened gives an empty string, the same as a blank first line, so callers
// test only for empty.
std::string FirstLine(const fs::path& file) {
    std::ifstream in(file);
    std::string line;
    if (in) std::getline(in, line);
    return Trim(line);
}

// Decides whether the stored text may be kept. It accepts more than NewIdentifier writes: 1 to 128
// letters, digits or hyphens, so a hyphenated identifier placed in the file by hand also survives.
// Anything else, an empty file included, makes the caller create a new one.
bool IsIdentifier(const std::string& s) {
    if (s.empty() || s.size() > 128) return false;
    for (unsigned char c : s)
        if (!std::isalnum(c) && c != '-') return false;
    return true;
}

std::string NewIdentifier() {
    std::random_device rd;
    std::string id;
    // Zero padding keeps each of the four blocks at 8 digits, so the length is 32 whatever the
    // values: 0x1a2b becomes "00001a2b".
    for (int i = 0; i < 4; ++i) id += fmt::format("{:08x}", static_cast<std::uint32_t>(rd()));
    return id;
}

}  // namespace

std::string DeviceInfo::LoadOrCreateIdentifier(const std::string& dataFolder) {
    const fs::path file = fs::path(dataFolder) / "device_id";
    std::string existing = FirstLine(file);
    if (IsIdentifier(existing)) return existing;

    std::string id = NewIdentifier();
    std::error_code ec;
    fs::create_directories(dataFolder, ec);
    // Written aside and renamed, so a crash never leaves a half identifier that would change next run.
    const fs::path temp = fs::path(dataFolder) / "device_id.tmp";
    {
        std::ofstream out(temp, std::ios::trunc);
        out << id << '\n';
        out.close();
        // Checked after close(), because buffered bytes may reach the disk only then and a full
        // disk would otherwise go unnoticed before the rename.
        if (!out) ec = std::make_error_code(std::errc::io_error);
    }
    if (!ec) fs::rename(temp, file, ec);
    if (ec) {
        // This reuses `ec`, so the original error is gone afterwards; the warning below therefore
        // names only the file.
        fs::remove(temp, ec);
        engine::Log::Warn(fmt::format("device: cannot keep the device identifier in {}; using one for this run only",
                                      file.string()));
    }
    return id;
}

// Takes the letters before the first separator as the language, lower-cased: "pt_BR.UTF-8" gives
// "pt" and so "Portuguese". The region matters for Chinese alone, where "zh_TW" gives
// "ChineseTraditional" and "zh_CN" or plain "zh" gives "ChineseSimplified".
std::string DeviceInfo::LanguageName(std::string_view locale) {
    std::string code;
    for (char c : locale) {
        if (c == '_' || c == '-' || c == '.' || c == '@') break;
        code.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    }
    std::string region;
    if (auto sep = locale.find_first_of("_-"); sep != std::string_view::npos) {
        auto rest = locale.substr(sep + 1);
        // Drops the encoding and modifier, so "zh_TW.UTF-8" leaves "TW". The comparison below is
        // case-sensitive.
        region = std::string(rest.substr(0, rest.find_first_of(".@")));
    }
    if (code == "zh") {
        return region == "TW" || region == "HK" || region == "MO" || region == "Hant" ? "ChineseTraditional"
                                                                                         : "ChineseSimplified";
    }
    // Several codes may share a name, as "he" and "iw" do. The array size is spelled out, so it
    // must change along with the entries.
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 42> names{{
        {"af", "Afrikaans"}, {"ar", "Arabic"},     {"eu", "Basque"},     {"be", "Belarusian"}, {"bg", "Bulgarian"},
        {"ca", "Catalan"},   {"cs", "Czech"},      {"da", "Danish"},     {"nl", "Dutch"},      {"en", "English"},
        {"et", "Estonian"},  {"fo", "Faroese"},    {"fi", "Finnish"},    {"fr", "French"},     {"de", "German"},
        {"el", "Greek"},     {"he", "Hebrew"},     {"iw", "Hebrew"},     {"is", "Icelandic"},  {"id", "Indonesian"},
        {"it", "Italian"},   {"ja", "Japanese"},   {"ko", "Korean"},     {"lv", "Latvian"},    {"lt", "Lithuanian"},
        {"nb", "Norwegian"}, {"nn", "Norwegian"},  {"no", "Norwegian"},  {"pl", "Polish"},     {"pt", "Portuguese"},
        {"ro", "Romanian"},  {"ru", "Russian"},    {"sh", "SerboCroatian"}, {"sk", "Slovak"},  {"sl", "Slovenian"},
        {"es", "Spanish"},   {"sv", "Swedish"},    {"th", "Thai"},       {"tr", "Turkish"},    {"uk", "Ukrainian"},
        {"vi", "Vietnamese"}, {"hu", "Hungarian"},
    }};
    for (const auto& [iso, name] : names)
        if (iso == code) return std::string(name);
    return "English";
}

std::string DeviceInfo::SystemLanguage() {
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(var);
        // A variable that is set but empty is passed over. The first one with text decides, even
        // if its locale is unknown: LC_ALL=C with LANG=de_DE.UTF-8 gives "English".
        if (value && *value) return LanguageName(value);
    }
    return "English";
}

std::string DeviceInfo::OperatingSystem() {
    std::string text;
    utsname u{};
    if (uname(&u) == 0) text = fmt::format("{} {}", u.sysname, u.release);
    std::ifstream release("/etc/os-release");
    std::string line;
    while (std::getline(release, line)) {
        if (line.rfind("PRETTY_NAME=", 0) != 0) continue;
        // 12 is the length of "PRETTY_NAME="; the value after it may be bare or quoted, and the
        // quotes are taken off below.
        std::string name = line.substr(12);
        if (name.size() >= 2 && (name.front() == '"' || name.front() == '\'')) name = name.substr(1, name.size() - 2);
        if (!name.empty()) text += (text.empty() ? "" : " ") + name;
        break;
    }
    return text.empty() ? "Unknown" : text;
}

std::string DeviceInfo::Model() {
    std::string product = FirstLine("/sys/class/dmi/id/product_name");
    std::string vendor = FirstLine("/sys/class/dmi/id/sys_vendor");
    // Without a product name the vendor alone is not reported.
    if (product.empty()) return "PC";
    return vendor.empty() ? product : fmt::format("{} ({})", product, vendor);
}

std::string DeviceInfo::ProcessorType() {
    std::ifstream cpuinfo("/proc/cpuinfo");
    std::string line;
    while (std::getline(cpuinfo, line)) {
        // /proc/cpuinfo repeats this entry for each logical processor; the first one with a
        // non-empty name is returned. Where there is none, the machine name from uname, such as
        // "x86_64", stands in.
        if (line.rfind("model name", 0) != 0) continue;
        auto colon = line.find(':');
        if (colon != std::string::npos) {
            std::string name = Trim(line.substr(colon + 1));
            if (!name.empty()) return name;
        }
    }
    utsname u{};
    if (uname(&u) == 0) return u.machine;
    return "Unknown";
}

DeviceFacts DeviceInfo::Detect(const std::string& dataFolder) {
    return DeviceFacts{LoadOrCreateIdentifier(dataFolder), OperatingSystem(), Model(), ProcessorType(),
                       SystemLanguage()};
}

DeviceFacts DeviceInfo::Current(const std::string& dataFolder) {
    auto& c = TheCache();
    std::lock_guard lock(c.mutex);
    // Detection runs under the lock, so threads racing on the first call all get one identifier,
    // even when it could not be saved. Once facts are cached, `dataFolder` is ignored until Reset.
    // The mutex is not recursive, so Detect must not call Current, Set or Reset.
    if (!c.facts) c.facts = Detect(dataFolder);
    return *c.facts;
}

void DeviceInfo::Set(DeviceFacts facts) {
    auto& c = TheCache();
    std::lock_guard lock(c.mutex);
    c.facts = std::move(facts);
}

void DeviceInfo::Reset() {
    auto& c = TheCache();
    std::lock_guard lock(c.mutex);
    c.facts.reset();
}

}  // namespace sdk
