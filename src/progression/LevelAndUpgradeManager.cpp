/*
 * Runs the map scene: it sets up music, counters, stones and gifts on start, answers whether a
 * level may begin, and takes the player to a kitchen behind a loading card. Loading uses two
 * routines side by side, one following the progress and one changing the tips. The remaining calls
 * are passed on to the upgrade screen, so that the stones and the map need to know only this
 * object.
 */
#include "progression/LevelAndUpgradeManager.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/Random.h"
#include "progression/EnergyHandler.h"
#include "progression/Gift.h"
#include "progression/LevelManager.h"
#include "progression/UpgradesAndLevelUI.h"
#include "services/SoundManager.h"
#include "services/UI.h"
#include "services/ads/VantorAds.h"
#include "state/GameEconomy.h"

void LevelAndUpgradeManager::start() {
    if (SoundManager* s = SoundManager::_instance) s->changeTrack(s->levelSelectionMusic);
    showCoins();
    showGems();
    updateKeys();
    enableLevels();
    VantorAds::Hide_Banner();
}

// Order matters: refreshing a stone can raise the stored key count, which the gifts then read to
// decide whether to open, and the key counter is redrawn last.
void LevelAndUpgradeManager::enableLevels() {
    if (levelManager) levelManager->playAnimationsOfLevel();
    if (GiftManager* gifts = giftManager.get()) gifts->updateGiftStatus();
    updateKeys();
}

bool LevelAndUpgradeManager::canPlay() const {
    // The handler hands out the first-run gift and the units earned while away before it answers.
    if (EnergyHandler* energy = energyHandler.get()) return energy->canPlay();
    return engine::service<GameEconomy>().SET_GET_TOTAL_ENERGY_OF_GAME() > 0;
}

void LevelAndUpgradeManager::openEnergyDialogue() {
    if (EnergyHandler* energy = energyHandler.get())
        energy->clickOnBuyEnergyDialogue();
    else
        openShopDialogue();
}

std::string LevelAndUpgradeManager::kitchenNameOf(const std::string& sceneName) const {
    // Kitchen scenes are named "Kitchen N", N from 1 in table order.
    const std::string prefix = "Kitchen ";
    if (sceneName.rfind(prefix, 0) == 0) {
        const int n = std::atoi(sceneName.c_str() + prefix.size());
        // "Kitchen 2" gives n = 2 and so entry 1 of the table. Text that is not a number gives 0,
        // and it falls through to the general name just as a number beyond the table does.
        if (n >= 1 && size_t(n) <= kitchenNames.size()) return kitchenNames[size_t(n - 1)];
    }
    return "the kitchen";
}

void LevelAndUpgradeManager::loadScene(const std::string& sceneName) {
    // Once a load is under way, further requests are dropped, so a second tap cannot start another
    // scene.
    if (loading_) return;
    VantorAds::ShowBanner(VantorAds::BannerPosition::TopSmart);
    UI::showLoadingCard(loadingScreen.get(), LoadingCaption.get(),
                        "Heading to " + kitchenNameOf(sceneName) + "...");
    if (LoadingText) LoadingText->text = "0%";
    startRoutine(loadSceneThroughAsync(sceneName));
}

// The name is taken by value because the routine goes on after loadScene has returned, when a
// reference to the caller's string might no longer be valid.
engine::Routine LevelAndUpgradeManager::loadSceneThroughAsync(std::string sceneName) {
    VantorAds::Show_Mediation_Interstatial();
    // Started as a routine of its own because its loop has no end; waiting for it here would keep
    // the load from ever beginning.
    startRoutine(tips());
    loading_ = engine::Engine::get().loadSceneAsync(sceneName);
    // With no load handle, loading_ stays empty, so a later loadScene call can try again.
    if (!loading_) co_return;
    auto load = loading_;
    while (!load->isDone) {
        // The text is rounded to whole percent, so 0.456 reads "46%", while the bar takes the
        // unrounded value.
        if (LoadingText) LoadingText->text = std::to_string(int(std::lround(load->progress * 100))) + "%";
        if (fillLoadingImage) fillLoadingImage->fillAmount = load->progress;
        co_await engine::nextFrame();
    }
}

engine::Routine LevelAndUpgradeManager::tips() {
    UpgradesAndLevelUI* ui = upgradesAndLevelUI.get();
    if (!ui || ui->Tips.empty()) co_return;
    while (true) {
        if (ui->tipsText)
            ui->tipsText->text = ui->Tips[size_t(engine::random().range(0, int(ui->Tips.size())))];
        co_await engine::waitRealtime(kTipSeconds);
    }
}

// This and the calls below do nothing when no upgrade screen is set.
void LevelAndUpgradeManager::showTargetScreen() {
    if (upgradesAndLevelUI) upgradesAndLevelUI->showTargetScreen();
}
void LevelAndUpgradeManager::hideTargetScreen() {
    if (upgradesAndLevelUI) upgradesAndLevelUI->hideTargetScreen();
}
void LevelAndUpgradeManager::ShowWhyLevelCantOpen(int requiredKeys, int isLevel) {
    if (upgradesAndLevelUI) upgradesAndLevelUI->ShowWhyLevelCantOpen(requiredKeys, isLevel);
}
void LevelAndUpgradeManager::showNoJobAvailableDialogue() {
    if (upgradesAndLevelUI) upgradesAndLevelUI->showNoJobAvailableDialogue();
}
void LevelAndUpgradeManager::showEnergyLowMsg() {
    if (upgradesAndLevelUI) upgradesAndLevelUI->showEnergyLowMsg();
}
void LevelAndUpgradeManager::updateKeys() {
    if (upgradesAndLevelUI) upgradesAndLevelUI->updateKeys();
}
void LevelAndUpgradeManager::showCoins() {
    if (upgradesAndLevelUI) upgradesAndLevelUI->showCoins();
}
void LevelAndUpgradeManager::showGems() {
    if (upgradesAndLevelUI) upgradesAndLevelUI->showGems();
}
void LevelAndUpgradeManager::openShopDialogue() {
    if (upgradesAndLevelUI) upgradesAndLevelUI->openShopDialogue(nullptr);
}
