/*
 * Shows the object and plays the button's animation while the upgrade screen reports a
 * recommendation, and hides and stops both otherwise; with no upgrade screen the answer counts as
 * no.
 */
#include "progression/ExclaimationAnimationHandler.h"

#include "progression/UpgradesAndLevelUI.h"

void ExclaimationAnimationHandler::awake() {
    shouldUpgradeButtonAnimate();
}

void ExclaimationAnimationHandler::shouldUpgradeButtonAnimate() {
    UpgradesAndLevelUI* ui = upgradeAndLevelUI.get();
    const bool worthIt = ui && ui->isAnyRecommendationAvailable();
    gameObject()->setActive(worthIt);
    if (engine::Animation* animation = animationOfUpgradeButton.get()) {
        if (worthIt)
            animation->play();
        else
            animation->stop();
    }
}
