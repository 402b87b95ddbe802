#pragma once
// The exclamation mark on the target screen's upgrade button: it shows and bounces while something in
// the level's kitchen is worth buying (an affordable step, or a tile that recommends itself), and hides
// otherwise. It asks when it is created and each time the target screen rebuilds its content.
#include "platform/Animation.h"
#include "platform/Behaviour.h"

class UpgradesAndLevelUI;

class ExclaimationAnimationHandler : public engine::Behaviour {
  public:
    ENGINE_CLONEABLE(ExclaimationAnimationHandler)

    engine::Ref<engine::Animation> animationOfUpgradeButton;
    engine::Ref<UpgradesAndLevelUI> upgradeAndLevelUI;

    void awake() override;
    void shouldUpgradeButtonAnimate();
};
