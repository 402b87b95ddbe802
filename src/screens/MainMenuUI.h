#pragma once
// The main menu's screen controller: the settings button that fans its sub-buttons out and back, the
// sound and music switches, the menu's dialogs and the outside links. The back key's quit dialog and
// the dialog pops come from UI.
//
//   settings tap:  folded --(fan out, 0.3 s)--> out --(pull back, 0.3 s, then hidden)--> folded
#include <string>
#include <vector>

#include "platform/Components.h"
#include "services/UI.h"

class MainMenu;

class MainMenuUI : public UI {
  public:
    ENGINE_CLONEABLE(MainMenuUI)

    // Where the menu's outside links lead; only https addresses, opened in the browser.
    static inline const std::string moreGamesLink = "https://spicestreet.games/more-games";
    static inline const std::string supportLink = "https://spicestreet.games/support";
    static inline const std::string privacyLink = "https://spicestreet.games/privacy";

    static constexpr float kFanSeconds = 0.3f;

    engine::Ref<MainMenu> mainMenu;
    // The sub-buttons are its children; child i fans out to buttonsPosition[i] (the holder's local space).
    engine::Ref<engine::GameObject> settingsButtons;
    std::vector<engine::Vec2> buttonsPosition;
    engine::Ref<engine::GameObject> settingDialogue;
    engine::Ref<engine::GameObject> languageDialogue, comfortDialogue;
    engine::Ref<engine::Image> sound, music;
    // Index 0 on, index 1 off.
    std::vector<std::string> soundImages{"icon_sound_on", "icon_sound_off"};
    std::vector<std::string> musicImages{"icon_music_on", "icon_music_off"};
    bool toggleSettings = false;

    void start() override;

    void clickOnSettingsButton();
    void moveButtonsBack();
    void clickOnToggleSound();
    void clickOnToggleMusic();
    void clickOnMoreApp();
    // Opens one of the menu's dialogs from a sub-button and folds the sub-buttons away.
    void showClickedDialogue(engine::GameObject* dialogue);
};
