#pragma once
// Rules that keep the authored content of the packaged files sound. Each rule reads one or two open
// databases and returns one message per offending row, naming the table and the row's key, so a broken
// row can be found in the SQL sources at once. An empty list means the rule holds.

#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace content_check {

using Problems = std::vector<std::string>;

// Which lookups the question bank must answer: the ages after hatching that the age lookup asks for, and
// the calendar months and dragon levels that the month-and-level lookup asks for.
struct Coverage {
    int firstAge = 1;
    int lastAge = 12;
    int firstMonth = 1;
    int lastMonth = 12;
    int firstLevel = 2;
    int lastLevel = 10;
};

inline constexpr int kStartDragon = 2358;
inline constexpr int kBasicSkill = 8001;
inline constexpr int kHighestTier = 5;
inline constexpr int kLongestQuestion = 120;
inline constexpr int kLongestAnswer = 48;
inline constexpr int kLargestChange = 20;

// Pairs of decimal integers, "index,amount", joined by ";"; at least one pair.
bool IsCostString(std::string_view text);

// The start dragon comes first in the order the game steps through the kinds and has a fighter row.
Problems CheckStartDragon(sqlite3* catalogue);
// Every kind the game can show has a fighter row.
Problems CheckFighterRows(sqlite3* catalogue);
// Every tier 0..5 of every rarity in use has an evolve and an update row; capacities grow with the tier;
// every evolve price carries an evolve-materials pair.
Problems CheckGrowthRows(sqlite3* catalogue);
// Every skill a fighter row names, and the basic skill, has a row in the player file.
Problems CheckSkills(sqlite3* catalogue, sqlite3* player);
// Every price column of both files parses as a cost string.
Problems CheckCostStrings(sqlite3* catalogue, sqlite3* player);
// Every question has exactly three answers and every answer belongs to a question.
Problems CheckAnswerCounts(sqlite3* catalogue);
// Every age and every (month, level) of the coverage has exactly one question, and every question belongs
// to exactly one of the two lookups.
Problems CheckCoverage(sqlite3* catalogue, const Coverage& coverage);
// Every answer's outcome names one of the dragon's reactions.
Problems CheckOutcomes(sqlite3* catalogue);
// Texts fit a phone screen, are real words rather than placeholders, and no question or answer text is
// used twice within the file.
Problems CheckTexts(sqlite3* catalogue);
// Care changes stay within -20..20 and no answer is the best choice on all three care values.
Problems CheckAnswerValues(sqlite3* catalogue);
// The second domain holds the same kinds and answers every lookup that the first one answers. The names
// label the two files in the messages.
Problems CheckDomainsAgree(sqlite3* first, std::string_view firstName, sqlite3* second,
                           std::string_view secondName);

// Every single-file rule above, on one catalogue file and the player file.
Problems CheckAll(sqlite3* catalogue, sqlite3* player, const Coverage& coverage);

}  // namespace content_check
