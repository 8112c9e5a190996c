#include "play/SpeakerPanel.h"

#include "engine/Engine.h"
#include "engine/Narration.h"
#include "play/ParentingChoice.h"

void SpeakerPanel::Start() { BindBackground(); }

// The panel is opened and given its line within one frame, before its own start: a tap that comes before
// that start must close it too, and the binding is made only once.
void SpeakerPanel::BindBackground() {
    if (bound_ || !btnBackground) return;
    bound_ = true;
    btnBackground->AddListener([this] { BackgroundCallBack(); });
}

void SpeakerPanel::AssignValue(const std::string& _strSpeakerPanel, const std::string& _strSpeaker) {
    strSpeakerPanel = _strSpeakerPanel;
    strSpeaker = _strSpeaker;
    skeletonSpeaker = speakerFigure ? speakerFigure->GetComponent<engine::SkeletalAnimation>() : nullptr;
    if (lblDescription) lblDescription->text = strSpeakerPanel;
    engine::Narration::Say("Speaker: " + strSpeakerPanel);
    SetSpeakerAnimation();
    BindBackground();
}

void SpeakerPanel::SetSpeakerAnimation() {
    if (skeletonSpeaker) skeletonSpeaker->Play(0, strSpeaker, true);
}

void SpeakerPanel::BackgroundCallBack() {
    // A second tap in the same frame finds the panel already going.
    if (gameObject().destroyPending()) return;
    engine::Destroy(&gameObject());
    engine::Narration::Say("The speaker steps away.");
    if (ParentingChoice* screen = ParentingChoice::SharedManager()) screen->SpeakerRemoveCallBack();
}
