/*
 * Drives the dialogs around choosing a level and the two ways out of the scene. Opening the target
 * screen copies the selected level from GameEconomy into fields, and the stars, targets, clock and
 * upgrade offer are then built from those copies. Dialogs are made visible first and then popped,
 * while closing hides them from the animation's callback. promptUpgrade_ carries the decision to
 * prompt from the build to the end of the pop, and leaving_ lets only one exit from the scene
 * start.
 */
#include "progression/UpgradesAndLevelUI.h"

#include <algorithm>
#include <cmath>

#include "boosts/BoostsManager.h"
#include "kitchen/Table.h"
#include "kitchen/tutorial/Tutorial.h"
#include "platform/Animation.h"
#include "platform/PreferenceStore.h"
#include "platform/ScrollView.h"
#include "platform/Tween.h"
#include "progression/EnergyHandler.h"
#include "progression/ExclaimationAnimationHandler.h"
#include "progression/LevelAndUpgradeManager.h"
#include "services/SoundManager.h"
#include "services/ads/VantorAds.h"
#include "state/GameConstants.h"
#include "state/GameEconomy.h"
#include "stations/Kitchens.h"
#include "upgrades/UpgradeItemsManager.h"
#include "upgrades/UpgradeWindows.h"

namespace {

// The progress of the map's end board (the last level before the third kitchen was built) and of the last
// level; the stored flag of the coming-soon dialog carries the 80 in its name.
constexpr int kComingUpBoardProgress = 40;
constexpr int kLastLevelProgress = 80;

void show(const engine::Ref<engine::GameObject>& o, bool on) {
    if (o) o->setActive(on);
}

void setText(const engine::Ref<engine::Text>& t, const std::string& s) {
    if (t) t->text = s;
}

} // namespace

// ---- the target screen ----

void UpgradesAndLevelUI::awake() {
    if (playButton) playButtonHome_ = playButton->localPosition;
}

void UpgradesAndLevelUI::start() {
    showComingSoonOnceAtTheEnd();
}

void UpgradesAndLevelUI::showTargetScreen() {
    engine::GameObject* screen = targetScreen.get();
    if (!screen) return;
    // Cleared before the rebuild, since offerUpgrades sets it again only when this build calls for
    // the prompt.
    promptUpgrade_ = false;
    commonDataOfTargetScreen();
    setDialogueShown(screen, true);
    // The chef's prompt waits for the pop, so its highlight fits the button where it comes to rest.
    engine::Ref<UpgradesAndLevelUI> self(this);
    popDialogue(screen, kPopPeak, 1.0f, [self] {
        // Test again after the pop: closing the screen or opening the upgrade window in the
        // meantime clears the flag, and the prompt must then stay away.
        if (!self || !self->promptUpgrade_) return;
        engine::service<Tutorial>().typeWordOnDialogueOfCharacter("Tap on Upgrade Button", 0);
    });
}

void UpgradesAndLevelUI::hideTargetScreen() {
    engine::GameObject* screen = targetScreen.get();
    if (!screen) return;
    // The tutorial is switched off here only if this screen asked for it; the flag is then cleared
    // so a pop still under way cannot start the prompt.
    if (promptUpgrade_) engine::service<Tutorial>().offTutorial();
    promptUpgrade_ = false;
    engine::Ref<engine::GameObject> closing(screen);
    popDialogue(screen, kPopPeak, 1.0f, [closing] { setDialogueShown(closing.get(), false); });
}

void UpgradesAndLevelUI::commonDataOfTargetScreen() {
    GameEconomy& econ = engine::service<GameEconomy>();
    updateBoosterText();
    // Copy the level's values first: the calls below build the texts and the upgrade offer from
    // these fields.
    levelNumber = econ.levelNumber;
    subLevelNumber = econ.subLevelNumber;
    targetLTime = econ.targetTime;
    targetLDishes = econ.targetDishes;
    targetLThumbsUp = econ.targetThumbsUp;
    targetLCoins = econ.targetCoins;
    sideTargetNumber = econ.sideTarget;
    gamePlayNumber = econ.gpNumber;
    // The key counts sub-levels from 1 while subLevelNumber counts from 0, so level 4 with
    // subLevelNumber 0 asks for "4-1".
    if (BoostsManager* boosts = BoostsManager::of(*this))
        boosts->showRecomendBoost(std::to_string(levelNumber) + "-" + std::to_string(subLevelNumber + 1));
    showSubLevelProgress();
    showTargets();
    showClock();

    offerUpgrades();

    // Needs showTargets and showClock to have run, as each supplies one half: "Serve 12 dishes"
    // and " in 60 seconds." join into one sentence.
    setText(notificationText, targetTextForNotification + timerTextForNotification);
    if (SoundManager* s = sound()) {
        s->buttonSound();
        s->popUpSound();
    }
}

