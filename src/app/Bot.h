#pragma once
// A player that plays any kitchen through real taps. Every look (a tenth of a second apart at the fast
// pace) it reads the kitchen the way a player reads the screen: the customers' orders and patience, any open
// dialog, and through the kitchen's strategy (in the kitchen's own folder) the stoves, plates, holders and
// makers. Then it taps one thing at the canvas place of that thing, and waits a human reaction time before
// the next tap. It never calls the game to act; a tap that would not reach its object (a tutorial lock, a
// dialog on top) is not made.
//
//   Bot bot(seed);
//   while (!bot.finished()) { app.step(1.0 / 60); bot.update(app.engine()); }
//   std::puts(bot.result().line().c_str());   // "level 3-2: complete coins=212 dishes=14 ..."
#include <cstdint>
#include <memory>
#include <random>
#include <string>

#include "kitchen/bot/BotKitchen.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"

class Table;
class GameApp;

// How quickly the bot plays: seconds between looks at the kitchen and the range of its pause after a tap.
// fast is the quick tapper the level validator proves every target with; casual is a relaxed player.
struct BotPace {
    double lookSeconds = 0.1;
    double reactionMin = 0.15, reactionMax = 0.3;

    static BotPace fast() { return {}; }
    static BotPace casual() { return {0.25, 0.6, 0.9}; }
};

class Bot {
  public:
    struct Result {
        bool decided = false;
        bool complete = false;
        int level = 0, subLevel = 0; // sub-level counted from 1
        int coins = 0, dishes = 0, thumbs = 0;
        int task = 0; // 0 coins, 1 dishes, 2 thumbs up
        int target = 0;
        int reached() const { return task == 1 ? dishes : task == 2 ? thumbs : coins; }
        const char* taskName() const { return task == 1 ? "dishes" : task == 2 ? "thumbs" : "coins"; }
        // "level 3-2: complete coins=212 dishes=14 thumbs=0 target=coins 200"
        std::string line() const;
    };

    explicit Bot(uint64_t seed = 1, BotPace pace = BotPace::fast());

    // Looks at the kitchen when it is time to and taps at most once; call after every engine step.
    void update(engine::Engine& engine);
    // The complete or the failed dialog is showing.
    bool finished() const { return result_.decided; }
    const Result& result() const { return result_; }
    // Stops without a decision (a time limit): the result holds the run as it stands, undecided.
    void giveUp(engine::Engine& engine);
    int taps() const { return taps_; }

  private:
    struct Action {
        engine::GameObject* object = nullptr;
        // Throws a servable away: a second tap follows quickly.
        bool doubleTap = false;
    };

    bool look(engine::Engine& engine, Action& action);
    bool handleDialogs(engine::Engine& engine, Table& table, Action& action);
    bool planKitchen(engine::Engine& engine, Table& table, Action& action);
    void readResult(Table& table, bool complete);
    void tap(engine::Engine& engine, engine::GameObject* object);
    double reaction();

    std::mt19937_64 dice_;
    BotPace pace_;
    engine::Ref<Table> table_;
    // The plan of the table's kitchen, made when the bot first plays it.
    std::unique_ptr<BotStrategy> strategy_;
    int strategyKitchen_ = -1;
    double nextLookAt_ = 0;
    // The second tap of a throw-away, due at that real time.
    engine::Ref<engine::GameObject> secondTapOn_;
    double secondTapAt_ = -1;
    // The last serving tap: the same servable is not offered again inside the game's double-tap window.
    engine::Ref<engine::GameObject> lastServed_;
    double lastServedAt_ = -10;
    // When each open dialog was first seen; taps wait until its pop has settled.
    engine::Ref<engine::GameObject> dialogSeen_;
    double dialogSeenAt_ = 0;
    Result result_;
    int taps_ = 0;
};

// Plays the level the app's kitchen scene is running until its result is decided or `limitSeconds` of
// real (headless: stepped) time pass, stepping the app by `frameSeconds`. False when the limit was hit.
bool playLevelWithBot(GameApp& app, Bot& bot, double frameSeconds, double limitSeconds);
