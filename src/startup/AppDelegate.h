#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Template.h"
#include "model/GameLists.h"
#include "model/ProductData.h"
#include "model/QuestionData.h"
#include "startup/DBUserInfo.h"
#include "store/DomainType.h"
#include "store/StartProduct.h"
#include "startup/EnvironmentId.h"

// The start-up singleton: decides whether the packaged catalogue replaces the installed one, opens the
// store, loads or creates the player's profile, and then holds the game-wide state the play code reads.
class AppDelegate : public engine::Component {
public:
    static AppDelegate* SharedManager();

    static constexpr int kStartProductId = store::StartProduct::kDefaultId;
    // The running start-up's startProductId; before start-up (tools, the store used on its own) the default.
    static int StartProductId();

    AppDelegate();
    ~AppDelegate() override;

    // The store's start dragon id itself, so that what start-up sets is what the catalogue falls back to.
    int& startProductId = store::StartProduct::Id();
    // The game-wide lists live in the model, which works on them; these are their names here.
    GameLists lists;
    std::vector<std::shared_ptr<ProductData>>& allProductData = lists.allProductData;
    std::vector<std::shared_ptr<ProductData>>& allResearchProductData = lists.allResearchProductData;
    std::vector<std::shared_ptr<QuestionData>>& allQuestionData = lists.allQuestionData;
    int selectedProductIndex = -1;
    EnvironmentId selectedEnvironment = EnvironmentId::NullEnvironment;
    DBUserInfo userInfo;
    engine::Template preDragonActitivity;

    void Awake() override;
    void Start() override;

    // True when this application version is newer than the installed catalogue; records the new version
    // before the file is replaced. Throws when the version text is not a decimal number.
    bool CanReplaceDBFile();
    void LoadUserInfo(bool replaceDBFile);
    void AddDefaultObjects();

    static DomainType GetDomainType();
    // Splits at every occurrence of `separator`; empty pieces are dropped.
    static std::vector<std::string> ComponentsSeparatedByString(const std::string& _string, const std::string& separator);
    // Whole seconds since 1970-01-01 00:00 UTC.
    static int GetTime();

private:
    void ReloadDragonsAndQuestions();
    static void RequireTables();
};
