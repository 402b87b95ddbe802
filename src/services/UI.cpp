/*
 * Runs what the screens share: button sounds, dialogs that pop open and closed, the shop detour,
 * the back key and the top bar counters. Opening shows a dialog first and then pops it; closing
 * pops it first and hides it in the callback that ends the pop. Both go through popScale, which
 * kills the dialog's earlier tween, so the latest call wins. openShopDialogue stores the dialog to
 * return to in lastDialogueOpened, and the end of the shop's closing pop takes it out again.
 */
#include "services/UI.h"

#include <string>

#include "platform/Animation.h"
#include "platform/Engine.h"
#include "platform/Modal.h"
#include "services/SaveNotice.h"
#include "services/SoundManager.h"
#include "state/GameEconomy.h"

namespace {

// The flag picks the second sound: showDialogue passes false for popDownSound,
// clickOnCrossOfDialogues passes true for popUpSound, and the shop passes false both ways.
void buttonAndPop(bool popUp) {
    SoundManager* s = sound();
    if (!s) return;
    s->buttonSound();
    if (popUp)
        s->popUpSound();
    else
        s->popDownSound();
}

// Writes the same total into each counter that has an icon at its index. Null entries are skipped,
// and with two icons and three counters the third counter keeps its old text.
void playIcons(const std::vector<engine::Ref<engine::Image>>& icons,
               const std::vector<engine::Ref<engine::Text>>& counters, const std::string& total) {
    for (size_t i = 0; i < icons.size(); ++i) {
        if (const auto& icon = icons[i]) {
            if (auto* animation = icon->gameObject()->getComponent<engine::Animation>()) animation->play();
        }
        // A bar with fewer counters than icons still animates every icon.
        if (i < counters.size() && counters[i]) counters[i]->text = total;
    }
}

} // namespace

// ---- dialogs ----

void UI::setDialogueShown(engine::GameObject* dialogue, bool shown) {
    if (!dialogue) return;
    // The backdrop is the dialog's parent; a dialog placed straight under a scene root has none.
    engine::GameObject* backdrop = dialogue->parent();
    // A scene root has no parent of its own. Without the second test, hiding a dialog that sits
    // directly under the root would switch the whole scene off.
    if (backdrop && backdrop->parent()) backdrop->setActive(shown);
    dialogue->setActive(shown);
}

engine::SequenceHandle UI::popScale(engine::GameObject* dialogue, float peak, float rest, float seconds,
                                    std::function<void()> done) {
    engine::tween::kill(dialogue);
    auto pop = engine::tween::sequence(dialogue);
    // The two legs run one after the other, so with 0.2 seconds each `done` runs about 0.4 s after
    // the call.
    pop.append(engine::tween::scaleTo(dialogue, peak, seconds))
        .append(engine::tween::scaleTo(dialogue, rest, seconds));
    if (done) pop.onComplete(std::move(done));
    return pop;
}

engine::SequenceHandle UI::popDialogue(engine::GameObject* dialogue, float peak, float rest,
                                       std::function<void()> done) {
    return popScale(dialogue, peak, rest, kPopSeconds, std::move(done));
}

void UI::showDialogue(engine::GameObject* dialogue) {
    buttonAndPop(false);
    if (!dialogue) return;
    // Shown before the pop starts, so the growth to the peak can be seen.
    setDialogueShown(dialogue, true);
    popDialogue(dialogue, kPopPeak, 1.0f);
}

void UI::clickOnCrossOfDialogues(engine::GameObject* dialogue) {
    buttonAndPop(true);
    if (!dialogue) return;
    // The callback runs after this call has returned, so it holds a Ref, not the raw pointer.
    // setDialogueShown ignores a null dialog.
    engine::Ref<engine::GameObject> closing(dialogue);
    popDialogue(dialogue, kPopPeak, 1.0f, [closing] { setDialogueShown(closing.get(), false); });
}

void UI::openShopDialogue(engine::GameObject* lastOpenDialogue) {
    // A null from clickOnShopButton overwrites an older target, so closing the shop then reopens
    // nothing.
    lastDialogueOpened = lastOpenDialogue;
    buttonAndPop(false);
    engine::GameObject* shop = shopDialogue.get();
    if (!shop) return;
    setDialogueShown(shop, true);
    // The resting scale lies above the peak, so from 1.0 the shop grows to 1.2 and on to 1.7
    // without shrinking back. Closing runs from 1.7 through 1.2 to 1.0.
    popDialogue(shop, kPopPeak, kShopRestingScale);
}

