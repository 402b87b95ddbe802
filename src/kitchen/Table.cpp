/*
 * Runs one kitchen level and passes calls between its managers, skipping those that are not set.
 * playGame copies the level's targets and starts a tutorial or the opening schedule. Arrivals go
 * through commonThingsOnCustomerSend to sendCutomer, and sendNextCustomer counts a finished
 * customer and asks for another. A run ends through endCheck, when the customers or the time are
 * used up, or through waitForCustomerGone after a broken side target. isTimeOut, sideTargetStatus
 * and isGameCompleted are shared by these paths and keep routines that are still waiting from
 * bringing in customers or deciding the result twice.
 */
#include "kitchen/Table.h"

#include <algorithm>
#include <cmath>

#include "kitchen/Dustbin.h"
#include "kitchen/ItemManager.h"
#include "kitchen/MakerManager.h"
#include "kitchen/PlateManager.h"
#include "kitchen/ReadyToServeItemHolderManager.h"
#include "kitchen/ServingTarget.h"
#include "kitchen/StoveManager.h"
#include "kitchen/TutorialPrompts.h"
#include "kitchen/UnlockCheck.h"
#include "kitchen/candies/CoolCandiesManager.h"
#include "kitchen/customers/CustomerManager.h"
#include "kitchen/hud/HudTuning.h"
#include "kitchen/hud/UiMAnager.h"
#include "kitchen/tutorial/Tutorial.h"
#include "platform/Animation.h"
#include "platform/Engine.h"
#include "platform/PreferenceStore.h"
#include "services/SoundManager.h"
#include "services/ads/VantorAds.h"
#include "state/AchievmentAndMissionHandler.h"
#include "state/GameConstants.h"
#include "state/GameEconomy.h"
#include "state/GameVersion.h"
#include "state/PlayerComfort.h"

void Table::UpgradeAllItems() {
    if (auto* stoves = stoveManager.get()) stoves->upgradeStoves();
    if (auto* items = itemManager.get()) items->upgradeItems();
    if (auto* plates = plateManager.get()) plates->upgradePlates();
    if (auto* holders = readyToServeItemHolderManager.get()) holders->upgradeHolders();
    if (auto* makers = makerManager.get()) makers->upgradeMakers();
    if (auto* candies = coolCandiesManager.get()) candies->upgradeCandies();
}

// Takes charge of the item: without a holder manager it is destroyed, as the manager itself does
// when no holder takes it.
void Table::sendReadyToServeItemOnPosition(engine::GameObject* readyToServeItem) {
    if (auto* holders = readyToServeItemHolderManager.get())
        holders->sendReadyToServeItemOnPosition(readyToServeItem);
    else
        engine::destroy(readyToServeItem);
}

void Table::assignMeatToStove(CookingItem* item) {
    if (auto* stoves = stoveManager.get()) stoves->placeItemOnStove(item);
}

void Table::placeMeatInPLate(CookingItem* item) {
    if (auto* plates = plateManager.get()) plates->placeCookingItemInPlate(item);
}

void Table::trashItem(engine::GameObject* item) {
    if (auto* bin = dustbin.get()) bin->trashItem(item);
}

// A broken side target stops the clock; the first break offers the second chance 2 s later, a break after
// it was used sends everyone away and fails the level.
void Table::setSideTargetStatus(int sideTargetNumber) {
    if (isGameCompleted || isSucceeded) return;
    // Only a break of the level's own side target counts: with sideTarget 2, a report of 1 leaves
    // the clock and the customers alone.
    if (sideTargetNumber != sideTarget) {
        sideTargetStatus = false;
        return;
    }
    // A second mishap while the first is still on its way to the dialog is the same break, not a second one.
    if (secondChanceRoutine && isRoutineRunning(secondChanceRoutine)) return;
    if (auto* ui = uiManager.get()) ui->stopTimer();
    // Despite its name, isSecondChanceAvail is true once the chance has been used;
    // waitForCustomerGone reads it the same way and then fails the level. Setting sideTargetStatus
    // here also stops further customers from coming in.
    if (isSecondChanceAvail) {
        sideTargetStatus = true;
        if (auto* c = customers()) c->resetCustomer();
    }
    secondChanceRoutine = startRoutine(waitForCustomerGone());
}

