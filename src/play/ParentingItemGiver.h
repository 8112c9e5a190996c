#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Sequence.h"
#include "engine/Template.h"

// The gift dropper of its own panel: a gift falls in, shakes and goes. Nothing in the month's flow calls it;
// the space key drops one while it is on show.
class ParentingItemGiver : public engine::Component {
public:
    static ParentingItemGiver* sharedManager();

    std::vector<engine::Template> giftItems;
    engine::Template selectedItem;

    void Start() override;
    void Update() override;

    void AssignSelectedItemAndSpawn(int index);
    void SpawnItem();
    engine::Sequence spawnAnim();
};
