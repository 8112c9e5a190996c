#pragma once

namespace content {

// Fills the demo scenes 1 to 16 (registered by RegisterDemoScenes, each with its title and the key back
// to the menu) with their effects: drifting clouds, rain, hail, snow and sand, lightning, northern lights,
// a tornado, and in "info" a spinning loading icon with a switcher that cycles through the effects. Every
// demo's camera turns with the mouse. Call after RegisterDemoScenes.
void RegisterDemoEffects();

}  // namespace content
