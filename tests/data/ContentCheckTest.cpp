/*
 * Runs the content rules against the packaged databases and against small in-memory ones. The
 * packaged tests expect empty problem lists, and the small fixture proves that the rules accept
 * sound content. The parameterised test then breaks a fresh copy of that fixture in one way per
 * case and looks for the message that names the broken row. Helpers open, fill and query the
 * databases, and the Db handle closes them when a test ends.
 */
#include "ContentCheck.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cctype>
#include <fstream>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>

namespace {

using content_check::Coverage;
using content_check::Problems;

// Lets unique_ptr close the connection. sqlite3_close refuses while statements are still open, so
// statements have to be finalized before a Db goes out of scope, as Count does.
struct CloseDb {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};
using Db = std::unique_ptr<sqlite3, CloseDb>;

// EXPECT records a failure but lets the function go on, as a function that returns a value cannot
// use ASSERT. An unreadable file then gives empty text. Binary mode keeps line endings as they are
// stored.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in) << "cannot read " << path;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs a whole script, since sqlite3_exec accepts several statements separated by semicolons.
// ASSERT_EQ leaves only this helper, so the calling test carries on after a failed statement.
void Exec(sqlite3* db, const std::string& sql) {
    char* error = nullptr;
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    // The error text is allocated by SQLite and has to go back through sqlite3_free, so it is
    // copied first. Freeing a null pointer is a no-op, which covers the successful case.
    const std::string message = error != nullptr ? error : "";
    sqlite3_free(error);
    ASSERT_EQ(rc, SQLITE_OK) << message << "\nin: " << sql;
}

// A database in memory built from the game's own schema and a fixture next to this test.
Db Fixture(const std::string& schema, const std::string& content) {
    // Each open of ":memory:" creates a separate, empty database, so a test may change its copy
    // without touching another test's.
    sqlite3* raw = nullptr;
    EXPECT_EQ(sqlite3_open(":memory:", &raw), SQLITE_OK);
    Db db(raw);
    // The schema has to run first, because the content needs its tables.
    Exec(db.get(), ReadFile(std::string(HY_TEST_SOURCE_DIR) + "/data/" + schema));
    Exec(db.get(), ReadFile(std::string(HY_TEST_SOURCE_DIR) + "/tests/data/" + content));
    return db;
}

Db SmallCatalogue() { return Fixture("catalogue/00_schema.sql", "small_catalogue.sql"); }
Db SmallPlayer() { return Fixture("scores/00_schema.sql", "small_player.sql"); }

// Ages 1 to 2, months 1 to 2 and level 2 alone, in the field order of Coverage. That asks for four
// questions: two by age, and two by month and level. The default coverage would report gaps for
// the small catalogue.
constexpr Coverage kSmallCoverage{1, 2, 1, 2, 2, 2};

// Opening read-only keeps the tests from altering the packaged file, and a missing file becomes an
// error where a plain sqlite3_open would create an empty database.
Db OpenPackaged(const std::string& name) {
    const std::string path = std::string(HY_TEST_BINARY_DIR) + "/packaged/" + name;
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
    // The handle is taken over before the result is checked, because SQLite usually hands one out
    // even when opening fails, and it must still be closed.
    Db db(raw);
    EXPECT_EQ(rc, SQLITE_OK) << path;
    return db;
}

// Expects a query whose first column is a number. The -1 stays when no row comes back, so a failed
// query cannot be mistaken for a count of zero.
int Count(sqlite3* db, const char* sql) {
    sqlite3_stmt* stmt = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr), SQLITE_OK) << sql;
    int count = -1;
    if (sqlite3_step(stmt) == SQLITE_ROW) {
        count = sqlite3_column_int(stmt, 0);
    }
    sqlite3_finalize(stmt);
    return count;
}

// Formats the problems one per line for failure output, with a visible marker when there are none.
std::string Listed(const Problems& problems) {
    std::string out;
    for (const auto& p : problems) {
        out += "  " + p + "\n";
    }
    return out.empty() ? "  (none)\n" : out;
}

// Both catalogues are checked against the same player file and with the default Coverage.
TEST(PackagedContent, EachCatalogueFileHoldsEveryRule) {
    Db player = OpenPackaged("scores.sqlite");
    for (const char* name : {"scores-A.sqlite", "scores-B.sqlite"}) {
        SCOPED_TRACE(name);
        Db catalogue = OpenPackaged(name);
        const Problems problems = content_check::CheckAll(catalogue.get(), player.get(), Coverage{});
        EXPECT_TRUE(problems.empty()) << name << ":\n" << Listed(problems);

        // The kinds the game steps through, and the two it must never show.
        EXPECT_GE(Count(catalogue.get(), "SELECT COUNT(*) FROM product_info WHERE level BETWEEN 1 AND 3"), 8);
        // The content rules filter on levels 1 to 3 when they look at shown kinds, so a missing or
        // doubled kind on level 0 or 4 would pass CheckAll. These two counts catch it.
        EXPECT_EQ(Count(catalogue.get(), "SELECT COUNT(*) FROM product_info WHERE level = 0"), 1);
        EXPECT_EQ(Count(catalogue.get(), "SELECT COUNT(*) FROM product_info WHERE level = 4"), 1);
    }
}

