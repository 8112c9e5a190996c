/*
 * Fills the bank of questions held on GameLists and finds a question in it by age, by month and
 * level, or by id. ReloadQuestionData takes the ids from the catalogue, and each question is then
 * built from its row and the answers to it. The look-ups share FirstInBank, so they see nothing
 * until the bank is filled, and the first match in load order wins.
 */
#include "model/QuestionData.h"

#include <string_view>

#include <fmt/format.h>

#include "engine/DebugLog.h"
#include "engine/Log.h"
#include "model/DecimalText.h"
#include "model/GameLists.h"

namespace {

using Bank = std::vector<std::shared_ptr<QuestionData>>;

// The bank only exists while the start-up singleton does.
Bank* TheBank() {
    GameLists* app = GameLists::Current();
    return app ? &app->allQuestionData : nullptr;
}

// A whole number as content authors write one: blanks around it and a sign are allowed, nothing else.
std::optional<int> ReadWholeNumber(std::string_view text) {
    text = model_text::TrimBlanks(text);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        // A plus followed by a minus is refused here; otherwise "+-5" would reach ReadDecimal as
        // "-5".
        if (!text.empty() && text.front() == '-') return std::nullopt;
    }
    return model_text::ReadDecimal(text);
}

// Entries without a row are skipped before the test is called, so the tests passed in may use
// questionInfo without a null check.
template <class Matches>
std::shared_ptr<QuestionData> FirstInBank(Matches matches) {
    if (Bank* bank = TheBank()) {
        for (const std::shared_ptr<QuestionData>& question : *bank)
            if (question && question->questionInfo && matches(*question)) return question;
    }
    return nullptr;
}

}  // namespace

void QuestionData::ReloadQuestionData() {
    Bank* bank = TheBank();
    if (!bank) {
        engine::Log::Error("The question bank cannot be loaded before the game has started up");
        return;
    }
    bank->clear();
    // The ids are gathered first, so the walk over the catalogue is finished before
    // AddQuestionData looks up rows again.
    std::vector<int> ids;
    for (const DBQuestionInfo& info : DBQuestionInfo::GetALLQuestionInfo()) ids.push_back(info.question_id);
    for (int id : ids) AddQuestionData(id);
    for (const std::shared_ptr<QuestionData>& question : *bank) {
        if (question->Age()) continue;
        // Such a question is still asked by month and level; only the age look-up can never reach it.
        const store::MaybeText& age = question->questionInfo->age;
        engine::Log::Warn(fmt::format("Question {} has age {}, which is not a whole number; no age picks it",
                                      question->questionInfo->question_id,
                                      age ? fmt::format("\"{}\"", *age) : std::string("NULL")));
    }
}

// Does not look for the id in the bank first; adding it twice stores it twice, and the look-ups
// return the earlier one.
void QuestionData::AddQuestionData(int _my_questionid) {
    Bank* bank = TheBank();
    if (!bank) {
        engine::Log::Error(fmt::format("Question {} has no bank to go into before the game has started up",
                                       _my_questionid));
        return;
    }
    bank->push_back(Create(_my_questionid));
}

// Gives a question without a row, which is what GetQuesionDataForQuestionId hands out for an
// unknown id.
std::shared_ptr<QuestionData> QuestionData::Create() {
    auto question = std::make_shared<QuestionData>();
    question->init();
    return question;
}

std::shared_ptr<QuestionData> QuestionData::Create(int _questionId) {
    auto question = std::make_shared<QuestionData>();
    question->init(_questionId);
    return question;
}

bool QuestionData::init() { return true; }

bool QuestionData::init(int _questionId) {
    questionInfo = DBQuestionInfo::GetQuestionInfo(_questionId);
    // Uses the id of the row just loaded, so the row has to be set first.
    allAnswerInfo = DBAnswerInfo::GetAnswerListForQuestion(questionInfo->question_id);
    return true;
}

std::shared_ptr<QuestionData> QuestionData::GetQuesionDataAge(int _age) {
    // A question whose age cannot be read has an empty Age, which equals no number, not even 0.
    return FirstInBank([_age](const QuestionData& q) { return q.Age() == _age; });
}

std::shared_ptr<QuestionData> QuestionData::GetQuesionDataMonthLevel(int month, int level) {
    return FirstInBank([month, level](const QuestionData& q) {
        return q.questionInfo->month == month && q.questionInfo->question_level == level;
    });
}

std::shared_ptr<QuestionData> QuestionData::GetQuesionDataForQuestionId(int _questionid) {
    std::shared_ptr<QuestionData> found =
        FirstInBank([_questionid](const QuestionData& q) { return q.questionInfo->question_id == _questionid; });
    // Unlike the two look-ups above, which return null, a miss here gives an empty question, so
    // callers test questionInfo and not the pointer.
    return found ? found : Create();
}

// The column is text and is read anew on each call: " 7" and "+7" both give 7, while NULL or "7
// months" gives nothing.
std::optional<int> QuestionData::Age() const {
    if (!questionInfo || !questionInfo->age) return std::nullopt;
    return ReadWholeNumber(*questionInfo->age);
}

std::vector<std::string> QuestionData::DumpLines() const {
    std::vector<std::string> lines{std::string(28, '-')};
    // An empty question has no row to show; the count line still says it has no answers.
    if (questionInfo) {
        for (std::string& line : questionInfo->DumpLines()) lines.push_back(std::move(line));
    }
    // Missing answers and an empty answer list both count as 0.
    const std::size_t count = allAnswerInfo ? allAnswerInfo->size() : 0;
    lines.push_back("allAnswer.Count " + std::to_string(count));
    if (allAnswerInfo) {
        for (const DBAnswerInfo* answer : *allAnswerInfo)
            for (std::string& line : answer->DumpLines()) lines.push_back(std::move(line));
    }
    return lines;
}

void QuestionData::ShowQuestionData() const {
    // With logging switched off the lines are not even built, though the branch still has to
    // compile.
    if constexpr (Log::LOGGING_ENABLED) {
        for (const std::string& line : DumpLines()) Log::L(line);
    }
}
