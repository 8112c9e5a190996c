#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"

// Lights a sign's letters white one by one, a second apart; lit letters stay lit.
class SignBoard : public engine::Component {
public:
    int l = 0;
    std::vector<engine::Ref<engine::GameObject>> texts;

    void Start() override;

private:
    engine::Sequence Chase();
};
