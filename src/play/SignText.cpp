#include "play/SignText.h"

#include "engine/GameObject.h"
#include "engine/Renderer.h"
#include "engine/Time.h"

namespace {
const glm::vec4 kYellow{1.0f, 0.92f, 0.016f, 1.0f};
const glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
}  // namespace

void SignText::Update() {
    if (engine::Time::frameCount != lastUpdateFrame_ + 1) OnEnable();
    lastUpdateFrame_ = engine::Time::frameCount;
}

void SignText::OnEnable() {
    // A chase left over from before the sign was hidden ends; a fresh one starts from the first letter.
    StopAllSequences();
    c = kYellow;
    l = 0;
    StartSequence(Chase());
}

engine::Sequence SignText::Chase() {
    const int count = transform().childCount();
    for (int i = 0; i < count; ++i) {
        if (engine::Transform* child = transform().GetChild(i))
            if (auto* renderer = child->gameObject().GetComponent<engine::Renderer>())
                if (engine::Material* material = renderer->material()) material->SetColor("_EmissionColor", c);
        l = l + 1;
        co_await engine::Wait(0.04);
    }
    if (l == transform().childCount()) {
        l = 0;
        c = c == kYellow ? kWhite : kYellow;
    }
    // A sign without letters waits a frame between passes rather than spinning.
    if (count == 0) co_await engine::NextFrame();
    StartSequence(Chase());
}
