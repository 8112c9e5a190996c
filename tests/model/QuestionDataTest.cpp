#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "content/MainScene.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "model/QuestionData.h"
#include "sdk/RemoteConfigService.h"
#include "startup/AppDelegate.h"
#include "store/DatabaseFile.h"
#include "store/DatabaseManager.h"
#include "store/StoreTestSupport.h"
#include "support/LogCapture.h"

namespace {

using store_test::RawQuery;

std::vector<int> AnswerIds(const QuestionData& question) {
    std::vector<int> ids;
    for (const DBAnswerInfo* a : question.allAnswerInfo.value()) ids.push_back(a->answer_id);
    return ids;
}

std::vector<int> BankIds() {
    std::vector<int> ids;
    for (const auto& q : AppDelegate::SharedManager()->allQuestionData) ids.push_back(q->questionInfo->question_id);
    return ids;
}

std::optional<int> IdOf(const std::shared_ptr<QuestionData>& question) {
    if (!question) return std::nullopt;
    return question->questionInfo->question_id;
}

// The question ids named by the bank's warnings about ages it cannot read.
std::vector<int> WarnedQuestions(const testing_support::LogCapture& log) {
    static const std::regex pattern("^Question (\\d+) has age .*not a whole number");
    std::vector<int> ids;
    for (const std::string& line : log.Lines(engine::LogLevel::Warning)) {
        std::smatch m;
        if (std::regex_search(line, m, pattern)) ids.push_back(std::stoi(m[1]));
    }
    return ids;
}

class QuestionBankTest : public ::testing::Test {
protected:
    store_test::StoreFolder folder;
    testing_support::LogCapture log;  // after the folder, whose reset would drop it
    AppDelegate* app = nullptr;

    void SetUp() override {
        engine::Application::SetVersionOverride("1.5");
        // Created only, never started: its creation opens the store, and the bank is loaded by hand.
        app = engine::GameObject::Create("AppDelegate")->AddComponent<AppDelegate>();
    }