void Table::sendIDForTutorial(const std::string& id) {
    sendTutorialPrompt(id);
}

void Table::serveReadyItems() {
    if (auto* plates = plateManager.get()) plates->serveReadyItems();
    if (auto* holders = readyToServeItemHolderManager.get()) holders->serveItemsInHolder();
}

void Table::showCoins() {
    if (auto* ui = uiManager.get()) ui->showCoins();
}

void Table::showGems() {
    if (auto* ui = uiManager.get()) ui->showGems();
}

int Table::adComboCoins(int coins) {
    auto* ui = uiManager.get();
    return ui ? ui->adComboCoins(coins) : 0;
}

void Table::changeScene(const std::string& sceneName) {
    if (auto* ui = uiManager.get()) ui->loadScene(sceneName);
}

void Table::buyCandies() {
    if (auto* ui = uiManager.get()) ui->buyCandies();
}

// Not a plain getter: each call also reports the amount to two achievement counters.
// levelCompleted asks the UI directly and so does not report it again.
int Table::getComboCoins() {
    auto* ui = uiManager.get();
    const int comboCoins = ui ? ui->getComboCoins() : 0;
    AchievmentAndMissionHandler::CUSTOMER_SATISFACTION(comboCoins);
    AchievmentAndMissionHandler::REWARDED_CHEF(comboCoins);
    return comboCoins;
}

void Table::clickedOnItemForServing(OrderServingScript* plateClicked) {
    if (auto* customers = customerManager.get()) customers->clickedOnItem(plateClicked);
}

void Table::placeItemsInPlate(Item* item) {
    if (auto* plates = plateManager.get()) plates->adAdOn(item);
}

void Table::placeCucumberInCucumberPlate(Item* cucumber) {
    if (auto* plates = plateManager.get()) plates->placeCucumberInCucumberPlate(cucumber);
}

void Table::placeCucumberInPlate(Item* cucumber) {
    if (auto* plates = plateManager.get()) plates->placeCucumberInPlate(cucumber);
}

void Table::placeItemInIceCream(Item* item) {
    if (auto* holders = readyToServeItemHolderManager.get()) holders->placeItemInIceCream(item);
}

void Table::placeItemInPie(Item* item) {
    if (auto* holders = readyToServeItemHolderManager.get()) holders->placeItemInPie(item);
}

void Table::activeInstantCookBoost() {
    if (auto* stoves = stoveManager.get()) stoves->activeInstantCooking();
    if (auto* items = itemManager.get()) {
        items->instantCookPowerUp();
        items->activeInstantCooking();
    }
    if (auto* makers = makerManager.get()) makers->activeInstantMaking();
}

// The numbers are indexes into unlockItemsbyLevel; one out of range or pointing at an empty slot
// is skipped, yet still counts in unlockItemNumber, whose size commonThingsOnCustomerSend uses.
// The stored key is built from the object's name, so renaming an object loses its earlier unlock.
void Table::markUnlockedItems(const std::vector<int>& numbers) {
    unlockItemNumber = numbers;
    for (int n : numbers) {
        if (n < 0 || n >= int(unlockItemsbyLevel.size())) continue;
        engine::GameObject* object = unlockItemsbyLevel[n].get();
        if (!object) continue;
        engine::prefs().setInt(unlockKeyOf(object->name), 1);
        object->setActive(true);
    }
}

// ---------- the level run ----------

CustomerManager* Table::customers() const {
    // Null also when the serving side is set but is not a CustomerManager. Taps still reach such a
    // side through clickedOnItemForServing, while the calls that go through here do nothing.
    return dynamic_cast<CustomerManager*>(customerManager.get());
}

