#pragma once
#include <string>

#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/SkeletalAnimation.h"
#include "engine/Text.h"

// The dialogue panel: a figure says one line to the player and the panel goes at the first tap on it.
class SpeakerPanel : public engine::Component {
public:
    std::string strSpeakerPanel;
    int runnungIndex = -1;
    engine::Ref<engine::Text> lblDescription;
    engine::Ref<engine::Button> btnBackground;
    engine::Ref<engine::GameObject> speakerFigure;
    engine::Ref<engine::SkeletalAnimation> skeletonSpeaker;
    std::string strSpeaker;

    void Start() override;
    void AssignValue(const std::string& _strSpeakerPanel, const std::string& _strSpeaker);
    void SetSpeakerAnimation();
    void BackgroundCallBack();

private:
    void BindBackground();
    bool bound_ = false;
};
