#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "store/DBAnswerInfo.h"
#include "store/DBQuestionInfo.h"

// One parenting question with its answers. The bank of them lives on AppDelegate (allQuestionData), filled
// once at start-up in catalogue order; the parenting screen picks each month's question from it. Entries
// are shared, so a question the screen holds stays valid even if the bank is ever reloaded.
class QuestionData {
public:
    // Both absent in an empty question (Create() and a look-up by an id the bank lacks).
    std::shared_ptr<DBQuestionInfo> questionInfo;
    // The catalogue's own answer records, in table order.
    std::optional<std::vector<DBAnswerInfo*>> allAnswerInfo;

    // Empties the bank and refills it with every catalogue question in question_order.
    static void ReloadQuestionData();
    static void AddQuestionData(int _my_questionid);

    static std::shared_ptr<QuestionData> Create();
    static std::shared_ptr<QuestionData> Create(int _questionId);
    bool init();
    // An id no row has gives the catalogue's default question (id 0) and the answers filed under id 0.
    bool init(int _questionId);

    // First in bank order whose age reads as `_age`; none when nothing matches. Ages that are not whole
    // numbers never match.
    static std::shared_ptr<QuestionData> GetQuesionDataAge(int _age);
    static std::shared_ptr<QuestionData> GetQuesionDataMonthLevel(int month, int level);
    // The bank's entry, or a new empty question (never none).
    static std::shared_ptr<QuestionData> GetQuesionDataForQuestionId(int _questionid);

    // The question's age in months; none when the text is absent or not a whole number.
    std::optional<int> Age() const;

    void ShowQuestionData() const;
    // The lines ShowQuestionData writes, readable with the debug log off.
    std::vector<std::string> DumpLines() const;
};