// The stars up to and including the sub-level about to be played, the level's key and its number.
void UpgradesAndLevelUI::showSubLevelProgress() {
    // With subLevelNumber 1, stars 0 and 1 are lit and star 2 is dark.
    for (size_t i = 0; i < levelCounterStars.size(); ++i) {
        engine::GameObject* star = levelCounterStars[i].get();
        if (!star) continue;
        if (engine::GameObject* inner = star->find("Inner")) inner->setActive(int(i) <= subLevelNumber);
    }
    // Sub-levels 0, 1 and 2 fill the bar to 0, 0.5 and 1.
    if (fillerOfLevelCounter) fillerOfLevelCounter->fillAmount = float(subLevelNumber) * 0.5f;

    // The key: every marker hidden first, so one left by an earlier level never stays.
    const int keyAt =
        engine::prefs().getInt(GameConstants::keyNumberKey(GameConstants::current_level_number_orun), 0);
    // The level's key target is the real economy's; the stand-in holds no level.
    if (GameEconomy* econ = engine::Service<GameEconomy>::installed())
        econ->targetKeys = keyAt == subLevelNumber ? 1 : 0;
    for (const auto& marker : keysOnLevelTarget)
        show(marker, false);
    if (keyAt >= 0 && keyAt < int(keysOnLevelTarget.size())) show(keysOnLevelTarget[size_t(keyAt)], true);

    setText(textForLevelNumber,
            "LEVEL " + std::to_string(levelNumber) + " - " + std::to_string(subLevelNumber + 1));
}

// The side target's icon, and the main target's icon, amount and sentence.
void UpgradesAndLevelUI::showTargets() {
    for (const auto& image : sideTargetImages)
        show(image, false);
    // Number 0 means no side target, and a number past the list has no icon, so both hide the side
    // target as a whole.
    const bool hasSide = sideTargetNumber >= 1 && sideTargetNumber < int(sideTargetImages.size());
    show(sideTarget, hasSide);
    if (hasSide) show(sideTargetImages[size_t(sideTargetNumber)], true);

    int icon = -1; // a MainTask
    int amount = 0;
    // Only one main target is shown, and the order of the tests decides which: coins win over
    // dishes, and dishes over thumbs up.
    if (targetLCoins > 0) {
        icon = kTaskCoins;
        amount = targetLCoins;
        targetTextForNotification = "Earn " + std::to_string(amount) + " coins";
    } else if (targetLDishes > 0) {
        icon = kTaskDishes;
        amount = targetLDishes;
        targetTextForNotification = "Serve " + std::to_string(amount) + " dishes";
    } else if (targetLThumbsUp > 0) {
        icon = kTaskThumbsUp;
        amount = targetLThumbsUp;
        targetTextForNotification = "Get " + std::to_string(amount) + " thumbs up";
    }
    if (icon >= 0) {
        for (size_t i = 0; i < targetedIcons.size(); ++i)
            show(targetedIcons[i], int(i) == icon);
        setText(targetText, std::to_string(amount));
    }
}

// The clock, and the sentence's end: the seconds and the side target.
void UpgradesAndLevelUI::showClock() {
    const std::string& sideText = GameConstants::sideTargetText[size_t(
        std::clamp(sideTargetNumber, 0, int(GameConstants::sideTargetText.size()) - 1))];
    // One sentence however it ends: no comma left hanging without a side target, a space before one.
    if (targetLTime <= 0) {
        // Zero or less means no time limit: the clock is hidden and the sentence closes after the
        // target, with any side target following as a second sentence.
        show(timer, false);
        timerTextForNotification = sideText.empty() ? "." : ". " + sideText;
    } else {
        show(timer, true);
        setText(timerText, std::to_string(targetLTime) + "s");
        timerTextForNotification =
            " in " + std::to_string(targetLTime) + (sideText.empty() ? " seconds." : " seconds, " + sideText);
    }
}

