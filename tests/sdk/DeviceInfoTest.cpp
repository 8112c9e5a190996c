/*
 * Checks how the device facts are found: an identifier kept in a file of the data folder, a
 * language derived from the locale variables, and facts set by hand that take the place of
 * detected ones. The fixture gives each test its own folder and resets the facts on both sides,
 * because they are shared by the whole process. EnvVar does the same for environment variables, so
 * no test leaves a changed locale behind.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include "sdk/DeviceInfo.h"
#include "support/LogCapture.h"

namespace {

namespace fs = std::filesystem;

class DeviceInfoTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The test name and process id keep parallel runs apart. The folder is removed but not
        // created, so the identifier code has to create it itself.
        dir_ = fs::temp_directory_path() / (std::string("hy-device-") + info->name() + "-" + std::to_string(getpid()));
        fs::remove_all(dir_);
        sdk::DeviceInfo::Reset();
    }
    void TearDown() override {
        sdk::DeviceInfo::Reset();
        fs::remove_all(dir_);
    }
    fs::path dir_;
};

// Sets an environment variable for one scope and puts the old value back.
class EnvVar {
public:
    EnvVar(const char* name, const char* value) : name_(name) {
        // The old value is copied before setenv runs, since the pointer from getenv may not
        // survive a change to the environment.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~EnvVar() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    // Just the pointer is kept, so the name must outlive the object; the string literals used here
    // do.
    const char* name_;
    // Empty when the variable was not set at all, which the destructor restores with unsetenv; a
    // variable set to "" is put back as "".
    std::optional<std::string> old_;
};

TEST_F(DeviceInfoTest, IdentifierIsCreatedOnceAndKeptInTheDataFolder) {
    std::string first = sdk::DeviceInfo::LoadOrCreateIdentifier(dir_.string());
    EXPECT_EQ(first.size(), 32u);
    EXPECT_EQ(first.find_first_not_of("0123456789abcdef"), std::string::npos) << first;
    EXPECT_EQ(sdk::DeviceInfo::LoadOrCreateIdentifier(dir_.string()), first);
    // No temporary file may be left beside the identifier once it is stored.
    EXPECT_FALSE(fs::exists(dir_ / "device_id.tmp"));

    std::string other = sdk::DeviceInfo::LoadOrCreateIdentifier((dir_ / "other").string());
    EXPECT_NE(other, first);
    EXPECT_EQ(sdk::DeviceInfo::Detect(dir_.string()).uniqueIdentifier, first);
}

TEST_F(DeviceInfoTest, ADamagedIdentifierFileIsReplaced) {
    // An empty file, one with only white space, and one whose text holds a space and other
    // characters no identifier has.
    for (const char* content : {"", "  \n", "has space&amp\n"}) {
        fs::create_directories(dir_);
        std::ofstream(dir_ / "device_id") << content;
        std::string id = sdk::DeviceInfo::LoadOrCreateIdentifier(dir_.string());
        EXPECT_EQ(id.size(), 32u) << '"' << content << '"';
        // The second call must return the same value, which proves the replacement was written
        // back and not just made up for one call.
        EXPECT_EQ(sdk::DeviceInfo::LoadOrCreateIdentifier(dir_.string()), id);
    }
}

TEST_F(DeviceInfoTest, AnUnwritableFolderStillGivesAnIdentifierAndSaysSo) {
    fs::create_directories(dir_);
    std::ofstream(dir_ / "plainfile") << "x";  // a file where the folder should be
    testing_support::LogCapture log;
    std::string id = sdk::DeviceInfo::LoadOrCreateIdentifier((dir_ / "plainfile").string());
    const auto lines = log.Lines();
    EXPECT_EQ(id.size(), 32u);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("this run only"), std::string::npos) << lines[0];
}

TEST(DeviceLanguage, LocaleNamesTheLanguage) {
    struct Case {
        const char* locale;
        const char* name;
    } cases[] = {
        {"en_US.UTF-8", "English"}, {"en_GB", "English"},     {"de_DE.UTF-8", "German"},
        {"fr", "French"},           {"pt_BR.UTF-8", "Portuguese"}, {"es_MX@euro", "Spanish"},
        {"nb_NO.UTF-8", "Norwegian"}, {"ja_JP.eucJP", "Japanese"}, {"zh_CN.UTF-8", "ChineseSimplified"},
        {"zh_TW.UTF-8", "ChineseTraditional"}, {"C", "English"}, {"POSIX", "English"},
        {"C.UTF-8", "English"},     {"", "English"},          {"xx_YY", "English"},
    };
    // Encoding and modifier do not matter, the region decides between the two Chinese names, and
    // an unknown language such as xx_YY falls back to English.
    for (const auto& c : cases) EXPECT_EQ(sdk::DeviceInfo::LanguageName(c.locale), c.name) << c.locale;
}

TEST(DeviceLanguage, LcAllWinsOverLang) {
    EnvVar all("LC_ALL", "it_IT.UTF-8");
    // Removed so that a value from the surrounding environment cannot decide the answer in place
    // of LANG.
    EnvVar messages("LC_MESSAGES", nullptr);
    EnvVar lang("LANG", "ru_RU.UTF-8");
    EXPECT_EQ(sdk::DeviceInfo::SystemLanguage(), "Italian");
    // An empty LC_ALL counts as not set, so LANG decides. The objects are destroyed in reverse
    // order: this one puts the Italian value back, then the first restores the original.
    EnvVar noAll("LC_ALL", "");
    EXPECT_EQ(sdk::DeviceInfo::SystemLanguage(), "Russian");
}

TEST_F(DeviceInfoTest, SetFactsReplaceTheDetectedOnesUntilReset) {
    sdk::DeviceFacts facts{"0", "Some OS 1", "Model With Space", "CPU x", "German"};
    sdk::DeviceInfo::Set(facts);
    auto current = sdk::DeviceInfo::Current(dir_.string());
    EXPECT_EQ(current.uniqueIdentifier, "0");
    EXPECT_EQ(current.model, "Model With Space");
    EXPECT_FALSE(fs::exists(dir_ / "device_id")) << "set facts must not create an identifier";

    sdk::DeviceInfo::Reset();
    auto detected = sdk::DeviceInfo::Current(dir_.string());
    // Current runs first and creates the identifier; the later call reads the same one from the
    // folder.
    EXPECT_EQ(detected.uniqueIdentifier, sdk::DeviceInfo::LoadOrCreateIdentifier(dir_.string()));
    EXPECT_FALSE(detected.operatingSystem.empty());
    EXPECT_FALSE(detected.processorType.empty());
}

}  // namespace
