/*
 * Carries the player's language and comfort choices between the preference store and the engine's
 * live settings. applyAtStart has to run first: it loads the stored choices and remembers the
 * system's preferences, which chooseLanguage needs later. The setters write the store and, apart
 * from relaxed mode, update the live flag as well. Relaxed mode is read from the store on each
 * query, and the failure counters that lead to its offer are kept there too.
 */
#include "state/PlayerComfort.h"

#include "platform/Catalog.h"
#include "platform/Comfort.h"
#include "platform/PreferenceStore.h"

namespace PlayerComfort {

namespace {
SystemPreferences systemPrefs;
} // namespace

bool applyAtStart(const SystemPreferences& sys, const std::string& forcedLanguage, std::string* error) {
    systemPrefs = sys;
    engine::PreferenceStore& store = engine::prefs();
    const std::string stored = store.getString(comfort_keys::language);
    // A forced language wins, then a stored code that is still known, then the best match for the
    // system's locales.
    std::string code = !forcedLanguage.empty()                   ? forcedLanguage
                       : engine::findLanguage(stored) != nullptr ? stored
                                                                 : engine::matchLanguage(sys.locales);
    bool ok = engine::useLanguage(code, error);
    // English is loaded without passing error on, so the reason for the first failure is kept, and
    // ok still reports it.
    if (!ok) engine::useLanguage("en");
    engine::Comfort& c = engine::comfort();
    // hasKey tells a stored 0 from no choice at all: a player who turned this off keeps it off
    // even if the system asks for less motion.
    c.reduceMotion = store.hasKey(comfort_keys::reduceMotion) ? store.getInt(comfort_keys::reduceMotion) == 1
                                                              : sys.reducedMotion;
    c.largerText = store.getInt(comfort_keys::largerText) == 1;
    c.vibration = store.getInt(comfort_keys::vibration, 1) == 1;
    return ok;
}

const SystemPreferences& system() {
    return systemPrefs;
}

bool chooseLanguage(const std::string& code) {
    if (code.empty()) {
        // Back to the device's language: the choice is forgotten.
        engine::prefs().setString(comfort_keys::language, "");
        return engine::useLanguage(engine::matchLanguage(systemPrefs.locales));
    }
    // Stored only once the language is in use, so a code that fails to load leaves the earlier
    // choice in place.
    if (!engine::useLanguage(code)) return false;
    engine::prefs().setString(comfort_keys::language, engine::currentLanguage().code);
    return true;
}

void setRelaxed(bool on) {
    engine::prefs().setInt(comfort_keys::relaxed, on ? 1 : 0);
}

void setReduceMotion(bool on) {
    engine::prefs().setInt(comfort_keys::reduceMotion, on ? 1 : 0);
    engine::comfort().reduceMotion = on;
}

void setLargerText(bool on) {
    engine::prefs().setInt(comfort_keys::largerText, on ? 1 : 0);
    engine::comfort().largerText = on;
}

void setVibration(bool on) {
    engine::prefs().setInt(comfort_keys::vibration, on ? 1 : 0);
    engine::comfort().vibration = on;
}

bool noteFailure(int level, int subLevel) {
    engine::PreferenceStore& store = engine::prefs();
    const std::string which = std::to_string(level) + "-" + std::to_string(subLevel);
    // A failure on another sub-level starts again at 1. Three failures in a row on "2-1" count 1,
    // 2, 3, and the third reaches the limit.
    const int fails = store.getString(comfort_keys::failedSubLevel) == which
                          ? store.getInt(comfort_keys::failsInARow) + 1
                          : 1;
    store.setString(comfort_keys::failedSubLevel, which);
    store.setInt(comfort_keys::failsInARow, fails);
    // The count was saved before this test, so it goes on growing while relaxed mode is on. A
    // fourth failure can still bring the offer after the mode is turned off.
    if (fails < kFailsBeforeOffer || relaxed() || store.getInt(comfort_keys::relaxedOffered) == 1)
        return false;
    store.setInt(comfort_keys::relaxedOffered, 1);
    return true;
}

// Any win ends the row, even one on a different sub-level from the failed one.
void noteCompletion() {
    engine::prefs().setString(comfort_keys::failedSubLevel, "");
    engine::prefs().setInt(comfort_keys::failsInARow, 0);
}

bool relaxed() {
    return engine::prefs().getInt(comfort_keys::relaxed) == 1;
}
bool vibration() {
    return engine::prefs().getInt(comfort_keys::vibration, 1) == 1;
}
float patienceFactor() {
    return relaxed() ? kRelaxedPatience : 1.0f;
}
float clockFactor() {
    return relaxed() ? kRelaxedClock : 1.0f;
}

} // namespace PlayerComfort
