/*
 * Opens and closes the kitchens' upgrade windows and carries a tile from click to purchase. A
 * click on a tile stores it as the request, fills the buy dialog and notes the step on offer; the
 * buy button then either takes coins or leads to a second dialog that takes gems and the coins
 * held. The flags buyOpen_ and gemsOpen_ allow one purchase per opening, and both buy paths check
 * the tile again with stillOnOffer() before charging. Dialogs close with a short animation, so
 * clicks can still arrive while one is on its way out.
 */
#include "upgrades/UpgradeWindows.h"

#include <algorithm>

#include "boosts/Shop.h"
#include "kitchen/tutorial/Tutorial.h"
#include "platform/PreferenceStore.h"
#include "platform/Tween.h"
#include "services/SoundManager.h"
#include "services/UI.h"
#include "state/GameConstants.h"
#include "state/GameEconomy.h"
#include "upgrades/UpgradeItems.h"
#include "upgrades/UpgradeItemsManager.h"
#include "upgrades/UpgradeRows.h"

namespace {

// Length of one leg. A pop grows and then shrinks back, so opening or closing takes 0.4 s in all.
constexpr float kPopSeconds = 0.2f;
constexpr float kPopPeak = 1.2f;
constexpr engine::Color kPriceColour = engine::Color::rgba(74, 42, 22);
constexpr engine::Color kShortColour = engine::Color::rgba(214, 40, 30);

// Switches a dialogue together with the backdrop it sits in, and ignores a missing dialogue.
void setShown(engine::GameObject* dialogue, bool shown) {
    if (!dialogue) return;
    // The parent counts as a backdrop only if it has a parent itself. A dialogue placed directly
    // under the root would otherwise switch the whole root off with it.
    if (engine::GameObject* backdrop = dialogue->parent(); backdrop && backdrop->parent())
        backdrop->setActive(shown);
    dialogue->setActive(shown);
}

void setText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.get()) t->text = value;
}

// Reads the balance at this moment, unlike totalCoins, which keeps the amount from when the dialog
// opened.
int coinsHeld() {
    return engine::service<GameEconomy>().SET_GET_TOTAL_COINS_OF_GAME();
}

int gemsHeld() {
    return engine::service<GameEconomy>().SET_GET_TOTAL_GEMS_OF_GAME();
}

} // namespace

void UpgradeWindows::listenToTiles() {
    if (UpgradeItemsManager* manager = upgradeItemsManager.get()) {
        // The callback stays with the manager after this call returns, so it holds a Ref and tests
        // it before use instead of capturing a bare `this`.
        engine::Ref<UpgradeWindows> self(this);
        manager->openUpgradeDialogue = [self](UpgradeItems* tile) {
            if (self) self->clickOnItemForUpgrade(tile);
        };
    }
}

void UpgradeWindows::popOpen(engine::GameObject* dialogue) {
    if (!dialogue) return;
    setShown(dialogue, true);
    // Stops a pop that is still running. A closing one left alive would fight over the scale and
    // hide the dialogue again at its end.
    engine::tween::kill(dialogue);
    auto pop = engine::tween::sequence(dialogue);
    pop.append(engine::tween::scaleTo(dialogue, kPopPeak, kPopSeconds))
        .append(engine::tween::scaleTo(dialogue, 1.0f, kPopSeconds));
}

// ---- the windows ----

void UpgradeWindows::clickOnUpgradeButton(int gpNumber) {
    engine::service<Tutorial>().offTutorial();
    engine::prefs().setInt(GameConstants::upgradeClickedToturial, 1);
    setShown(targetScreen.get(), false);
    if (SoundManager* s = sound()) {
        s->buttonSound();
        s->popUpSound();
    }
    // The size is cast to int so that the comparison stays signed.
    if (gpNumber < 0 || gpNumber >= int(upgradeWindows.size())) return;
    engine::GameObject* window = upgradeWindows[size_t(gpNumber)].get();
    if (!window) return;
    // clickOnContineuButton() switches this object off, so it has to come back on along with the
    // window.
    gameObject()->setActive(true);
    window->setActive(true);
    if (window->childCount() > 0) window->child(0)->setActive(true);
    if (UpgradeItemsManager* manager = upgradeItemsManager.get()) manager->updateAllUpgrades();
    if (UI* screen = ui.get()) {
        screen->showCoins();
        screen->showGems();
    }
}

