/*
 * Gathers the child objects at start, then whitens one per run of a self-restarting sequence, with
 * l carrying the position between runs.
 */
#include "play/SignBoard.h"

#include "engine/Renderer.h"

void SignBoard::Start() {
    texts.clear();
    for (engine::Transform* child : transform().children()) texts.emplace_back(&child->gameObject());
    l = 0;
    StartSequence(Chase());
}

engine::Sequence SignBoard::Chase() {
    if (!texts.empty()) {
        if (engine::GameObject* text = texts[static_cast<std::size_t>(l) % texts.size()].get())
            if (auto* renderer = text->GetComponent<engine::Renderer>())
                if (engine::Material* material = renderer->material()) material->SetColor("_Color", glm::vec4(1.0f));
        l = l + 1;
        if (l >= static_cast<int>(texts.size())) l = 0;
    }
    // The wait also covers a board without letters, which would otherwise restart at once.
    co_await engine::Wait(1.0);
    StartSequence(Chase());
}
