/*
 * Plays the whole campaign through taps, from the main menu over the map into kitchens and back,
 * until a goal level is done or it gets stuck. update picks a handler by scene name; inside a
 * kitchen a Bot plays every frame, while the rest is looked at every kLookSeconds. Handlers make
 * about one step per look and return, so progress depends on being called again. onMap works
 * through open windows in a fixed order before it chooses a level. settled and tapIfReachable are
 * shared by the handlers and by spending_, which buys upgrades and arms boosts. Callbacks such as
 * onEconomy and onSubLevel report progress.
 */
#include "app/CampaignBot.h"

#include <algorithm>
#include <cmath>

#include "app/GameApp.h"
#include "kitchen/Table.h"
#include "kitchen/hud/UiMAnager.h"
#include "kitchen/results/GameComplete.h"
#include "platform/Components.h"
#include "platform/PreferenceStore.h"
#include "progression/Achievment.h"
#include "progression/AchievmentAndMissionManager.h"
#include "progression/CupCakeHandler.h"
#include "progression/EnergyHandler.h"
#include "progression/Gift.h"
#include "progression/Level.h"
#include "progression/LevelAndUpgradeManager.h"
#include "progression/LevelManager.h"
#include "progression/SpinWheel.h"
#include "progression/SpinnerKey.h"
#include "progression/UpgradesAndLevelUI.h"
#include "state/GameConstants.h"
#include "state/GameEconomy.h"
#include "state/LevelFile.h"
#include "state/Progress.h"
#include "upgrades/UpgradeRows.h"

using engine::GameObject;

namespace {

// Accepts null, so lookups that found nothing can be passed straight in.
bool shown(const GameObject* o) {
    return o && o->activeInHierarchy();
}

// A stone counts as in view when its whole box is on the canvas, clear of the top bar.
constexpr float kViewLeft = 90, kViewRight = 1190;
// Compared with the active scene's name in update; if the two differ, the bot stands still on the
// map.
const std::string kMapScene = "Levels Upgrades";

} // namespace

// The callbacks given to spending_ capture this, so the bot has to stay at its address for as long
// as they can be called. They route its taps through the same reach and settling checks as the
// bot's own.
CampaignBot::CampaignBot(int untilLevel, uint64_t seed, BotPace pace)
    : until_(untilLevel), seed_(seed), pace_(pace),
      spending_([this](GameObject* o) { return tapIfReachable(engine::Engine::get(), o); },
                [this](GameObject* o) { return settled(engine::Engine::get(), o); }) {
    // onEconomy is looked up at the time of a purchase, so it may be set after construction.
    spending_.onPurchase = [this](const std::string& line) {
        if (onEconomy) onEconomy(line);
    };
}

// The goal level is reached once every one of its sub-levels is done, not only its first.
bool CampaignBot::reachedGoal() const {
    // With a goal of 5, a stored level of 4 is short and 6 is past it. At exactly 5 the finished
    // sub-levels are compared with the level file's count, or with 1 when no file is loaded.
    if (engine::prefs().getInt(GameConstants::levelNumber, 0) < until_) return false;
    if (engine::prefs().getInt(GameConstants::levelNumber, 0) > until_) return true;
    const LevelDocument* file = engine::service<GameEconomy>().orderData.get();
    const int subLevels = file ? file->subLevelCount(until_) : 1;
    return progress::subLevels(until_, 0) >= subLevels;
}

std::string CampaignBot::summary() const {
    const int level = engine::prefs().getInt(GameConstants::levelNumber, 0);
    const int keys = engine::prefs().getInt(GameConstants::keyValue, 0);
    std::string line = "campaign: reached level " + std::to_string(level) + " (" +
                       std::to_string(subLevels_) + " sub-levels, " + std::to_string(energyWaits_) +
                       " energy waits, " + std::to_string(keys) + " keys, " + std::to_string(freeSpins_) +
                       " free spins, " + std::to_string(cupCakesCollected_) + " cup-cakes collected, " +
                       std::to_string(achievementsClaimed_) + " achievements claimed, " +
                       std::to_string(giftsOpened_) + " gifts opened, " + std::to_string(upgradesBought()) +
                       " upgrades, " + std::to_string(boostsUsed_) + " boosts)";
    // The reason appears only after stop(); a campaign that reached its goal ends without it.
    if (!failure_.empty()) line += "; stopped: " + failure_;
    return line;
}

