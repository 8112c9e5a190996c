/*
 * Queries open SQLite databases and turns the rows that break a content rule into readable
 * messages. Each rule reads its rows through Select as text, interprets them with small parsers
 * such as Decimal and Split, and returns a list that is empty when the rule holds. The rules share
 * no state and can run in any order, though some leave a neighbouring fault to another rule so
 * that it is reported there. CheckAll joins the rules for one catalogue and the player file, while
 * CheckDomainsAgree stands apart because it compares two catalogues. A query that fails throws, so
 * a missing table cannot pass for a rule that holds.
 */
#include "ContentCheck.h"

#include <sqlite3.h>

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <utility>

namespace content_check {

namespace {

// One result row, every column kept as text; NULL becomes the empty text, which no rule accepts where a
// value is needed.
using Row = std::vector<std::string>;

// Runs one statement to its end and returns its rows in the order SQLite delivers them. The
// statement is finalized on each path out, including before both throws, because an unfinalized
// statement would keep the caller's connection from closing. The database stays owned by the
// caller.
std::vector<Row> Select(sqlite3* db, const char* sql, std::optional<int> parameter = std::nullopt) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK) {
        // The message is built before sqlite3_finalize because it reads the connection's last
        // error, which later calls on the same connection may replace. Finalizing a null statement
        // does nothing, so this path needs no check.
        std::string message = fmt::format("{}: {}", sql, sqlite3_errmsg(db));
        sqlite3_finalize(stmt);
        throw std::runtime_error(message);
    }
    if (parameter) {
        // SQLite counts parameters from 1. A query with a placeholder but no parameter passed
        // would compare against NULL and match nothing.
        sqlite3_bind_int(stmt, 1, *parameter);
    }
    std::vector<Row> rows;
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        Row row;
        const int columns = sqlite3_column_count(stmt);
        for (int i = 0; i < columns; ++i) {
            // The pointer belongs to SQLite and goes stale at the next step, so the text is copied
            // into the row at once. A NULL column yields a null pointer, which must not reach the
            // string constructor.
            const unsigned char* text = sqlite3_column_text(stmt, i);
            row.emplace_back(text != nullptr ? reinterpret_cast<const char*>(text) : "");
        }
        rows.push_back(std::move(row));
    }
    // The loop ends on SQLITE_DONE or on an error, and only the first means the rows are complete.
    // An error message holds at least the SQL and a colon, so an empty string can serve as the
    // sign of success below.
    std::string message = rc == SQLITE_DONE ? "" : fmt::format("{}: {}", sql, sqlite3_errmsg(db));
    sqlite3_finalize(stmt);
    if (!message.empty()) {
        throw std::runtime_error(message);
    }
    return rows;
}

// Empty pieces are kept, and the result has at least one piece, so callers may read index 0
// without a check. "1,5;" split at ';' gives "1,5" and "", and an empty text gives a single empty
// piece. IsCostString relies on this to refuse dangling separators and empty prices.
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        pieces.emplace_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) {
            return pieces;
        }
        start = end + 1;
    }
}

// A decimal integer as the game's parsers read one: an optional minus sign and at least one digit.
std::optional<std::int64_t> Decimal(std::string_view text, bool allowSign) {
    // The index moves past an accepted minus sign, so the length test below counts digits alone:
    // "-" leaves none and is refused, while "-50" leaves two.
    std::size_t i = 0;
    bool negative = false;
    if (allowSign && !text.empty() && text[0] == '-') {
        negative = true;
        i = 1;
    }
    // At most nine digits are accepted, leading zeros included. The largest magnitude is then
    // 999999999, which fits a 32-bit int, so the casts to int in Number and in the rules lose
    // nothing. Raising this limit would break that.
    if (i == text.size() || text.size() - i > 9) {
        return std::nullopt;
    }
    std::int64_t value = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return std::nullopt;
        }
        value = value * 10 + (text[i] - '0');
    }
    return negative ? -value : value;
}

// Lenient reading for columns where a rule needs some number to compare: empty, malformed or
// overlong text becomes 0. Use Decimal directly where a bad value has to be told apart from a real
// 0, as CheckCoverage does for the age.
int Number(const std::string& text) {
    return static_cast<int>(Decimal(text, true).value_or(0));
}

