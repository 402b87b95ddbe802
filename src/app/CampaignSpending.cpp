/*
 * Spends coins and gems from the map's target screen, one tap per call, with no memory of what it
 * was doing: each call to act looks at which window or dialog is showing and picks the next tap
 * from that. Open windows are dealt with first, then the one visit to the upgrade window, then the
 * boosts. A true result keeps the caller from pressing Play, either because a tap was made or
 * because a dialog still has to settle. The list of tried tiles is what ends the buying, so
 * newVisit has to run for each new target screen.
 */
#include "app/CampaignSpending.h"

#include <algorithm>

#include "boosts/BoostTable.h"
#include "boosts/Boosts.h"
#include "boosts/BoostsManager.h"
#include "platform/PreferenceStore.h"
#include "progression/ExclaimationAnimationHandler.h"
#include "progression/UpgradesAndLevelUI.h"
#include "state/GameEconomy.h"
#include "upgrades/UpgradeItems.h"
#include "upgrades/UpgradeItemsManager.h"
#include "upgrades/UpgradeRows.h"
#include "upgrades/UpgradeWindows.h"

using engine::GameObject;

namespace {

bool shown(const GameObject* o) {
    return o && o->activeInHierarchy();
}

// Takes references to game objects and to components alike; a component counts as shown when its
// game object is active in the hierarchy, and an empty reference counts as not shown.
template <class T> bool shown(const engine::Ref<T>& r) {
    if constexpr (std::is_same_v<T, GameObject>)
        return shown(r.get());
    else
        return r && shown(r->gameObject());
}

int coinsHeld() {
    return engine::service<GameEconomy>().SET_GET_TOTAL_COINS_OF_GAME();
}
int gemsHeld() {
    return engine::service<GameEconomy>().SET_GET_TOTAL_GEMS_OF_GAME();
}

} // namespace

CampaignSpending::CampaignSpending(Tap tap, Settled settled)
    : tap_(std::move(tap)), settled_(std::move(settled)) {}

void CampaignSpending::newVisit() {
    upgradesVisited_ = false;
    triedTiles_.clear();
}

// Reads the saved preferences, not the icons on screen, so it needs no open target screen; a boost
// whose key was never saved counts as not armed.
int CampaignSpending::armedBoosts() {
    int armed = 0;
    for (const BoostKind& kind : boostKinds())
        armed += engine::prefs().getInt(kind.armedKey, 0) == 1 ? 1 : 0;
    return armed;
}

bool CampaignSpending::act(engine::Engine& /*engine*/, UpgradesAndLevelUI& ui, bool retry) {
    // The upgrade window comes before the target screen checks, so a visit once begun is played
    // out here call by call until its continue button is tapped.
    if (UpgradeWindows* windows = ui.upgradeScreen.get(); windows && shown(windows->gameObject()))
        return inUpgradeWindow(ui, *windows);
    BoostsManager* boosts = BoostsManager::of(ui);
    if (boosts && inBoostDialogs(ui, *boosts)) return true;
    if (!shown(ui.targetScreen)) return false;

    // The mark on the upgrade button says something can be bought: one visit per target screen.
    const bool marked = shown(ui.upgradeButton) && ui.exclaimationOfUpgradeButton &&
                        shown(ui.exclaimationOfUpgradeButton->gameObject());
    if (!upgradesVisited_ && marked) {
        // The visit is marked as used only after the screen has settled; marking it earlier would
        // lose the visit while still waiting.
        if (!settled_(ui.targetScreen.get())) return true;
        upgradesVisited_ = true;
        triedTiles_.clear();
        return tap_(ui.upgradeButton.get());
    }
    return boosts && armBoosts(ui, *boosts, retry);
}

