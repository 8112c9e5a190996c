/*
 * Sets up the advert side of the game: it hands the house cards to AdScreen, then creates one game
 * object for the mediation manager and one for each of the four network controllers.
 */
#include "ads/AdmobController.h"
#include "ads/ApplovinController.h"
#include "ads/FANController.h"
#include "ads/IrnSrcController.h"
#include "ads/VideoAdsManager.h"
#include "content/MainScene.h"
#include "engine/GameObject.h"
#include "sdk/AdScreen.h"

namespace content {

// The adverts the stand-in networks show are our own: cards about the game, never a third party's product.
std::vector<sdk::AdScreen::Card> HouseAdverts() {
    // Each entry is a pair of strings, a short headline and then a longer line.
    return {
        {"Every egg hides a different dragon", "Tap, feed and answer: see who hatches next in Hatchling Yard."},
        {"Winter, Valentine, Halloween", "Your yard dresses up for the season. Come back each month!"},
        {"Happy, healthy, obedient", "Every answer moves your dragon's bars. Raise it your way."},
        {"Up to four dragons at once", "Watch your whole brood grow from hatchling to elder."},
    };
}

engine::GameObject* BuildAdNetworks() {
    // The cards are handed over first, so they are in place before the manager and the controllers
    // exist.
    sdk::AdScreen::UseCards(HouseAdverts());
    auto* mediation = engine::GameObject::Create("VideoAdsManager");
    mediation->AddComponent<VideoAdsManager>();
    engine::GameObject::Create("AdmobController")->AddComponent<AdmobController>();
    engine::GameObject::Create("FANController")->AddComponent<FANController>();
    engine::GameObject::Create("IrnSrcController")->AddComponent<IrnSrcController>();
    engine::GameObject::Create("ApplovinController")->AddComponent<ApplovinController>();
    // Only the manager's object is returned; the four controller objects are created here without
    // being handed back.
    return mediation;
}

}  // namespace content