bool Table::isAnyCustomerWaiting() {
    auto* c = customers();
    return c && c->isAnyCustomerWaiting();
}

int Table::whichCustomerIsWaiting() {
    auto* c = customers();
    return c ? c->whichCustomerIsWaiting() : CustomerManager::kNoCustomer;
}

void Table::giveCupCakeToCustomer(engine::GameObject* cupCakeClone, int waitingCustomerNumber) {
    if (auto* c = customers()) c->giveCupCakeToCustomer(cupCakeClone, waitingCustomerNumber);
}

void Table::giveCandyToCustomers(engine::GameObject* candy) {
    if (auto* c = customers()) c->giveCandyToCustomers(candy);
}

void Table::updateCandies() {
    if (auto* candies = coolCandiesManager.get()) candies->updateCandies();
}

void Table::giveFullTimeToAllCustomer() {
    if (auto* c = customers()) c->giveFullTimeToAllCustomer();
}

Table::~Table() {
    // A kitchen left mid-run (home from the pause dialog, the window closed) still keeps its counters.
    AchievmentAndMissionHandler::storeTallies();
}

void Table::playGame() {
    // What the start of a run stores (unlocked items, tutorial flags) lands as one commit.
    engine::StoreTransaction start;
    reopenUnfinishedLesson();
    // Starts the tally that storeTallies closes, either in levelCompleted or, for a run that is
    // left early, in the destructor.
    AchievmentAndMissionHandler::tallyUntilStored();
    isGameCompleted = false;
    // The level the economy loaded; a kitchen built without one (a test) keeps its scene's values.
    const GameEconomy* installed = engine::Service<GameEconomy>::installed();
    if (installed) {
        const GameEconomy& econ = *installed;
        levelNumber = econ.levelNumber;
        subLevelNumber = econ.subLevelNumber;
        // Relaxed mode lengthens the clock and the customers' patience; the targets stay as they are.
        targetLTime = int(std::lround(econ.targetTime * PlayerComfort::clockFactor()));
        targetLDishes = econ.targetDishes;
        targetLThumbsUp = econ.targetThumbsUp;
        targetLCoins = econ.targetCoins;
        targetLKeys = econ.targetKeys;
        gpNumber = econ.gpNumber;
        // Rounded to whole seconds, halves upwards: 15 s with a factor of 1.5 gives 23. In the
        // same way a targetTime of 0 stays 0 under any factor, so a level without a clock remains
        // one.
        targetLCustomerTime = int(std::lround(econ.targetCustomerTime * PlayerComfort::patienceFactor()));
        totalCustomersOfLevel = econ.totalCustomerOfLevel;
        sideTarget = econ.sideTarget;
    }
    if (auto* sound = SoundManager::_instance)
        if (gpNumber >= 0 && gpNumber < int(sound->gamePlayMusic.size()))
            sound->changeTrack(sound->gamePlayMusic[gpNumber]);
    markUnlockedItems(installed ? installed->unlockItemNumbers : std::vector<int>{});
    if (auto* c = customers()) c->setTotalTimeOfCustomer(targetLCustomerTime);

    UiMAnager* ui = uiManager.get();
    int mainTarget = 0;
    // A level has one main target, and the first positive one wins in the order coins, dishes,
    // thumbs-up: 500 coins and 10 dishes make a coin level. With none, currentTask keeps its value
    // and the HUD is given no target.
    if (targetLCoins > 0) {
        currentTask = kTaskCoins;
        mainTarget = targetLCoins;
    } else if (targetLDishes > 0) {
        currentTask = kTaskDishes;
        mainTarget = targetLDishes;
    } else if (targetLThumbsUp > 0) {
        currentTask = kTaskThumbsUp;
        mainTarget = targetLThumbsUp;
    }
    if (ui && mainTarget > 0) ui->setTotalTarget(currentTask, mainTarget, sideTarget);

    // A positive time makes this a level against the clock; otherwise the HUD counts customers
    // down, and warningNumber records which of the two it is.
    if (targetLTime > 0) {
        warningNumber = 0;
        if (ui) ui->setTargetIconAndTextForCustomerOrTime(0, targetLTime);
    } else {
        warningNumber = 1;
        if (ui) ui->setTargetIconAndTextForCustomerOrTime(1, totalCustomersOfLevel);
    }

    // An unlock tutorial is matched by level alone and goes before the first-level one, which also
    // needs sub-level 0. Both send a single customer first instead of starting the opening
    // schedule.
    const bool unlockTutorial = std::find(unlockItemTutorialLevels.begin(), unlockItemTutorialLevels.end(),
                                          levelNumber) != unlockItemTutorialLevels.end();
    if (unlockTutorial) {
        isUnlockItemTutorial = true;
        startRoutine(startTutorial());
    } else if (levelNumber == tutorialLevel && subLevelNumber == 0) {
        isFirstLevelTutorial = true;
        startRoutine(startTutorial());
    } else {
        startSendCustomers();
    }

    if (auto* button = AnimationButton.get()) {
        button->setActive(true);
        if (auto* animation = button->getComponent<engine::Animation>()) animation->play();
    }
    startRoutine(playAdAnimation());
    // Has to follow the choice above, because it reads isUnlockItemTutorial.
    doOffClicksOfObjectsForTutorial();
    if (ui) ui->activeAnyPowerUpAvailable();
    UpgradeAllItems();
}