// Characters as the player sees them: UTF-8 continuation bytes do not count.
int Characters(std::string_view text) {
    // UTF-8 continuation bytes have the bit pattern 10xxxxxx, so masking with 0xC0 leaves 0x80 for
    // them. An "é" stored as C3 A9 counts once: C3 is counted and A9 is skipped.
    return static_cast<int>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// Builds the key for comparing texts by dropping whitespace altogether and lowering the case, so
// "Scold it" and "scold  IT" both become "scoldit". Punctuation stays, so texts that differ in a
// full stop remain different. The casts to unsigned char are needed because the cctype functions
// are undefined for negative char values.
std::string Folded(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (!std::isspace(static_cast<unsigned char>(c))) {
            out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
    }
    return out;
}

// Works in two passes. The folded text catches blanks, a bare "0", question mark runs and braces
// anywhere; the original text is then cut into words, because folding has already removed the gaps
// between them.
bool LooksLikePlaceholder(std::string_view text) {
    const std::string folded = Folded(text);
    if (folded.empty() || folded == "0" || folded.find("???") != std::string::npos ||
        folded.find_first_of("{}") != std::string::npos) {
        return true;
    }
    std::string word;
    // The loop runs one step past the end and feeds a space there, so that a marker standing last
    // in the text is still compared.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        const unsigned char c = i < text.size() ? static_cast<unsigned char>(text[i]) : ' ';
        if (std::isalnum(c)) {
            word += static_cast<char>(std::tolower(c));
            continue;
        }
        for (std::string_view marker : {"todo", "tbd", "fixme", "lorem", "ipsum", "placeholder", "xxx"}) {
            if (word == marker) {
                return true;
            }
        }
        word.clear();
    }
    return false;
}

// The match in CheckOutcomes is exact, in spelling and in case, so "vomitted" is accepted here and
// "vomited" is not. Changing an entry means changing the outcome in the stored answers too.
const std::array<std::string_view, 6> kReactions = {"happy", "angry", "sad", "vomitted", "sick", "disturbed"};

std::string JoinIds(const std::vector<std::string>& ids) {
    std::string out;
    for (const auto& id : ids) {
        out += (out.empty() ? "" : ", ") + id;
    }
    return out;
}

}  // namespace

// Each piece between semicolons must split into exactly two signed integers. "2,20;1,5" passes;
// "1,5;2" fails because its second piece has one part, and "" fails for the same reason, since
// Split returns one empty piece for it.
bool IsCostString(std::string_view text) {
    for (const auto& pair : Split(text, ';')) {
        const auto parts = Split(pair, ',');
        if (parts.size() != 2 || !Decimal(parts[0], true) || !Decimal(parts[1], true)) {
            return false;
        }
    }
    return true;
}

// Only the front row of the catalogue order is compared with kStartDragon. The query sorts by
// level alone, so a kind on the same level may come first as well as one on a lower level. An
// empty result gets its own message, which also keeps front() from being called on an empty list.
Problems CheckStartDragon(sqlite3* catalogue) {
    Problems problems;
    // The same query the catalogue cache fills from, so the order is the one the screen steps through.
    const auto kinds = Select(catalogue, "SELECT productid FROM product_info WHERE level > 0 AND level < 4 ORDER BY level");
    if (kinds.empty()) {
        problems.push_back("product_info: no kind with level 1 to 3, so the game has no dragon to show");
    } else if (Number(kinds.front()[0]) != kStartDragon) {
        problems.push_back(fmt::format("product_info row productid={}: comes first in catalogue order, before the start "
                                       "dragon {}",
                                       kinds.front()[0], kStartDragon));
    }
    // This runs whatever the order check found, so a catalogue can report both faults in one go.
    const auto fighter = Select(catalogue, "SELECT productid FROM fighter_info WHERE productid = ?", kStartDragon);
    if (fighter.empty()) {
        problems.push_back(fmt::format("fighter_info: no row for the start dragon productid={}", kStartDragon));
    }
    return problems;
}