void UpgradeWindows::openUpgradeWindow() {
    clickOnUpgradeButton(engine::service<GameEconomy>().gpNumber);
}

void UpgradeWindows::clickOnContineuButton() {
    if (SoundManager* s = sound()) {
        s->buttonSound();
        s->popDownSound();
    }
    // Closes all windows without asking which is open, so no record of the current one is needed.
    for (const auto& window : upgradeWindows)
        if (window) window->setActive(false);
    gameObject()->setActive(false);
    setShown(targetScreen.get(), true);
    if (UI* screen = ui.get()) screen->showTargetScreen();
}

bool UpgradeWindows::isAnyRecommendationAvailable() {
    UpgradeItemsManager* manager = upgradeItemsManager.get();
    return manager && manager->isAnyRecomendationAvailabe();
}

// ---- the buy dialog ----

void UpgradeWindows::clickOnItemForUpgrade(UpgradeItems* tile) {
    if (!tile) return;
    // Set before the lock check, so a locked tile becomes the request too; stillOnOffer() turns it
    // down.
    upgradeItemForRequest = tile;
    setText(nameOfUpgrade, tile->nameOfItem);
    if (!tile->isUnlocked) {
        setText(infoDialogueText, "Unlocks at Level " + std::to_string(tile->unlockLevelNumber));
        if (SoundManager* s = sound()) s->popUpSound();
        popOpen(infoDialogue.get());
        return;
    }
    // This snapshot is used again in the gem purchase, where it limits how many coins are taken.
    totalCoins = coinsHeld();
    upgradeReqCoins = tile->priceOfUpgrade;
    // Remembers which step the dialog describes, so a buy click can tell whether the tile has
    // moved on since.
    offeredStep_ = tile->unlockedNumber;
    if (engine::Text* price = textOfInformation[0].get()) {
        price->text = std::to_string(upgradeReqCoins);
        price->color = totalCoins < upgradeReqCoins ? kShortColour : kPriceColour;
    }
    fillCountAndValue(*tile);
    // With 300 coins against a price of 900, the texts become "300", the gem price, "900", "/300",
    // "300" and the gem price again.
    if (totalCoins < upgradeReqCoins) {
        setText(textOfInformation[1], std::to_string(totalCoins));
        setText(textOfInformation[2], std::to_string(tile->requiredGems));
        setText(textOfInformation[3], std::to_string(upgradeReqCoins));
        setText(textOfInformation[4], "/" + std::to_string(totalCoins));
        setText(textOfInformation[5], std::to_string(totalCoins));
        setText(textOfInformation[6], std::to_string(tile->requiredGems));
        // Gems short too: the gem price shows red, and its buy button leads to the shop.
        if (engine::Text* gems = textOfInformation[6].get())
            gems->color = gemsHeld() < tile->requiredGems ? kShortColour : kPriceColour;
        if (engine::GameObject* part = dialogueInformationPart.get()) part->setActive(true);
        // Describes the state at opening only; the buy button works it out again from the coins
        // held then.
        okStatus = kPurchaseShort;
    } else {
        if (engine::GameObject* part = dialogueInformationPart.get()) part->setActive(false);
        okStatus = kPurchaseAffordable;
    }
    buyOpen_ = true;
    if (SoundManager* s = sound()) s->popUpSound();
    popOpen(upgradeItemDialogue.get());
}

