/*
 * Drives the buy dialog and the start of armed boosts. A tap on an icon reaches clickOnBoosts,
 * which hides the target screen, remembers the icon and fills the dialog; OK then either buys and
 * arms the boost or leads to the shop. Closing goes through clickOnCrossButtn, whose delayed
 * callback reads okStatus and shouldTargetScreenShow to decide whether the target screen returns,
 * so both must be set before it ends. At level start the armed keys are consumed and each boost
 * found is switched on.
 */
#include "boosts/BoostsManager.h"

#include "boosts/BoostTable.h"
#include "boosts/Boosts.h"
#include "boosts/Shop.h"
#include "kitchen/tutorial/Tutorial.h"
#include "platform/Engine.h"
#include "platform/PreferenceStore.h"
#include "platform/Tween.h"
#include "services/SoundManager.h"
#include "services/UI.h"
#include "state/GameEconomy.h"

namespace {

// A pop has two legs of this length, up to the peak and back to 1, so it takes 0.4 seconds.
constexpr float kPopSeconds = 0.2f;
constexpr float kPopPeak = 1.2f;

// An unset reference is skipped, so a scene may leave out parts of the dialog.
void show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.get()) o->setActive(shown);
}

// Shows a dialog and its backdrop and pops it to 1.2 and back.
void popOpen(engine::GameObject* dialogue) {
    if (!dialogue) return;
    // The parent counts as a backdrop only if it has a parent itself; a dialogue directly under
    // the root must not switch the root on or off.
    if (engine::GameObject* backdrop = dialogue->parent(); backdrop && backdrop->parent())
        backdrop->setActive(true);
    dialogue->setActive(true);
    // Ends tweens still running on the dialogue, so an unfinished pop does not compete with the
    // new one for its scale.
    engine::tween::kill(dialogue);
    auto pop = engine::tween::sequence(dialogue);
    pop.append(engine::tween::scaleTo(dialogue, kPopPeak, kPopSeconds))
        .append(engine::tween::scaleTo(dialogue, 1.0f, kPopSeconds));
}

void setTimeScale(float scale) {
    engine::Engine::get().timeScale = scale;
}

int gemsHeld() {
    return engine::service<GameEconomy>().SET_GET_TOTAL_GEMS_OF_GAME();
}

} // namespace

// Gives nullptr when the screen's display is of another BoostDisplay class.
BoostsManager* BoostsManager::of(const UI& ui) {
    return dynamic_cast<BoostsManager*>(ui.boostManager.get());
}

void BoostsManager::awake() {
    // Grows the list and never shrinks it, so slots already marked as taken stay taken.
    if (positionStatus.size() < positions.size()) positionStatus.resize(positions.size(), false);
}

void BoostsManager::updateBoosts() {
    for (const auto& ref : boosts)
        if (Boosts* icon = ref.get()) icon->updateBoosts();
}

void BoostsManager::updateBoosterText() {
    updateBoosts();
}

void BoostsManager::showRecomendBoost(const std::string& levelText) {
    for (const auto& ref : boosts)
        if (Boosts* icon = ref.get()) icon->showRecomendIfNeeded(levelText);
}

// ---- the buy dialog ----

void BoostsManager::clickOnBoosts(Boosts* icon, bool isFirstTry) {
    if (!icon) return;
    if (UI* screen = ui.get()) screen->hideTargetScreen();
    // OK acts on these two: the icon gives the price and gets armed, the number selects the stock
    // to raise.
    boostedItem = icon;
    boostNumberSelected = icon->boostNumber;
    // The free offer sets the price to 0 and leaves the free button as the way to accept, hiding
    // the buy and gem buttons and the price.
    if (isFirstTry) {
        show(getFreeButton, true);
        if (buyGemsButton)
            engine::service<Tutorial>().MoveHandOnPositionAndClick(getFreeButton ? getFreeButton.get()
                                                                                 : buyGemsButton.get());
        boostsReqCoins = 0;
        okStatus = kPurchaseAffordable;
        show(moreGemsRequiredObject, false);
        show(buyGemsButton, false);
        show(buyBoostButton, false);
        if (auto* text = textOfInformation.get()) text->text = "";
        if (auto* text = priceText.get()) text->gameObject()->setActive(false);
    } else {
        boostsReqCoins = icon->priceOfBoost;
        if (auto* text = priceText.get()) {
            text->text = std::to_string(boostsReqCoins);
            text->gameObject()->setActive(true);
        }
        const int gems = gemsHeld();
        // Having exactly the price is enough. With a price of 10 and 4 gems the text reads "Need
        // 6" and the gem button replaces the buy button.
        if (gems < boostsReqCoins) {
            moreGemsRequired = boostsReqCoins - gems;
            if (auto* text = textOfInformation.get()) text->text = "Need " + std::to_string(moreGemsRequired);
            show(moreGemsRequiredObject, true);
            show(buyGemsButton, true);
            show(buyBoostButton, false);
            okStatus = kPurchaseShort;
        } else {
            okStatus = kPurchaseAffordable;
            if (auto* text = textOfInformation.get()) text->text = "";
            show(buyBoostButton, true);
            show(moreGemsRequiredObject, false);
            show(buyGemsButton, false);
        }
        show(getFreeButton, false);
    }
    show(dialogueInformationPart, true);
    if (auto* text = textForStatment.get()) text->text = icon->textForStatemt;
    if (auto* picture = boostImageOfDialogue.get()) picture->sprite = icon->changeImage;
    if (auto* name = nameOfBoost.get()) name->text = icon->kind().name;
    // Lets clickOnOkButton accept one answer; OK and the cross both clear it.
    buyDialogueOpen_ = true;
    popOpen(bootsDialogue.get());
}