// The left join keeps kinds that have no partner and leaves the fighter columns NULL, which the
// WHERE clause then picks out. Kinds outside levels 1 to 3 are filtered away, so they may lack a
// fighter row.
Problems CheckFighterRows(sqlite3* catalogue) {
    Problems problems;
    const auto missing = Select(catalogue,
                                "SELECT p.productid, p.level FROM product_info p LEFT JOIN fighter_info f "
                                "ON f.productid = p.productid WHERE p.level > 0 AND p.level < 4 AND f.productid IS NULL "
                                "ORDER BY p.productid");
    for (const auto& row : missing) {
        problems.push_back(fmt::format("product_info row productid={} (level {}): no fighter_info row", row[0], row[1]));
    }
    return problems;
}

// First collects the rarities in use among levels 1 to 3, then indexes both growth tables by
// (tier, rarity), and finally walks tiers 0 to 5 for each rarity. Growth rows for a rarity that no
// such kind uses are loaded but not judged.
Problems CheckGrowthRows(sqlite3* catalogue) {
    Problems problems;
    std::map<int, std::string> rarityUsers;  // rarity -> first kind using it, for the message
    for (const auto& row : Select(catalogue, "SELECT rarity, productid FROM product_info WHERE level > 0 AND level < 4 "
                                             "ORDER BY productid")) {
        // emplace leaves an existing entry alone, so with rows ordered by productid the message
        // names the lowest productid of that rarity.
        rarityUsers.emplace(Number(row[0]), row[1]);
    }
    std::map<std::pair<int, int>, std::vector<Row>> evolve;
    for (auto& row : Select(catalogue, "SELECT tier, rarity, fighter_evolve_id, level_capacity, evolve_price "
                                       "FROM fighter_evolve")) {
        evolve[{Number(row[0]), Number(row[1])}].push_back(row);
    }
    std::set<std::pair<int, int>> update;
    for (const auto& row : Select(catalogue, "SELECT tier, rarity FROM fighter_update")) {
        update.insert({Number(row[0]), Number(row[1])});
    }
    for (const auto& [rarity, user] : rarityUsers) {
        // Starting from 0 means that tier 0 needs a capacity of at least 1. A tier without a row
        // leaves this value as it is, so if tier 3 is missing, tier 4 is measured against tier 2.
        int previousCapacity = 0;
        for (int tier = 0; tier <= kHighestTier; ++tier) {
            const auto found = evolve.find({tier, rarity});
            if (found == evolve.end()) {
                problems.push_back(fmt::format("fighter_evolve: no row for tier={} rarity={} (used by productid={})",
                                               tier, rarity, user));
            } else {
                // The evolve look-up takes the last row of a pair, so that is the one to judge.
                const Row& row = found->second.back();
                const int capacity = Number(row[3]);
                if (capacity <= previousCapacity) {
                    problems.push_back(fmt::format("fighter_evolve row fighter_evolve_id={} (tier={} rarity={}): "
                                                   "level_capacity {} does not grow past the tier before ({})",
                                                   row[2], tier, rarity, capacity, previousCapacity));
                }
                // Updated even when the capacity failed the test, so each tier is measured against
                // its direct neighbour: capacities 10, 30, 20, 25 yield one message, for the 20.
                previousCapacity = capacity;
                bool materials = false;
                // A malformed price counts as having no materials. For "4,5;900" this rule reports
                // the row although index 4 appears in it, and CheckCostStrings reports the format
                // as well.
                if (IsCostString(row[4])) {
                    for (const auto& pair : Split(row[4], ';')) {
                        materials = materials || Number(Split(pair, ',')[0]) == 4;
                    }
                }
                if (!materials) {
                    problems.push_back(fmt::format("fighter_evolve row fighter_evolve_id={} (tier={} rarity={}): "
                                                   "evolve_price \"{}\" has no evolve-materials pair (index 4)",
                                                   row[2], tier, rarity, row[4]));
                }
            }
            if (!update.contains({tier, rarity})) {
                problems.push_back(fmt::format("fighter_update: no row for tier={} rarity={} (used by productid={})",
                                               tier, rarity, user));
            }
        }
    }
    return problems;
}