    // Orders tied and out of key order, a disabled question, a question without answers, answers filed
    // under question 0, and ages written in every way a content author might get them wrong.
    void UseSmallBank() {
        auto& db = store::Connection(store::DatabaseFile::Catalogue);
        db.Execute("DELETE FROM answers");
        db.Execute("DELETE FROM questions");
        db.Execute(
            "INSERT INTO questions (question_id, month, question_level, question_order, disable, ext2, question) VALUES"
            " (30, 5, 2, 1, 0, '7', 'Thirty'),"
            " (10, 5, 2, 1, 0, '1', 'Ten'),"
            " (20, 12, 3, 0, 0, 'eleven', 'Twenty'),"
            " (5, 2, 1, 2, 1, '0', 'Five'),"
            " (40, 12, 3, 3, 0, '7', 'Forty'),"
            " (50, 1, 1, 4, 0, NULL, 'Fifty'),"
            " (60, 3, 4, 5, 0, ' 3 ', 'Sixty'),"
            " (70, 3, 4, 6, 0, '12.0', 'Seventy'),"
            " (80, 4, 4, 7, 0, '99999999999', 'Eighty'),"
            " (90, 6, 6, 8, 0, '-2', 'Ninety'),"
            " (95, 6, 6, 9, 0, '+8', 'Ninety-five')");
        db.Execute(
            "INSERT INTO answers (answer_id, question_id, answer, happiness, health, obedience, outcome) VALUES"
            " (1, 10, 'Porridge', 4, 8, -2, 'happy'),"
            " (2, 30, 'Stone', -3, 5, 2, 'sad'),"
            " (3, 10, 'Honey', 9, -5, -3, 'sad'),"
            " (4, 0, 'Orphan', 1, 1, 1, 'angry'),"
            " (5, 10, 'Nothing', -8, -4, 6, 'sad')");
    }
};

TEST_F(QuestionBankTest, BankHoldsEveryQuestionInCatalogueOrderWithItsCachedAnswers) {
    UseSmallBank();
    QuestionData::ReloadQuestionData();
    EXPECT_EQ(BankIds(), (std::vector<int>{20, 10, 30, 5, 40, 50, 60, 70, 80, 90, 95}));

    const auto ten = QuestionData::GetQuesionDataForQuestionId(10);
    EXPECT_EQ(ten->questionInfo.get(), DBQuestionInfo::GetQuestionInfo(10).get());
    EXPECT_EQ(AnswerIds(*ten), (std::vector<int>{1, 3, 5}));
    for (const DBAnswerInfo* a : *ten->allAnswerInfo) EXPECT_EQ(a, DBAnswerInfo::GetAnswerInfo(a->answer_id).get());
    EXPECT_EQ(AnswerIds(*QuestionData::GetQuesionDataForQuestionId(30)), std::vector<int>{2});
    const auto twenty = QuestionData::GetQuesionDataForQuestionId(20);
    ASSERT_TRUE(twenty->allAnswerInfo.has_value());  // present, and empty
    EXPECT_TRUE(twenty->allAnswerInfo->empty());

    // Only the ages no look-up can read are reported, each once.
    EXPECT_EQ(WarnedQuestions(log), (std::vector<int>{20, 50, 70, 80}));

    // A second load replaces the bank rather than adding to it; entries already handed out stay usable.
    QuestionData::ReloadQuestionData();
    EXPECT_EQ(BankIds(), (std::vector<int>{20, 10, 30, 5, 40, 50, 60, 70, 80, 90, 95}));
    EXPECT_EQ(ten->questionInfo->question, "Ten");
}

TEST_F(QuestionBankTest, AgeLookUpTakesTheFirstQuestionWhoseAgeReadsAsThatNumber) {
    UseSmallBank();
    QuestionData::ReloadQuestionData();
    const struct {
        int age;
        std::optional<int> question;
    } cases[] = {
        {1, 10},            {7, 30},  // 40 has age 7 too but a later question_order
        {0, 5},             {3, 60},  // blanks around the number
        {8, 95},            {-2, 90},
        {12, std::nullopt},  // "12.0" is not a whole number
        {11, std::nullopt},  // nor is "eleven"
        {2, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(IdOf(QuestionData::GetQuesionDataAge(c.age)), c.question) << "age " << c.age;
    EXPECT_EQ(QuestionData::GetQuesionDataAge(7), QuestionData::GetQuesionDataForQuestionId(30));  // the bank's entry
}

TEST_F(QuestionBankTest, MonthAndLevelLookUpTakesTheFirstMatchInBankOrder) {
    UseSmallBank();
    QuestionData::ReloadQuestionData();
    const struct {
        int month, level;
        std::optional<int> question;
    } cases[] = {
        {5, 2, 10},  // tied with 30 on question_order, smaller id first
        {12, 3, 20},  // lower question_order beats 40 whatever the ids
        {2, 1, 5},   // disabled questions are asked like the others
        {1, 1, 50},  // an unreadable age does not stop the month look-up
        {3, 4, 60},  {2, 2, std::nullopt}, {1, 2, std::nullopt}, {0, 0, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IdOf(QuestionData::GetQuesionDataMonthLevel(c.month, c.level)), c.question)
            << "month " << c.month << " level " << c.level;
}

TEST_F(QuestionBankTest, UnknownIdGivesANewEmptyQuestionAndACatalogueMissGivesTheDefaultRow) {
    UseSmallBank();
    QuestionData::ReloadQuestionData();
    const auto bankEntry = QuestionData::GetQuesionDataForQuestionId(40);
    EXPECT_EQ(bankEntry, AppDelegate::SharedManager()->allQuestionData[4]);

    const auto missing = QuestionData::GetQuesionDataForQuestionId(999);
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->questionInfo, nullptr);
    EXPECT_FALSE(missing->allAnswerInfo.has_value());
    EXPECT_NE(QuestionData::GetQuesionDataForQuestionId(999), missing);
    EXPECT_EQ(app->allQuestionData.size(), 11u);

    // Built straight from an id the catalogue lacks: the default question, which owns the answers filed
    // under question 0.
    const auto built = QuestionData::Create(999);
    ASSERT_TRUE(built->questionInfo);
    EXPECT_EQ(built->questionInfo->question_id, 0);
    EXPECT_EQ(built->questionInfo->question, "0");
    EXPECT_EQ(AnswerIds(*built), std::vector<int>{4});
}

TEST_F(QuestionBankTest, DumpShowsTheQuestionThenTheAnswerCountThenEachAnswer) {
    UseSmallBank();
    QuestionData::ReloadQuestionData();
    std::vector<std::string> expected{"----------------------------"};
    for (const std::string& line : DBQuestionInfo::GetQuestionInfo(30)->DumpLines()) expected.push_back(line);
    expected.push_back("allAnswer.Count 1");
    for (const std::string& line : DBAnswerInfo::GetAnswerInfo(2)->DumpLines()) expected.push_back(line);
    const std::vector<std::string> lines = QuestionData::GetQuesionDataForQuestionId(30)->DumpLines();
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(lines.at(2), "question_id 30");

    // An empty question has nothing to show but must not fail to show it.
    EXPECT_EQ(QuestionData::Create()->DumpLines(),
              (std::vector<std::string>{"----------------------------", "allAnswer.Count 0"}));
}

TEST(QuestionBankWithoutStartUp, LoadingIsRefusedAndLookUpsFindNothing) {
    store_test::StoreFolder folder;
    DatabaseManager::sharedManager(true);
    testing_support::LogCapture log;
    QuestionData::ReloadQuestionData();
    QuestionData::AddQuestionData(101);
    EXPECT_EQ(log.Lines(engine::LogLevel::Error).size(), 2u);
    EXPECT_EQ(QuestionData::GetQuesionDataAge(1), nullptr);
    EXPECT_EQ(QuestionData::GetQuesionDataMonthLevel(0, 0), nullptr);
    const auto byId = QuestionData::GetQuesionDataForQuestionId(101);
    ASSERT_TRUE(byId);
    EXPECT_EQ(byId->questionInfo, nullptr);
}

TEST(QuestionBankAtStartUp, StartingTheGameLoadsTheShippedBankInFull) {
    store_test::StoreFolder folder;
    engine::Application::SetVersionOverride("1.5");
    sdk::RemoteConfigBehaviour held;
    held.holdAnswers = true;
    sdk::RemoteConfigService::Configure(held);
    testing_support::LogCapture log;
    content::BuildMainScene();
    engine::Engine::Instance().Tick(1.0 / 60);

    const std::string catalogue = folder.File("scores-A.sqlite");
    std::vector<int> expected;
    for (const auto& row : RawQuery(catalogue, "SELECT question_id FROM questions ORDER BY question_order, question_id"))
        expected.push_back(std::stoi(*row[0]));
    ASSERT_FALSE(expected.empty());
    ASSERT_NE(AppDelegate::SharedManager(), nullptr);
    EXPECT_EQ(BankIds(), expected);

    for (const auto& question : AppDelegate::SharedManager()->allQuestionData) {
        const int id = question->questionInfo->question_id;
        std::vector<int> answers;
        for (const auto& row : RawQuery(catalogue, "SELECT answer_id FROM answers WHERE question_id = ? ORDER BY answer_id",
                                        {id}))
            answers.push_back(std::stoi(*row[0]));
        EXPECT_EQ(AnswerIds(*question), answers) << "question " << id;
    }
    // Every shipped age can be read, so no question is out of the age look-up's reach by accident.
    EXPECT_EQ(WarnedQuestions(log), std::vector<int>{});
    // The hatchling's first question after the shell cracks.
    const auto first = QuestionData::GetQuesionDataAge(1);
    ASSERT_TRUE(first);
    EXPECT_EQ(RawQuery(catalogue, "SELECT ext2 FROM questions WHERE question_id = ?", {first->questionInfo->question_id})
                  .at(0)
                  .at(0),
              "1");
}

}  // namespace
