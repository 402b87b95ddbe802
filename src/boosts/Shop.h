#pragma once
// The shop: a gem page that pays 10 gems for a watched video, and a page of boost and level-end aid
// packs sold for gems, each with the player's stock. Nothing in it costs real money.
//
//   opened --(pack tapped, gems enough)--> pack paid, stock up, that button spent until the next opening
//          --(pack tapped, gems short)---> gem page
//          --(cross)--> closing: no button acts any more; the screen brings back the dialog that sent here
//
#include <string>
#include <vector>

#include "platform/Components.h"
#include "services/UI.h"
#include "services/ads/RewardedVideoRequester.h"

class GameEconomy;

class Shop : public engine::Behaviour, public RewardedVideoRequester {
  public:
    ENGINE_CLONEABLE(Shop)

    static constexpr int kGemPage = kShopGemPage;
    static constexpr int kBoostPage = kShopBoostPage;
    static constexpr int kGemsPerVideo = 10;

    // The eight packs, in the order of boostersText.
    enum Pack {
        Instant,
        NoBurnt,
        NoAngry,
        DoubleCoins,
        ExtraCustomers,
        ExtraTime,
        AutoServe,
        SecondChance,
        PackCount
    };

    engine::Ref<UI> ui;
    engine::Ref<engine::GameObject> shopDialogue; // the panel the screen pops open and closed
    engine::Ref<engine::GameObject> infoDialogue;
    engine::Ref<engine::Text> infoText;
    // Stock labels: instant cooking, no burning, no angry customer, double coins, extra customers,
    // extra time, auto serve, second chance.
    std::vector<engine::Ref<engine::Text>> boostersText;
    // Pages by mode; the paid coin and gem pages (0 and 1) stay empty in this game.
    std::vector<engine::Ref<engine::GameObject>> gemsAndCoins;
    std::vector<engine::Ref<engine::Image>> coinsAndGemsImages;
    std::vector<std::string> whiteAndBlackSprites{"button_orange", "button_grey"};
    // The buy button of each pack, to show it spent.
    std::vector<engine::Ref<engine::Button>> packButtons;
    engine::Ref<engine::Text> gemsText;
    // "x" + units per pack, from the economy once it is awake.
    std::vector<engine::Ref<engine::Text>> packSizeTexts;

    void update() override;

    void buyInstantBoost(int price);
    void buyNoBurntBoost(int price);
    void buyNoAngryCustomerBoost(int price);
    void buydoubleCurrencyBoost(int price);
    void buyAutoServeBoost(int price);
    void buyExtraCustomerBoost(int price);
    void buyExtraTimeInSecondsBoost(int price);
    void buySecondChanceBoost(int price);
    void buy(Pack pack, int price);

    void clickOnBoostInfo(const std::string& info);
    void clickOnOKbutton();
    void updateBoosterText();
    void clickOnEnableMode(int mode);
    void rewardOnRewardedVideo() override;
    // The shop's cross.
    void clickOnCross();

    // Shows page `mode` and selects its tab, without a sound (clickOnEnableMode is the tap).
    void showPage(int mode);

    // The stock a pack adds to, as it stands now, and how many units one pack adds.
    static int stockOf(Pack pack);
    static int packSize(Pack pack);

  private:
    void opened();
    void showStocks();
    void showGems();

    bool wasShown_ = false;
    bool closing_ = false;
    std::vector<bool> spent_ = std::vector<bool>(PackCount, false);
};
