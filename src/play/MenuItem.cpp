/*
 * Derives enter and exit events by comparing the object under the pointer with the result kept
 * from the previous frame, and tints the entry on each change. A release of button 0 over the
 * entry looks its tag up in a fixed table and loads the scene with that index. Nothing else is
 * kept between frames.
 */
#include "play/MenuItem.h"

#include <array>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/SceneManager.h"

namespace {
const std::array<std::pair<const char*, int>, 16> kScenes{{
    {"1menu_CloudScene1", 1},      {"2menu_CloudScene2RainClouds", 2}, {"3menu_HailStorm", 3},
    {"4menu_Lightning", 4},        {"5menu_Lightning2", 5},            {"6menu_NorthernLights1", 6},
    {"7menu_NorthernLights2", 7},  {"8menu_NorthernLights3", 8},       {"9menu_Rain1", 9},
    {"10menu_Rain2", 10},          {"11menu_Rain3", 11},               {"12menu_SandStorm1", 12},
    {"13menu_SandStorm2", 13},     {"14menu_Snow", 14},                {"15menu_SnowStorm", 15},
    {"16menu_info", 16},
}};

void Tint(engine::GameObject& object, const glm::vec4& colour) {
    if (auto* renderer = object.GetComponent<engine::Renderer>())
        if (engine::Material* material = renderer->material()) material->setColor(colour);
}
}  // namespace

// The whole tag has to match, case included: "14menu_Snow" gives 14, while "menu_Snow" gives -1,
// and a click then does nothing.
int MenuItem::SceneForTag(const std::string& tag) {
    for (const auto& [name, scene] : kScenes)
        if (tag == name) return scene;
    return -1;
}

void MenuItem::Start() { engine::Input::SetCursorVisible(true); }

void MenuItem::Update() {
    const bool over = engine::Input::pointerOverObject() == gameObject().id();
    if (over && !over_) OnMouseEnter();
    if (!over && over_) OnMouseExit();
    // Stored after both comparisons; stored earlier, neither change would be seen.
    over_ = over;
    if (over && engine::Input::GetMouseButtonUp(0)) OnMouseUpAsButton();
}

void MenuItem::OnMouseEnter() { Tint(gameObject(), glm::vec4(1.0f, 0.0f, 0.0f, 1.0f)); }
void MenuItem::OnMouseExit() { Tint(gameObject(), glm::vec4(1.0f)); }

void MenuItem::OnMouseUpAsButton() {
    const int scene = SceneForTag(gameObject().tag);
    if (scene < 0) return;
    if (scene == 16) engine::Log::Info("Loading Info scene");
    engine::SceneManager::LoadScene(scene);
}