void BoostsManager::clickOnOkButton() {
    // One answer per opening; the price and the gems are taken as they are now, not as they were shown.
    if (!buyDialogueOpen_) return;
    buyDialogueOpen_ = false;
    setTimeScale(1);
    engine::service<Tutorial>().offTutorial();
    Boosts* icon = boostedItem.get();
    // isFirstTry is read from the icon itself, so a free boost costs 0 whatever price the dialog
    // held. Without an icon the price no longer matters, because the purchase below requires one.
    const bool free = icon && icon->isFirstTry;
    const int price = free ? 0 : (icon ? icon->priceOfBoost : boostsReqCoins);
    GameEconomy& economy = engine::service<GameEconomy>();
    if (icon && gemsHeld() >= price) {
        // Set before closing starts, because the closing callback brings the target screen back
        // for this status.
        okStatus = kPurchaseAffordable;
        clickOnCrossButtn(bootsDialogue.get());
        // Cleared after the price was worked out, so this purchase is still free and the next one
        // is paid.
        icon->isFirstTry = false;
        {
            // Price, stock and the armed flag land together.
            engine::StoreTransaction purchase;
            // A free boost skips the gem call. The stock goes up by one and boostItem only arms,
            // so the new boost stays in stock until a level starts.
            if (price > 0) economy.SUBTRACT_TOTAL_GEMS_OF_GAME(price);
            increaseBoostNumber();
            icon->boostItem();
        }
        if (UI* screen = ui.get()) screen->showGems();
        if (auto* sound = SoundManager::_instance) sound->powerUpActiveSound();
        // Runs after the stock was raised, so the badge text shows the new number.
        icon->updateBoosts();
        return;
    }
    // Gems short: the shop opens, and closing it brings back the screen the dialog came from.
    okStatus = kPurchaseShort;
    // With the status at short, closing normally leaves the target screen hidden and the backdrop
    // on; the callback below turns the backdrop off and opens the shop.
    clickOnCrossButtn(bootsDialogue.get());
    engine::GameObject* part = dialogueInformationPart.get();
    // The callback runs after this method has returned, so it holds a Ref and checks it instead of
    // relying on this.
    engine::Ref<BoostsManager> self(this);
    auto toShop = [self] {
        if (!self) return;
        engine::GameObject* dialogue = self->bootsDialogue.get();
        if (engine::GameObject* backdrop = dialogue ? dialogue->parent() : nullptr;
            backdrop && backdrop->parent())
            backdrop->setActive(false);
        if (UI* screen = self->ui.get()) screen->openShopDialogue(self->shopReturnDialogue.get());
        // The button said "get gems": the page that gives them.
        if (Shop* shop = self->shop.get()) shop->showPage(Shop::kGemPage);
    };
    // Without this part there is no object to run the delay on, so the shop opens at once.
    if (!part) {
        toShop();
        return;
    }
    // The tween serves as a delay: its 0.4 seconds equal the two 0.2 second legs of the closing
    // pop. Changing kPopSeconds means changing this number too.
    engine::tween::scaleTo(part, 1.0f, 0.4f).onComplete(toShop);
}

// Uses the number stored when the dialog opened. One that matches no row, such as the initial 0,
// changes no stock.
void BoostsManager::increaseBoostNumber() {
    const BoostKind* kind = boostByNumber(boostNumberSelected);
    GameEconomy& economy = engine::service<GameEconomy>();
    if (kind) (economy.*(kind->addStock))(1);
}