// The key is built from levelNumber, not from the loop's number. In an unlock tutorial every entry
// passes the first test, but the first pass stores the flag and the rest then skip, so tapping is
// turned off once. A level whose flag is already stored is left alone.
void Table::doOffClicksOfObjectsForTutorial() {
    for (int tutorialLevelNumber : GameConstants::levelNumberForTutorial) {
        if (!((levelNumber == tutorialLevelNumber && subLevelNumber == 0) || isUnlockItemTutorial)) continue;
        const std::string key = GameConstants::tutorialLevel1Status + std::to_string(levelNumber);
        if (engine::prefs().getInt(key, 0) != 0) continue;
        engine::prefs().setInt(key, 1);
        engine::service<Tutorial>().setObjectsForTutorialTappable(false);
    }
}

engine::Routine Table::startTutorial() {
    co_await engine::wait(3);
    commonThingsOnCustomerSend();
}

void Table::startSendCustomers() {
    // One schedule at a time: a second one would send eight customers to four places.
    if (openingScheduleRoutine) stopRoutine(openingScheduleRoutine);
    openingScheduleRoutine = startRoutine(startSendingCustomer());
}

// Makes four attempts, at 3, 8, 15 and 24 seconds after the start. The level clock begins with the
// first of them, not in playGame, so the opening wait costs the player no time.
engine::Routine Table::startSendingCustomer() {
    engine::service<Tutorial>().setObjectsForTutorialTappable(true);
    co_await engine::wait(3);
    // Set as the schedule begins, not after the fourth customer. It must come before the first
    // send, or commonThingsOnCustomerSend could take its second branch and start the schedule over
    // again.
    isFourCustomersSent = true;
    if (auto* ui = uiManager.get()) ui->runClock();
    commonThingsOnCustomerSend();
    co_await engine::wait(5);
    commonThingsOnCustomerSend();
    co_await engine::wait(7);
    commonThingsOnCustomerSend();
    co_await engine::wait(9);
    commonThingsOnCustomerSend();
    // Forgets the finished routine, so startSendCustomers has nothing to stop next time.
    openingScheduleRoutine = 0;
}

