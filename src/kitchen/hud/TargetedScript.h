#pragma once
// The HUD's main-target bar: the target's icon, "reached / total" and a fill bar, plus the side-target
// icon when the level forbids something (angry customers, burnt food, thrown-away food).
//
//   target->setTargetIconAndText(1, 12, 2);   // 12 dishes, nothing may burn
//   target->addToTarget(5);                   // bar at 5/12, icon pulses
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Components.h"

class TargetedScript : public engine::Behaviour {
  public:
    ENGINE_CLONEABLE(TargetedScript)

    engine::Ref<engine::Text> targetTotalText;
    engine::Ref<engine::Text> targetCurrentText;
    engine::Ref<engine::Image> targetedIcon;
    engine::Ref<engine::Image> sideTargetImage;
    // By main target kind: 0 coins, 1 dishes, 2 thumbs up.
    std::vector<std::string> targetIconSprite;
    // By side target number (entry 0 unused: no side target).
    std::vector<std::string> sideTargetSprites;
    engine::Ref<engine::Image> fillBar;
    int iconNumberActive = 0;
    float totalTargetSet = 0;
    float difference = 0; // the bar's fill
    int targetCurrent = 0;

    void setTargetIconAndText(int iconNumber, int total, int sideTarget);
    void addToTarget(int numberForUpdateBar);
};
