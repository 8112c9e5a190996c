/*
 * Drops a copy of the selected gift template from above, shaking it as it moves and destroying it
 * after a second. Both spawn calls start the same sequence, which places whatever selectedItem
 * holds, so the selection is written before the sequence starts.
 */
#include "play/ParentingItemGiver.h"

#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/ProcessState.h"
#include "engine/Random.h"
#include "engine/Ref.h"
#include "engine/Tween.h"

namespace {
engine::Ref<ParentingItemGiver> instance;
engine::ResetHook resetItemGiver([] { instance = {}; });

engine::GameObject* Place(const engine::Template& item, const glm::vec3& at) {
    if (!item) return nullptr;
    engine::GameObject* copy = engine::Instantiate(item, nullptr);
    if (copy) {
        copy->transform().SetPosition(at);
        copy->transform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
    return copy;
}
}  // namespace

ParentingItemGiver* ParentingItemGiver::sharedManager() { return instance.get(); }

void ParentingItemGiver::Start() { instance = this; }

void ParentingItemGiver::Update() {
    if (!engine::Input::GetKeyDown("space")) return;
    AssignSelectedItemAndSpawn(engine::Random::Range(0, 5));
    Place(selectedItem, {0.0f, 1.0f, 0.0f});
}

void ParentingItemGiver::AssignSelectedItemAndSpawn(int index) {
    // An index outside giftItems keeps the earlier selection and the drop still starts: with three
    // gifts, index 4 drops selectedItem as it stood.
    if (index >= 0 && index < static_cast<int>(giftItems.size()))
        selectedItem = giftItems[static_cast<std::size_t>(index)];
    StartSequence(spawnAnim());
}

void ParentingItemGiver::SpawnItem() { StartSequence(spawnAnim()); }

engine::Sequence ParentingItemGiver::spawnAnim() {
    engine::Ref<engine::GameObject> gift(Place(selectedItem, {0.0f, 20.0f, 0.0f}));
    if (!gift) co_return;
    engine::Tweens::ShakeScale(gift->transform(), 1.0, 1.0f, 10, 90.0f, true);
    engine::Tweens::Move(gift->transform(), {-3.0f, 5.0f, 0.0f}, 1.0);
    co_await engine::Wait(1.0);
    // The gift can be destroyed by something else during the wait, so the Ref is tested again.
    if (gift) engine::Destroy(gift.get());
}