// Decides whether to send one customer or open the schedule. The first branch runs as often as the
// smaller of the unlocked items and the first customer's orders. In an unlock tutorial with two
// items and one order, the first call sends a customer; the second finds 1 < 1 false and, with no
// schedule begun yet, ends the tutorial and starts one. The first-level tutorial stays out of that
// branch and goes on one customer at a time.
void Table::commonThingsOnCustomerSend() {
    GameEconomy& econ = engine::service<GameEconomy>();
    const int firstCustomerOrders = !econ.levelDataList.empty() ? int(econ.levelDataList.front().size()) : 0;
    if (unlockItemCounter < int(unlockItemNumber.size()) && unlockItemCounter < firstCustomerOrders) {
        unlockItemCounter += 1;
        sendCutomer();
    } else if (!isFourCustomersSent && !isFirstLevelTutorial) {
        isUnlockItemTutorial = false;
        startSendCustomers();
    } else {
        sendCutomer();
    }
}

// customerCounter counts attempts, not arrivals. In a level of three customers the schedule's
// fourth attempt raises it to 4, and 3 >= 4 lets nobody in. An end check is started even then,
// which is how the level gets closed after its last customer.
void Table::sendCutomer() {
    customerCounter += 1;
    // Once the time is up or the run is lost, a late attempt of the opening schedule brings nobody in.
    if (totalCustomersOfLevel >= customerCounter && !isTimeOut && !sideTargetStatus) {
        if (auto* ui = uiManager.get()) ui->descreaseCustomerCounter();
        prePareOrder();
    }
    startRoutine(endCheck(2));
}

// Customer numbers start at 1, so customer 1 gets entry 0. Past the end of the list idsOfOrders is
// unchanged and the previous order is used again.
void Table::prePareOrder() {
    GameEconomy& econ = engine::service<GameEconomy>();
    if (customerCounter >= 1 && int(econ.levelDataList.size()) >= customerCounter)
        idsOfOrders = econ.levelDataList[customerCounter - 1];
    if (auto* c = customers()) c->sendCustomerWithOrder(idsOfOrders, currentTask);
}

void Table::sendNextCustomer() {
    // After either event the result comes from another path: clockRanOut for the time,
    // waitForCustomerGone for the side target.
    if (isTimeOut || sideTargetStatus) return;
    customersInOut += 1;
    // The last customer of the level has paid: nothing can change the run any more.
    if (customersInOut >= totalCustomersOfLevel) announceOutcome();
    // Needed after the last customer too: nobody comes in, but sendCutomer starts the end check
    // that closes the level.
    commonThingsOnCustomerSend();
}

// False means the task has no counter here; the two outputs are then untouched, so callers set
// them beforehand.
bool Table::mainTargetProgress(int& reached, int& target) const {
    switch (currentTask) {
    case kTaskThumbsUp:
        reached = thumbsUp, target = targetLThumbsUp;
        return true;
    case kTaskDishes:
        reached = serveDishes, target = targetLDishes;
        return true;
    case kTaskCoins:
        reached = currentCoins, target = targetLCoins;
        return true;
    default:
        return false;
    }
}

// Shows a banner only and decides nothing. A reached target goes before the time, so a clock that
// runs out on a met target still shows the well-done text. A missed target with time left shows
// none.
void Table::announceOutcome() {
    UiMAnager* ui = uiManager.get();
    if (!ui || isGameCompleted) return;
    int reached = 0, target = 0;
    if (mainTargetProgress(reached, target) && reached >= target && !sideTargetStatus)
        ui->showLevelEndBanner(hud_tuning::wellDoneText);
    else if (isTimeOut)
        ui->showLevelEndBanner(hud_tuning::timeUpText);
}

// Several checks can be waiting at once; the state is read after the wait, and isGameCompleted
// lets only one of them close the level. Once time is up, a check already waiting may do so before
// clockRanOut's five seconds are over.
engine::Routine Table::endCheck(int delaySeconds) {
    co_await engine::wait(delaySeconds);
    if ((customersInOut >= totalCustomersOfLevel || isTimeOut) && !isGameCompleted) {
        if (auto* ui = uiManager.get()) ui->stopTimer();
        commonThingsOnGameComplete();
    }
}

