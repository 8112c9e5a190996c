#pragma once
#include <functional>
#include <memory>
#include <vector>

class ProductData;
class QuestionData;

// The game-wide lists the model works on: the owned dragons on show and the question bank. Start-up owns
// them for the life of the process (AppDelegate names them, as the game does) and makes them current; the
// model reaches them here, so it never looks up into start-up.
class GameLists {
public:
    // Owned dragons on show in the order they were added: allProductData those at least a month old (the
    // list every look-up searches), allResearchProductData those whose age has not reached a month.
    std::vector<std::shared_ptr<ProductData>> allProductData;
    std::vector<std::shared_ptr<ProductData>> allResearchProductData;
    // Every question with its answers, in catalogue order; filled once at start.
    std::vector<std::shared_ptr<QuestionData>> allQuestionData;
    // The player's level, from the profile start-up holds; unset, 0.
    std::function<int()> playerLevel;

    // The lists of the running start-up, or null while there is none (a tool using the store alone).
    static GameLists* Current();
    static void SetCurrent(GameLists* lists);
};
