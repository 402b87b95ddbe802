/*
 * Runs the shared unlock check on this object and its particles.
 */
#include "kitchen/TappingItems.h"

#include "kitchen/UnlockCheck.h"

void TappingItems::DoActiveItems() {
    applyUnlockCheck(*gameObject(), byDefaultUnlock, unlockParticles.get());
}
