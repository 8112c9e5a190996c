/*
 * Takes the loading panel from its first frame to its removal: the services are started in
 * sequence while a timed progress bar runs, then the panel is destroyed and the parenting choice
 * opened. Loading ends on the remote settings' fetch callback or after three seconds of summed
 * frame time, whichever comes first. Both routes meet in OnLoadingCompleted, where a flag shared
 * by all loaders lets only the first one schedule the closing. The bar follows the clock, not the
 * services' real progress.
 */
#include "startup/GameLoader.h"

#include <algorithm>

#include <fmt/format.h>

#include "ads/VideoAdsManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/ProcessState.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "services/FacebookManager.h"
#include "services/FirebaseManager.h"
#include "services/Networking.h"
#include "startup/Constants.h"
#include "startup/Panel.h"
#include "startup/UIManager.h"

namespace {
engine::Ref<GameLoader> instance;
bool completed = false;
engine::ResetHook resetLoader([] {
    instance = {};
    completed = false;
});
}  // namespace

GameLoader* GameLoader::Instance() { return instance.get(); }
bool GameLoader::loadCompleted() { return completed; }

void GameLoader::Awake() { instance = this; }

void GameLoader::Start() {
    StartSequence(StartServices());
    // With the flag already set, OnLoadingCompleted returns at once and Update stops counting, so
    // a later panel has to be closed from here.
    if (completed) CloseLoadingPanel();
    progressStep = 0.1f;
    elapsedLimit = 0.25f;
    maxProgress = 0.9f;
}

void GameLoader::Update() {
    const auto dt = static_cast<float>(engine::Time::deltaTime);
    if (!completed) {
        totalTimeElapsed += dt;
        if (totalTimeElapsed >= 3.0f) OnLoadingCompleted();
    }
    elapsed += dt;
    if (elapsed >= elapsedLimit) {
        elapsed = 0.0f;
        // Each wait is 0.1 s longer than the last (0.25, 0.35, 0.45 s), so the bar slows as it
        // fills.
        elapsedLimit += 0.1f;
        const float p = progressBarImg ? progressBarImg->fillAmount() + progressStep : 0.1f;
        UpdateLoadingUI(p);
    }
}

engine::Sequence GameLoader::StartServices() {
    InitRemoteSettings();
    InitSocialAnalytics();
    co_await engine::Wait(0.2);
    InitVideoAds();
    SendGameStatus();
}

void GameLoader::InitRemoteSettings() {
    FirebaseManager& firebase = FirebaseManager::GetInstance();
    firebase.Init();
    // The fetch may answer after the panel is gone; the loader is then no longer there to be told.
    engine::Ref<GameLoader> self(this);
    firebase.FetchCompleteCallback = [self] {
        if (GameLoader* loader = self.get()) loader->OnLoadingCompleted();
    };
}

void GameLoader::InitSocialAnalytics() { FacebookManager::GetInstance().Init(); }

void GameLoader::InitVideoAds() {
    if (VideoAdsManager* ads = VideoAdsManager::GetInstance()) ads->Init();
}

void GameLoader::SendGameStatus() { Networking::getInstance().SetGameStatus(); }

void GameLoader::UpdateLoadingUI(float progress) {
    if (!progressBarImg) return;
    // Tests the fill before the step, so one step may pass the limit: 0.85 still goes to 0.95, and
    // then the bar and its text stand still.
    if (progressBarImg->fillAmount() >= maxProgress) return;
    const float p = std::min(progress, 1.0f);
    progressBarImg->setFillAmount(p);
    if (!loadingText) return;
    const int percent = static_cast<int>(p * 100.0f);
    loadingText->text = fmt::format("{} {}%", texts[currentTextIndex], percent);
    if (++currentTextIndex == texts.size()) currentTextIndex = 0;
}

void GameLoader::OnLoadingCompleted() {
    if (completed) return;
    completed = true;
    StartSequence(CloseAfterDelay());
}

engine::Sequence GameLoader::CloseAfterDelay() {
    co_await engine::Wait(0.2);
    CloseLoadingPanel();
}

engine::GameObject& GameLoader::LoadingPanel() const {
    engine::GameObject* panel = gameObject().parent();
    // A loader without a parent counts as the panel itself, so closing still removes it.
    return panel ? *panel : gameObject();
}

void GameLoader::CloseLoadingPanel() {
    engine::Destroy(&LoadingPanel());
    if (UIManager* ui = UIManager::SharedManager())
        ui->LoadStorePanel(Panel::ParentingChoice);
    else
        engine::Log::Warn("GameLoader: no UIManager in the scene, the parenting panel cannot open");
}

void GameLoader::OpenLoadingPanel() { LoadingPanel().SetActive(true); }

void GameLoader::SetDomain() {
    // A stored domain is kept, so repeated calls cannot move the player to another one.
    if (engine::Prefs::HasKey(Constants::domainId)) return;
    engine::Prefs::SetInt(Constants::domainId, engine::Random::Range(1, 5));
}