bool CampaignSpending::inUpgradeWindow(UpgradesAndLevelUI& ui, UpgradeWindows& windows) {
    if (shown(windows.upgradeItemDialogue)) {
        if (!settled_(windows.upgradeItemDialogue.get())) return true;
        // Both the dialog's own status and the coins held must allow the purchase; otherwise the
        // dialog is closed by its cross, and the tile's key, already in the tried list, keeps it
        // from being picked again at the same step.
        if (windows.okStatus == kPurchaseAffordable && coinsHeld() >= windows.upgradeReqCoins) {
            ++upgrades_;
            // Reported before the tap, while the tile and the dialog still hold the step and price
            // being bought.
            if (const UpgradeItems* tile = windows.upgradeItemForRequest.get())
                reportPurchase(ui, tile->row().key, tile->unlockedNumber, windows.upgradeReqCoins, "coins");
            return tap_(windows.upgradeItemDialogue->findDeep("BuyButton"));
        }
        return tap_(windows.upgradeItemDialogue->findDeep("UpgradeItemDialogueCross"));
    }
    if (shown(windows.outOfCurrencyDialogue)) {
        if (!settled_(windows.outOfCurrencyDialogue.get())) return true;
        return tap_(windows.outOfCurrencyDialogue->findDeep("OutOfCurrencyDialogueCross"));
    }
    if (shown(windows.infoDialogue)) {
        if (!settled_(windows.infoDialogue.get())) return true;
        return tap_(windows.infoDialogue->findDeep("OkButton"));
    }
    const int kitchen = ui.gamePlayNumber;
    // The kitchen number indexes the window list, so a number out of range or an empty slot ends
    // the spending here instead of reading past the list.
    if (kitchen < 0 || kitchen >= int(windows.upgradeWindows.size()) ||
        !windows.upgradeWindows[size_t(kitchen)])
        return false;
    GameObject* window = windows.upgradeWindows[size_t(kitchen)].get();

    // What the price buttons offer now: recommended steps first, then the cheapest.
    UpgradeItems* best = nullptr;
    const int coins = coinsHeld();
    std::string bestKey;
    for (const auto& ref : windows.upgradeItemsManager->upgradeItems) {
        UpgradeItems* tile = ref.get();
        if (!tile || tile->tableNumber != kitchen || !tile->isUnlocked || tile->isUpgradedComplete) continue;
        if (tile->priceOfUpgrade > coins) continue;
        // The key carries the step, so a tile whose step number moves on can be bought again in
        // the same visit, while one that stays at its step is tapped once.
        const std::string key = tile->row().key + "#" + std::to_string(tile->unlockedNumber);
        if (std::find(triedTiles_.begin(), triedTiles_.end(), key) != triedTiles_.end()) continue;
        // With 500 coins and tiles at 300, 400 (recommended) and 200, the 300 one is taken first,
        // the 400 one replaces it for being recommended, and the 200 one cannot win it back.
        // Between two equals the cheaper wins, and on a tie the earlier one stays.
        const bool better = !best || (tile->isRecommendationAvailable && !best->isRecommendationAvailable) ||
                            (tile->isRecommendationAvailable == best->isRecommendationAvailable &&
                             tile->priceOfUpgrade < best->priceOfUpgrade);
        if (better) {
            best = tile;
            bestKey = key;
        }
    }
    if (!best) return tap_(window->findDeep("ContinueButton"));
    // A tile on another page: turn to it first.
    if (!shown(best->priceInfo)) {
        if (GameObject* next = window->findDeep("NextPage"); shown(next)) return tap_(next);
        // With no further page to turn to, the tile is given up as tried, so the next call picks
        // another one instead of choosing it for ever.
        triedTiles_.push_back(bestKey);
        return true;
    }
    triedTiles_.push_back(bestKey);
    return tap_(best->priceInfo.get());
}

void CampaignSpending::reportPurchase(const UpgradesAndLevelUI& ui, const std::string& key, int step,
                                      int price, const char* currency) {
    if (!onPurchase) return;
    // The sub-level is stored from 0 and printed from 1: level 3 with sub-level number 1 reads
    // "3-2".
    onPurchase("bought " + key + " step " + std::to_string(step) + " before " +
               std::to_string(ui.levelNumber) + "-" + std::to_string(ui.subLevelNumber + 1) + " for " +
               std::to_string(price) + " " + currency);
}

bool CampaignSpending::inBoostDialogs(UpgradesAndLevelUI& ui, BoostsManager& boosts) {
    if (shown(boosts.bootsDialogue)) {
        if (!settled_(boosts.bootsDialogue.get())) return true;
        // The free offer goes before buying, and it is not reported as a purchase.
        if (shown(boosts.getFreeButton)) return tap_(boosts.getFreeButton.get());
        if (shown(boosts.buyBoostButton) && boosts.okStatus == kPurchaseAffordable) {
            // A boost is one unit: its step is the stock it brings the player to.
            if (const BoostKind* kind = boostByNumber(boosts.boostNumberSelected); kind)
                reportPurchase(ui, kind->className, (engine::service<GameEconomy>().*(kind->stock))() + 1,
                               boosts.boostsReqCoins, "gems");
            return tap_(boosts.buyBoostButton.get());
        }
        return tap_(boosts.bootsDialogue->findDeep("BoostDialogueCross"));
    }
    if (shown(boosts.dialogueInformation)) {
        if (!settled_(boosts.dialogueInformation.get())) return true;
        return tap_(boosts.dialogueInformation->findDeep("OkButton"));
    }
    return false;
}

// Taps the first icon worth having and returns; if a dialog opens, a later call handles it in
// inBoostDialogs before coming back here for the next icon.
bool CampaignSpending::armBoosts(UpgradesAndLevelUI& ui, BoostsManager& boosts, bool retry) {
    for (const auto& ref : boosts.boosts) {
        Boosts* icon = ref.get();
        if (!icon || !icon->unlocked || icon->isBuy) continue;
        const int stock = icon->stock();
        const bool recommended = shown(icon->Recomended);
        const bool free = icon->isFirstTry && stock == 0;
        // A second try at a sub-level takes every help there is, bought with gems if need be; a first try
        // buys what the level recommends while enough gems stay for a second try.
        const bool affordable = stock == 0 && gemsHeld() >= icon->priceOfBoost;
        // For a boost priced at 30 gems with none in stock, a recommended one needs 130 gems on a
        // first try, while a second try needs just the 30.
        const bool spare = stock == 0 && gemsHeld() >= icon->priceOfBoost + kGemsKeptForASecondTry;
        const bool wanted =
            free || (stock > 0 && (recommended || retry)) || (retry && affordable) || (recommended && spare);
        if (!wanted) continue;
        if (!settled_(ui.targetScreen.get())) return true;
        return tap_(icon->gameObject());
    }
    return false;
}
