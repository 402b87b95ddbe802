#pragma once
// The base of every screen controller (main menu, level map and upgrades, kitchen HUD): dialogs that pop
// open and closed, the shop detour that returns to the dialog that needed it, the back key's exit dialog,
// the coin and gem counters of the top bar, and the buttons every screen shares.
//
//   ui->showDialogue(settingsDialogue);            // shows its backdrop and itself, pops 1.2 -> 1.0
//   ui->openShopDialogue(warningDialogue);         // closing the shop brings warningDialogue back
//   ui->startRoutine(ui->doOffObjects(button));    // hides `button` 0.3 s later
//
// A dialog is a scene object whose parent is its backdrop; both are shown and hidden together.
#include <functional>
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Components.h"
#include "platform/Tween.h"
#include "services/BoostDisplay.h"

// The shop's pages, by the mode a screen opens it on (the coin pages 0 and 1 stay empty in this game).
enum ShopPage : int { kShopGemPage = 2, kShopBoostPage = 3 };

// What a buy dialog's okStatus says: nothing asked yet, the price can be paid now, or the currency falls
// short.
enum PurchaseStatus : int { kPurchaseNotAsked = 0, kPurchaseAffordable = 1, kPurchaseShort = 2 };

class UI : public engine::Behaviour {
  public:
    ENGINE_CLONEABLE(UI)

    // The scene's boost controller; a scene without boosts leaves it unset and the two boost forwarders
    // below do nothing.
    engine::Ref<BoostDisplay> boostManager;
    engine::Ref<engine::GameObject> exitDialogue;
    engine::Ref<engine::GameObject> shopDialogue;
    // The dialog the shop returns to when it closes; set only while the shop is open.
    engine::Ref<engine::GameObject> lastDialogueOpened;
    std::vector<std::string> Tips;
    engine::Ref<engine::Text> tipsText;
    // Top bar: entry i of textForCoins counts for icon i of coinsForShowOnBar (likewise for gems).
    std::vector<engine::Ref<engine::Image>> coinsForShowOnBar;
    std::vector<engine::Ref<engine::Image>> gemsForShowOnBar;
    std::vector<engine::Ref<engine::Text>> textForCoins;
    std::vector<engine::Ref<engine::Text>> textForGems;
    // The back key opened the exit dialog and the stay button has not dismissed it yet.
    bool isEscapPressed = false;
    // Every screen answers the back key: with an exit dialog it opens that, otherwise it runs this (a list
    // screen goes home). Handlers that must follow a clone should capture Ref<> handles.
    std::function<void()> onBackWithoutExitDialogue;

    // ---- overridable, in this order ----
    // The free-coins button: its sound only.
    virtual void clickOnGetFreeCoins();
    // The exit dialog's stay button.
    virtual void clickOnPlayOn();
    // The close cross of any dialog: pops it, then hides it and its backdrop.
    virtual void clickOnCrossOfDialogues(engine::GameObject* dialogue);
    // Switches to the menu music; the scene change itself is the screen's.
    virtual void clickOnHomeButton();
    // Opens the shop; closing it reopens `lastOpenDialogue` (may be null).
    virtual void openShopDialogue(engine::GameObject* lastOpenDialogue);
    virtual void clickOnCrossButtonOfShop();
    virtual void activePowerUp(int powerUpNumber);
    // Shows the dialog and its backdrop and pops it; opening an open dialog pops it again.
    virtual void showDialogue(engine::GameObject* dialogue);
    virtual void hideTargetScreen();
    virtual void showTargetScreen();

    // ---- common buttons ----
    void clickOnShopButton();
    void clickOnQuitButton();
    void clickOnLinkButtons(const std::string& link);
    // Opens `link` in the browser and shows its address for a while (also where no browser could open it).
    static void openOrShowAddress(const std::string& link);
    static inline const std::string kOpeningText = "Opening in your browser: ";
    static inline const std::string kNoBrowserText = "No browser could open the page. Its address: ";
    static constexpr double kAddressShownSeconds = 12;
    void clickOnPrivacyButton();
    // Waits 0.3 s, then hides `button`; start it on this screen: startRoutine(doOffObjects(button)).
    engine::Routine doOffObjects(engine::Ref<engine::GameObject> button);

    // ---- top bar ----
    void showCoins();
    void showGems();
    void updateBoosterText();
    void activeAnyPowerUpAvailable();

    // The back key opens the exit dialog once until the stay button clears isEscapPressed.
    void update() override;

    // Shows or hides a dialog together with its backdrop.
    static void setDialogueShown(engine::GameObject* dialogue, bool shown);
    // Shows a loading card with `caption` (where it goes) in place of every dialog the scene has open, so
    // nothing half-hidden stays under it.
    static void showLoadingCard(engine::GameObject* card, engine::Text* captionLabel,
                                const std::string& caption);
    // Scales `dialogue` to `peak` and then to `rest`, `seconds` each, then runs `done`; any tween still
    // running on it is killed first, so the latest open or close decides where it ends.
    static engine::SequenceHandle popScale(engine::GameObject* dialogue, float peak, float rest,
                                           float seconds, std::function<void()> done = {});

    // Pop times and sizes, shared by every screen so dialogs feel alike.
    static constexpr float kPopSeconds = 0.2f;
    static constexpr float kPopPeak = 1.2f;
    static constexpr float kShopRestingScale = 1.7f;

  protected:
    // Scales `dialogue` to `peak` and then to `rest`, kPopSeconds each, then runs `done`. Any tween still
    // running on that dialog is killed first, so the latest open or close decides where it ends (a close
    // overtaken by a reopen never hides it).
    engine::SequenceHandle popDialogue(engine::GameObject* dialogue, float peak, float rest,
                                       std::function<void()> done = {});
};
