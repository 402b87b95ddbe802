#pragma once
// The boost selection of a scene: the five icons, the buy dialog and the locked-boost message, and at
// level start the switch that consumes every armed boost and sends its in-level icon to a free slot.
//
// Buy dialog, once per opening:
//   clickOnBoosts (target screen hides) -> OK: gems cover the price -> bought, armed, screen back
//                                            gems short -> shop; closing the shop brings the screen back
//                                       -> cross: screen back
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Components.h"
#include "platform/Math.h"
#include "services/BoostDisplay.h"
#include "services/UI.h"

class Boosts;
class Shop;
class UI;

class BoostsManager : public BoostDisplay {
  public:
    ENGINE_CLONEABLE(BoostsManager)

    // The boost controller a screen shows, if it has one.
    static BoostsManager* of(const UI& ui);

    engine::Ref<UI> ui;
    std::vector<engine::Ref<Boosts>> boosts; // by power-up number
    engine::Ref<engine::GameObject> bootsDialogue;
    engine::Ref<engine::GameObject> dialogueInformationPart;
    engine::Ref<engine::GameObject> dialogueInformation;
    engine::Ref<engine::Text> informationOfunlockItem;
    engine::Ref<engine::GameObject> moreGemsRequiredObject;
    engine::Ref<engine::GameObject> buyGemsButton;
    engine::Ref<engine::GameObject> buyBoostButton;
    engine::Ref<engine::GameObject> getFreeButton;
    engine::Ref<engine::Text> priceText;
    engine::Ref<engine::Text> textForStatment;
    engine::Ref<engine::Text> textOfInformation;
    // The boost the buy dialog sells: its picture and its name on the title ribbon.
    engine::Ref<engine::Image> boostImageOfDialogue;
    engine::Ref<engine::Text> nameOfBoost;
    std::vector<engine::Ref<engine::GameObject>> powerUpImages; // in-level icons, by power-up number
    std::vector<engine::Vec2> positions;                        // their slots, in canvas units
    std::vector<bool> positionStatus;
    // What the shop detour comes back to: the target screen on the map, the pause dialog in a kitchen.
    engine::Ref<engine::GameObject> shopReturnDialogue;
    // The scene's shop, opened on its gem page when the gems fall short.
    engine::Ref<Shop> shop;
    int boostsReqCoins = 0;
    int moreGemsRequired = 0;
    int okStatus = kPurchaseNotAsked; // a PurchaseStatus: affordable or free, or gems short
    bool shouldTargetScreenShow = false;
    engine::Ref<Boosts> boostedItem;
    int boostNumberSelected = 0;

    void updateBoosts();
    void updateBoosterText() override;
    void showRecomendBoost(const std::string& levelText);
    void clickOnBoosts(Boosts* icon, bool isFirstTry);
    void showInformation(const std::string& text);
    void clickOnOkButton();
    void clickOnCrossButtonOfBoost();
    void clickOnCrossButtn(engine::GameObject* dialogue);
    void increaseBoostNumber();
    // Level start: consumes every armed boost and switches it on.
    void activeAnyPowerUpAvailable() override;
    void activePowerUp(int powerUpNumber);

    void awake() override;

    // Seconds an in-level icon takes to fly into its slot.
    static constexpr float kFlySeconds = 1.0f;

  private:
    // The buy dialog answers one OK per opening: a second tap during its closing pop buys nothing.
    bool buyDialogueOpen_ = false;
};
