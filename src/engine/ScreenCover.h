#pragma once
#include "engine/GameObject.h"

namespace engine {

// A full-screen layer over the game, such as an advert: while one is up the game's time stands still
// (Time::timeScale is 0; unscaled time goes on, so the layer can count its own seconds) and a press reaches
// only buttons under the layer's object, as a touch lands on whatever covers the screen. One layer at a
// time; covering again replaces the layer. Main thread only.
class ScreenCover {
public:
    // Puts `layer` over the screen; the time scale in force is kept and given back by Uncover().
    static void Cover(const GameObject& layer);
    // Takes the layer away (nothing happens when none is up).
    static void Uncover();
    static bool IsCovered();
    // Whether a press on `target` gets through: always when nothing covers the screen, otherwise only for
    // the layer and its descendants. A layer whose object has gone no longer covers anything.
    static bool AllowsPress(const GameObject& target);
};

}  // namespace engine
