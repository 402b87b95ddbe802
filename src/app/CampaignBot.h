#pragma once
// A player for the whole game: from the main menu it accepts the consent, presses play, scrolls the map
// to the level it wants, spins for the key on a first visit, opens the target screen, plays the kitchen
// with the level bot, taps its way back to the map from the result, and goes on, level after level.
// It plays every sub-level of a level before the next level, so it always holds the keys a gate asks
// for. With no energy left it closes the low-energy message and waits for the refill. On the target
// screen it spends like a player before pressing Play (CampaignSpending: upgrades, boosts). The goal
// level counts once every one of its sub-levels is done. On the map it tends the reward corner first: it
// spins the daily wheel when a spin is free and collects the prize, collects a ready batch of cup-cakes,
// and claims every achievement that is ready. Once at its goal, if it has not yet had a free spin or a
// batch of cup-cakes, it leaves the game for as long as that takes (the simulated clock moves on) and
// comes back for them.
//
// It acts only through taps and drags on the canvas, one every look (a tenth of a second apart), like
// the level bot; what it knows it reads from the screen's objects.
//
//   CampaignBot campaign(/*until=*/20, seed);
//   campaign.onSubLevel = [](const std::string& line) { std::puts(line.c_str()); };
//   while (!campaign.finished()) { app.step(1.0 / 60); campaign.update(app.engine()); }
//   std::puts(campaign.summary().c_str());
//   // "campaign: reached level 20 (60 sub-levels, 0 energy waits, 20 keys, 1 free spins, 3 cup-cakes
//   //  collected, 6 achievements claimed, 2 gifts opened, 32 upgrades, 5 boosts)"
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/Bot.h"
#include "app/CampaignSpending.h"
#include "platform/Engine.h"

class GameApp;

class CampaignBot {
  public:
    CampaignBot(int untilLevel, uint64_t seed, BotPace pace = BotPace::fast());

    // Looks at the screen when it is time to and taps at most once; call after every engine step.
    void update(engine::Engine& engine);
    // Reached the level, or stopped for good (see failure()).
    bool finished() const { return finished_; }
    bool reachedGoal() const;
    // "campaign: reached level N (S sub-levels, W energy waits, K keys, F free spins, C cup-cakes collected,
    // A achievements claimed, G gifts opened, U upgrades, B boosts)"
    std::string summary() const;
    // Why the campaign stopped before its goal; empty otherwise.
    const std::string& failure() const { return failure_; }
    int subLevelsPlayed() const { return subLevels_; }
    int energyWaits() const { return energyWaits_; }
    // Game seconds spent in the kitchens (from the level's load to its result), and waiting for energy.
    double secondsPlaying() const { return secondsPlaying_; }
    double secondsWaitingForEnergy() const { return secondsWaiting_; }
    int upgradesBought() const { return spending_.upgradesBought(); }
    int boostsUsed() const { return boostsUsed_; }
    // The most tries any sub-level took, and the sub-levels ("11-2") that took more than two.
    int mostTries() const { return mostTries_; }
    const std::vector<std::string>& hardSubLevels() const { return hardSubLevels_; }

    // One line per sub-level played: the level bot's result line.
    std::function<void(const std::string&)> onSubLevel;
    // The bank after every sub-level, "bank after N-S: coins C, gems G, upgrades U of T" (T: every upgrade
    // step the game sells), and one line per purchase, "bought KEY step K before N-S for P coins".
    std::function<void(const std::string&)> onEconomy;
    // One line per level completed: "economy after level N: coins earned E, spent S, held H, upgrades owned
    // U".
    std::function<void(const std::string&)> onLevelDone;
    // Leaves the game in the background for that many seconds and comes back; false when time cannot
    // pass (playCampaign sets it to the app's simulated clock).
    std::function<bool(double seconds)> passTime;
    int freeSpins() const { return freeSpins_; }
    int cupCakesCollected() const { return cupCakesCollected_; }
    int achievementsClaimed() const { return achievementsClaimed_; }
    // Gift boxes it watched open on the map.
    int giftsOpened() const { return giftsOpened_; }
    // How long the bot was away from the game at its goal, waiting for the oven or the wheel.
    double secondsAway() const { return secondsAway_; }
    // Where its taps outside the kitchen go: empty taps the engine directly. The browser test hands them
    // to a real finger on the page instead.
    std::function<void(engine::Vec2)> tapper;

    static constexpr double kLookSeconds = 0.1;
    // Dialogs are tapped once their pop has settled.
    static constexpr double kSettleSeconds = 0.8;

  private:
    bool onMenu(engine::Engine& e);
    bool onMap(engine::Engine& e);
    bool inKitchen(engine::Engine& e);
    // The wheel, the oven and the achievements: true when it tapped something or waits on one of them
    // (or on the coins of a win flying in).
    bool tendRewards(engine::Engine& e);
    // At the goal: comes back later for what it has not had yet; true when it went away.
    bool comeBackLater(engine::Engine& e);
    bool tapIfReachable(engine::Engine& e, engine::GameObject* o);
    bool settled(engine::Engine& e, engine::GameObject* dialog);
    void stop(const std::string& why);

    void recordResult(const Bot::Result& result);
    void startWaiting(engine::Engine& e);
    void reportBank(const Bot::Result& result) const;

    int until_;
    uint64_t seed_;
    BotPace pace_;
    CampaignSpending spending_;
    // Failed tries at the sub-level being played, and the coins the campaign has seen come and go.
    int triesKey_ = -1, tries_ = 0, mostTries_ = 0;
    std::vector<std::string> hardSubLevels_;
    int boostsUsed_ = 0;
    int coinsEarned_ = 0, coinsSpent_ = 0, coinsSeen_ = -1;
    int progressSeen_ = -1;
    void watchEconomy();
    std::unique_ptr<Bot> levelBot_;
    bool resultReported_ = false;
    double nextLookAt_ = 0;
    engine::Ref<engine::GameObject> dialogSeen_;
    double dialogSeenAt_ = 0;
    bool waitingForEnergy_ = false;
    double waitingSince_ = 0, kitchenSince_ = -1;
    double secondsPlaying_ = 0, secondsWaiting_ = 0;
    int subLevels_ = 0, energyWaits_ = 0;
    int freeSpins_ = 0, cupCakesCollected_ = 0, achievementsClaimed_ = 0, giftsOpened_ = 0;
    std::set<int> giftsSeenOpening_;
    double secondsAway_ = 0;
    bool wentAway_ = false;
    bool finished_ = false;
    std::string failure_;
};

// Runs the campaign on `app` until it finishes or `limitSeconds` of game time pass; false at the limit.
bool playCampaign(GameApp& app, CampaignBot& bot, double frameSeconds, double limitSeconds);
