/*
 * Shows progress towards a level's main target as a bar, a count and a pulsing icon, plus an
 * optional side-target icon. setTargetIconAndText comes first, since it stores the total that
 * addToTarget divides by and clears the previous progress.
 */
#include "kitchen/hud/TargetedScript.h"

#include <string>

#include "kitchen/TutorialPrompts.h"
#include "platform/Tween.h"

void TargetedScript::setTargetIconAndText(int iconNumber, int total, int sideTarget) {
    iconNumberActive = iconNumber;
    totalTargetSet = float(total);
    if (sideTarget != 0) {
        sendTutorialPrompt("UseForSidetutprial" + std::to_string(sideTarget));
        if (engine::Image* side = sideTargetImage.get()) {
            side->gameObject()->setActive(true);
            // A side target outside the list still shows the icon, with whatever sprite it had.
            if (sideTarget > 0 && sideTarget < int(sideTargetSprites.size()))
                side->sprite = sideTargetSprites[sideTarget];
        }
    } else if (engine::Image* side = sideTargetImage.get()) {
        side->gameObject()->setActive(false);
    }
    if (engine::Image* icon = targetedIcon.get()) {
        if (iconNumber >= 0 && iconNumber < int(targetIconSprite.size())) {
            icon->sprite = targetIconSprite[iconNumber];
            icon->setNativeSize();
        }
    }
    difference = 0;
    targetCurrent = 0;
    if (engine::Image* bar = fillBar.get()) bar->fillAmount = 0;
    if (targetTotalText) targetTotalText->text = "/" + std::to_string(total);
    if (targetCurrentText) targetCurrentText->text = "0";
}

// Takes the new running total, not an increment. With a target of 8, passing 6 fills the bar to
// 0.75; passing 10 gives 1.25, capped at 1, while the text still reads 10.
void TargetedScript::addToTarget(int numberForUpdateBar) {
    targetCurrent = numberForUpdateBar;
    // A level without a main target keeps an empty bar instead of dividing by zero.
    difference = totalTargetSet > 0 ? float(numberForUpdateBar) / totalTargetSet : 0.0f;
    if (difference > 1) difference = 1;
    if (engine::Image* bar = fillBar.get()) {
        engine::tween::kill(bar->gameObject());
        engine::tween::fillTo(bar, difference, 0.2f);
    }
    if (engine::Image* icon = targetedIcon.get()) {
        engine::GameObject* o = icon->gameObject();
        // Updates can come faster than the 0.2 s pulse, so the old one is stopped before two
        // tweens compete for the same scale.
        engine::tween::kill(o);
        auto pulse = engine::tween::sequence(o);
        pulse.append(engine::tween::scaleTo(o, 1.2f, 0.1f)).append(engine::tween::scaleTo(o, 1.0f, 0.1f));
    }
    if (targetCurrentText) targetCurrentText->text = std::to_string(numberForUpdateBar);
}