void UpgradeWindows::fillCountAndValue(const UpgradeItems& tile) {
    const UpgradeRow& row = tile.row();
    // The station or dish as it looks now and as it will look: stations with how many there will be.
    const auto pictureOfStep = [&tile](size_t i) {
        // Picks the current look for i = 0 and the next for i = 1, held at the last picture. With
        // three pictures, step 1 gives indexes 0 and 1, step 2 gives 1 and 2, and step 3 gives 2
        // twice. Step 0 counts as 1.
        return tile.upgradeImages[std::min(size_t(std::max(tile.unlockedNumber, 1)) - 1 + i,
                                           tile.upgradeImages.size() - 1)];
    };
    const bool pictures = !tile.upgradeImages.empty();
    const bool counts = row.isStation();
    if (engine::GameObject* part = quatityInformationPart.get()) part->setActive(counts);
    if (engine::GameObject* part = lookInformationPart.get()) part->setActive(!counts && pictures);
    // The `pictures` test also protects the index above, since size() - 1 wraps round to a huge
    // number on an empty list.
    for (size_t i = 0; i < 2 && pictures; ++i) {
        engine::Image* image = (counts ? quantityImageOfDialogue : lookImageOfDialogue)[i].get();
        if (image) image->sprite = pictureOfStep(i);
    }
    if (counts) {
        setText(textQuantityOfDialogue[0], "x" + std::to_string(tile.quantityFrom));
        setText(textQuantityOfDialogue[1], "x" + std::to_string(tile.quantityTo));
    }
    // False for plates, whose row has no value, so the whole advantage part is hidden.
    const bool shows = bool(row.value);
    if (engine::GameObject* part = advantageInformationPart.get()) part->setActive(shows);
    if (shows) {
        const bool price = row.kind == UpgradeKind::DishPrice || row.kind == UpgradeKind::ProductValue;
        for (const auto& image : advatageImageOfDialogue)
            if (engine::Image* i = image.get()) i->sprite = price ? "icon_coin" : "icon_clock";
        // Times read like "5 s" and "4 s"; prices are bare numbers beside the coin icon.
        const std::string unit = price ? "" : " s";
        setText(textAdvantageOfDialogue[0], std::to_string(tile.advantageFrom) + unit);
        setText(textAdvantageOfDialogue[1], std::to_string(tile.advantageTo) + unit);
    }
}

// Guards both purchases against a tile that changed while its dialog was open. If the dialog
// offered step 1 and the tile now stands at 2, the purchase is refused, so nobody pays for a step
// the dialog did not show.
bool UpgradeWindows::stillOnOffer() const {
    const UpgradeItems* tile = upgradeItemForRequest.get();
    return tile && tile->isUnlocked && !tile->isUpgradedComplete && tile->unlockedNumber == offeredStep_;
}

// Shared end of both purchases. Callers take the payment first, so the coin and gem displays
// refreshed here already show the new balances.
void UpgradeWindows::apply(UpgradeItems& tile) {
    tile.recommendItem(false);
    tile.upgradeClickedItem();
    if (UI* screen = ui.get()) {
        screen->showCoins();
        screen->showGems();
    }
}

void UpgradeWindows::clickOnBuyUpgradeButton() {
    // One purchase per opening, at the price the tile asks now.
    if (!buyOpen_) return;
    // Cleared before anything is charged, so a second click during the closing animation does
    // nothing.
    buyOpen_ = false;
    UpgradeItems* tile = upgradeItemForRequest.get();
    GameEconomy& economy = engine::service<GameEconomy>();
    if (stillOnOffer()) {
        upgradeReqCoins = tile->priceOfUpgrade;
        okStatus = coinsHeld() >= upgradeReqCoins ? kPurchaseAffordable : kPurchaseShort;
        if (okStatus == kPurchaseAffordable) {
            shouldParentOff = true;
            if (SoundManager* s = sound()) s->upgradeItemSound();
            {
                // Lives until the end of this block, so the payment and the step both fall inside
                // it, and it ends before the dialog starts to close.
                engine::StoreTransaction purchase;
                economy.SUBTRACT_TOTAL_COINS_OF_GAME(upgradeReqCoins);
                apply(*tile);
            }
        } else {
            // Only this path opens the gem purchase, after the coins have been found short.
            gemsOpen_ = true;
            popOpen(outOfCurrencyDialogue.get());
        }
    }
    // Runs in every case: after a purchase, when coins are short, and when the offer no longer
    // stands.
    closeDialogueOfUpgradeDialogue(upgradeItemDialogue.get());
}

