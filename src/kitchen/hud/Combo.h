#pragma once
// The combo circle: dishes served one after another, each before the ring runs out, light a lamp each and
// may earn bonus coins. The streak ends when the ring empties; the bonus is paid only on a completed level.
//
//   int shown = combo->doComboOn(price);   // the count a customer shows as "+N DISH COMBO" (0: none)
//   int bonus = combo->getComboCoins();
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Components.h"
#include "platform/Tween.h"

class UiMAnager;

class Combo : public engine::Behaviour {
  public:
    ENGINE_CLONEABLE(Combo)

    engine::Ref<UiMAnager> uiManager;
    int comboCounter = 0;
    float comboTimer = 3; // base window in seconds
    float timeToIncrease = 3;
    int comboCoins = 0;
    engine::Ref<engine::Image> animateCircle;
    // One lamp per combo step; lit lamps are shown, unlit ones hidden (their dim sockets sit underneath).
    std::vector<engine::Ref<engine::Image>> comboCounterImages;

    void start() override;
    int doComboOn(int coins);
    int getComboCoins() const { return comboCoins; }

  private:
    void endStreak();
    engine::TweenHandle ring_;
};
