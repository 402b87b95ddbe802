#pragma once
// The menu scene's start-up, the privacy consent, the play button and the loading screen.
//
//   scene start --> consent shown while "HasAgreedWithPrivacy" is 0 (play stays hidden under it)
//   start-up: menu music, play button 2.5 s later, a banner shown and hidden at once 0.5 s in
//   accept  --> flag written, consent pops away, start-up runs again
//   play    --> loading screen with tips; bar fills for 3 s; interstitial; "Levels Upgrades" loads.
//               One way: the loading screen stays until the map replaces the menu.
#include <memory>

#include "platform/Components.h"
#include "platform/Engine.h"

class MainMenuUI;

class MainMenu : public engine::Behaviour {
  public:
    ENGINE_CLONEABLE(MainMenu)

    static constexpr double kPlayButtonDelay = 2.5;
    static constexpr double kBannerDelay = 0.5;
    static constexpr float kLoadingFillSeconds = 3.0f;
    static constexpr double kTipSeconds = 2.0;
    static inline const char* const mapScene = "Levels Upgrades";

    engine::Ref<MainMenuUI> maineMenuUI;
    engine::Ref<engine::GameObject> consentDialogue;
    engine::Ref<engine::GameObject> loadingScreen;
    engine::Ref<engine::Image> fillLoadingImage;
    engine::Ref<engine::GameObject> settingDialogue;
    engine::Ref<engine::GameObject> contactSupport;
    engine::Ref<engine::GameObject> ads;
    engine::Ref<engine::GameObject> playButton;

    void start() override;
    void update() override;

    void initializeThings();
    void clickOnAcceptButton();
    void clickOnPlayButton();
    void clickOnConstactSupport();

    bool isLoading() const { return loadingStarted_; }
    bool consentPending() const;

  private:
    engine::Routine showPlayButtonLater();
    engine::Routine flashBanner();
    engine::Routine showTips();
    void startLoad();

    engine::RoutineId playRoutine_ = 0, tipsRoutine_ = 0;
    std::shared_ptr<engine::SceneLoad> load_;
    bool loadingStarted_ = false;
    bool accepted_ = false;
};
