/*
 * Cooks one kind of item per stove class and handles purchase, timer looks and tutorial prompts.
 * getItem puts the item on the stove and starts the base cooking cycle; onTimerLook and onCooked
 * supply this kitchen's timer look and make the finished item tappable. Each subclass names the
 * item it cooks, its timers, its unlock key and its prompts. The refresh goes through
 * applyPurchase, which settles the lock before a subclass adjusts how it is shown.
 */
#include "stations/table2/Table2_Stove.h"
#include "stations/UpgradeSteps.h"

#include "kitchen/CookingItem.h"
#include "kitchen/KitchenSound.h"
#include "kitchen/KitchenVisuals.h"
#include "kitchen/Table.h"
#include "kitchen/TutorialPrompts.h"
#include "platform/Components.h"
#include "platform/PreferenceStore.h"
#include "state/GameConstants.h"
#include "state/GameEconomy.h"
#include "stations/table2/Table2_CookingItem.h"
#include "stations/table2/Table2_StoveManager.h"

namespace {

struct LevelPrompt {
    int level;
    const char* id;
};

// Sends the entry for the current level and stops there. With the octopus list, level 23 sends
// T2_A2 and level 22 sends nothing.
void sendCookedPrompt(std::initializer_list<LevelPrompt> prompts) {
    const int level = engine::service<GameEconomy>().levelNumber;
    for (const LevelPrompt& p : prompts)
        if (p.level == level) {
            sendTutorialPrompt(p.id);
            return;
        }
}

GameEconomy& economy() {
    return engine::service<GameEconomy>();
}

} // namespace

void Table2_Stove::getItem(CookingItem* item) {
    playKitchenSound(&SoundManager::grillingSound);
    item->gameObject()->setParent(gameObject(), true);
    // The steam and the timer draw over the food.
    for (auto& s : smoke)
        if (s) s->setAsLastSibling();
    // Raised after the steam, so the timer ends up above both steam and food.
    if (auto* t = timer.get()) t->setAsLastSibling();
    runCookingCycle(item, stoveManager.get());
}

void Table2_Stove::onTimerLook(int phase) {
    engine::GameObject* t = timer.get();
    // The second layer is child 1, so the timer needs at least two children. A phase past the end
    // of the list keeps the current look: with one image, phase 1 changes nothing.
    if (!t || t->childCount() < 2 || phase >= int(counterChild1Images.size())) return;
    if (auto* image = imageOf(t->child(1))) image->sprite = counterChild1Images[phase];
}

void Table2_Stove::onCooked(CookingItem* item) {
    // Undoes the switch-off made in Table2_CookingItem::onTap; without it the cooked item could
    // not be tapped.
    if (auto* image = imageOf(item->gameObject())) image->tapTarget = true;
}

int Table2_Stove::levelNumber() const {
    if (auto* manager = stoveManager.get())
        if (auto* table = manager->table.get()) return table->levelNumber;
    // Without a manager or table the level counts as 0, which never equals kTutorialLevel.
    return 0;
}

void Table2_Stove::applyPurchase(const std::string& unlockKey) {
    // unlockedNumber is the stored count this stove needs: with a count of 1, a stove that needs 2
    // stays locked.
    isLocked = storedUpgradeStep(unlockKey) < unlockedNumber;
    if (!isLocked) isFree = true;
    if (auto* lock = lockOfStove.get()) lock->setActive(isLocked);
    // The unlocked branch sets the default colour again, so the grey from an earlier locked
    // refresh does not linger.
    if (auto* image = imageOf(gameObject()))
        image->color = isLocked ? engine::Color::rgba(150, 150, 150, 200) : engine::Color{};
    isTutorialLevel = levelNumber() == kTutorialLevel;
}

bool Table2_OctopusStove::cooks(const CookingItem& item) const {
    // Matching is by class here and by product name in cooksProduct, so both must be changed
    // together if a stove is given another item.
    return dynamic_cast<const Table2_Octopus*>(&item) != nullptr;
}

bool Table2_OctopusStove::cooksProduct(const std::string& product) const {
    return product == GameConstants::table2Octopus;
}

void Table2_OctopusStove::setTimes() {
    // Instant cooking removes only the cooking time; the burn timer keeps its usual length.
    timeOfStoveForCook = isInstantCook ? 0 : float(economy().TIMER_OF_COOKING_TABLE_2_OCTOPUS_STOVE());
    timeOfStoveForBurn = float(economy().TIMER_OF_BURNING_TABLE_2_OCTOPUS_STOVE());
}

void Table2_OctopusStove::upgradeItems() {
    applyPurchase(GameConstants::unlockTable2OctopusStoves);
    // The octopus stove stands out of sight until it is bought, its padlock with it: no lock over bare floor.
    if (auto* image = imageOf(gameObject())) image->enabled = !isLocked;
    // Must come after applyPurchase, which shows the padlock of a locked stove. Only the image is
    // disabled above, so the stove object itself stays active.
    if (auto* lock = lockOfStove.get()) lock->setActive(false);
}

void Table2_OctopusStove::playTutorial() {
    sendCookedPrompt({{21, "T2_A1"}, {23, "T2_A2"}, {25, "T2_A3"}});
}

bool Table2_LobsterStove::cooks(const CookingItem& item) const {
    return dynamic_cast<const Table2_Lobster*>(&item) != nullptr;
}

bool Table2_LobsterStove::cooksProduct(const std::string& product) const {
    return product == GameConstants::table2Lobster;
}

void Table2_LobsterStove::setTimes() {
    timeOfStoveForCook = isInstantCook ? 0 : float(economy().TIMER_OF_COOKING_TABLE_2_LOBSTER_STOVE());
    timeOfStoveForBurn = float(economy().TIMER_OF_BURNING_TABLE_2_LOBSTER_STOVE());
}

void Table2_LobsterStove::upgradeItems() {
    // Unlike the octopus stove, a locked lobster stove stays visible, greyed and with its padlock.
    applyPurchase(GameConstants::unlockTable2LobsterStoves);
}

void Table2_LobsterStove::playTutorial() {
    sendCookedPrompt({{21, "T2_B1"}, {24, "T2_B2"}, {27, "T2_B3"}});
}

bool Table2_CornStove::cooks(const CookingItem& item) const {
    return dynamic_cast<const Table2_Pasta*>(&item) != nullptr;
}

bool Table2_CornStove::cooksProduct(const std::string& product) const {
    return product == GameConstants::table2Pasta;
}

void Table2_CornStove::setTimes() {
    timeOfStoveForCook = isInstantCook ? 0 : float(economy().TIMER_OF_COOKING_TABLE_2_CORN_STOVE());
    timeOfStoveForBurn = float(economy().TIMER_OF_BURNING_TABLE_2_CORN_STOVE());
}

void Table2_CornStove::upgradeItems() {
    applyPurchase(GameConstants::unlockTable2CornStoves);
}

void Table2_CornStove::playTutorial() {
    // The same list as the lobster stove's, as pasta goes onto the lobster plate too.
    sendCookedPrompt({{21, "T2_B1"}, {24, "T2_B2"}, {27, "T2_B3"}});
}
