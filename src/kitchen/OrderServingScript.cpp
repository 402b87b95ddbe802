/*
 * Handles taps, drags to the bin and the double-tap count of a servable item. A tap serves the
 * order if the item is clickable. A drag moves only the drawn image, and a drop on the Dustbin is
 * turned into the second of two quick taps. countUnmatchedOffer() and the timed window share
 * doubleTap.
 */
#include "kitchen/OrderServingScript.h"

#include "kitchen/Dustbin.h"
#include "kitchen/KitchenSound.h"
#include "kitchen/KitchenVisuals.h"
#include "kitchen/TutorialPrompts.h"
#include "kitchen/UnlockCheck.h"
#include "platform/Components.h"
#include "platform/Engine.h"

void OrderServingScript::onTap() {
    if (isClickable)
        serveOrder();
    else
        playClip(gameObject(), kClickItemClip);
}

bool OrderServingScript::isReadyToServe() const {
    return isClickable && !idOfProduct.empty() && !isServed && !isBinned && !isSentToCustomer &&
           gameObject()->activeInHierarchy();
}

void OrderServingScript::onDrag(const engine::PointerEvent& event) {
    if (!isReadyToServe()) return;
    gameObject()->visualOffset = event.position - event.pressPosition;
}

void OrderServingScript::onEndDrag(const engine::PointerEvent& event) {
    // Reset before any check, so the image snaps back even if the item stopped being servable
    // during the drag.
    gameObject()->visualOffset = {};
    if (!isReadyToServe()) return;
    const Dustbin* bin = engine::Engine::get().findComponent<Dustbin>();
    if (!bin || !bin->covers(event.position)) return;
    dismissTutorialPrompt();
    doubleTap = 1; // the drop is the second of two quick taps: each servable bins itself its own way
    increaseDoubleTapCounter();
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

// The first call raises doubleTap from 0 to 1 and returns false; another before the window ends
// makes it 2 and returns true. The old window is stopped first, since its timer would otherwise
// clear the count too early.
bool OrderServingScript::countUnmatchedOffer() {
    doubleTap += 1;
    const bool secondQuickOne = doubleTap > 1;
    stopDoubleTapWindow();
    if (gameObject()->activeInHierarchy()) startDoubleTapWindow();
    return secondQuickOne;
}

void OrderServingScript::prepareForBin() {
    // Makes isReadyToServe() false, so a binned item can no longer be dragged or dropped.
    isBinned = true;
    playKitchenSound(&SoundManager::trashSound);
    if (auto* image = imageOf(gameObject())) image->tapTarget = false;
}