// The question comparison in CheckDomainsAgree goes one way, so the second call with swapped
// arguments is what makes the agreement mutual.
TEST(PackagedContent, SecondDomainAnswersEveryLookupOfTheFirst) {
    Db a = OpenPackaged("scores-A.sqlite");
    Db b = OpenPackaged("scores-B.sqlite");
    const Problems problems = content_check::CheckDomainsAgree(a.get(), "scores-A", b.get(), "scores-B");
    EXPECT_TRUE(problems.empty()) << Listed(problems);
    const Problems reverse = content_check::CheckDomainsAgree(b.get(), "scores-B", a.get(), "scores-A");
    EXPECT_TRUE(reverse.empty()) << Listed(reverse);
}

// The baseline for the broken cases below: since the untouched fixture gives no messages, whatever
// a case reports comes from its own change.
TEST(ContentCheck, SmallFixtureHoldsEveryRule) {
    Db catalogue = SmallCatalogue();
    Db player = SmallPlayer();
    const Problems problems = content_check::CheckAll(catalogue.get(), player.get(), kSmallCoverage);
    EXPECT_TRUE(problems.empty()) << Listed(problems);
}

struct BrokenCase {
    const char* name;
    const char* catalogueChange;  // applied to the small catalogue, or nullptr
    const char* playerChange;     // applied to the small player file, or nullptr
    const char* expected;         // part of the message that names the broken row
};