void BoostsManager::showInformation(const std::string& text) {
    // This status makes clickOnCrossButtn show the target screen again, undoing the hide on the
    // next line. A status left at short by an earlier purchase would keep it hidden.
    okStatus = kPurchaseAffordable;
    if (UI* screen = ui.get()) screen->hideTargetScreen();
    if (auto* label = informationOfunlockItem.get()) label->text = text;
    popOpen(dialogueInformation.get());
}

// The flag brings the target screen back even when okStatus says the gems were short. Clearing
// buyDialogueOpen_ makes an OK tapped during the closing pop do nothing.
void BoostsManager::clickOnCrossButtonOfBoost() {
    shouldTargetScreenShow = true;
    buyDialogueOpen_ = false;
    clickOnCrossButtn(bootsDialogue.get());
}

// Closes a dialogue by popping it first and hiding it in the callback 0.4 seconds later at normal
// speed. The time scale and the sounds come before the null check, so they apply even without a
// dialogue.
void BoostsManager::clickOnCrossButtn(engine::GameObject* dialogue) {
    setTimeScale(1);
    if (auto* sound = SoundManager::_instance) {
        sound->buttonSound();
        sound->popDownSound();
    }
    if (!dialogue) return;
    engine::tween::kill(dialogue);
    // Both the manager and the dialogue can be gone when the pop ends, so the callback holds
    // references and tests them.
    engine::Ref<BoostsManager> self(this);
    engine::Ref<engine::GameObject> closing(dialogue);
    auto pop = engine::tween::sequence(dialogue);
    pop.append(engine::tween::scaleTo(dialogue, kPopPeak, kPopSeconds))
        .append(engine::tween::scaleTo(dialogue, 1.0f, kPopSeconds))
        .onComplete([self, closing] {
            if (!self) return;
            if (closing) closing->setActive(false);
            show(self->getFreeButton, false);
            if (auto* text = self->priceText.get()) text->gameObject()->setActive(false);
            // A short purchase closed by OK fails both tests, which leaves the way free for the
            // shop. The flag is reset here, so it counts for a single closing.
            if (self->okStatus == kPurchaseAffordable || self->shouldTargetScreenShow) {
                self->shouldTargetScreenShow = false;
                if (closing)
                    if (engine::GameObject* backdrop = closing->parent(); backdrop && backdrop->parent())
                        backdrop->setActive(false);
                if (UI* screen = self->ui.get()) screen->showTargetScreen();
            }
        });
}

// ---- level start ----

void BoostsManager::activeAnyPowerUpAvailable() {
    // Walks the boosts in power-up order. With keys 0 and 3 armed, each of those stocks drops by
    // one and activePowerUp runs for 0, then 3.
    GameEconomy& economy = engine::service<GameEconomy>();
    for (const BoostKind& kind : boostKinds()) {
        if (engine::prefs().getInt(kind.armedKey, 0) != 1) continue;
        // Clearing the key makes the boost count once: a second call finds nothing to spend unless
        // the player arms it again.
        engine::prefs().setInt(kind.armedKey, 0);
        (economy.*(kind.subtractStock))(1);
        activePowerUp(kind.powerUpNumber);
    }
}

void BoostsManager::activePowerUp(int powerUpNumber) {
    // Repeats the sizing from awake, so the slot search also works if positions were filled in
    // later.
    if (positionStatus.size() < positions.size()) positionStatus.resize(positions.size(), false);
    size_t slot = 0;
    // Takes the first free slot and marks it: with the first of three taken, slot becomes 1 and
    // the next boost gets 2.
    for (size_t i = 0; i < positionStatus.size(); ++i) {
        if (positionStatus[i]) continue;
        positionStatus[i] = true;
        slot = i;
        break;
    }
    if (UI* screen = ui.get()) screen->activePowerUp(powerUpNumber);
    // Both lists are checked separately, since a scene may have the icons without the in-level
    // images or the reverse.
    if (powerUpNumber >= 0 && powerUpNumber < int(boosts.size()))
        if (Boosts* icon = boosts[size_t(powerUpNumber)].get()) icon->boostItemUnderUse();
    if (powerUpNumber < 0 || powerUpNumber >= int(powerUpImages.size())) return;
    engine::GameObject* image = powerUpImages[size_t(powerUpNumber)].get();
    if (!image) return;
    image->setActive(true);
    if (auto* sound = SoundManager::_instance) sound->powerUpActiveSound();
    // The check covers a scene without positions, where slot is still 0; the image then shows
    // where it stands.
    if (slot < positions.size()) engine::tween::moveTo(image, positions[slot], kFlySeconds);
}
