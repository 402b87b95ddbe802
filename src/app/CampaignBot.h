#pragma once
// A player for the whole game: from the main menu it accepts the consent, presses play, scrolls the map
// to the level it wants, spins for the key on a first visit, opens the target screen, plays the kitchen
// with the level bot, taps its way back to the map from the result, and goes on, level after level.
// It plays every sub-level of a level before the next level, so it always holds the keys a gate asks
// for. With no energy left it closes the low-energy message and waits for the refill.
//
// It acts only through taps and drags on the canvas, one every look (a tenth of a second apart), like
// the level bot; what it knows it reads from the screen's objects.
//
//   CampaignBot campaign(/*until=*/20, seed);
//   campaign.onSubLevel = [](const std::string& line) { std::puts(line.c_str()); };
//   while (!campaign.finished()) { app.step(1.0 / 60); campaign.update(app.engine()); }
//   std::puts(campaign.summary().c_str());  // "campaign: reached level 20 (58 sub-levels, 0 energy waits, 19 keys)"
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "app/Bot.h"
#include "platform/Engine.h"

class GameApp;

class CampaignBot {
  public:
    CampaignBot(int untilLevel, uint64_t seed);

    // Looks at the screen when it is time to and taps at most once; call after every engine step.
    void update(engine::Engine& engine);
    // Reached the level, or stopped for good (see failure()).
    bool finished() const { return finished_; }
    bool reachedGoal() const;
    // "campaign: reached level N (S sub-levels, W energy waits, K keys)"
    std::string summary() const;
    // Why the campaign stopped before its goal; empty otherwise.
    const std::string& failure() const { return failure_; }
    int subLevelsPlayed() const { return subLevels_; }
    int energyWaits() const { return energyWaits_; }

    // One line per sub-level played: the level bot's result line.
    std::function<void(const std::string&)> onSubLevel;

    static constexpr double kLookSeconds = 0.1;
    // Dialogs are tapped once their pop has settled.
    static constexpr double kSettleSeconds = 0.8;

  private:
    bool onMenu(engine::Engine& e);
    bool onMap(engine::Engine& e);
    bool inKitchen(engine::Engine& e);
    bool tapIfReachable(engine::Engine& e, engine::GameObject* o);
    bool settled(engine::Engine& e, engine::GameObject* dialog);
    void stop(const std::string& why);

    int until_;
    uint64_t seed_;
    std::unique_ptr<Bot> levelBot_;
    bool resultReported_ = false;
    double nextLookAt_ = 0;
    engine::Ref<engine::GameObject> dialogSeen_;
    double dialogSeenAt_ = 0;
    bool waitingForEnergy_ = false;
    int subLevels_ = 0, energyWaits_ = 0;
    bool finished_ = false;
    std::string failure_;
};

// Runs the campaign on `app` until it finishes or `limitSeconds` of game time pass; false at the limit.
bool playCampaign(GameApp& app, CampaignBot& bot, double frameSeconds, double limitSeconds);
