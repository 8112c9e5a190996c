#include "startup/AppDelegate.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/ProcessState.h"
#include "engine/Ref.h"
#include "engine/WallClock.h"
#include "startup/Constants.h"
#include "store/DatabaseManager.h"
#include "store/Database.h"
#include "store/DatabaseFile.h"
#include "store/StartProduct.h"
#include "store/Table.h"
#include "store/TextPieces.h"
#include "store/answers.h"
#include "store/fighter_evolve.h"
#include "store/fighter_info.h"
#include "store/fighter_update.h"
#include "store/levels.h"
#include "store/my_fighter.h"
#include "store/my_product.h"
#include "store/product_info.h"
#include "store/questions.h"
#include "store/resources.h"
#include "store/skills.h"
#include "startup/users.h"

namespace {
engine::Ref<AppDelegate> sharedInstance;
engine::ResetHook resetAppDelegate([] { sharedInstance = {}; });

float ParseVersion(const std::string& text) {
    float value = 0.0f;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value, std::chars_format::fixed);
    if (ec != std::errc() || ptr != end || !std::isfinite(value))
        throw std::invalid_argument(fmt::format("application version \"{}\" is not a decimal number", text));
    return value;
}
}  // namespace

AppDelegate* AppDelegate::SharedManager() { return sharedInstance.get(); }

AppDelegate::AppDelegate() { lists.playerLevel = [this] { return userInfo.level; }; }

AppDelegate::~AppDelegate() {
    if (GameLists::Current() == &lists) GameLists::SetCurrent(nullptr);
}

void AppDelegate::Awake() {
    if (sharedInstance && sharedInstance.get() != this) {
        engine::Destroy(&gameObject());
        return;
    }
    sharedInstance = this;
    GameLists::SetCurrent(&lists);
    const bool hadVersion = engine::Prefs::HasKey(Constants::dbVersionString);
    const float previousVersion = engine::Prefs::GetFloat(Constants::dbVersionString, 0.0f);
    const bool replace = CanReplaceDBFile();
    try {
        DatabaseManager::sharedManager(replace);
        RequireTables();
    } catch (...) {
        // Whatever stopped the store (a broken package, a copy the disk refused), the new catalogue may not
        // be in place. Recording its version anyway would make every later start of this version keep the
        // old catalogue, even once the installation is repaired.
        if (replace) {
            if (hadVersion) engine::Prefs::SetFloat(Constants::dbVersionString, previousVersion);
            else engine::Prefs::DeleteKey(Constants::dbVersionString);
        }
        throw;
    }
}

// Every table the game reads, in both files, before anything is written: a damaged file stops the start here
// with its name, and leaves the other files as they were.
void AppDelegate::RequireTables() {
    store::Table<product_info>::RequireSchema();
    store::Table<questions>::RequireSchema();
    store::Table<answers>::RequireSchema();
    store::Table<fighter_info>::RequireSchema();
    store::Table<fighter_evolve>::RequireSchema();
    store::Table<fighter_update>::RequireSchema();
    store::Table<users>::RequireSchema();
    store::Table<levels>::RequireSchema();
    store::Table<my_product>::RequireSchema();
    store::Table<my_fighter>::RequireSchema();
    store::Table<resources>::RequireSchema();
    store::Table<skills>::RequireSchema();
}

void AppDelegate::Start() {
    if (sharedInstance.get() != this) return;
    selectedEnvironment = EnvironmentId::NullEnvironment;
    if (preDragonActitivity) engine::Instantiate(preDragonActitivity, gameObject().parent());
    LoadUserInfo(false);
    ReloadDragonsAndQuestions();
}

int AppDelegate::StartProductId() { return store::StartProduct::Id(); }

bool AppDelegate::CanReplaceDBFile() {
    const float version = ParseVersion(engine::Application::Version());
    const float installed = engine::Prefs::GetFloat(Constants::dbVersionString, 0.0f);
    if (version <= installed) return false;
    // The begun replacement is on the disk before the new version is, so a start killed in between still
    // finishes the copy next time.
    DataService::MarkReplacement(DatabaseManager::CatalogueName());
    engine::Prefs::SetFloat(Constants::dbVersionString, version);
    return true;
}

void AppDelegate::LoadUserInfo(bool replaceDBFile) {
    // Opens the store only when the version check could not (an unreadable version); otherwise it is open.
    DatabaseManager::sharedManager(replaceDBFile);
    const int now = GetTime();
    userInfo = DBUserInfo::Create();
    const std::vector<users> rows = store::Table<users>::All();
    if (!rows.empty()) {
        userInfo = DBUserInfo::Create(rows.front().uid);
        userInfo.last_visited = now;
        userInfo.UpdateDatabase(false);
        // A save from a first start that ended between its writes (before they were one change) has a
        // profile and no dragon: the game cannot be played from it, so the start dragon is given again.
        if (store::Table<my_product>::Select({{"screenid", store::Compare::Equal, 1}}).empty()) {
            engine::Log::Warn("The player file has a profile but no dragon on show; the start dragon is created");
            AddDefaultObjects();
        }
        return;
    }
    DBUserInfo profile = DBUserInfo::Create();
    profile.level = 1;
    profile.coins = 1800;
    profile.bucks = 24;
    profile.experience = 0;
    profile.active_screenid = 1;
    profile.UDID = "deviceUDID";
    profile.last_visited = GetTime();
    profile.exp_current = 0;
    profile.exp_remain = 47;
    // The profile and the start dragon are one change: a start killed between them leaves a first start
    // to come, not a profile without a dragon.
    store::Transaction change(store::Connection(store::DatabaseFile::Player));
    profile.uid = profile.InsertIntoDatabase();
    AddDefaultObjects();
    change.Commit();
    userInfo = DBUserInfo::Create(profile.uid);
}

void AppDelegate::AddDefaultObjects() {
    store::Transaction change(store::Connection(store::DatabaseFile::Player));
    ProductData::CreateProductInDatabase(startProductId, true, 1, "");
    // The selection is kept in the other file, so it is written only once the dragon is saved.
    change.Commit([this] {
        const auto first = ProductData::GetProductDataForProductId(startProductId);
        if (!first) return;
        const std::int64_t key = first->myProduct->my_productid;
        if (key < std::numeric_limits<int>::min() || key > std::numeric_limits<int>::max()) {
            engine::Log::Error(fmt::format("Dragon key {} does not fit the selection's 32 bits; the first dragon "
                                           "stays selected",
                                           key));
            return;
        }
        engine::Prefs::SetInt(Constants::SelectedMyProductId, static_cast<int>(key));
    });
}

void AppDelegate::ReloadDragonsAndQuestions() {
    ProductData::ReloadProductData();
    QuestionData::ReloadQuestionData();
    selectedProductIndex = ProductData::GetSelectedProductIndex();
}

DomainType AppDelegate::GetDomainType() { return store::ReadDomainType(); }

std::vector<std::string> AppDelegate::ComponentsSeparatedByString(const std::string& _string,
                                                                  const std::string& separator) {
    return store::SplitDroppingEmpty(_string, separator);
}

int AppDelegate::GetTime() { return engine::WallClock::Seconds(); }