// The two files meet here: fighter rows come from the catalogue, while the skills they name must
// exist in the player file. The basic skill is checked separately because fighters marked "0" do
// not name it.
Problems CheckSkills(sqlite3* catalogue, sqlite3* player) {
    Problems problems;
    std::set<int> known;
    for (const auto& row : Select(player, "SELECT skillid FROM skills")) {
        known.insert(Number(row[0]));
    }
    if (!known.contains(kBasicSkill)) {
        problems.push_back(fmt::format("skills: no row for the basic skill skillid={}", kBasicSkill));
    }
    for (const auto& row : Select(catalogue, "SELECT productid, skills FROM fighter_info ORDER BY productid")) {
        if (row[1] == "0") {
            continue;  // no skills of its own: the game hands out the basic skill
        }
        for (const auto& piece : Split(row[1], ',')) {
            // No sign is allowed in an id. "8101;8102" has no comma, so it arrives as one piece
            // and fails on the semicolon; an empty column gives one empty piece and fails too.
            const auto id = Decimal(piece, false);
            if (!id) {
                problems.push_back(fmt::format("fighter_info row productid={}: skills \"{}\" is not a list of decimal "
                                               "skill ids",
                                               row[0], row[1]));
                // One message describes the whole list, so the remaining pieces are skipped.
                // Without the break, a list with several bad pieces would repeat the same message.
                break;
            }
            if (!known.contains(static_cast<int>(*id))) {
                problems.push_back(fmt::format("fighter_info row productid={}: skill {} has no skills row", row[0], *id));
            }
        }
    }
    return problems;
}

// Table driven: a new price column needs one more entry and a larger array size. The SQL must
// return the key first and the price second, because the loop reads them by position.
Problems CheckCostStrings(sqlite3* catalogue, sqlite3* player) {
    Problems problems;
    struct Column {
        sqlite3* db;
        const char* label;  // table, key and column, for the message
        const char* sql;    // key and cost string of every row
    };
    const std::array<Column, 5> columns = {{
        {catalogue, "product_info row productid={}: buy_price",
         "SELECT productid, buy_price FROM product_info ORDER BY productid"},
        {catalogue, "product_info row productid={}: sell_price",
         "SELECT productid, sell_price FROM product_info ORDER BY productid"},
        {catalogue, "product_info row productid={}: levelup_price",
         "SELECT productid, levelup_price FROM product_info ORDER BY productid"},
        {catalogue, "fighter_evolve row fighter_evolve_id={}: evolve_price",
         "SELECT fighter_evolve_id, evolve_price FROM fighter_evolve ORDER BY fighter_evolve_id"},
        {player, "skills row skillid={}: prices", "SELECT skillid, prices FROM skills ORDER BY skillid"},
    }};
    for (const auto& c : columns) {
        for (const auto& row : Select(c.db, c.sql)) {
            if (!IsCostString(row[1])) {
                // The label is chosen at run time, so it has to be wrapped in fmt::runtime to
                // bypass the compile-time format check. Its single placeholder receives the row's
                // key.
                problems.push_back(fmt::format(fmt::runtime(c.label), row[0]) +
                                   fmt::format(" \"{}\" is not pairs of decimal integers", row[1]));
            }
        }
    }
    return problems;
}

// COUNT(a.answer_id) skips NULLs, so a question without answers counts 0, where COUNT(*) would
// give 1 for the joined empty row. The second query looks the other way, from answers to
// questions. An answer moved from question 202 to a missing question 999 therefore shows up twice:
// 202 has 2 answers, and the answer names no question.
Problems CheckAnswerCounts(sqlite3* catalogue) {
    Problems problems;
    for (const auto& row : Select(catalogue, "SELECT q.question_id, COUNT(a.answer_id) FROM questions q LEFT JOIN answers a "
                                             "ON a.question_id = q.question_id GROUP BY q.question_id "
                                             "HAVING COUNT(a.answer_id) <> 3 ORDER BY q.question_id")) {
        problems.push_back(fmt::format("questions row question_id={}: {} answers, expected 3", row[0], row[1]));
    }
    for (const auto& row : Select(catalogue, "SELECT a.answer_id, a.question_id FROM answers a LEFT JOIN questions q "
                                             "ON q.question_id = a.question_id WHERE q.question_id IS NULL "
                                             "ORDER BY a.answer_id")) {
        problems.push_back(fmt::format("answers row answer_id={}: question_id={} names no question", row[0], row[1]));
    }
    return problems;
}