// isTimeOut comes first: announceOutcome reads it, and from then on sendNextCustomer ignores
// customers who leave.
void Table::timeEndOfLevel() {
    isTimeOut = true;
    announceOutcome();
    if (auto* c = customers()) c->resetCustomer();
    startRoutine(clockRanOut());
}

engine::Routine Table::clockRanOut() {
    co_await engine::wait(5);
    co_await endCheck(0);
}

void Table::commonThingsOnGameComplete() {
    UiMAnager* ui = uiManager.get();
    showGems();
    showCoins();
    if (ui) {
        ui->disableTopUI();
        ui->stopTimer();
    }
    dismissTutorialPrompt();
    if (ui) ui->isWarningDialogueClicked = false;
    if (isGameCompleted) return;

    int reached = 0, target = 0;
    // Without a main target there is nothing to win or lose, so the run ends with no result
    // dialog.
    if (!mainTargetProgress(reached, target)) {
        isGameCompleted = true;
        if (auto* c = customers()) c->resetCustomer();
        return;
    }
    if (reached >= target)
        levelCompleted();
    else
        doLevelFailOrShowWarningdialogue();
    // Waiting end checks, waitForCustomerGone and the ad animation loop all look at this flag and
    // finish without acting.
    isGameCompleted = true;
    if (auto* c = customers()) c->resetCustomer();
}

void Table::levelCompleted() {
    isSucceeded = true;
    closeLesson();
    UiMAnager* ui = uiManager.get();
    // The run's pay and the progress it earns land as one unit, before any dialog: a kill never keeps the
    // coins without the sub-level, nor the reverse.
    engine::StoreTransaction result;
    // Pays the run's coins and the combo coins together: 120 and 15 are passed on as 135.
    engine::service<GameEconomy>().SET_GET_TOTAL_COINS_OF_GAME(currentCoins + (ui ? ui->getComboCoins() : 0));
    if (ui) ui->recordCompletion();
    AchievmentAndMissionHandler::storeTallies();
    const int completions = engine::prefs().getInt(GameConstants::dialogueCounter, 0);
    // Counting from 0, five completions bring the counter to 5 and the sixth shows the rate
    // dialogue in place of the level result. The counter then restarts at 1, so four ordinary
    // completions come before the next request, unless the player has answered.
    if (completions == 5 && !rateAnsweredInThisVersion()) {
        if (ui) ui->callRateDialogue();
        engine::prefs().setInt(GameConstants::dialogueCounter, 1);
    } else {
        if (ui) ui->completeLevel();
        engine::prefs().setInt(GameConstants::dialogueCounter, completions + 1);
    }
}

bool Table::rateAnsweredInThisVersion() {
    const engine::PreferenceStore& p = engine::prefs();
    if (p.getInt(GameConstants::callRateDialogue, 0) == 0) return false;
    // A save answered before versions were kept counts as answered now: it is not asked again.
    return !p.hasKey(GameConstants::rateAnsweredVersion) ||
           p.getString(GameConstants::rateAnsweredVersion) == gameVersion();
}

// Reached only with the main target missed. A spent second chance fails the level outright;
// otherwise the warning dialogue comes first.
void Table::doLevelFailOrShowWarningdialogue() {
    UiMAnager* ui = uiManager.get();
    if (!ui) return;
    if (sideTargetStatus)
        ui->failLevel();
    else
        ui->showWarningDialogue();
}

