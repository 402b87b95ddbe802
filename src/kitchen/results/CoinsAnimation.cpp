/*
 * Shows a coin pile with its sound and animation, then on the first tap swaps it for a particle
 * burst and a clink.
 */
#include "kitchen/results/CoinsAnimation.h"

#include "services/SoundManager.h"

void CoinsAnimation::giveCoins() {
    if (SoundManager* s = SoundManager::_instance) s->coinsThroughSound();
    if (coins) coins->setActive(true);
    gameObject()->setActive(true);
    if (coinAnimation) coinAnimation->play();
    isClicked = false;
}

void CoinsAnimation::onTap() {
    // Further taps do nothing until giveCoins clears the flag, so one drop gives one burst.
    if (isClicked) return;
    isClicked = true;
    if (coins) coins->setActive(false);
    if (engine::ParticleEffect* burst = coinsParticles.get()) {
        burst->gameObject()->setActive(true);
        burst->play();
    }
    if (SoundManager* s = SoundManager::_instance) s->coinsAddSound();
}

engine::Routine CoinsAnimation::playCoinsSound() {
    for (int i = 0; i < 10; ++i) {
        if (SoundManager* s = SoundManager::_instance) s->coinsAddSound();
        co_await engine::wait(0.1);
    }
}
