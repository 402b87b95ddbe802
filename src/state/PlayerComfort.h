#pragma once
// The player's language and comfort choices, kept in the store so they survive a restart. Choosing one
// takes effect at once: the catalog and the comfort flags drawing reads are updated with the store.
//
// Relaxed mode gives customers more patience and timed levels a longer clock; a level's targets, rewards,
// stars and keys are the same with it on or off.
#include <string>
#include <vector>

namespace comfort_keys {
inline const std::string language = "Language";                 // a shipped code; absent: follow the system
inline const std::string relaxed = "RelaxedMode";               // 1 on; default 0
inline const std::string reduceMotion = "ReduceMotion";         // 1 on; absent: follow the system
inline const std::string largerText = "LargerText";             // 1 on; default 0
inline const std::string vibration = "Vibration";               // 1 on; default 1 (where the device can)
inline const std::string relaxedOffered = "RelaxedModeOffered"; // 1 once the offer has been shown
inline const std::string failedSubLevel = "RelaxedFailedSubLevel"; // "L-S" of the last failed sub-level
inline const std::string failsInARow = "RelaxedFailsInARow";       // its failures since its last win
} // namespace comfort_keys

struct SystemPreferences {
    std::vector<std::string> locales; // the system's or browser's, most wanted first
    bool reducedMotion = false;       // the system asks for less motion
    bool canVibrate = false;          // the device can buzz (a phone's browser)
};

namespace PlayerComfort {

// At start: the stored choices, or the system's where the player has not chosen. A non-empty
// `forcedLanguage` (--lang) is shown without being stored. False (English shown) when a language's file
// cannot be read, with the reason in `error`.
bool applyAtStart(const SystemPreferences& system, const std::string& forcedLanguage, std::string* error);
const SystemPreferences& system();

// The player's picks; each is stored and shown at once. An empty code follows the device again.
bool chooseLanguage(const std::string& code);
void setRelaxed(bool on);
void setReduceMotion(bool on);
void setLargerText(bool on);
void setVibration(bool on);

// A run ended. True once when the same sub-level has now failed three times in a row, relaxed mode is off
// and it was never offered: the caller offers it (and the offer is counted as made).
bool noteFailure(int level, int subLevel);
void noteCompletion();
inline constexpr int kFailsBeforeOffer = 3;

bool relaxed();
bool vibration();
// How much longer customers wait, and a timed level's clock runs, in relaxed mode (1 otherwise).
float patienceFactor();
float clockFactor();

inline constexpr float kRelaxedPatience = 1.5f;
inline constexpr float kRelaxedClock = 1.25f;

} // namespace PlayerComfort