engine::Routine Table::waitForCustomerGone() {
    co_await engine::wait(2);
    // Cleared so that setSideTargetStatus can treat a later break as a new one.
    secondChanceRoutine = 0;
    // The last customer's end check may have decided the run meanwhile; it is decided only once.
    if (isGameCompleted) co_return;
    UiMAnager* ui = uiManager.get();
    if (ui) ui->disableTopUI();
    if (isSecondChanceAvail) {
        // Set before failLevel so that an end check still waiting does not add a second result.
        // The dialogue branch leaves it false, since the run may go on.
        isGameCompleted = true;
        if (ui) ui->failLevel();
    } else if (ui) {
        // The dialogue counts side targets from 0, so side target 1 is passed as 0.
        ui->showSecondChanceDialogue(sideTarget - 1);
    }
}

// Coins add up whatever the task, because levelCompleted pays them out; with the double boost a
// reward of 30 adds 60. Thumbs-up and dishes grow only while they are the task, and an angry
// customer gives no thumbs-up though the bar is still refreshed.
void Table::getAndSetTargetesThing(int rewardOfItems, int dishesServed, bool isAngery) {
    currentCoins += doubleCoinsOn ? rewardOfItems * 2 : rewardOfItems;
    showCoins();
    showGems();
    UiMAnager* ui = uiManager.get();
    switch (currentTask) {
    case kTaskThumbsUp:
        if (!isAngery) thumbsUp += 1;
        if (ui) ui->updateTargetedBar(thumbsUp);
        break;
    case kTaskDishes:
        serveDishes += dishesServed;
        if (ui) ui->updateTargetedBar(serveDishes);
        break;
    case kTaskCoins:
        if (ui) ui->updateTargetedBar(currentCoins);
        break;
    default:
        break;
    }
}

// Numbers outside 0 to 4 are ignored. Double coins apply to rewards from now on; coins already
// earned stay as they are.
void Table::activePowerUp(int number) {
    switch (number) {
    case 0:
        if (auto* c = customers()) c->activeHappyCustomerPowerUp();
        break;
    case 1:
        if (auto* stoves = stoveManager.get()) stoves->noBurntPowerUp();
        break;
    case 2:
        activeInstantCookBoost();
        break;
    case 3:
        doubleCoinsOn = true;
        break;
    case 4:
        autoServePowerUpisActive();
        break;
    default:
        break;
    }
}

void Table::autoServePowerUpisActive() {
    if (auto* plates = plateManager.get()) plates->autoServePowerUpisActive();
    if (auto* holders = readyToServeItemHolderManager.get()) holders->autoServePowerUpisActive();
    if (auto* makers = makerManager.get()) makers->autoServePowerUpisActive();
    if (auto* c = customers()) c->autoServePowerUpisActive();
    // Must come last: ready items offer themselves only once their isAutoServeOn is set, so an
    // earlier call would leave food that is already waiting where it is.
    serveReadyItems();
}

// Reaches the customers, stoves and makers only; the table's own waiting routines are not paused
// here.
void Table::stopGame() {
    if (auto* c = customers()) c->stopGame();
    if (auto* stoves = stoveManager.get()) stoves->stopGame();
    if (auto* makers = makerManager.get()) makers->stopGame();
}

void Table::resumeGame() {
    if (auto* c = customers()) c->resumeGame();
    if (auto* stoves = stoveManager.get()) stoves->resumeGame();
    if (auto* makers = makerManager.get()) makers->resumeGame();
}

void Table::clickOnAdButton() {
    if (auto* sound = SoundManager::_instance) sound->buttonSound();
    VantorAds::Show_Mediation_Interstatial();
}

// Plays for 10 s and rests for 5 s in turn. The component is looked up again after each wait
// because the button may be gone by then. The end of the run is noticed only at the top of a
// round, up to 15 s later.
engine::Routine Table::playAdAnimation() {
    for (;;) {
        if (isGameCompleted) co_return;
        co_await engine::wait(10);
        auto* animation = AnimationButton ? AnimationButton->getComponent<engine::Animation>() : nullptr;
        if (animation) animation->stop();
        co_await engine::wait(5);
        animation = AnimationButton ? AnimationButton->getComponent<engine::Animation>() : nullptr;
        if (animation) animation->play();
    }
}