// The play button and the upgrade button go back to where they stand with no upgrade offer on every
// build, so an offer made for one level does not linger on the next.
void UpgradesAndLevelUI::offerUpgrades() {
    if (playButton) playButton->localPosition = playButtonHome_;
    show(upgradeButton, false);
    UpgradeWindows* upgrades = upgradeScreen.get();
    UpgradeItemsManager* tiles = upgrades ? upgrades->upgradeItemsManager.get() : nullptr;
    // No offer without the objects needed to place it, on levels 1 and 2, or once nothing is left
    // to upgrade. The resets above have then already restored the plain layout.
    if (!tiles || !playButton || !placeOfPlayButton || levelNumber <= 2 || tiles->checkIsAllItemsUpgraded())
        return;
    // The chef asks for the upgrade button until it has been pressed once, then once per level up to 8.
    auto& p = engine::prefs();
    // For example, on level 5 with the button pressed before, the first build finds this key at 0,
    // stores 1 and prompts; the next build finds 1 and stays quiet. From level 9 on, only a button
    // never pressed still brings the prompt.
    const std::string levelKey = GameConstants::levelUpgradeClickedKey(levelNumber);
    if (p.getInt(GameConstants::upgradeClickedToturial, 0) == 0 ||
        (p.getInt(levelKey, 0) == 0 && levelNumber <= 8)) {
        p.setInt(levelKey, 1);
        promptUpgrade_ = true;
    }
    // World coordinates let the two objects have different parents. playButtonHome_ is a local
    // position, which is why the reset above assigns localPosition directly.
    playButton->setWorldPosition(placeOfPlayButton->worldPosition());
    show(upgradeButton, true);
    if (ExclaimationAnimationHandler* mark = exclaimationOfUpgradeButton.get())
        mark->shouldUpgradeButtonAnimate();
}

bool UpgradesAndLevelUI::isAnyRecommendationAvailable() {
    UpgradeWindows* upgrades = upgradeScreen.get();
    return upgrades && upgrades->isAnyRecommendationAvailable();
}

void UpgradesAndLevelUI::openUpgradeWindow() {
    // A pop still running would otherwise bring up the chef's prompt over the upgrade window.
    promptUpgrade_ = false;
    if (UpgradeWindows* upgrades = upgradeScreen.get()) upgrades->clickOnUpgradeButton(gamePlayNumber);
}

void UpgradesAndLevelUI::showDialogue(engine::GameObject* dialogue) {
    if (dialogue && dialogue == targetScreen.get()) {
        showTargetScreen();
        return;
    }
    UI::showDialogue(dialogue);
}

void UpgradesAndLevelUI::clickOnCrossOfDialogues(engine::GameObject* dialogue) {
    if (dialogue && dialogue == targetScreen.get()) {
        promptUpgrade_ = false;
        engine::service<Tutorial>().offTutorial();
    }
    UI::clickOnCrossOfDialogues(dialogue);
}

void UpgradesAndLevelUI::clickOnPlayButtonOfTargetScreen() {
    // leaving_ is shared with goToMainMenu, so whichever exit is taken first blocks the other as
    // well as repeated taps.
    if (leaving_) return;
    LevelAndUpgradeManager* hub = levelAndUpgradeManager.get();
    // This test comes before leaving_ is set, so a tap refused here can be tried again.
    if (!hub || hub->isLoading()) return;
    engine::service<Tutorial>().offTutorial();
    // The kitchen's order bubbles take the dish pictures of the steps bought here.
    if (UpgradeWindows* upgrades = upgradeScreen.get())
        if (UpgradeItemsManager* tiles = upgrades->upgradeItemsManager.get()) tiles->upgradeAllITemStatus();
    if (SoundManager* s = sound()) s->buttonSound();
    leaving_ = true;
    if (const KitchenDesign* kitchen = kitchenDesign(gamePlayNumber)) hub->loadScene(kitchen->sceneName);
}

// ---- information dialogs ----

