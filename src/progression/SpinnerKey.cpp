/*
 * Runs one spin of a prize wheel from opening to closing. Enabling the object resets the state,
 * StartSpinging picks the final angle before anything moves, and the spin routine turns the wheel
 * there, stores the result for the current level and then offers OK. OnClickOkButton starts the
 * closing routine, which cheers and hides the dialog. The flags spinning_, spun_ and closing_ keep
 * these steps in order: a spin needs the first two clear, and closing needs spun_ set and closing_
 * clear.
 */
#include "progression/SpinnerKey.h"

#include <cmath>

#include "platform/Animation.h"
#include "platform/Engine.h"
#include "platform/PreferenceStore.h"
#include "platform/Random.h"
#include "platform/Tween.h"
#include "progression/KeyCollider.h"
#include "services/SoundManager.h"
#include "services/ads/VantorAds.h"
#include "state/GameConstants.h"
#include "state/Progress.h"

namespace {

// The sub-levels of the level last tapped that the player has completed (1-based flags).
bool completed(int level, int sub) {
    return progress::levelNumber() >= level && progress::subLevels(level) >= sub;
}

} // namespace

int SpinnerKey::resultAt(float degrees) {
    // Segment k sits k * (360 / kSegments) degrees clockwise of the pointer before the wheel turns;
    // after a clockwise turn of `degrees` the one under the pointer started at -degrees.
    const float width = 360.0f / kSegments;
    // Worked example: 1500 degrees gives fmod(-1500, 360) = -60, which becomes 300; 300 / 60 + 0.5
    // = 5.5 floors to segment 5, and 5 % 3 + 1 gives 3.
    float a = std::fmod(-degrees, 360.0f);
    if (a < 0) a += 360.0f;
    // Adding 0.5 centres each segment on its multiple of 60, so segment 0 runs from 330 round to
    // 30. At 350 the floor yields 6, and the modulo wraps that back to segment 0.
    const int segment = int(std::floor(a / width + 0.5f)) % kSegments;
    return segment % 3 + 1;
}

void SpinnerKey::onEnable() {
    spinning_ = spun_ = closing_ = false;
    if (SoundManager* s = sound()) s->popUpSound();
    engine::GameObject* self = gameObject();
    self->localScale = engine::Vec3::one(0.3f);
    engine::tween::scaleTo(self, 1.0f, 1.1f).setEase(engine::Ease::OutBack);
    if (okBtn) {
        // Each showing runs this again, so old listeners go first; otherwise one tap would call
        // OnClickOkButton several times.
        okBtn->removeAllListeners();
        okBtn->addListener([me = engine::Ref<SpinnerKey>(this)] {
            if (me) me->OnClickOkButton();
        });
        okBtn->gameObject()->setActive(false);
    }
    if (spin_btn) {
        spin_btn->interactable = true;
        if (auto* idle = spin_btn->gameObject()->getComponent<engine::Animation>()) idle->play("idle");
    }
    if (glow_spin_sp) glow_spin_sp->setActive(false);
    if (SpinnerWheel) SpinnerWheel->localRotation = 0;
    for (auto* o : {appreciation_txt ? appreciation_txt->gameObject() : nullptr,
                    statement_txt ? statement_txt->gameObject() : nullptr, chef_1.get(), chef_2.get()})
        if (o) o->setActive(false);
    VantorAds::Hide_Banner();
}

void SpinnerKey::StartSpinging() {
    // One spin per level: a second tap would draw again and could move the key.
    if (spinning_ || spun_) return;
    spinning_ = true;
    if (SoundManager* s = sound()) {
        s->buttonSound();
        s->spiningSound();
    }
    if (spin_btn) {
        spin_btn->interactable = false;
        if (auto* idle = spin_btn->gameObject()->getComponent<engine::Animation>()) idle->stop();
    }
    if (glow_spin_sp) glow_spin_sp->setActive(true);
    // Draw until the angle stops on a sub-level still to play; an earlier build may have completed some
    // sub-levels without a spin. At least one is always open when the spinner is shown.
    const int level = GameConstants::current_level_number_orun;
    float angle = kMinAngle;
    // The 64 tries bound the loop; if each draw lands on a completed sub-level, the last angle
    // drawn is used.
    for (int tries = 0; tries < 64; ++tries) {
        angle = engine::random().rangeFloat(kMinAngle, kMaxAngle);
        if (!completed(level, resultAt(angle))) break;
    }
    startRoutine(spin(angle));
}

