/*
 * Checks the question and answer tables, which are read whole into two shared caches, questions
 * sorted by question_order and then key, answers by key. Lookups and the answer lists of a
 * question hand out the cached records themselves, while an unknown id gives a new default record.
 * The first test compares the shipped rows with plain SQL; most others install a small bank of
 * their own. That has to happen before the first cache read, because a filled cache does not
 * follow later changes to the file. AsRaw turns records into rows of text, so they can be compared
 * with SQL results or with rows written out by hand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "store/DBAnswerInfo.h"
#include "store/DBQuestionInfo.h"
#include "store/DatabaseFile.h"
#include "store/DatabaseManager.h"
#include "store/answers.h"
#include "store/questions.h"
#include "StoreTestSupport.h"

using store::MaybeText;
using store_test::RawQuery;
using store_test::RawRow;

namespace {

std::string Num(int value) { return std::to_string(value); }

// The record's fields in the table's column order, as SQLite shows the row.
RawRow AsRaw(const DBQuestionInfo& q) {
    // The field age stands in the place of column ext2, between next_question_id and ext3. The
    // hand-written rows and the SELECT below count on this order of 15 values.
    return {Num(q.question_id), Num(q.month), q.question, Num(q.question_level), Num(q.question_order), Num(q.disable),
            q.next_question_id, q.age, q.ext3, q.ext4, q.ext5, q.ext6, q.ext7, q.ext8, q.ext9};
}
RawRow AsRaw(const DBAnswerInfo& a) {
    // Sixteen values, one more than a question has. All nine spare columns keep their names here.
    return {Num(a.answer_id), Num(a.question_id), a.answer, Num(a.happiness), Num(a.health), Num(a.obedience), a.outcome,
            a.ext1, a.ext2, a.ext3, a.ext4, a.ext5, a.ext6, a.ext7, a.ext8, a.ext9};
}
// Calls the overload that fits the record type and keeps the cache's order, so one comparison
// covers both the values and the sorting.
template <class Record>
std::vector<RawRow> AsRaw(const store::CatalogueCache<Record>& records) {
    std::vector<RawRow> out;
    for (const Record& r : records) out.push_back(AsRaw(r));
    return out;
}
std::vector<int> AnswerIds(const std::vector<DBAnswerInfo*>& list) {
    std::vector<int> ids;
    for (const DBAnswerInfo* a : list) ids.push_back(a->answer_id);
    return ids;
}

class QuestionAnswerTablesTest : public ::testing::Test {
protected:
    // Has to come before catalogue, whose initialiser already uses it.
    store_test::StoreFolder folder;
    std::string catalogue = folder.File("scores-A.sqlite");

    void SetUp() override { DatabaseManager::sharedManager(true); }

    // Rows inserted out of key order, two sharing a question_order, one disabled, spare columns that all
    // differ so a column read into the wrong field shows.
    void UseSmallBank() {
        auto& db = store::Connection(store::DatabaseFile::Catalogue);
        // Both shipped tables are emptied first, so the ids and counts expected by the tests come
        // only from the rows below.
        db.Execute("DELETE FROM answers");
        db.Execute("DELETE FROM questions");
        db.Execute(
            "INSERT INTO questions (question_id, month, question, question_level, question_order, disable,"
            " next_question_id, ext2, ext3, ext4, ext5, ext6, ext7, ext8, ext9) VALUES"
            " (30, 5, 'Thirty', 2, 1, 0, '31', '7', 'q3', 'q4', 'q5', 'q6', 'q7', 'q8', 'q9'),"
            " (10, 0, 'Ten', 0, 1, 0, NULL, '1', '0', '0', '0', '0', '0', '0', '0'),"
            " (20, 12, 'Twenty', 3, 0, 0, '0', 'eleven', '0', '0', '0', '0', '0', '0', '0'),"
            " (5, 2, 'Five', 1, 2, 1, '0', '0', '0', '0', '0', '0', '0', '0', '0')");
        // Question 10 gets answers 1, 3 and 5, question 30 gets answer 2, and question 20 gets
        // none. Answer 4 belongs to question 0, which has no row of its own. The lists tested
        // later follow from this.
        db.Execute(
            "INSERT INTO answers (answer_id, question_id, answer, happiness, health, obedience, outcome,"
            " ext1, ext2, ext3, ext4, ext5, ext6, ext7, ext8, ext9) VALUES"
            " (1, 10, 'Porridge', 4, 8, -2, 'happy', 'a1', 'a2', 'a3', 'a4', 'a5', 'a6', 'a7', 'a8', 'a9'),"
            " (2, 30, 'Stone', -3, 5, 2, NULL, '0', '0', '0', '0', '0', '0', '0', '0', '0'),"
            " (3, 10, 'Honey', 9, -5, -3, 'sad', '0', '0', '0', '0', '0', '0', '0', '0', '0'),"
            " (4, 0, 'Orphan', 1, 1, 1, 'angry', '0', '0', '0', '0', '0', '0', '0', '0', '0'),"
            " (5, 10, 'Nothing', -8, -4, 6, 'sad', '0', '0', '0', '0', '0', '0', '0', '0', '0')");
    }
};

TEST_F(QuestionAnswerTablesTest, ShippedBankLoadsEveryRowColumnForColumnInItsOrder) {
    // Names the columns in the order AsRaw uses, so the comparison does not depend on how the
    // table is laid out. The key as second sort value settles questions that share a
    // question_order.
    const std::vector<RawRow> questionRows = RawQuery(
        catalogue, "SELECT question_id, month, question, question_level, question_order, disable, next_question_id, ext2,"
                   " ext3, ext4, ext5, ext6, ext7, ext8, ext9 FROM questions ORDER BY question_order, question_id");
    // Two empty lists would also be equal, so the shipped table must have rows for the comparison
    // to mean anything.
    ASSERT_FALSE(questionRows.empty());
    EXPECT_EQ(AsRaw(DBQuestionInfo::GetALLQuestionInfo()), questionRows);

    const std::vector<RawRow> answerRows = RawQuery(
        catalogue, "SELECT answer_id, question_id, answer, happiness, health, obedience, outcome, ext1, ext2, ext3, ext4,"
                   " ext5, ext6, ext7, ext8, ext9 FROM answers ORDER BY answer_id");
    ASSERT_FALSE(answerRows.empty());
    EXPECT_EQ(AsRaw(DBAnswerInfo::GetALLAnswersInfo()), answerRows);
}

TEST_F(QuestionAnswerTablesTest, QuestionsComeByOrderThenKeyWithDisabledOnesAndSpareColumnsUnderTheirNames) {
    UseSmallBank();
    const store::CatalogueCache<DBQuestionInfo>& all = DBQuestionInfo::GetALLQuestionInfo();
    std::vector<int> ids;
    for (const DBQuestionInfo& q : all) ids.push_back(q.question_id);
    // Question 20 has order 0, questions 10 and 30 share order 1 and are sorted by key, and
    // question 5 has order 2. This matches neither the order of insertion nor that of the keys.
    EXPECT_EQ(ids, (std::vector<int>{20, 10, 30, 5}));

    // The spare columns of this row hold different values, so two swapped fields could not go
    // unnoticed. The '7' inserted as ext2 comes back in the place of age.
    EXPECT_EQ(AsRaw(*DBQuestionInfo::GetQuestionInfo(30)),
              (RawRow{"30", "5", "Thirty", "2", "1", "0", "31", "7", "q3", "q4", "q5", "q6", "q7", "q8", "q9"}));
    EXPECT_EQ(DBQuestionInfo::GetQuestionInfo(10)->next_question_id, std::nullopt);
    EXPECT_EQ(DBQuestionInfo::GetQuestionInfo(20)->age, "eleven");  // kept as it is; the bank reads it
    // The cache leaves disabled questions in. A caller that wants only enabled ones has to look at
    // the flag itself.
    EXPECT_EQ(DBQuestionInfo::GetQuestionInfo(5)->disable, 1);

    EXPECT_EQ(AsRaw(*DBAnswerInfo::GetAnswerInfo(1)),
              (RawRow{"1", "10", "Porridge", "4", "8", "-2", "happy", "a1", "a2", "a3", "a4", "a5", "a6", "a7", "a8",
                      "a9"}));
    // The NULL outcome must stay absent and not turn into an empty text or "0".
    EXPECT_EQ(DBAnswerInfo::GetAnswerInfo(2)->outcome, std::nullopt);
}

TEST_F(QuestionAnswerTablesTest, LookUpsHandOutTheCachedRecordsThemselves) {
    UseSmallBank();
    store::CatalogueCache<DBQuestionInfo>& questionCache = DBQuestionInfo::GetALLQuestionInfo();
    // Compares addresses, since two equal copies would not show that there is a single shared
    // list.
    EXPECT_EQ(&DBQuestionInfo::GetALLQuestionInfo(), &questionCache);
    DBQuestionInfo* thirty = DBQuestionInfo::GetQuestionInfo(30).get();
    // The sorted ids are 20, 10, 30, 5, so question 30 sits at index 2.
    EXPECT_EQ(thirty, &questionCache[2]);
    thirty->question = "changed";
    EXPECT_EQ(DBQuestionInfo::GetQuestionInfo(30)->question, "changed");

    store::CatalogueCache<DBAnswerInfo>& answerCache = DBAnswerInfo::GetALLAnswersInfo();
    EXPECT_EQ(&DBAnswerInfo::GetALLAnswersInfo(), &answerCache);
    // Answers are sorted by key from 1 to 5, which puts answer 3 at index 2.
    EXPECT_EQ(DBAnswerInfo::GetAnswerInfo(3).get(), &answerCache[2]);

    // Rows added once the caches are full do not reach them: the file is read once per process.
    store::Connection(store::DatabaseFile::Catalogue)
        .Execute("INSERT INTO answers (answer_id, question_id, answer) VALUES (6, 10, 'Late')");
    EXPECT_EQ(AnswerIds(DBAnswerInfo::GetAnswerListForQuestion(10)), (std::vector<int>{1, 3, 5}));
    // Answer 6 is in the file but not in the filled cache, so the lookup gives a default record,
    // recognised by its id 0.
    EXPECT_EQ(DBAnswerInfo::GetAnswerInfo(6)->answer_id, 0);
}

TEST_F(QuestionAnswerTablesTest, AnswerListsHoldTheCachedAnswersOfOneQuestionInTableOrder) {
    UseSmallBank();
    const std::vector<DBAnswerInfo*> first = DBAnswerInfo::GetAnswerListForQuestion(10);
    EXPECT_EQ(AnswerIds(first), (std::vector<int>{1, 3, 5}));
    EXPECT_EQ(DBAnswerInfo::GetAnswerListForQuestion(10), first);  // a new list of the same objects
    store::CatalogueCache<DBAnswerInfo>& cache = DBAnswerInfo::GetALLAnswersInfo();
    // Equal ids alone would also fit copies. Looking for each address in the cache shows that the
    // list points at the cached objects.
    for (const DBAnswerInfo* a : first)
        EXPECT_TRUE(std::any_of(cache.begin(), cache.end(), [a](const DBAnswerInfo& c) { return &c == a; }))
            << a->answer_id;

    EXPECT_EQ(AnswerIds(DBAnswerInfo::GetAnswerListForQuestion(30)), std::vector<int>{2});
    // A question without answers gives an empty list and no error.
    EXPECT_TRUE(DBAnswerInfo::GetAnswerListForQuestion(20).empty());
}

TEST_F(QuestionAnswerTablesTest, UnknownIdsGiveFreshDefaultRecordsOutsideTheCache) {
    UseSmallBank();
    const std::size_t cached = DBQuestionInfo::GetALLQuestionInfo().size();
    const auto missing = DBQuestionInfo::GetQuestionInfo(999);
    // Both results are held at the same time, so different addresses really mean two separate
    // objects and not one piece of memory used twice.
    const auto again = DBQuestionInfo::GetQuestionInfo(999);
    ASSERT_TRUE(missing && again);
    EXPECT_NE(missing.get(), again.get());
    // Numbers are 0 and texts are "0", not absent, for each of the 15 columns.
    EXPECT_EQ(AsRaw(*missing), RawRow({"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"}));
    // A failed lookup must not leave its default record behind in the cache, or later readers
    // would find a question with id 0.
    EXPECT_EQ(DBQuestionInfo::GetALLQuestionInfo().size(), cached);
    // The empty question takes the answers filed under question 0.
    EXPECT_EQ(AnswerIds(DBAnswerInfo::GetAnswerListForQuestion(missing->question_id)), std::vector<int>{4});

    const std::size_t answersCached = DBAnswerInfo::GetALLAnswersInfo().size();
    const auto noAnswer = DBAnswerInfo::GetAnswerInfo(-1);
    ASSERT_TRUE(noAnswer);
    // The second record exists until the end of this statement while noAnswer is still held, so
    // the two addresses can be compared.
    EXPECT_NE(noAnswer.get(), DBAnswerInfo::GetAnswerInfo(-1).get());
    EXPECT_EQ(AsRaw(*noAnswer),
              RawRow({"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"}));
    EXPECT_EQ(DBAnswerInfo::GetALLAnswersInfo().size(), answersCached);
}

TEST_F(QuestionAnswerTablesTest, DumpsLabelTheRenamedSpareColumnsByTheirOldNames) {
    UseSmallBank();
    // next_question_id is printed as ext1 and age as ext2. Question 10 has NULL and '1' there,
    // which gives "ext1 " with nothing after it and "ext2 1".
    EXPECT_EQ(DBQuestionInfo::GetQuestionInfo(10)->DumpLines(),
              (std::vector<std::string>{"-------------------------", "question_id 10", "month 0", "question Ten",
                                        "question_level 0", "question_order 1", "disable 0", "ext1 ", "ext2 1",
                                        "ext3 0", "ext4 0", "ext5 0", "ext6 0", "ext7 0", "ext8 0", "ext9 0"}));
    EXPECT_EQ(DBAnswerInfo::GetAnswerInfo(2)->DumpLines(),
              (std::vector<std::string>{"-------------------------", "answer_id 2", "question_id 30", "answer Stone",
                                        "happiness -3", "health 5", "obedience 2", "outcome ", "ext1 0", "ext2 0",
                                        "ext3 0", "ext4 0", "ext5 0", "ext6 0", "ext7 0", "ext8 0", "ext9 0"}));
}

TEST_F(QuestionAnswerTablesTest, RowCopiesCarryEveryColumnIntoTheRecord) {
    // The row is filled by hand and no file is read, so this covers only the copying from row to
    // record.
    questions row;
    row.question_id = 7;
    row.next_question_id = "8";
    row.ext2 = "13";
    row.ext9 = std::nullopt;
    DBQuestionInfo into = DBQuestionInfo::Create();
    row.GetDBQuestionInfo(into);
    // The copy into a given record and the one that returns a new record must agree on each
    // column.
    EXPECT_EQ(AsRaw(into), AsRaw(row.GetDBQuestionInfo()));
    EXPECT_EQ(into.question_id, 7);
    EXPECT_EQ(into.next_question_id, "8");
    EXPECT_EQ(into.age, "13");
    EXPECT_EQ(into.ext9, std::nullopt);  // the default "0" is overwritten by the row's absent text

    answers answerRow;
    answerRow.answer_id = 3;
    answerRow.outcome = "happy";
    answerRow.ext1 = "x";
    DBAnswerInfo answer = DBAnswerInfo::Create();
    answerRow.GetDBAnswerInfo(answer);
    EXPECT_EQ(AsRaw(answer), AsRaw(answerRow.GetDBAnswerInfo()));
    EXPECT_EQ(answer.outcome, "happy");
    EXPECT_EQ(answer.ext1, "x");
    // ext2 was not set on the row, so its absence has to reach the record as well.
    EXPECT_EQ(answer.ext2, std::nullopt);
}

}  // namespace
