#pragma once
// What the level bot shares with its kitchen strategies. The core (Bot.cpp) reads the customers' orders
// and patience, serves what stands ready, answers dialogs and makes the taps; a strategy per kitchen reads
// that kitchen's stations and chooses what to cook, plate and make next. A strategy knows only its own
// kitchen's classes.
//
//   One look:  core lists the demands -> strategy.readKitchen (adds ready servables) -> core serves one
//              if it can -> strategy.plan -> core falls back on a tap a tutorial step blocked.
#include <memory>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/GameObject.h"

class Table;
class OrderServingScript;
class TutorialBackdrop;

// Whether a tap at `point` would reach `target`: the first object from the hit one upwards that handles taps.
bool tapReaches(const engine::Engine& engine, engine::Vec2 point, const engine::GameObject* target);
// Shown and not on its way out.
bool botSees(const engine::GameObject* o);
// A servable standing still at its place, ready for a tap.
bool idleServable(const OrderServingScript* s);

// One look at the kitchen: what it shows and the tap chosen from it.
class BotLook {
  public:
    // A dish a waiting customer ordered; `covered` once something on the counter is meant for it.
    struct Demand {
        std::string id;
        float patience = 0;
        bool covered = false;
    };
    // A servable standing ready and the dish it is.
    struct Ready {
        OrderServingScript* servable;
        std::string id;
    };

    BotLook(engine::Engine& engine, Table& table, double now, const TutorialBackdrop* hole);

    engine::Engine& engine;
    Table& table;
    double now;
    // Side targets the plan must respect.
    bool mayThrowAway = true;
    bool careAboutBurns = false;
    // Most impatient first; only dishes the kitchen's strategy makes.
    std::vector<Demand> demands;
    std::vector<Ready> ready;
    // The servable offered last, and when: it is not offered again inside the game's double-tap window.
    const engine::GameObject* lastServed = nullptr;
    double lastServedAt = -10;

    bool reachable(engine::GameObject* o) const;
    bool justServed(const engine::GameObject* o) const;
    // Chooses a tap on `o` when one reaches it. While a tutorial step points somewhere else, the tap is
    // kept as a fallback instead and false is returned.
    bool offer(engine::GameObject* o);
    // Chooses two quick taps on `o` (a throw-away) when one reaches it.
    bool offerDoubleTap(engine::GameObject* o);

    engine::GameObject* chosen = nullptr;
    bool doubleTap = false;
    std::vector<engine::GameObject*> fallbacks;

  private:
    const TutorialBackdrop* hole_;
};

class BotStrategy {
  public:
    virtual ~BotStrategy() = default;
    // Whether the strategy makes the dish `id`; the bot ignores orders it does not.
    virtual bool makes(const std::string& id) const = 0;
    // Reads the kitchen for this look and adds every servable standing ready to `look.ready`.
    virtual void readKitchen(BotLook& look) = 0;
    // After the core has served what it could: the kitchen's next tap, if any.
    virtual bool plan(BotLook& look) = 0;
};
