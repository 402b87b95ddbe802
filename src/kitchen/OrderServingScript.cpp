/*
 * Holds the tap, unlock and double-tap behaviour that servables share. An unmatched offer raises
 * doubleTap and restarts a timed routine that sets it back to zero, so two offers count as a pair
 * only when they come close together.
 */
#include "kitchen/OrderServingScript.h"

#include "kitchen/KitchenSound.h"
#include "kitchen/KitchenVisuals.h"
#include "kitchen/UnlockCheck.h"
#include "platform/Components.h"

void OrderServingScript::onTap() {
    if (isClickable)
        serveOrder();
    else
        playClip(gameObject(), kClickItemClip);
}

void OrderServingScript::DoActiveItems() {
    applyUnlockCheck(*gameObject(), byDefaultUnlock, unlockParticles.get());
}

void OrderServingScript::startDoubleTapWindow() {
    doubleTapRoutine = startRoutine(doubleTapWindow());
}

void OrderServingScript::stopDoubleTapWindow() {
    if (doubleTapRoutine) stopRoutine(doubleTapRoutine);
    doubleTapRoutine = 0;
}

engine::Routine OrderServingScript::doubleTapWindow() {
    co_await engine::wait(kDoubleTapWindowSeconds);
    doubleTap = 0;
}

bool OrderServingScript::countUnmatchedOffer() {
    doubleTap += 1;
    // A first offer gives 1 and false; another 0.3 seconds later gives 2 and true, but after 0.6
    // seconds the count has been reset and it gives 1 again.
    const bool secondQuickOne = doubleTap > 1;
    // The earlier window must end here, or it would clear the count too soon for the new one.
    stopDoubleTapWindow();
    if (gameObject()->activeInHierarchy()) startDoubleTapWindow();
    return secondQuickOne;
}

void OrderServingScript::prepareForBin() {
    isBinned = true;
    playKitchenSound(&SoundManager::trashSound);
    if (auto* image = imageOf(gameObject())) image->tapTarget = false;
}