// Ends the campaign with a reason. finished_ is also set on success, so failure_ is what tells the
// two apart.
void CampaignBot::stop(const std::string& why) {
    failure_ = why;
    finished_ = true;
}

// True means a tap was sent, not that the game acted on it. A set tapper receives the position in
// place of the engine.
bool CampaignBot::tapIfReachable(engine::Engine& e, GameObject* o) {
    if (!shown(o) || !tapReaches(e, o->worldPosition(), o)) return false;
    if (tapper)
        tapper(o->worldPosition());
    else
        e.tap(o->worldPosition());
    return true;
}

// More than a question: a true answer moves the stamp 1 second ahead, so the next true comes after
// 1 second plus kSettleSeconds. Ask once per look, and last in a chain of conditions, or the one
// permission is spent without a tap. There is a single stamp, so asking about another dialog
// restarts the wait.
bool CampaignBot::settled(engine::Engine& e, GameObject* dialog) {
    const double now = e.realtime();
    if (dialogSeen_.get() != dialog) {
        dialogSeen_ = dialog;
        dialogSeenAt_ = now;
    }
    if (now - dialogSeenAt_ < kSettleSeconds) return false;
    // One tap per settling: a dialog still open a while later gets another.
    dialogSeenAt_ = now + 1.0;
    return true;
}

void CampaignBot::update(engine::Engine& e) {
    // The prefix test covers every scene whose name begins with Kitchen. Once the level bot has
    // finished, control falls through to the slower looks, where inKitchen deals with the result.
    if (finished_) return;
    // In the kitchen the level bot plays every frame; everything else is looked at now and then.
    if (e.activeSceneName().rfind("Kitchen", 0) == 0 && levelBot_ && !levelBot_->finished()) {
        levelBot_->update(e);
        return;
    }
    const double now = e.realtime();
    if (now < nextLookAt_) return;
    nextLookAt_ = now + kLookSeconds;
    watchEconomy();
    const std::string& scene = e.activeSceneName();
    if (scene == "Main Menu")
        onMenu(e);
    else if (scene == kMapScene)
        onMap(e);
    else if (scene.rfind("Kitchen", 0) == 0)
        inKitchen(e);
}

bool CampaignBot::onMenu(engine::Engine& e) {
    // While this button exists its dialog must be answered first, so Play is not tried even if the
    // accept tap has to wait.
    if (GameObject* accept = e.find("AcceptButton")) {
        if (settled(e, accept->parent())) return tapIfReachable(e, accept);
        return false;
    }
    return tapIfReachable(e, e.find("playButton"));
}

