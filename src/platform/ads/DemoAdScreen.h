#pragma once
// The full-screen placeholder our local advert services show: a dimmed backdrop, a dialog panel with the
// advert's title, a countdown and a close button. Built from engine objects in the surviving root, drawn on
// top of everything and catching every tap while it is up. Runs on real time, since it pauses the game.
#include <functional>
#include <string>

#include "platform/Behaviour.h"
#include "platform/Components.h"

namespace engine {

enum class DemoAdKind {
    Interstitial, // the close button wakes when the countdown ends
    Rewarded,     // the close button skips (no reward) until the countdown ends, which earns the reward
};

struct DemoAdScreenOptions {
    DemoAdKind kind = DemoAdKind::Interstitial;
    double countdownSeconds = 3;
    bool pauseGame = true;
    std::string title = "Spice Street Specials";
    std::function<void()> onCompleted;               // the countdown ran out
    std::function<void(bool watchedToEnd)> onClosed; // the player closed it
};

// Object and child names, for tests and tools that tap through an advert.
inline constexpr const char* kDemoAdScreenName = "Demo Advert";
inline constexpr const char* kDemoAdCloseName = "Close Button";
inline constexpr const char* kDemoAdCountdownName = "Countdown";

class DemoAdScreenController : public Behaviour {
  public:
    ENGINE_CLONEABLE(DemoAdScreenController)
    DemoAdScreenOptions options;
    Ref<Text> countdownText;
    Ref<Button> closeButton;
    Ref<Text> closeLabel;

    // Starts the countdown (and the pause); openDemoAdScreen calls it.
    void begin();
    void update() override;
    void onDestroy() override;
    void close();
    bool completed() const { return completed_; }

  private:
    void refresh();
    double remaining_ = 0;
    float savedTimeScale_ = 1;
    bool paused_ = false, completed_ = false, closed_ = false;
};

// Builds and shows the placeholder; returns its root object.
GameObject* openDemoAdScreen(DemoAdScreenOptions options);

// The placeholder currently up, or null.
GameObject* findDemoAdScreen();

} // namespace engine
