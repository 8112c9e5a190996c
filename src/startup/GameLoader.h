#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/Text.h"

// The loading panel's behaviour. It lives on a child of the panel: closing removes the parent, and with
// it this loader and everything it still had running.
class GameLoader : public engine::Component {
public:
    // The loader created last; nothing reads it.
    static GameLoader* Instance();
    // Once a loading has ended the process never loads again: a later panel closes as soon as it starts.
    static bool loadCompleted();

    std::array<std::string, 4> texts = {"Loading", "Loading.", "Loading..", "Loading..."};
    std::uint8_t currentTextIndex = 0;
    engine::Ref<engine::Text> loadingText;
    engine::Ref<engine::Image> progressBarImg;
    float totalTimeElapsed = 0.0f;
    float elapsed = 0.0f;
    float elapsedLimit = 0.25f;
    float progressStep = 0.1f;
    float maxProgress = 0.9f;

    void Awake() override;
    void Start() override;
    void Update() override;

    void OnLoadingCompleted();
    void CloseLoadingPanel();
    void UpdateLoadingUI(float progress);
    void OpenLoadingPanel();
    // Gives the player a domain the first time it is asked; the start never asks.
    static void SetDomain();

private:
    // Fires the services in their fixed order; owned by the loader, so removing the panel ends it.
    engine::Sequence StartServices();
    engine::Sequence CloseAfterDelay();
    engine::GameObject& LoadingPanel() const;

    void InitRemoteSettings();
    void InitSocialAnalytics();
    void InitVideoAds();
    void SendGameStatus();
};