// Returns true when a reward was tapped or something is still moving or settling, and the caller
// must then leave the screen alone. Open windows are handled first; the taps that open a new one
// come at the end.
bool CampaignBot::tendRewards(engine::Engine& e) {
    // The coins of a win fly in first, and a gift box that opens shows its stones: a player watches.
    if (GiftManager* gifts = e.findComponent<GiftManager>()) {
        // The same box is seen opening over many looks; the set of gift numbers makes it count
        // once.
        for (const auto& gift : gifts->gift)
            if (gift && gift->isOpening() && giftsSeenOpening_.insert(gift->giftNumber).second)
                ++giftsOpened_;
        if (gifts->isOpening()) return true;
    }
    if (LevelManager* map = e.findComponent<LevelManager>(); map && map->isFlyInPlaying()) return true;
    SpinWheel* wheel = e.findComponent<SpinWheel>();
    if (wheel) {
        GameObject* claim = wheel->ClaimingPanel.get();
        if (shown(claim)) {
            engine::Button* collect = wheel->collectButton.get();
            // settled stands last so that its permission is not used up while the button is still
            // inactive.
            if (wheel->state() == SpinWheel::State::Claiming && collect && collect->interactable &&
                settled(e, claim))
                tapIfReachable(e, collect->gameObject());
            // Still true without a tap, because the panel covers the wheel and nothing behind it
            // should be tried.
            return true;
        }
        if (wheel->state() == SpinWheel::State::Spinning || wheel->state() == SpinWheel::State::Stopping)
            return true;
        GameObject* dialog = wheel->spinWheelDialogue.get();
        if (shown(dialog)) {
            if (!settled(e, dialog)) return true;
            // A free spin is taken when there is one; otherwise the dialog is closed by a child
            // named after it, so the cross has to be called the dialog's name plus Cross.
            if (wheel->canSpin && wheel->spinButton && tapIfReachable(e, wheel->spinButton->gameObject())) {
                ++freeSpins_;
                return true;
            }
            // Paid spins are not for this bot.
            tapIfReachable(e, dialog->findDeep(dialog->name + "Cross"));
            return true;
        }
    }
    AchievmentAndMissionManager* page = e.findComponent<AchievmentAndMissionManager>();
    // The page's dialog is reached as the parent of its first tab, so an empty list counts as no
    // dialog.
    GameObject* pageDialog = page && !page->achievmentsAndMissions.empty() && page->achievmentsAndMissions[0]
                                 ? page->achievmentsAndMissions[0]->parent()
                                 : nullptr;
    if (shown(pageDialog)) {
        if (!settled(e, pageDialog)) return true;
        // One claim per look: the function returns after the first tap, and later looks take the
        // remaining ones until none is reachable and the page is closed.
        for (const auto& entry : page->achivemnets) {
            engine::Button* claimButton = entry ? entry->claimButton.get() : nullptr;
            if (claimButton && tapIfReachable(e, claimButton->gameObject())) {
                ++achievementsClaimed_;
                return true;
            }
        }
        tapIfReachable(e, pageDialog->findDeep(pageDialog->name + "Cross"));
        return true;
    }
    CupCakeHandler* oven = e.findComponent<CupCakeHandler>();
    if (oven && oven->isBatchReady() && tapIfReachable(e, oven->cupCakeAppear.get())) {
        // Adds the economy's delivery size, so the counter holds single cup-cakes and not batches.
        cupCakesCollected_ += engine::service<GameEconomy>().SET_GET_DELIVERY_CUPCAKE_OF_GAME();
        return true;
    }
    // Reached only with no reward window open. These taps open the window, and a later look does
    // the claiming.
    if (wheel && wheel->canSpin && tapIfReachable(e, e.find("DailySpinButton"))) return true;
    if (page && page->claimableCount() > 0 && tapIfReachable(e, e.find("AchievementsButton"))) return true;
    return false;
}

// Skips time once, for rewards the campaign has not had yet. It waits for the slower of the two
// plus a second: 600 s left in the oven and 3600 s on the wheel give 3601.
bool CampaignBot::comeBackLater(engine::Engine& e) {
    if (wentAway_ || !passTime) return false;
    double wait = 0;
    if (CupCakeHandler* oven = e.findComponent<CupCakeHandler>();
        oven && cupCakesCollected_ == 0 && oven->isBaking())
        wait = std::max(wait, double(oven->remainingSeconds()) + 1);
    if (SpinWheel* wheel = e.findComponent<SpinWheel>();
        wheel && freeSpins_ == 0 && wheel->cooldown().isRunning())
        wait = std::max(wait, double(wheel->cooldown().remainingSeconds()) + 1);
    if (wait <= 0) return false;
    // Set before the call, so a refused passTime is not asked again and onMap can go on to finish.
    wentAway_ = true;
    if (!passTime(wait)) return false;
    secondsAway_ = wait;
    return true;
}

