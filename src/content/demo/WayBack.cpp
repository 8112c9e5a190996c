/*
 * Loads a scene on a key press or on mouse release over the button; without a button only the key
 * works.
 */
#include "content/demo/WayBack.h"

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/SceneManager.h"

namespace content::demo {

void WayBack::Update() {
    using engine::Input;
    const bool clicked = button && Input::pointerOverObject() == button->id() && Input::GetMouseButtonUp(0);
    if (Input::GetKeyDown(key) || clicked) engine::SceneManager::LoadScene(scene);
}

}  // namespace content::demo
