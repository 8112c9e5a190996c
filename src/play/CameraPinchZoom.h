#pragma once
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

// The main camera's behaviour: the player turns it round its target with one finger and pinches it nearer
// or farther with two; the parenting screen sends it on short automatic glides, during which the player's
// touches are ignored, and it hands control back when it arrives.
class CameraPinchZoom : public engine::Component {
public:
    engine::Ref<engine::GameObject> player;
    engine::Ref<engine::GameObject> target;
    glm::vec3 targetOffset{0.0f};
    float distance = 5.0f;
    float maxDistance = 20.0f;
    float minDistance = 0.6f;
    float xSpeed = 5.0f;
    float ySpeed = 5.0f;
    int yMinLimit = -80;
    int yMaxLimit = 80;
    float zoomRate = 10.0f;
    float panSpeed = 0.3f;
    float zoomDampening = 5.0f;
    float xDeg = 0.0f;
    float yDeg = 0.0f;
    float currentDistance = 0.0f;
    float desiredDistance = 0.0f;
    glm::quat currentRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::quat desiredRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 position{0.0f};
    glm::vec3 targetCampos{0.0f};
    std::vector<glm::vec3> cameraPos;
    bool autoCamEnabled = false;
    float closeRange = 1.0f;

    void Start() override;
    // Player control, after every other per-frame step.
    void LateUpdate() override;
    // The automatic glide.
    void FixedUpdate() override;

    // Takes the camera's present place as the start of player control and ends any glide.
    void Init();

    // Brings an angle past a full turn back by one turn, then clamps it to [min, max].
    static float ClampAngle(float angle, float min, float max);
};