bool CampaignBot::onMap(engine::Engine& e) {
    LevelManager* map = e.findComponent<LevelManager>();
    UpgradesAndLevelUI* ui = e.findComponent<UpgradesAndLevelUI>();
    // Nothing is judged until the map exists and has stopped loading.
    if (!map || !ui || (map->manager && map->manager->isLoading())) return false;
    // finished_ is set only on a look that finds no reward to tend and no time left to skip, so
    // rewards that became ready after the skip are still collected.
    if (reachedGoal()) {
        // A last visit for the rewards, with a day away if they are not ready yet.
        if (tendRewards(e) || comeBackLater(e)) return true;
        finished_ = true;
        return false;
    }

    // The wheel blocks the map. Its OK button is preferred when it is showing and active, then the
    // spin button; with neither the bot waits.
    if (shown(map->KeyWheelSpinner.get())) {
        SpinnerKey* spinner = map->KeyWheelSpinner->getComponent<SpinnerKey>();
        if (!spinner || spinner->isSpinning()) return false;
        if (spinner->okBtn && spinner->okBtn->interactable && shown(spinner->okBtn->gameObject()))
            return settled(e, spinner->okBtn->gameObject()) &&
                   tapIfReachable(e, spinner->okBtn->gameObject());
        if (spinner->spin_btn && spinner->spin_btn->interactable)
            return settled(e, map->KeyWheelSpinner.get()) &&
                   tapIfReachable(e, spinner->spin_btn->gameObject());
        return false; // cheering, then closing
    }
    // Before Play: upgrades bought and boosts armed, through the target screen, its dialogs and windows.
    const int shownKey = ui->levelNumber * 10 + ui->subLevelNumber + 1;
    if (spending_.act(e, *ui, shownKey == triesKey_ && tries_ > 0)) return true;
    if (shown(ui->targetScreen.get())) {
        if (!settled(e, ui->targetScreen.get())) return false;
        // Counted before the tap and added only if the tap went out, so a covered Play button does
        // not inflate the number of boosts used.
        const int armed = CampaignSpending::armedBoosts();
        if (!tapIfReachable(e, ui->playButton.get())) return false;
        boostsUsed_ += armed;
        return true;
    }
    // Out of energy: close the message and wait until the bar shows a unit again.
    EnergyHandler* energy = map->manager ? map->manager->energyHandler.get() : nullptr;
    if (energy && shown(energy->lowEnergyDialogue.get())) {
        if (!settled(e, energy->lowEnergyDialogue.get())) return false;
        // The wait is noted before the message is closed; with the message gone, waitingForEnergy_
        // is what keeps the bot from tapping a level again.
        startWaiting(e);
        return tapIfReachable(e, energy->lowEnergyDialogue->findDeep("LowEnergyDialogueCross"));
    }
    if (shown(ui->infoDialogue.get())) {
        if (!settled(e, ui->infoDialogue.get())) return false;
        // The energy button tells the two uses of this dialog apart: with it the bot is out of
        // energy and waits, without it the level was refused and the campaign stops with the
        // dialog's text.
        if (shown(ui->getEnergyButton.get())) {
            startWaiting(e);
        } else {
            stop("the map would not open level " + std::to_string(GameConstants::current_level_number_orun) +
                 ": " + (ui->infoDialogueText ? ui->infoDialogueText->text : std::string()));
            return false;
        }
        return tapIfReachable(e, ui->infoDialogue->findDeep("OkButton"));
    }
    if (shown(ui->noJobAvaiableDialogue.get())) {
        if (!settled(e, ui->noJobAvaiableDialogue.get())) return false;
        return tapIfReachable(e, ui->noJobAvaiableDialogue->findDeep("OkButton"));
    }
    // The end of the street: the coming-soon dialog greets a player who finished the last level.
    if (shown(ui->comingSoonDialogue.get())) {
        if (!settled(e, ui->comingSoonDialogue.get())) return false;
        return tapIfReachable(e, ui->comingSoonDialogue->findDeep("OkButton"));
    }
    if (tendRewards(e)) return true;
    // No window is open at this point, so forgetting the last one makes the same dialog settle
    // anew when it returns.
    dialogSeen_ = nullptr;
    if (waitingForEnergy_) {
        // The energy bar is on the screen; a player waits until it shows a unit again.
        if (!map->manager || !map->manager->canPlay()) return false;
        // The waiting time is added up once, when play becomes possible again.
        waitingForEnergy_ = false;
        secondsWaiting_ += e.realtime() - waitingSince_;
    }

    // Every sub-level of a level before the next level.
    Level* target = nullptr;
    // Takes the first entry in list order that can be tapped and still has subLevelNumbers of 3 or
    // less, so the order of map->level decides what is played next.
    for (const auto& ref : map->level) {
        Level* l = ref.get();
        if (l && l->button && l->button->interactable && l->subLevelNumbers <= 3) {
            target = l;
            break;
        }
    }
    if (!target) {
        stop("no level left to play");
        return false;
    }
    GameObject* stone = target->gameObject();
    if (!shown(stone)) {
        stop("level " + std::to_string(target->levelNumber) + " waits in a closed gift box");
        return false;
    }
    const float x = stone->worldPosition().x;
    // One notch per look, then the position is read afresh. A stone at x = 1300 scrolls by +1, one
    // at 50 by -1.
    if (x < kViewLeft || x > kViewRight) {
        // Scroll with the mouse wheel, a notch at a look, towards the stone.
        e.scrollWheel({640, 420}, x > kViewRight ? 1.0f : -1.0f);
        return true;
    }
    // Dropping the old level bot makes inKitchen create a new one for the coming run. It happens
    // before the tap, and repeating it after a missed tap does no harm.
    levelBot_.reset();
    spending_.newVisit();
    if (tapIfReachable(e, stone)) return true;
    // Something of the screen lies over the stone (a button of a corner): bring it nearer the middle.
    e.scrollWheel({640, 420}, x > 640 ? 1.0f : -1.0f);
    return true;
}

