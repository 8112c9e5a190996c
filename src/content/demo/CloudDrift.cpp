#include "content/demo/CloudDrift.h"

#include "engine/GameObject.h"
#include "engine/Time.h"

namespace content::demo {

void CloudDrift::Update() {
    auto& p = gameObject().transform().localPosition;
    p.x += speed * static_cast<float>(engine::Time::deltaTime);
    if (p.x > span / 2) p.x -= span;
    if (p.x < -span / 2) p.x += span;
}

}  // namespace content::demo
