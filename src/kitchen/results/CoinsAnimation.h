#pragma once
// A pile of coins a scene event can drop into the kitchen: it jingles in, and one tap collects it with a
// burst of coin particles.
//
//   pile->giveCoins();
#include "platform/Animation.h"
#include "platform/Behaviour.h"
#include "platform/Effects.h"
#include "platform/GameObject.h"

class CoinsAnimation : public engine::Behaviour, public engine::TapHandler {
  public:
    ENGINE_CLONEABLE(CoinsAnimation)

    engine::Ref<engine::GameObject> coins;
    engine::Ref<engine::Animation> coinAnimation;
    engine::Ref<engine::Animation> coinsAnimation;
    int customerReward = 0;
    int customerNumber = 0;
    float waitTime = 0;
    bool isTimeOutCustomer = false;
    bool isClicked = false;
    engine::Ref<engine::ParticleEffect> coinsParticles;

    void giveCoins();
    void onTap() override;
    // Ten coin clinks, 0.1 s apart.
    engine::Routine playCoinsSound();
};
