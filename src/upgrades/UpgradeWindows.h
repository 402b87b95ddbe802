#pragma once
// The upgrade half of the level map's screen: one upgrade window per kitchen, opened from the target
// screen, and the dialog that sells one step of a tapped tile for coins, or for the coins held plus gems.
// The map's screen controller owns one of these and forwards its buttons to it.
//
// The buy dialog, once per opening:
//   clickOnItemForUpgrade --locked--> "Unlocks at Level N"
//                         --unlocked--> dialog (okStatus: affordable when the coins cover it, else short)
//   buy, affordable -> coins paid, step applied, dialog closes
//   buy, short -> out-of-currency dialog -> buy with gems: gems short -> shop
//                                                              else coins held + gems paid, step applied
#include <array>
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Components.h"
#include "services/UI.h"

class Shop;
class UpgradeItems;
class UpgradeItemsManager;

class UpgradeWindows : public engine::Behaviour {
  public:
    ENGINE_CLONEABLE(UpgradeWindows)

    engine::Ref<UI> ui;
    engine::Ref<UpgradeItemsManager> upgradeItemsManager;
    // By kitchen number (gpNumber 0 to 2).
    std::vector<engine::Ref<engine::GameObject>> upgradeWindows;
    engine::Ref<engine::GameObject> upgradeItemDialogue;
    engine::Ref<engine::Text> nameOfUpgrade;
    // 0 the price (red when short), 1 coins held, 2 gem price, 3 price, 4 "/" + coins held, 5 coins held,
    // 6 gem price.
    std::array<engine::Ref<engine::Text>, 7> textOfInformation;
    engine::Ref<engine::GameObject> dialogueInformationPart;
    engine::Ref<engine::GameObject> quatityInformationPart;
    std::array<engine::Ref<engine::Image>, 2> quantityImageOfDialogue;
    std::array<engine::Ref<engine::Text>, 2> textQuantityOfDialogue;
    engine::Ref<engine::GameObject> advantageInformationPart;
    std::array<engine::Ref<engine::Image>, 2> advatageImageOfDialogue;
    std::array<engine::Ref<engine::Text>, 2> textAdvantageOfDialogue;
    // A dish or product as it looks now and after the step (tiles without a count).
    engine::Ref<engine::GameObject> lookInformationPart;
    std::array<engine::Ref<engine::Image>, 2> lookImageOfDialogue;
    engine::Ref<engine::GameObject> outOfCurrencyDialogue;
    engine::Ref<engine::GameObject> infoDialogue;
    engine::Ref<engine::Text> infoDialogueText;
    // The target screen the windows return to.
    engine::Ref<engine::GameObject> targetScreen;
    // The scene's shop, opened on its gem page when even the gems fall short.
    engine::Ref<Shop> shop;

    engine::Ref<UpgradeItems> upgradeItemForRequest;
    int totalCoins = 0;
    int upgradeReqCoins = 0;
    int okStatus = kPurchaseNotAsked; // a PurchaseStatus
    bool shouldParentOff = false;

    void clickOnUpgradeButton(int gpNumber);
    void openUpgradeWindow();
    void clickOnContineuButton();
    void clickOnItemForUpgrade(UpgradeItems* tile);
    void clickOnBuyUpgradeButton();
    void clickOnBuyUpgradeFromOutOfCurrencyButton();
    void closeDialogueOfUpgradeDialogue(engine::GameObject* dialogue);
    void clickOnCrossButtonOfUpgradeDialogue();
    // Something is worth buying in the current kitchen (the upgrade button's exclamation mark).
    bool isAnyRecommendationAvailable();

    // The tiles' taps open this controller's dialog.
    void listenToTiles();

  private:
    void fillCountAndValue(const UpgradeItems& tile);
    void popOpen(engine::GameObject* dialogue);
    // The tile and step the open dialog sells; a tap finds them unchanged or buys nothing.
    bool stillOnOffer() const;
    void apply(UpgradeItems& tile);
    int offeredStep_ = 0;
    bool buyOpen_ = false;
    bool gemsOpen_ = false;
};