void UpgradeWindows::clickOnBuyUpgradeFromOutOfCurrencyButton() {
    if (!gemsOpen_) return;
    gemsOpen_ = false;
    shouldParentOff = true;
    // Comes before the checks, so the dialog closes even when the offer has lapsed or the gems run
    // short.
    closeDialogueOfUpgradeDialogue(outOfCurrencyDialogue.get());
    UpgradeItems* tile = upgradeItemForRequest.get();
    GameEconomy& economy = engine::service<GameEconomy>();
    if (!stillOnOffer()) return;
    const int gems = tile->requiredGems;
    if (gemsHeld() < gems) {
        // The shop opens over the upgrade window, which is still there when it closes.
        if (UI* screen = ui.get()) screen->openShopDialogue(nullptr);
        if (Shop* s = shop.get()) s->showPage(Shop::kGemPage);
        return;
    }
    if (SoundManager* s = sound()) s->upgradeItemSound();
    // The coins held go too (never more than the step costs, never more than there are now).
    const int coins = std::min({totalCoins, coinsHeld(), tile->priceOfUpgrade});
    engine::StoreTransaction purchase;
    // Takes the smallest of three amounts. If 300 coins were held at opening, 250 are left and the
    // step costs 900, then 250 go; had the balance grown to 1000, it would still be 300.
    economy.SUBTRACT_TOTAL_COINS_OF_GAME(coins);
    economy.SUBTRACT_TOTAL_GEMS_OF_GAME(gems);
    apply(*tile);
}

void UpgradeWindows::clickOnCrossButtonOfUpgradeDialogue() {
    shouldParentOff = true;
    // Keeps a buy click during the closing animation from going through.
    buyOpen_ = false;
    closeDialogueOfUpgradeDialogue(upgradeItemDialogue.get());
}

void UpgradeWindows::closeDialogueOfUpgradeDialogue(engine::GameObject* dialogue) {
    if (SoundManager* s = sound()) {
        s->buttonSound();
        s->popDownSound();
    }
    if (!dialogue) return;
    // Any way of closing the gem dialog ends its purchase, not just its buy button.
    if (dialogue == outOfCurrencyDialogue.get()) gemsOpen_ = false;
    engine::tween::kill(dialogue);
    engine::Ref<UpgradeWindows> self(this);
    // The animation finishes later, so both objects are held as Refs and tested again in the
    // callback.
    engine::Ref<engine::GameObject> closing(dialogue);
    auto pop = engine::tween::sequence(dialogue);
    pop.append(engine::tween::scaleTo(dialogue, kPopPeak, kPopSeconds))
        .append(engine::tween::scaleTo(dialogue, 1.0f, kPopSeconds))
        .onComplete([self, closing] {
            if (!self || !closing) return;
            // Each dialog has a backdrop of its own, so it always goes with the dialog.
            self->shouldParentOff = false;
            // Hiding waits for the end of the pop; doing it earlier would cut the animation off.
            setShown(closing.get(), false);
            // The parts below belong to the buy dialog. They are switched off so that the next
            // tile starts clean and turns on only what it needs.
            if (closing.get() != self->upgradeItemDialogue.get()) return;
            for (auto* part : {self->dialogueInformationPart.get(), self->quatityInformationPart.get(),
                               self->advantageInformationPart.get(), self->lookInformationPart.get()})
                if (part) part->setActive(false);
        });
}