// Works in two stages. The first judges each question by itself and files its id under the lookups
// that would find it; the second walks the coverage and expects exactly one id under each key.
// Keys outside the coverage are not counted, so two questions sharing an age beyond lastAge go
// unreported.
Problems CheckCoverage(sqlite3* catalogue, const Coverage& coverage) {
    Problems problems;
    std::map<int, std::vector<std::string>> byAge;
    std::map<std::pair<int, int>, std::vector<std::string>> byMonthLevel;
    for (const auto& row : Select(catalogue, "SELECT question_id, ext2, month, question_level, disable FROM questions "
                                             "ORDER BY question_order, question_id")) {
        const std::string& id = row[0];
        const auto age = Decimal(row[1], false);
        const int month = Number(row[2]);
        const int level = Number(row[3]);
        if (!age) {
            problems.push_back(fmt::format("questions row question_id={}: age \"{}\" is not a decimal integer", id, row[1]));
            // A question with an unreadable age is filed nowhere, not even under its month and
            // level. The second stage may then also report a gap where it was meant to stand.
            continue;
        }
        // Zero means that a key is unused. A question with age 3, month 0 and level 0 belongs to
        // the age lookup; with month 7 and level 0 it counts as a month question and is reported
        // below for its level.
        const bool ageQuestion = *age > 0;
        const bool monthQuestion = month != 0 || level != 0;
        if (ageQuestion && monthQuestion) {
            problems.push_back(fmt::format("questions row question_id={}: age {} with month {} and level {}: both "
                                           "lookups would find it",
                                           id, *age, month, level));
        } else if (!ageQuestion && !monthQuestion) {
            problems.push_back(fmt::format("questions row question_id={}: age, month and level are all 0: no lookup "
                                           "finds it",
                                           id));
        } else if (monthQuestion && (month < 1 || month > 12 || level < 1)) {
            problems.push_back(fmt::format("questions row question_id={}: month {} level {} is no calendar month and "
                                           "dragon level",
                                           id, month, level));
        }
        if (Number(row[4]) != 0) {
            problems.push_back(fmt::format("questions row question_id={}: disable is {}, expected 0", id, row[4]));
        }
        // Questions that got a message above are still filed, and one with both keys is filed
        // twice, because the counts should reflect what each lookup would find.
        if (ageQuestion) {
            byAge[static_cast<int>(*age)].push_back(id);
        }
        if (monthQuestion) {
            byMonthLevel[{month, level}].push_back(id);
        }
    }
    for (int age = coverage.firstAge; age <= coverage.lastAge; ++age) {
        // operator[] creates an empty list for an age that no question uses, which is how a gap
        // shows up as size 0.
        const auto& ids = byAge[age];
        if (ids.size() != 1) {
            problems.push_back(ids.empty() ? fmt::format("questions: no question for age {}", age)
                                           : fmt::format("questions: {} questions for age {} (question_id {})", ids.size(),
                                                         age, JoinIds(ids)));
        }
    }
    // With the default Coverage this asks for 9 levels times 12 months, 108 pairs, on top of the
    // 12 ages.
    for (int level = coverage.firstLevel; level <= coverage.lastLevel; ++level) {
        for (int month = coverage.firstMonth; month <= coverage.lastMonth; ++month) {
            const auto& ids = byMonthLevel[{month, level}];
            if (ids.size() != 1) {
                problems.push_back(ids.empty() ? fmt::format("questions: no question for month {} level {}", month, level)
                                               : fmt::format("questions: {} questions for month {} level {} "
                                                             "(question_id {})",
                                                             ids.size(), month, level, JoinIds(ids)));
            }
        }
    }
    return problems;
}

