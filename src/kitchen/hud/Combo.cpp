/*
 * While lamps remain, each dish lights one and adds 2 s to the window; each dish also draws a
 * random bonus and restarts the ring, whose completion ends the streak but keeps the bonus.
 */
#include "kitchen/hud/Combo.h"

#include "kitchen/hud/HudTuning.h"
#include "platform/Random.h"
#include "services/SoundManager.h"

void Combo::start() {
    timeToIncrease = comboTimer;
}

int Combo::doComboOn(int coins) {
    if (comboCounter < int(comboCounterImages.size())) {
        if (engine::Image* lamp = comboCounterImages[comboCounter].get()) lamp->gameObject()->setActive(true);
        comboCounter += 1;
        timeToIncrease += 2;
    }
    // The first dish of a streak earns nothing extra; the k-th earns up to (k - 1) times its price.
    comboCoins += engine::random().range(0, comboCounter) * coins;

    // The old ring must stop first, or it would end the streak at its earlier deadline. From a
    // 1.25 s base, dish one gives 3.25 s.
    ring_.kill();
    if (SoundManager* s = SoundManager::_instance) s->comboActiveSound(hud_tuning::comboSoundVolume);
    if (engine::Image* ring = animateCircle.get()) {
        ring->fillAmount = 1;
        engine::Ref<Combo> self(this);
        ring_ = engine::tween::fillTo(ring, 0, timeToIncrease).onComplete([self] {
            if (self) self->endStreak();
        });
    }
    return comboCounter >= 2 ? comboCounter - 1 : 0;
}

void Combo::endStreak() {
    comboCounter = 0;
    timeToIncrease = comboTimer;
    for (const auto& lamp : comboCounterImages)
        if (lamp) lamp->gameObject()->setActive(false);
}
