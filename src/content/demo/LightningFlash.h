#pragma once
#include "content/demo/DemoDice.h"
#include "engine/Component.h"

namespace engine {
class Light;
class Renderer;
}

namespace content::demo {

// A storm's lightning: every few seconds a bolt (the renderer `bolt`) strikes at a new place and the
// `flash` light lights the scene for a blink, twice, as real lightning flickers.
class LightningFlash : public engine::Component {
public:
    engine::Renderer* bolt = nullptr;
    engine::Light* flash = nullptr;
    float calmIntensity = 0.25f;
    float strikeIntensity = 3.0f;
    void Update() override;

private:
    float next_ = 1.0f;
    float strikeAt_ = -10.0f;
    DemoDice dice_{3};
};

}  // namespace content::demo
