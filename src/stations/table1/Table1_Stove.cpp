/*
 * Gives the steak and tikka stoves their look, lock state, times and tutorial prompts around the
 * cooking cycle of the base class. Placing an item lights the glow and starts the cycle, and
 * freeing the stove puts the glow out. The shared refresh works from a stored count, and each kind
 * supplies its own key, times and accepted food.
 */
#include "stations/table1/Table1_Stove.h"

#include "kitchen/CookingItem.h"
#include "kitchen/KitchenSound.h"
#include "kitchen/KitchenVisuals.h"
#include "kitchen/Table.h"
#include "kitchen/TutorialPrompts.h"
#include "platform/Components.h"
#include "state/GameConstants.h"
#include "state/GameEconomy.h"
#include "stations/UpgradeSteps.h"
#include "stations/table1/Table1_CookingItem.h"
#include "stations/table1/Table1_StoveManager.h"

namespace {

struct LevelPrompt {
    int level;
    const char* id;
};

// Sends at most one prompt, the first whose level matches. For the steak list, level 3 sends T1_A2
// and level 2 sends nothing.
void sendCookedPrompt(int level, std::initializer_list<LevelPrompt> prompts) {
    for (const LevelPrompt& p : prompts)
        if (p.level == level) {
            sendTutorialPrompt(p.id);
            return;
        }
}

} // namespace

void Table1_Stove::getItem(CookingItem* item) {
    playKitchenSound(&SoundManager::boilingSound);
    engine::GameObject* body = item->gameObject();
    if (auto* holder = parent.get()) body->setParent(holder, true);
    if (auto* glow = oilLayer.get()) glow->setActive(true);
    // The steam and the timer draw over the food.
    for (auto& s : smoke)
        if (s) s->setAsLastSibling();
    // Moved after the smoke, so that the timer ends up last and the steam does not cover it.
    if (auto* t = timer.get()) t->setAsLastSibling();
    runCookingCycle(item, stoveManager.get());
}

void Table1_Stove::doFreeStoves() {
    if (auto* glow = oilLayer.get()) glow->setActive(false);
    Stove::doFreeStoves();
}

// A phase without an image leaves the picture as it is: with two images, phases 0 and 1 change it
// and phase 2 returns early. The picture sits on the second child, hence the check for two
// children.
void Table1_Stove::onTimerLook(int phase) {
    engine::GameObject* t = timer.get();
    if (!t || t->childCount() < 2 || phase >= int(counterChild1Images.size())) return;
    if (auto* image = imageOf(t->child(1))) image->sprite = counterChild1Images[phase];
}

int Table1_Stove::levelNumber() const {
    if (auto* manager = stoveManager.get())
        if (auto* table = manager->table.get()) return table->levelNumber;
    // Without a manager or table the level is 0, so applyPurchase does not take it for the
    // tutorial level.
    return 0;
}

void Table1_Stove::applyPurchase(const std::string& unlockKey) {
    const int bought = storedUpgradeStep(unlockKey);
    // With unlockedNumber 2, a stored count of 1 keeps the stove locked and a count of 2 opens it.
    isLocked = bought < unlockedNumber;
    if (!isLocked) isFree = true;
    if (auto* lock = lockOfStove.get()) lock->setActive(isLocked);
    if (auto* image = imageOf(gameObject()); image && !stoveLooks.empty()) {
        image->sprite = lookAtLevel(stoveLooks, bought);
        // A stove not bought yet stands greyed behind its lock.
        image->color = isLocked ? engine::Color::rgba(150, 150, 150, 200) : engine::Color{};
    }
    if (auto* glow = imageOf(oilLayer.get()); glow && !glowLooks.empty())
        glow->sprite = lookAtLevel(glowLooks, bought);
    isTutorialLevel = levelNumber() == 1;
}

void Table1_SteakStove::setTimes() {
    auto& economy = engine::service<GameEconomy>();
    // Instant cooking removes only the cooking time; the burning time below stays the same.
    timeOfStoveForCook = isInstantCook ? 0 : float(economy.TIMER_OF_COOKING_TABLE_1_PATTY_STOVE());
    timeOfStoveForBurn = float(economy.TIMER_OF_BURNING_TABLE_1_PATTY_STOVE());
}

void Table1_SteakStove::upgradeItems() {
    applyPurchase(GameConstants::unlockTable1SteakStoves);
}

void Table1_SteakStove::playTutorial() {
    // The level is read from GameEconomy here, while applyPurchase takes it from the table through
    // levelNumber().
    sendCookedPrompt(engine::service<GameEconomy>().levelNumber,
                     {{1, "T1_A1"}, {3, "T1_A2"}, {5, "T1_A3"}, {9, "T1_A4"}});
}

void Table1_TikkaStove::setTimes() {
    auto& economy = engine::service<GameEconomy>();
    timeOfStoveForCook = isInstantCook ? 0 : float(economy.TIMER_OF_COOKING_TABLE_1_TIKKA_STOVE());
    timeOfStoveForBurn = float(economy.TIMER_OF_BURNING_TABLE_1_TIKKA_STOVE());
}

void Table1_TikkaStove::upgradeItems() {
    applyPurchase(GameConstants::unlockTable1TikkaStoves);
}

void Table1_TikkaStove::playTutorial() {
    sendCookedPrompt(engine::service<GameEconomy>().levelNumber,
                     {{1, "T1_B1"}, {4, "T1_B2"}, {7, "T1_B3"}, {10, "T1_B4"}});
}

// Items are matched by class, so a type derived from Table1_Steak is accepted too; cooksProduct
// answers the same question from a product name alone.
bool Table1_SteakStove::cooks(const CookingItem& item) const {
    return dynamic_cast<const Table1_Steak*>(&item) != nullptr;
}

bool Table1_SteakStove::cooksProduct(const std::string& product) const {
    return product == GameConstants::table1Steak;
}

bool Table1_TikkaStove::cooks(const CookingItem& item) const {
    return dynamic_cast<const Table1_Tikka*>(&item) != nullptr;
}

bool Table1_TikkaStove::cooksProduct(const std::string& product) const {
    return product == GameConstants::table1Tikka;
}