// Each entry makes one change and quotes part of the message it must cause. A change may cause
// other messages too: setting the month of question 202 to 1 doubles month 1 level 2 and also
// leaves month 2 level 2 empty. Names have to stay distinct after the suite turns them into test
// names, where characters other than letters and digits become underscores.
const BrokenCase kBrokenCases[] = {
    {"another kind before the start dragon",
     "INSERT INTO product_info (productid, level, buy_price, sell_price, levelup_price) VALUES (2350, 1, '1,1', '1,1', "
     "'1,1'); INSERT INTO fighter_info (productid, skills) VALUES (2350, '0')",
     nullptr, "product_info row productid=2350: comes first in catalogue order, before the start dragon 2358"},
    {"start dragon on a lower level than it", "UPDATE product_info SET level = 3 WHERE productid = 2358", nullptr,
     "product_info row productid=2361: comes first in catalogue order"},
    {"start dragon without a fighter row", "DELETE FROM fighter_info WHERE productid = 2358", nullptr,
     "fighter_info: no row for the start dragon productid=2358"},
    {"shown kind without a fighter row", "DELETE FROM fighter_info WHERE productid = 2361", nullptr,
     "product_info row productid=2361 (level 2): no fighter_info row"},
    {"tier without an evolve row", "DELETE FROM fighter_evolve WHERE tier = 3", nullptr,
     "fighter_evolve: no row for tier=3 rarity=1 (used by productid=2358)"},
    {"tier without an update row", "DELETE FROM fighter_update WHERE tier = 5", nullptr,
     "fighter_update: no row for tier=5 rarity=1"},
    {"rarity of a shown kind without growth rows", "UPDATE product_info SET rarity = 2 WHERE productid = 2361", nullptr,
     "fighter_evolve: no row for tier=0 rarity=2 (used by productid=2361)"},
    {"capacity that does not grow", "UPDATE fighter_evolve SET level_capacity = 20 WHERE tier = 2", nullptr,
     "fighter_evolve row fighter_evolve_id=3 (tier=2 rarity=1): level_capacity 20 does not grow"},
    {"evolve price without materials", "UPDATE fighter_evolve SET evolve_price = '1,900' WHERE tier = 2", nullptr,
     "fighter_evolve row fighter_evolve_id=3 (tier=2 rarity=1): evolve_price \"1,900\" has no evolve-materials pair"},
    {"fighter names a skill without a row", nullptr, "DELETE FROM skills WHERE skillid = 8102",
     "fighter_info row productid=2358: skill 8102 has no skills row"},
    {"basic skill missing", nullptr, "DELETE FROM skills WHERE skillid = 8001",
     "skills: no row for the basic skill skillid=8001"},
    {"skill list that is not decimal", "UPDATE fighter_info SET skills = '8101;8102' WHERE productid = 2358", nullptr,
     "fighter_info row productid=2358: skills \"8101;8102\" is not a list of decimal skill ids"},
    {"price with a letter", "UPDATE product_info SET buy_price = '1,3O0' WHERE productid = 2361", nullptr,
     "product_info row productid=2361: buy_price \"1,3O0\" is not pairs of decimal integers"},
    {"price with a dangling separator", "UPDATE product_info SET levelup_price = '2,20;' WHERE productid = 2358",
     nullptr, "product_info row productid=2358: levelup_price \"2,20;\" is not pairs"},
    {"evolve price with a lone number", "UPDATE fighter_evolve SET evolve_price = '4,5;900' WHERE tier = 1", nullptr,
     "fighter_evolve row fighter_evolve_id=2: evolve_price \"4,5;900\" is not pairs"},
    {"skill price that is the default text", nullptr, "UPDATE skills SET prices = '0' WHERE skillid = 8101",
     "skills row skillid=8101: prices \"0\" is not pairs"},
    {"question with two answers", "DELETE FROM answers WHERE answer_id = 6", nullptr,
     "questions row question_id=102: 2 answers, expected 3"},
    {"question with four answers",
     "INSERT INTO answers (answer_id, question_id, answer, happiness, health, obedience, outcome) VALUES (13, 201, "
     "'Bake a second cake', 6, -3, 0, 'happy')",
     nullptr, "questions row question_id=201: 4 answers, expected 3"},
    {"answer of no question", "UPDATE answers SET question_id = 999 WHERE answer_id = 12", nullptr,
     "answers row answer_id=12: question_id=999 names no question"},
    {"age without a question", "UPDATE questions SET ext2 = '3' WHERE question_id = 102", nullptr,
     "questions: no question for age 2"},
    {"month and level asked twice", "UPDATE questions SET month = 1 WHERE question_id = 202", nullptr,
     "questions: 2 questions for month 1 level 2 (question_id 201, 202)"},
    {"age question also found by month", "UPDATE questions SET month = 7, question_level = 3 WHERE question_id = 101",
     nullptr, "questions row question_id=101: age 1 with month 7 and level 3: both lookups would find it"},
    {"question no lookup finds", "UPDATE questions SET ext2 = '0' WHERE question_id = 102", nullptr,
     "questions row question_id=102: age, month and level are all 0"},
    {"month outside the calendar", "UPDATE questions SET month = 13 WHERE question_id = 202", nullptr,
     "questions row question_id=202: month 13 level 2 is no calendar month"},
    {"age that is not a number", "UPDATE questions SET ext2 = 'two' WHERE question_id = 102", nullptr,
     "questions row question_id=102: age \"two\" is not a decimal integer"},
    {"disabled question", "UPDATE questions SET disable = 1 WHERE question_id = 201", nullptr,
     "questions row question_id=201: disable is 1, expected 0"},
    {"outcome spelt the usual way", "UPDATE answers SET outcome = 'vomited' WHERE answer_id = 7", nullptr,
     "answers row answer_id=7 (question_id=201): outcome \"vomited\" names no reaction"},
    {"outcome in capitals", "UPDATE answers SET outcome = 'HAPPY' WHERE answer_id = 2", nullptr,
     "answers row answer_id=2 (question_id=101): outcome \"HAPPY\" names no reaction"},
    {"question text used twice",
     "UPDATE questions SET question = 'The hatchling sneezes sparks at its first meal.  What now?' WHERE "
     "question_id = 201",
     nullptr, "questions row question_id=201: same text as question_id=101"},
    {"question too long for a phone",
     "UPDATE questions SET question = 'Every night this week the little one has crept out of the nest, climbed the "
     "woodpile and sung to the moon until dawn. What now?' WHERE question_id = 102",
     nullptr, "questions row question_id=102: text has 127 characters, at most 120 fit"},
    {"answer too long for a button",
     "UPDATE answers SET answer = 'Sit up with it and sing along until it falls asleep' WHERE answer_id = 5", nullptr,
     "answers row answer_id=5 (question_id=102): text has 51 characters, at most 48 fit"},
    {"placeholder question", "UPDATE questions SET question = 'TODO: write the cake question' WHERE question_id = 201",
     nullptr, "questions row question_id=201: text \"TODO: write the cake question\" is a placeholder"},
    {"answer left at the default text", "UPDATE answers SET answer = '0' WHERE answer_id = 9", nullptr,
     "answers row answer_id=9 (question_id=201): text \"0\" is a placeholder"},
    {"stock answer under two questions", "UPDATE answers SET answer = 'scold it' WHERE answer_id = 6", nullptr,
     "answers row answer_id=6 (question_id=102): same text as answer_id=3"},
    {"change beyond the bar's step", "UPDATE answers SET happiness = 25 WHERE answer_id = 10", nullptr,
     "answers row answer_id=10 (question_id=202): happiness 25 is outside -20..20"},
    {"change beyond the bar's step downwards", "UPDATE answers SET obedience = -21 WHERE answer_id = 12", nullptr,
     "answers row answer_id=12 (question_id=202): obedience -21 is outside -20..20"},
    {"answer best on everything", "UPDATE answers SET happiness = 9, health = 8, obedience = 9 WHERE answer_id = 4",
     nullptr, "answers row answer_id=4 (question_id=102): best on happiness, health and obedience at once"},
    {"answer that ties the best on everything", "UPDATE answers SET happiness = 12, health = 4, obedience = 5 WHERE "
                                                "answer_id = 8",
     nullptr, "answers row answer_id=8 (question_id=201): best on happiness, health and obedience"},
};

