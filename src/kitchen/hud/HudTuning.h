#pragma once
// The numbers and texts a designer tunes for the kitchen HUD, its dialogs and the level results, in one
// place. Layout positions sit here too so a restyle never hunts through the builder.
#include <string>
#include <vector>

#include "platform/Math.h"

namespace hud_tuning {

// ---- combo ----
// Per kitchen: the base window to serve the next dish and keep the streak (each lit lamp adds 2 s on
// top), and the lamps, one per step; the k-th dish of a streak earns up to k - 1 times its price, so the
// lamps cap the bonus and the window decides how often a streak lasts.
// A quick player keeps nearly every streak whatever the window, so a longer window mostly helps an
// unhurried one: the second kitchen's plates take the longest to put together (the octopus is rolled,
// the cucumber cut, the pasta boiled), so its window is the widest. The third kitchen's dearer upgrades
// need its two extra lamps.
struct ComboTuning {
    float timer;
    int lamps;
};
inline constexpr ComboTuning combos[] = {{1.25f, 2}, {4.0f, 2}, {2.0f, 4}};
inline constexpr const ComboTuning& comboOf(int kitchenNumber) {
    return combos[kitchenNumber >= 1 && kitchenNumber <= 2 ? kitchenNumber : 0];
}
inline constexpr float comboSoundVolume = 0.3f;

// ---- clock and continuation ----
// The extra-time offer promises "Want 40 Seconds More?", so the clock must get exactly that.
inline constexpr int timeToAdd = 40;

// ---- candies ----
// Ten candies for 5 gems: about two completed sub-levels of gem rewards, so a rescue costs something.
inline constexpr int candyPrice = 5;

// ---- rate dialog ----
inline const std::string storePageAddress =
    "https://play.google.com/store/apps/details?id=com.spicestreet.kitchen";

// ---- loading screen ----
inline constexpr float tipSeconds = 2.0f;
inline const std::vector<std::string> tips = {
    "Tip: Cook ahead! Put raw food on a stove before the customer even orders it.",
    "Tip: Watch the rings on the stoves - take the food off before it turns red and burns.",
    "Tip: Serve dishes back to back to light the combo lamps and earn bonus coins.",
    "Tip: Angry customers pay less. Serve the ones with the shortest patience bar first.",
    "Tip: A plate left empty is a plate wasted - keep one ready for every order.",
    "Tip: Tap the bin only when you must; side targets may forbid throwing food away.",
    "Tip: Upgrade your stoves on the map to cook faster and earn more for each dish.",
    "Tip: Boosts like Double Coins or Instant Cook can turn a hard level into an easy win.",
    "Tip: Candies calm waiting customers down and buy you precious seconds.",
    "Tip: Every third sub-level pays the most gems. Keep going for all three stars!",
    "Tip: Out of time? Extra seconds and extra customers can save a level at the last moment.",
    "Tip: Makers work on their own - start them early and let the holders fill up.",
};

// ---- the wait before the result ----
// Said over the kitchen as soon as the run's outcome is certain (the last customer has paid, or the clock ran
// out), until the result or the continuation offer opens.
inline const std::string wellDoneText = "Well done!";
inline const std::string timeUpText = "Time's up!";
inline constexpr engine::Vec2 levelEndBanner{640, 300};
inline constexpr engine::Vec2 levelEndBannerSize{620, 130};
inline constexpr float levelEndBannerFontSize = 72;

// ---- level results ----
inline constexpr int rewardCountSteps = 20;
inline constexpr float rewardCountStep = 0.1f;

// ---- layout (canvas 1280 x 720) ----
inline constexpr engine::Vec2 topBarCoins{170, 42};
inline constexpr engine::Vec2 topBarGems{400, 42};
inline constexpr engine::Vec2 counterSize{200, 64};
inline constexpr engine::Vec2 clockPanel{640, 46};
inline constexpr engine::Vec2 targetPanel{960, 46};
inline constexpr engine::Vec2 pauseButton{1226, 48};
inline constexpr engine::Vec2 advertButton{1226, 640};
inline constexpr engine::Vec2 comboCircle{84, 330};
inline constexpr float roundButton = 88; // a thumb's width on a phone, as the menus' round buttons
// Kitchen dialogs rest at 1.2; their panels are sized so they fill the same room as the menus'.
inline constexpr float dialogueRestingScale = 1.2f;
inline constexpr engine::Vec2 dialoguePanel{480, 360};
// The pause dialog also carries the row of five boosts.
inline constexpr engine::Vec2 pausePanel{600, 400};

} // namespace hud_tuning
