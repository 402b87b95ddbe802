/*
 * Keeps the game's one set of comfort settings and lets buzzes reach the host's vibrator when they
 * allow it.
 */
#include "platform/Comfort.h"

namespace engine {

Comfort& comfort() {
    static Comfort settings;
    return settings;
}

namespace {
void (*installedVibrator)(int) = nullptr;
} // namespace

void vibrate(int ms) {
    if (installedVibrator && comfort().vibration && ms > 0) installedVibrator(ms);
}

void setVibrator(void (*vibrator)(int ms)) {
    installedVibrator = vibrator;
}

} // namespace engine