Problems CheckOutcomes(sqlite3* catalogue) {
    Problems problems;
    for (const auto& row : Select(catalogue, "SELECT answer_id, question_id, outcome FROM answers ORDER BY answer_id")) {
        if (std::find(kReactions.begin(), kReactions.end(), row[2]) == kReactions.end()) {
            problems.push_back(fmt::format("answers row answer_id={} (question_id={}): outcome \"{}\" names no reaction",
                                           row[0], row[1], row[2]));
        }
    }
    return problems;
}

// Questions and answers go through the same three tests but keep separate maps, so a question and
// an answer may share a text. A placeholder is not measured for length, yet it still enters the
// duplicate test: two answers reading "0" give two placeholder messages and one duplicate message.
Problems CheckTexts(sqlite3* catalogue) {
    Problems problems;
    std::map<std::string, std::string> questionTexts;  // folded text -> first question_id
    for (const auto& row : Select(catalogue, "SELECT question_id, question FROM questions ORDER BY question_id")) {
        const std::string& id = row[0];
        const std::string& text = row[1];
        if (LooksLikePlaceholder(text)) {
            problems.push_back(fmt::format("questions row question_id={}: text \"{}\" is a placeholder", id, text));
        } else if (Characters(text) > kLongestQuestion) {
            problems.push_back(fmt::format("questions row question_id={}: text has {} characters, at most {} fit",
                                           id, Characters(text), kLongestQuestion));
        }
        // emplace does not replace an existing entry, so a third copy is also reported against the
        // first id, not against the second.
        const auto [first, added] = questionTexts.emplace(Folded(text), id);
        if (!added) {
            problems.push_back(fmt::format("questions row question_id={}: same text as question_id={}", id,
                                           first->second));
        }
    }
    std::map<std::string, std::string> answerTexts;  // folded text -> first answer_id
    for (const auto& row : Select(catalogue, "SELECT answer_id, question_id, answer FROM answers ORDER BY answer_id")) {
        const std::string& id = row[0];
        const std::string& text = row[2];
        if (LooksLikePlaceholder(text)) {
            problems.push_back(fmt::format("answers row answer_id={} (question_id={}): text \"{}\" is a placeholder", id,
                                           row[1], text));
        } else if (Characters(text) > kLongestAnswer) {
            problems.push_back(fmt::format("answers row answer_id={} (question_id={}): text has {} characters, at most "
                                           "{} fit",
                                           id, row[1], Characters(text), kLongestAnswer));
        }
        // The same answer under many questions reads as a stock phrase, so every answer is written once.
        const auto [first, added] = answerTexts.emplace(Folded(text), id);
        if (!added) {
            problems.push_back(fmt::format("answers row answer_id={} (question_id={}): same text as answer_id={}", id,
                                           row[1], first->second));
        }
    }
    return problems;
}

// Range and balance are separate tests: each value is checked while the rows are read, and the
// answers are then compared within their question. Values out of range still take part in that
// comparison.
Problems CheckAnswerValues(sqlite3* catalogue) {
    Problems problems;
    struct Answer {
        std::string id;
        std::array<int, 3> change;
    };
    std::map<std::string, std::vector<Answer>> byQuestion;
    // The order must match the initialisation of Answer::change below, since one index serves both
    // arrays.
    static constexpr std::array<const char*, 3> kNames = {"happiness", "health", "obedience"};
    for (const auto& row : Select(catalogue, "SELECT answer_id, question_id, happiness, health, obedience FROM answers "
                                             "ORDER BY answer_id")) {
        Answer answer{row[0], {Number(row[2]), Number(row[3]), Number(row[4])}};
        for (std::size_t i = 0; i < 3; ++i) {
            if (answer.change[i] < -kLargestChange || answer.change[i] > kLargestChange) {
                problems.push_back(fmt::format("answers row answer_id={} (question_id={}): {} {} is outside {}..{}",
                                               row[0], row[1], kNames[i], answer.change[i], -kLargestChange,
                                               kLargestChange));
            }
        }
        byQuestion[row[1]].push_back(answer);
    }
    for (const auto& [question, answers] : byQuestion) {
        if (answers.size() < 2) {
            continue;  // nothing to weigh it against; the answer count rule reports the question
        }
        for (const auto& a : answers) {
            // An answer is compared with itself too, which is harmless because >= holds for equal
            // values. Ties count as best, so two identical leaders are both reported. Changes of
            // (5,0,0), (0,5,0) and (0,0,5) pass, while (5,5,0) beside (5,0,0) and (0,5,0) is
            // reported.
            const bool bestOnAll = std::all_of(answers.begin(), answers.end(), [&](const Answer& b) {
                return a.change[0] >= b.change[0] && a.change[1] >= b.change[1] && a.change[2] >= b.change[2];
            });
            if (bestOnAll) {
                problems.push_back(fmt::format("answers row answer_id={} (question_id={}): best on happiness, health "
                                               "and obedience at once, so the question offers no real choice",
                                               a.id, question));
            }
        }
    }
    return problems;
}

