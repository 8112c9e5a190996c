#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Template.h"
#include "model/ProductData.h"
#include "model/QuestionData.h"
#include "startup/DBUserInfo.h"
#include "startup/DomainType.h"
#include "startup/EnvironmentId.h"

// The start-up singleton: decides whether the packaged catalogue replaces the installed one, opens the
// store, loads or creates the player's profile, and then holds the game-wide state the play code reads.
class AppDelegate : public engine::Component {
public:
    static AppDelegate* SharedManager();

    static constexpr int kStartProductId = 2358;
    // The running start-up's startProductId; before start-up (tools, the store used on its own) the default.
    static int StartProductId();

    int startProductId = kStartProductId;
    // Owned dragons on show in the order they were added: allProductData those at least a month old (the
    // list every look-up searches), allResearchProductData those whose age has not reached a month.
    std::vector<std::shared_ptr<ProductData>> allProductData;
    std::vector<std::shared_ptr<ProductData>> allResearchProductData;
    // Every question with its answers, in catalogue order; filled once at start.
    std::vector<std::shared_ptr<QuestionData>> allQuestionData;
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
