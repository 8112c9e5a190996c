#pragma once
#include <optional>
#include <string>
#include <vector>

namespace app {

// What a player sees, read out of the scene. Front-ends draw from it; text mode prints it as one JSON line.
struct LoadingView {
    float progress = 0.0f;
    std::string text;
};

struct UiElement {
    std::string object;
    std::optional<std::string> text;
    std::optional<float> fill;
    std::optional<bool> interactable;  // present for buttons
};

struct SceneView {
    std::int64_t frame = 0;
    double time = 0.0;                   // game seconds
    std::optional<LoadingView> loading;  // while the loading panel is up
    std::vector<std::string> panels;     // panels open on the two canvases, in order
    std::vector<UiElement> ui;           // every visible text, picture and button, scene order
};

SceneView ReadScene();
std::string ToJson(const SceneView& view);

}  // namespace app