bool CampaignBot::inKitchen(engine::Engine& e) {
    if (!levelBot_) {
        // subLevels_ counts finished runs, failed ones too, so a retry plays with different dice.
        // A seed of 1 gives 1, then 7920, then 15839.
        levelBot_ = std::make_unique<Bot>(seed_ + uint64_t(subLevels_) * 7919u, pace_);
        resultReported_ = false;
        kitchenSince_ = e.realtime();
        return false;
    }
    if (!levelBot_->finished()) return false;
    // Leaving the result dialog takes several looks; the flag keeps the run from being counted and
    // reported on each of them.
    if (!resultReported_) {
        resultReported_ = true;
        secondsPlaying_ += e.realtime() - kitchenSince_;
        ++subLevels_;
        recordResult(levelBot_->result());
        if (onSubLevel) onSubLevel(levelBot_->result().line());
    }
    // Back to the map: the complete dialog's next button once it has counted up, or the failed one's map
    // button.
    Table* table = e.findComponent<Table>();
    UiMAnager* hud = table ? table->uiManager.get() : nullptr;
    GameComplete* results = hud ? hud->gameComplete.get() : nullptr;
    if (!results) return false;
    // A third failure in a row brings the relaxed-mode offer over the result: the campaign measures the
    // game as designed, so it says no.
    if (GameObject* offer = results->relaxedOffer.get(); shown(offer))
        return settled(e, offer) && tapIfReachable(e, offer->findDeep("RelaxedNo"));
    GameObject* dialog = levelBot_->result().complete ? results->levelCompleteDialogue.get()
                                                      : results->levelFailDialogue.get();
    if (!shown(dialog) || !settled(e, dialog)) return false;
    const char* button = levelBot_->result().complete ? "NextButton" : "HomeButton";
    // The bank is reported only after the button was tapped, for won and lost runs alike.
    if (!tapIfReachable(e, dialog->findDeep(button))) return false;
    reportBank(levelBot_->result());
    return true;
}

