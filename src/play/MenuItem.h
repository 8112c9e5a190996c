#pragma once
#include <string>

#include "engine/Component.h"

// An entry of the demo-scene menu: turns red under the pointer, and a click on it loads the scene its tag
// names.
class MenuItem : public engine::Component {
public:
    void Start() override;
    // Follows the pointer as the front-end reports what is under it.
    void Update() override;

    void OnMouseEnter();
    void OnMouseExit();
    void OnMouseUpAsButton();

    // The build index of the scene a tag names, or -1.
    static int SceneForTag(const std::string& tag);

private:
    bool over_ = false;
};