void UpgradesAndLevelUI::showInformationDialogue(const std::string& text, bool offerEnergy) {
    setText(infoDialogueText, text);
    show(getEnergyButton, offerEnergy);
    if (!infoDialogue) return;
    if (SoundManager* s = sound()) s->popUpSound();
    setDialogueShown(infoDialogue.get(), true);
    popDialogue(infoDialogue.get(), kPopPeak, 1.0f);
}

void UpgradesAndLevelUI::ShowWhyLevelCantOpen(int requiredKeys, int isLevel) {
    const int held = engine::prefs().getInt(GameConstants::keyValue, 0);
    // With 12 required and 9 held, isLevel 1 gives "You need 12 keys to play this level, You've 9
    // keys"; any other value gives the wording for a new world.
    const std::string what =
        isLevel == 1 ? " keys to play this level, You've " : " keys to open new World, You've ";
    showInformationDialogue("You need " + std::to_string(requiredKeys) + what + std::to_string(held) +
                                " keys, Play the previous levels to find the remaining keys!!!",
                            false);
}

void UpgradesAndLevelUI::showEnergyLowMsg() {
    // The scene's energy brings its own message, with the way to its refill dialog.
    LevelAndUpgradeManager* hub = levelAndUpgradeManager.get();
    if (EnergyHandler* energy = hub ? hub->energyHandler.get() : nullptr) {
        energy->showLowEnergy();
        return;
    }
    showInformationDialogue("You don't have enough energy to play this level, Get some energy!!!", true);
}

void UpgradesAndLevelUI::giftInformationsShow(int requiredKeys) {
    currentKeys = engine::prefs().getInt(GameConstants::keyValue, 0);
    // Never below zero: 10 required with 7 held leaves 3, while 12 held leaves 0 instead of -2.
    keysRequired = std::max(0, requiredKeys - currentKeys);
    showInformationDialogue("This gift opens with " + std::to_string(requiredKeys) + " keys. You've " +
                                std::to_string(currentKeys) + " keys: find " + std::to_string(keysRequired) +
                                " more in the levels before it!",
                            false);
}

void UpgradesAndLevelUI::showUnlocksAtLevel(int level) {
    showInformationDialogue("Unlocks at Level " + std::to_string(level), false);
}

void UpgradesAndLevelUI::showNoJobAvailableDialogue() {
    if (SoundManager* s = sound()) {
        s->buttonSound();
        s->popUpSound();
    }
    engine::GameObject* d = noJobAvaiableDialogue.get();
    if (!d) return;
    setDialogueShown(d, true);
    popDialogue(d, kPopPeak, 1.0f);
}

void UpgradesAndLevelUI::clickOnComingUpBoard() {
    if (engine::prefs().getInt(GameConstants::levelNumber, 0) != kComingUpBoardProgress) return;
    if (SoundManager* s = sound()) {
        s->buttonSound();
        s->popUpSound();
    }
    if (engine::GameObject* d = comingSoonDialogue.get()) {
        setDialogueShown(d, true);
        popDialogue(d, kPopPeak, 1.0f);
    }
}

void UpgradesAndLevelUI::showComingSoonOnceAtTheEnd() {
    engine::PreferenceStore& store = engine::prefs();
    if (store.getInt(GameConstants::levelNumber, 0) != kLastLevelProgress ||
        store.getInt(GameConstants::isComingDialogueShown_80, 0) != 0)
        return;
    engine::GameObject* d = comingSoonDialogue.get();
    if (!d) return;
    // Stored only once the dialog is known to exist, so a scene without it does not use up the
    // single showing.
    store.setInt(GameConstants::isComingDialogueShown_80, 1);
    if (SoundManager* s = sound()) s->popUpSound();
    setDialogueShown(d, true);
    popDialogue(d, kPopPeak, 1.0f);
}

void UpgradesAndLevelUI::clickOnOkbuttonOfFindJob() {
    if (SoundManager* s = sound()) {
        s->buttonSound();
        s->popUpSound();
    }
    engine::GameObject* d = noJobAvaiableDialogue.get();
    if (!d) return;
    engine::Ref<engine::GameObject> closing(d);
    popDialogue(d, kPopPeak, 1.0f, [closing] { setDialogueShown(closing.get(), false); });
}