engine::Routine SpinnerKey::spin(float angle) {
    engine::GameObject* wheel = SpinnerWheel.get();
    if (wheel) {
        const float start = wheel->localRotation;
        engine::Ref<engine::GameObject> wheelRef(wheel);
        // The tween runs t from 0 to 1 and the lambda maps it to an angle: from 0 to 1500, t = 0.5
        // gives 750. The easing changes how t advances, not where the wheel ends.
        engine::tween::value(wheel, 0, 1, kSpinSeconds, [wheelRef, start, angle](float t) {
            if (wheelRef) wheelRef->localRotation = start + (angle - start) * t;
        }).setEase(engine::Ease::OutCubic);
        co_await engine::wait(kSpinSeconds);
        // Set the exact angle here, so the result does not depend on whether the tween's last step
        // ran before this wait ended.
        if (wheelRef) wheelRef->localRotation = angle;
        co_await engine::nextFrame(); // the probe sees the final angle
    }
    if (SoundManager* s = sound()) s->spinStopedSound();
    if (keyCollider) {
        keyCollider->probe();
        lastCollidedKey = keyCollider->LastCollideObject();
    }
    int result = resultAt(angle);
    // A touched object named 1, 2 or 3 overrides the computed result; with no object or another
    // name, the value from resultAt stands.
    if (lastCollidedKey) {
        const std::string& name = lastCollidedKey->name;
        if (name == "1" || name == "2" || name == "3") result = name[0] - '0';
    }
    const int level = GameConstants::current_level_number_orun;
    {
        // The block ends the transaction once both writes are made. The stored sub-level counts
        // from 0, so a result of 3 is saved as 2.
        engine::StoreTransaction spin;
        engine::prefs().setInt(GameConstants::keyNumberKey(level), result - 1);
        engine::prefs().setInt(GameConstants::spinKey(level), 1);
    }
    key_nunmber = result;
    spinning_ = false;
    spun_ = true;
    co_await engine::wait(1.0);
    if (okBtn) {
        engine::GameObject* ok = okBtn->gameObject();
        ok->setActive(true);
        okBtn->interactable = true;
        pop(ok);
    }
}

void SpinnerKey::pop(engine::GameObject* o) {
    if (!o) return;
    o->setActive(true);
    engine::tween::sequence(o)
        .append(engine::tween::scaleTo(o, 1.2f, 0.2f))
        .append(engine::tween::scaleTo(o, 1.0f, 0.2f));
}

void SpinnerKey::OnClickOkButton() {
    // Until spun_ is set there is no result to announce, and closing_ turns away a second tap that
    // would start the routine twice.
    if (closing_ || !spun_) return;
    closing_ = true;
    if (SoundManager* s = sound()) s->popUpSound();
    if (okBtn) okBtn->interactable = false;
    startRoutine(closing());
}

engine::Routine SpinnerKey::closing() {
    const auto& texts = key_nunmber == 1 ? first_key_text : key_nunmber == 2 ? second_key_text : third_key_text;
    if (appreciation_txt && !texts.empty())
        appreciation_txt->text = texts[size_t(engine::random().range(0, int(texts.size())))];
    engine::GameObject* chef = key_nunmber == 3 ? chef_2.get() : chef_1.get();
    pop(chef);
    if (chef)
        if (auto* cheer = chef->getComponent<engine::Animation>()) cheer->play("cheer");
    if (congratulations_par) congratulations_par->play();
    if (appreciation_txt) pop(appreciation_txt->gameObject());
    if (statement_txt) {
        statement_txt->text = "The key waits in sub-level " + std::to_string(key_nunmber) + "!";
        pop(statement_txt->gameObject());
    }
    co_await engine::wait(4.0);
    engine::GameObject* self = gameObject();
    // The dialog may be gone when the tween completes, so the callback holds references and tests
    // them.
    engine::Ref<engine::GameObject> selfRef(self), parentRef(Parent_obj);
    engine::tween::scaleTo(self, 0.0f, 1.0f).setEase(engine::Ease::InBack).onComplete([selfRef, parentRef] {
        if (selfRef) selfRef->setActive(false);
        if (parentRef) parentRef->setActive(false);
    });
    if (appreciation_txt) pop(appreciation_txt->gameObject());
    if (statement_txt) pop(statement_txt->gameObject());
    co_await engine::wait(2.0);
    // Usually gone by now (the routine ends with the hidden spinner); otherwise tidy up.
    if (chef_1) chef_1->setActive(false);
    if (chef_2) chef_2->setActive(false);
    if (congratulations_par) congratulations_par->stop();
}