void UI::clickOnCrossButtonOfShop() {
    buttonAndPop(false);
    engine::Ref<UI> self(this);
    auto closed = [self] {
        if (!self) return;
        setDialogueShown(self->shopDialogue.get(), false);
        // Read when the shop is gone, not at the tap: a second tap on the cross must not lose the way back.
        if (engine::GameObject* back = self->lastDialogueOpened.get()) {
            // Cleared before showDialogue, which is virtual: if an override opens the shop again,
            // the target it sets is not wiped afterwards.
            self->lastDialogueOpened = nullptr;
            self->showDialogue(back);
        }
    };
    engine::GameObject* shop = shopDialogue.get();
    // With no shop there is no pop to wait for, so the way back is taken at once.
    if (!shop) {
        closed();
        return;
    }
    popDialogue(shop, kPopPeak, 1.0f, closed);
}

void UI::clickOnShopButton() {
    openShopDialogue(nullptr);
}

// The Ref is taken by value so that it lives in the coroutine's frame during the wait, and it is
// tested again before use.
engine::Routine UI::doOffObjects(engine::Ref<engine::GameObject> button) {
    co_await engine::wait(0.3);
    if (button) button->setActive(false);
}

void UI::showLoadingCard(engine::GameObject* card, engine::Text* captionLabel, const std::string& caption) {
    if (!card) return;
    // The card may be a modal itself, so it is left out. The others are switched off directly,
    // with no closing pop or sound.
    for (engine::Modal* m : engine::modalsBelow(engine::Engine::get().sceneRoot()))
        if (m->gameObject() != card && m->gameObject()->activeSelf()) m->gameObject()->setActive(false);
    if (captionLabel) captionLabel->text = caption;
    card->setActive(true);
}

// ---- back key ----

void UI::update() {
    // The order matters: the modals are asked only once a press was taken, and a true answer from
    // them ends the handling here, so one press does not also open the exit dialog.
    if (!engine::takeBackPress() || engine::pressBackOnTopModal()) return;
    // No dialog is open: the screen's own back, the exit dialog or what its home button does.
    if (engine::GameObject* exit = exitDialogue.get()) {
        isEscapPressed = true;
        showDialogue(exit);
        return;
    }
    if (onBackWithoutExitDialogue) onBackWithoutExitDialogue();
}

void UI::clickOnPlayOn() {
    isEscapPressed = false;
    clickOnCrossOfDialogues(exitDialogue.get());
}

// ---- top bar ----

void UI::showCoins() {
    // The total is read at the moment of the call, so the counters need another call after the
    // coins change.
    playIcons(coinsForShowOnBar, textForCoins,
              std::to_string(engine::service<GameEconomy>().SET_GET_TOTAL_COINS_OF_GAME()));
}

void UI::showGems() {
    playIcons(gemsForShowOnBar, textForGems,
              std::to_string(engine::service<GameEconomy>().SET_GET_TOTAL_GEMS_OF_GAME()));
}

void UI::updateBoosterText() {
    if (BoostDisplay* boosts = boostManager.get()) boosts->updateBoosterText();
}

void UI::activeAnyPowerUpAvailable() {
    if (BoostDisplay* boosts = boostManager.get()) boosts->activeAnyPowerUpAvailable();
}

// ---- common buttons ----

void UI::clickOnGetFreeCoins() {
    if (SoundManager* s = sound()) s->buttonSound();
}

void UI::clickOnHomeButton() {
    SoundManager* s = sound();
    if (!s) return;
    s->changeTrack(s->mainMenuMusic);
    s->buttonSound();
}

void UI::clickOnQuitButton() {
    if (SoundManager* s = sound()) s->buttonSound();
    engine::Engine::get().quit();
}

void UI::clickOnLinkButtons(const std::string& link) {
    if (SoundManager* s = sound()) s->buttonSound();
    openOrShowAddress(link);
}

// The link is opened whether or not the scene has a SaveNotice; the result only picks the text put
// before the address.
void UI::openOrShowAddress(const std::string& link) {
    const bool opened = engine::Engine::get().openUrl(link);
    // A browser that fails to start says nothing to the game: the address stays readable either way, so the
    // player can type it in a browser elsewhere.
    if (auto* notice = engine::Engine::get().findComponent<SaveNotice>())
        notice->show((opened ? kOpeningText : kNoBrowserText) + link, kAddressShownSeconds);
}

void UI::clickOnPrivacyButton() {
    if (SoundManager* s = sound()) s->buttonSound();
}

// These three do nothing by default, so a screen without power-ups or a target screen need not
// override them.
void UI::activePowerUp(int /*powerUpNumber*/) {}
void UI::hideTargetScreen() {}
void UI::showTargetScreen() {}