void UpgradesAndLevelUI::clickOnGetEnergyButton() {
    if (SoundManager* s = sound()) {
        s->buttonSound();
        s->popUpSound();
    }
    // Hidden at once so it cannot be tapped again while the dialog pops.
    show(getEnergyButton, false);
    engine::GameObject* d = infoDialogue.get();
    if (!d) return;
    engine::Ref<engine::GameObject> closing(d);
    engine::Ref<UpgradesAndLevelUI> self(this);
    // The energy dialog opens only after this one has been told to hide, so they follow one
    // another. The controller is tested first because it may be gone by the time the pop ends.
    popDialogue(d, kPopPeak, 1.0f, [closing, self] {
        setDialogueShown(closing.get(), false);
        if (self && self->levelAndUpgradeManager) self->levelAndUpgradeManager->openEnergyDialogue();
    });
}

void UpgradesAndLevelUI::clickOnCrossButtonOfDialogue(engine::GameObject* dialogue) {
    if (SoundManager* s = sound()) {
        s->buttonSound();
        s->popDownSound();
    }
    if (!dialogue) return;
    engine::Ref<engine::GameObject> closing(dialogue), caption(captionForShowTarget);
    // Stop any tween still scaling this dialog, or it would compete with the closing sequence.
    engine::tween::kill(dialogue);
    engine::tween::sequence(dialogue)
        .append(engine::tween::scaleTo(dialogue, kPopPeak, kPopSeconds))
        .append(engine::tween::scaleTo(dialogue, 0.3f, kPopSeconds))
        .onComplete([closing, caption] {
            if (caption) caption->setActive(false);
            setDialogueShown(closing.get(), false);
            // The sequence ends at scale 0.3; restore full size while hidden so the next showing
            // does not start small.
            if (closing) closing->localScale = engine::Vec3::one(1);
        });
}

void UpgradesAndLevelUI::updateKeys() {
    const std::string held = std::to_string(engine::prefs().getInt(GameConstants::keyValue, 0));
    for (const auto& t : newEateryText)
        setText(t, held);
}

// ---- parallax and leaving ----

void UpgradesAndLevelUI::changesValueOfScroll(float value) {
    for (size_t i = 0; i < scrollBars.size(); ++i) {
        engine::GameObject* layer = scrollBars[i].get();
        if (!layer) continue;
        // The value is scaled by the layer's share and then by its range: a value of 1 with share
        // 0.35 and range 200 moves the layer 70 units left.
        const float v = value * percentagesOfValues[i];
        layer->localPosition.x = -640 + layer->size.x / 2 - v * layerRanges[i];
        // Runs after the move, because which children fall between -80 and 1360 depends on the
        // layer's new position.
        engine::cullChildrenOutside(*layer, -80, 1360);
    }
}

void UpgradesAndLevelUI::goToMainMenu() {
    if (leaving_) return;
    leaving_ = true;
    if (SoundManager* s = sound()) {
        s->buttonSound();
        s->changeTrack(s->mainMenuMusic);
    }
    startRoutine(loadSceneRoutine("Main Menu"));
}

// The name is taken by value because the coroutine outlives the call that started it; a reference
// to the caller's temporary string would dangle after the first suspension.
engine::Routine UpgradesAndLevelUI::loadSceneRoutine(std::string name) {
    showLoadingCard(loadingScreen.get(), loadingCaption.get(),
                    name == "Main Menu" ? "Back to the main menu..." : "Loading...");
    // The bar and the number show the load itself, never a made-up fill.
    if (loadingFill) loadingFill->fillAmount = 0;
    if (loadingPercent) loadingPercent->text = "0%";
    VantorAds::Show_Mediation_Interstatial();
    loading_ = engine::Engine::get().loadSceneAsync(name);
    // The local shared pointer keeps the load alive across frames, whatever happens to loading_. A
    // null load skips the loop.
    auto load = loading_;
    while (load && !load->isDone) {
        if (loadingFill) loadingFill->fillAmount = load->progress;
        // Rounded, not cut off: progress 0.456 shows 46%.
        if (loadingPercent)
            loadingPercent->text = std::to_string(int(std::lround(load->progress * 100))) + "%";
        co_await engine::nextFrame();
    }
}