// GoogleTest finds this overload by argument type and prints the case's name; otherwise it would
// fall back to dumping the bytes of the struct.
void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.name; }

class BrokenContent : public testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenContent, IsReportedNamingTheRow) {
    const BrokenCase& c = GetParam();
    // Built afresh for each case, so one case's change cannot leak into the next.
    Db catalogue = SmallCatalogue();
    Db player = SmallPlayer();
    if (c.catalogueChange != nullptr) {
        Exec(catalogue.get(), c.catalogueChange);
    }
    if (c.playerChange != nullptr) {
        Exec(player.get(), c.playerChange);
    }
    // The whole rule set runs, not just the rule a case aims at, which also shows that no other
    // rule throws on the broken content.
    const Problems problems = content_check::CheckAll(catalogue.get(), player.get(), kSmallCoverage);
    bool named = false;
    for (const auto& p : problems) {
        // Finding the fragment in one message is enough, so side effects of the change do not fail
        // the case.
        named = named || p.find(c.expected) != std::string::npos;
    }
    EXPECT_TRUE(named) << "expected a message containing:\n  " << c.expected << "\ngot:\n" << Listed(problems);
}

INSTANTIATE_TEST_SUITE_P(EachRule, BrokenContent, testing::ValuesIn(kBrokenCases),
                         [](const testing::TestParamInfo<BrokenCase>& info) {
                             // GoogleTest accepts only letters, digits and underscores in
                             // parameter names, so "change beyond the bar's step" becomes
                             // "change_beyond_the_bar_s_step".
                             std::string name;
                             for (const char* p = info.param.name; *p != '\0'; ++p) {
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             }
                             return name;
                         });

// Covers the edges of the format: a leading or trailing semicolon leaves an empty pair, "1,5,6"
// has three parts, the space in "1, 5" and the plus sign are not digits, and 99999999999 has
// eleven digits where nine are allowed. A negative number is valid on either side of the comma.
TEST(ContentCheck, CostStringsAreDecimalPairs) {
    struct Case {
        const char* text;
        bool valid;
    };
    const Case cases[] = {
        {"2,20;1,5", true}, {"1,0", true},     {"3,-5", true},   {"", false},       {"0", false},
        {"1,5;", false},    {";1,5", false},   {"1,5,6", false}, {"1, 5", false},   {"+1,5", false},
        {"1,5;2", false},   {"-1,50;1,5", true}, {"a,b", false}, {"1,99999999999", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(content_check::IsCostString(c.text), c.valid) << '"' << c.text << '"';
    }
}

// Starts from two equal catalogues and changes the second in three ways: question 202 is removed,
// question 101 moves from age 1 to age 9, and kind 2301 is removed.
TEST(ContentCheck, DomainsThatDisagreeAreReportedNamingTheRow) {
    Db a = SmallCatalogue();
    Db b = SmallCatalogue();
    Exec(b.get(), "DELETE FROM answers WHERE question_id = 202; DELETE FROM questions WHERE question_id = 202; "
                  "UPDATE questions SET ext2 = '9' WHERE question_id = 101; "
                  "DELETE FROM product_info WHERE productid = 2301");
    const Problems problems = content_check::CheckDomainsAgree(a.get(), "scores-A", b.get(), "scores-B");
    const std::string listed = Listed(problems);
    EXPECT_NE(listed.find("questions row question_id=202 of scores-A: month 2 level 2 finds no question in scores-B"),
              std::string::npos)
        << listed;
    EXPECT_NE(listed.find("questions row question_id=101 of scores-A: age 1 finds no question in scores-B"),
              std::string::npos)
        << listed;
    // Kind 2301 has level 0, which shows that the comparison covers kinds outside levels 1 to 3 as
    // well.
    EXPECT_NE(listed.find("product_info row productid=2301 (level 0) of scores-A: no such kind in scores-B"),
              std::string::npos)
        << listed;
    // Exactly three, because questions are compared from the first file to the second: age 9,
    // which exists only in scores-B, adds no fourth message. The deleted answers add none either,
    // since answers are not compared.
    EXPECT_EQ(problems.size(), 3u) << listed;
}

}  // namespace