// What the run paid is in the bank once its result dialog has counted up.
void CampaignBot::reportBank(const Bot::Result& result) const {
    if (!onEconomy) return;
    GameEconomy& econ = engine::service<GameEconomy>();
    int owned = 0, sold = 0;
    // Owned steps are held to 0 to 2 per row. Steps for sale are those with a price above 0, so a
    // row with price1 set and price2 at 0 adds one.
    for (const UpgradeRow& row : upgradeRows()) {
        owned += std::clamp(engine::prefs().getInt(row.key, 0), 0, 2);
        sold += (row.price1 > 0 ? 1 : 0) + (row.price2 > 0 ? 1 : 0);
    }
    onEconomy("bank after " + std::to_string(result.level) + "-" + std::to_string(result.subLevel) +
              ": coins " + std::to_string(econ.SET_GET_TOTAL_COINS_OF_GAME()) + ", gems " +
              std::to_string(econ.SET_GET_TOTAL_GEMS_OF_GAME()) + ", upgrades " + std::to_string(owned) +
              " of " + std::to_string(sold));
}

// Safe to call on each look: a wait already running keeps its start time and is counted once.
void CampaignBot::startWaiting(engine::Engine& e) {
    if (waitingForEnergy_) return;
    ++energyWaits_;
    waitingForEnergy_ = true;
    waitingSince_ = e.realtime();
}

void CampaignBot::recordResult(const Bot::Result& result) {
    // Packs level and sub-level into one number, 3-2 into 32, which stays unique while sub-levels
    // are below 10.
    const int key = result.level * 10 + result.subLevel;
    if (key != triesKey_) {
        triesKey_ = key;
        tries_ = 0;
    }
    if (result.complete) {
        // tries_ holds the failures so far, so the winning run adds one. Two failures and a win
        // make 3 tries, which is over 2 and lists the sub-level as hard.
        mostTries_ = std::max(mostTries_, tries_ + 1);
        if (tries_ + 1 > 2)
            hardSubLevels_.push_back(std::to_string(result.level) + "-" + std::to_string(result.subLevel));
        tries_ = 0;
    } else {
        ++tries_;
    }
}

// Coins as the top bar shows them, looked at between taps: what came in, what went out.
void CampaignBot::watchEconomy() {
    // Nothing to watch until the game's economy is up.
    if (!engine::Service<GameEconomy>::installed()) return;
    GameEconomy& econ = engine::service<GameEconomy>();
    const int coins = econ.SET_GET_TOTAL_COINS_OF_GAME();
    // A negative coinsSeen_ marks the first look, which only sets the starting point. Amounts are
    // net between two looks: 50 earned and 20 spent in between count as 30 earned.
    if (coinsSeen_ >= 0) {
        if (coins > coinsSeen_) coinsEarned_ += coins - coinsSeen_;
        if (coins < coinsSeen_) coinsSpent_ += coinsSeen_ - coins;
    }
    coinsSeen_ = coins;
    const int progress = engine::prefs().getInt(GameConstants::levelNumber, 0);
    // Fires once per rise of the stored level, and not on the first look, when there is nothing to
    // compare with.
    if (progressSeen_ >= 0 && progress > progressSeen_ && onLevelDone) {
        int owned = 0;
        for (const UpgradeRow& row : upgradeRows())
            owned += std::clamp(engine::prefs().getInt(row.key, 0), 0, 2);
        onLevelDone("economy after level " + std::to_string(progress) + ": coins earned " +
                    std::to_string(coinsEarned_) + ", spent " + std::to_string(coinsSpent_) + ", held " +
                    std::to_string(coins) + ", upgrades owned " + std::to_string(owned));
    }
    progressSeen_ = progress;
}

bool playCampaign(GameApp& app, CampaignBot& bot, double frameSeconds, double limitSeconds) {
    engine::Engine& e = app.engine();
    // A passTime that the caller has set is kept. The default refers to app, so app has to outlive
    // any use of the bot.
    if (!bot.passTime) bot.passTime = [&app](double seconds) { return app.passTime(seconds); };
    const double endAt = e.realtime() + limitSeconds;
    while (!bot.finished()) {
        // False means the time ran out or a quit was requested. True means the bot finished, which
        // includes a campaign that stopped early; summary() gives the reason.
        if (e.realtime() >= endAt || e.quitRequested()) return false;
        app.step(frameSeconds);
        bot.update(e);
    }
    return true;
}
