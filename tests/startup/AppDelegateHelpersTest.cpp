/*
 * Checks the startup helpers that split text, read the clock, choose a domain and decide whether
 * the catalogue is replaced. The last two keep their state in Prefs under keys from Constants, so
 * those tests seed or delete a key, call the helper and read the key back. A TempDataDir is
 * created before Prefs is touched, and the version override is set before CanReplaceDBFile is
 * called.
 */
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/Prefs.h"
#include "startup/AppDelegate.h"
#include "startup/Constants.h"
#include "startup/GameLoader.h"
#include "support/TempDataDir.h"
#include "WallSeconds.h"

namespace {

using engine::Prefs;
using startup_test::WallSeconds;
using Pieces = std::vector<std::string>;

TEST(AppDelegateHelpers, SplitDropsEmptyPieces) {
    struct Case {
        std::string text, separator;
        Pieces expected;
    };
    // Matching runs from left to right: in "a--b---c" the first two of the three dashes after b
    // form the separator, and the third stays with c. An empty separator returns the text whole.
    const Case cases[] = {
        {"2,20;1,5", ";", {"2,20", "1,5"}},
        {"2,20", ",", {"2", "20"}},
        {"", ";", {}},
        {";;", ";", {}},
        {";a;;b;", ";", {"a", "b"}},
        {"no separator", ";", {"no separator"}},
        {"1-2--3", "--", {"1-2", "3"}},  // a separator of several characters
        {"a--b---c", "--", {"a", "b", "-c"}},
        {"x", "", {"x"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AppDelegate::ComponentsSeparatedByString(c.text, c.separator), c.expected)
            << '"' << c.text << "\" at \"" << c.separator << '"';
}

TEST(AppDelegateHelpers, TimeIsWholeSecondsSince1970) {
    // The clock is read on both sides of the call because a second may pass in between, which
    // would break a plain equality check.
    const auto before = WallSeconds();
    const auto now = static_cast<long long>(AppDelegate::GetTime());
    const auto after = WallSeconds();
    EXPECT_GE(now, before);
    EXPECT_LE(now, after);
}

TEST(AppDelegateHelpers, DomainTwoAndFourAreB) {
    testing_support::TempDataDir dir;
    EXPECT_EQ(AppDelegate::GetDomainType(), DomainType::A) << "no key";
    // Only 2 and 4 give B. A test for even numbers would be wrong, as 0 and -2 give A.
    const std::map<int, DomainType> cases = {{0, DomainType::A}, {1, DomainType::A}, {2, DomainType::B},
                                             {3, DomainType::A}, {4, DomainType::B}, {5, DomainType::A},
                                             {-2, DomainType::A}};
    for (const auto& [stored, expected] : cases) {
        Prefs::SetInt(Constants::domainId, stored);
        EXPECT_EQ(AppDelegate::GetDomainType(), expected) << "stored " << stored;
    }
}

TEST(AppDelegateHelpers, SetDomainWritesOneToFourOnlyWhenMissing) {
    testing_support::TempDataDir dir;
    // What counts is that the key exists, not its value: 0 and 7 lie outside the drawn range and
    // are still kept.
    for (int kept : {0, 3, 7}) {
        Prefs::SetInt(Constants::domainId, kept);
        GameLoader::SetDomain();
        EXPECT_EQ(Prefs::GetInt(Constants::domainId, -1), kept);
    }
    std::map<int, int> drawn;
    for (int i = 0; i < 400; ++i) {
        // Without the delete, the first draw would be kept for all the later rounds.
        Prefs::DeleteKey(Constants::domainId);
        GameLoader::SetDomain();
        ASSERT_TRUE(Prefs::HasKey(Constants::domainId));
        ++drawn[Prefs::GetInt(Constants::domainId, -1)];
    }
    // A value that was never drawn has no entry, so the loop below could not notice it.
    ASSERT_EQ(drawn.size(), 4u);
    for (const auto& [value, count] : drawn) {
        EXPECT_GE(value, 1);
        EXPECT_LE(value, 4);
        // 400 draws over four values average 100 each, with a standard deviation near 9, so an
        // even draw very rarely leaves these bounds.
        EXPECT_GT(count, 60) << value;
        EXPECT_LT(count, 140) << value;
    }
}

TEST(AppDelegateHelpers, CatalogueIsReplacedOnlyByANewerVersion) {
    struct Case {
        const char* version;
        // Empty means the key is absent, which the trace message shows as -1.
        std::optional<float> stored;
        bool replace;
        std::optional<float> storedAfter;
    };
    const Case cases[] = {
        {"1.5", 1.4f, true, 1.5f},
        {"1.5", 1.5f, false, 1.5f},
        {"1.5", std::nullopt, true, 1.5f},  // first install
        {"1.4", 1.5f, false, 1.5f},         // an older build run over a newer install
        {"2", 1.5f, true, 2.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.version << " over " << (c.stored ? *c.stored : -1.0f));
        testing_support::TempDataDir dir;
        engine::Application::SetVersionOverride(c.version);
        if (c.stored) Prefs::SetFloat(Constants::dbVersionString, *c.stored);
        AppDelegate app;
        // The call also writes: when it answers true it stores the new version, so 1.5 over 1.4 is
        // true once and false from then on.
        EXPECT_EQ(app.CanReplaceDBFile(), c.replace);
        ASSERT_EQ(Prefs::HasKey(Constants::dbVersionString), c.storedAfter.has_value());
        if (c.storedAfter) {
            EXPECT_FLOAT_EQ(Prefs::GetFloat(Constants::dbVersionString), *c.storedAfter);
        }
    }
}

TEST(AppDelegateHelpers, VersionThatIsNoNumberFailsAndStoresNothing) {
    // "1.5.2" and "1.5 " start with a valid number, so the whole string has to parse, not just its
    // beginning.
    for (const char* version : {"1.5.2", "beta", "", "1.5 "}) {
        SCOPED_TRACE(version);
        testing_support::TempDataDir dir;
        engine::Application::SetVersionOverride(version);
        AppDelegate app;
        EXPECT_THROW(app.CanReplaceDBFile(), std::invalid_argument);
        // The failure must come before the write, leaving the key absent.
        EXPECT_FALSE(Prefs::HasKey(Constants::dbVersionString));
    }
}

}  // namespace