// Kinds are compared in both directions, but questions only from the first catalogue to the
// second. To learn which lookups the second answers beyond the first, call it again with the
// arguments swapped.
Problems CheckDomainsAgree(sqlite3* first, std::string_view firstName, sqlite3* second, std::string_view secondName) {
    Problems problems;
    const char* kinds = "SELECT productid, level FROM product_info ORDER BY productid";
    const auto firstKinds = Select(first, kinds);
    const auto secondKinds = Select(second, kinds);
    // Whole rows are compared, productid together with level, so a kind whose level differs
    // between the files is reported once from each side.
    const std::set<Row> secondKindSet(secondKinds.begin(), secondKinds.end());
    for (const auto& row : firstKinds) {
        if (!secondKindSet.contains(row)) {
            problems.push_back(fmt::format("product_info row productid={} (level {}) of {}: no such kind in {}", row[0],
                                           row[1], firstName, secondName));
        }
    }
    const std::set<Row> firstKindSet(firstKinds.begin(), firstKinds.end());
    for (const auto& row : secondKinds) {
        if (!firstKindSet.contains(row)) {
            problems.push_back(fmt::format("product_info row productid={} (level {}) of {}: no such kind in {}", row[0],
                                           row[1], secondName, firstName));
        }
    }
    const char* keys = "SELECT question_id, ext2, month, question_level FROM questions ORDER BY question_id";
    std::set<int> secondAges;
    std::set<std::pair<int, int>> secondMonthLevels;
    for (const auto& row : Select(second, keys)) {
        // Unused keys go in as 0 as well. That does no harm, because the loop below skips an age
        // of 0 and the pair (0, 0) before looking them up.
        secondAges.insert(Number(row[1]));
        secondMonthLevels.insert({Number(row[2]), Number(row[3])});
    }
    for (const auto& row : Select(first, keys)) {
        const int age = Number(row[1]);
        const std::pair<int, int> monthLevel{Number(row[2]), Number(row[3])};
        if (age > 0 && !secondAges.contains(age)) {
            problems.push_back(fmt::format("questions row question_id={} of {}: age {} finds no question in {}", row[0],
                                           firstName, age, secondName));
        }
        if ((monthLevel.first != 0 || monthLevel.second != 0) && !secondMonthLevels.contains(monthLevel)) {
            problems.push_back(fmt::format("questions row question_id={} of {}: month {} level {} finds no question "
                                           "in {}",
                                           row[0], firstName, monthLevel.first, monthLevel.second, secondName));
        }
    }
    return problems;
}

// The messages follow the order of the calls. An exception from one rule leaves the function and
// discards what was gathered before it, so a caller gets either the full list or the failure.
Problems CheckAll(sqlite3* catalogue, sqlite3* player, const Coverage& coverage) {
    Problems all;
    const auto add = [&all](Problems found) { all.insert(all.end(), found.begin(), found.end()); };
    add(CheckStartDragon(catalogue));
    add(CheckFighterRows(catalogue));
    add(CheckGrowthRows(catalogue));
    add(CheckSkills(catalogue, player));
    add(CheckCostStrings(catalogue, player));
    add(CheckAnswerCounts(catalogue));
    add(CheckCoverage(catalogue, coverage));
    add(CheckOutcomes(catalogue));
    add(CheckTexts(catalogue));
    add(CheckAnswerValues(catalogue));
    return all;
}

}  // namespace content_check
