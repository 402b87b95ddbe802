#include "scenes/KitchenScenes.h"

#include <iterator>

#include "boosts/BoostsManager.h"
#include "boosts/Shop.h"
#include "kitchen/GetSetGo.h"
#include "kitchen/candies/CoolCandiesBuilder.h"
#include "kitchen/customers/CustomerCounterBuilder.h"
#include "kitchen/customers/Table1_CustomerManager.h"
#include "kitchen/customers/Table2_CustomerManager.h"
#include "kitchen/customers/Table3_CustomerManager.h"
#include "kitchen/hud/HudBuilder.h"
#include "kitchen/hud/TargetedScript.h"
#include "kitchen/hud/UiMAnager.h"
#include "kitchen/tutorial/Tutorial.h"
#include "kitchen/tutorial/TutorialOverlay.h"
#include "kitchen/tutorial/TutorialSteps.h"
#include "platform/Components.h"
#include "platform/Engine.h"
#include "scenes/BoostPanel.h"
#include "scenes/Layout.h"
#include "scenes/Scenes.h"
#include "scenes/ShopDialog.h"
#include "stations/shared/Table1_Cake.h"
#include "stations/shared/Table1_Chatti.h"
#include "stations/shared/Table1_Glass.h"
#include "stations/shared/Table1_Jug.h"
#include "stations/table1/Table1.h"
#include "stations/table1/Table1KitchenBuilder.h"
#include "stations/table1/Table1Unlocks.h"
#include "stations/table1/Table1_AdOns.h"
#include "stations/table1/Table1_CookingItem.h"
#include "stations/table1/Table1_Plate.h"
#include "stations/table1/Table1_Stove.h"
#include "stations/table2/Table2.h"
#include "stations/table2/Table2KitchenBuilder.h"
#include "stations/table2/Table2Unlocks.h"
#include "stations/table2/Table2_AdOns.h"
#include "stations/table2/Table2_CookingItem.h"
#include "stations/table2/Table2_Plate.h"
#include "stations/table2/Table2_Stove.h"
#include "stations/table2/Table2_VegiCup.h"
#include "stations/table2/Table2_Vegi_CupMaker.h"
#include "stations/table3/Table3.h"
#include "stations/table3/Table3KitchenBuilder.h"
#include "stations/table3/Table3Unlocks.h"
#include "stations/table3/Table3_AdOns.h"
#include "stations/table3/Table3_CookingItem.h"
#include "stations/table3/Table3_Makers.h"
#include "stations/table3/Table3_Plate.h"
#include "stations/table3/Table3_ReadyItems.h"
#include "stations/table3/Table3_Stove.h"

using engine::GameObject;

namespace {

GameObject* addGetSetGo(GameObject& parent, Table* table) {
    auto* overlay = engine::createObject("GetSetGo", &parent);
    overlay->localPosition = {640, 360};
    auto* go = overlay->addComponent<GetSetGo>();
    auto* dim = engine::createObject("Backdrop", overlay);
    dim->size = {1280, 720};
    dim->addComponent<engine::Image>("dim"); // catches taps: nothing is played before Go
    auto* word = engine::createObject("Word", overlay);
    word->size = {900, 200};
    auto* text = word->addComponent<engine::Text>("Ready", 130, layout::cream);
    text->outlineColor = layout::outline;
    text->outlineWidth = 6;
    go->table = table;
    go->word = word;
    go->wordText = text;
    go->backdrop = dim;
    return overlay;
}

// The side-target icon on the HUD's target bar, which the side-target hints point at.
engine::Ref<GameObject> sideTargetIconOf(const KitchenHud& hud) {
    UiMAnager* ui = hud.ui;
    TargetedScript* bar = ui ? ui->targetedScript.get() : nullptr;
    engine::Image* icon = bar ? bar->sideTargetImage.get() : nullptr;
    return icon ? engine::Ref<GameObject>(icon->gameObject()) : engine::Ref<GameObject>();
}

// The pause dialog's boost row, its dialogs on the HUD's dialog layer, and the in-level boost icons.
void addBoosts(const KitchenHud& hud) {
    UiMAnager* ui = hud.ui;
    GameObject* pause = ui ? ui->pauseDialogue.get() : nullptr;
    GameObject* slot = pause ? pause->find("BoostSlot") : nullptr;
    GameObject* dialogs = hud.hudRoot ? hud.hudRoot->find("Dialogs") : nullptr;
    if (!slot || !dialogs) return;
    BoostPanel panel = buildBoostPanel(slot, {0, 0}, dialogs, ui);
    panel.manager->shopReturnDialogue = pause;
    addInLevelBoostIcons(*panel.manager, hud.hudRoot);
    ui->boostManager = panel.manager;
}

// What every kitchen scene puts on its HUD: the boosts and the candies.
void addKitchenFrame(GameObject& kitchen, Table* table, const KitchenHud& hud) {
    addBoosts(hud);
    buildCoolCandies(*hud.gamePlayUI, kitchen, table);
}

// And over everything: the ready-steady-go overlay and the shop.
void addOverlays(GameObject& kitchen, Table* table, const KitchenHud& hud) {
    addGetSetGo(kitchen, table);
    // The shop the kitchen's dialogs send the player to when a rescue needs gems; above everything.
    GameObject* shopLayer = engine::createObject("Shop", &kitchen);
    shopLayer->localPosition = {640, 360};
    ShopParts shop = buildShop(&kitchen, shopLayer, hud.ui);
    hud.ui->enableShopMode = shop.enableMode;
    // The pause dialog's boosts go to the gem page when the gems fall short, as on the map.
    if (BoostsManager* boosts = BoostsManager::of(*hud.ui)) boosts->shop = shop.shop;
}

// The tutorial goes over the game and its top bar but under the HUD's dialogs: a dialog opened during a
// lesson (pause, the back key, the run's result) is never dimmed or covered by it.
void keepUnderTheDialogs(Tutorial& tutorial, const KitchenHud& hud) {
    GameObject* dialogs = hud.hudRoot ? hud.hudRoot->find("Dialogs") : nullptr;
    if (!dialogs) return;
    tutorial.gameObject()->setParent(hud.hudRoot, true);
    tutorial.gameObject()->setSiblingIndex(dialogs->siblingIndex());
}

template <class Ref> engine::Ref<GameObject> objectOf(Ref& ref) {
    return ref ? engine::Ref<GameObject>(ref->gameObject()) : engine::Ref<GameObject>();
}

template <class List> engine::Ref<GameObject> firstOf(List& list) {
    return list.empty() ? engine::Ref<GameObject>() : objectOf(list.front());
}

// What every kitchen scene has before its own stations: the backdrop, then the level controller and the
// customers (first, so they stand behind the counter the stations are drawn on).
template <class TableKind, class Customers, std::size_t N>
TableKind* startKitchen(GameObject& root, GameObject*& kitchen, const char* name, const char* backdrop,
                        int tutorialLevel, const int (&unlockItemTutorialLevels)[N]) {
    addGameServices(root);
    kitchen = engine::createObject(name, &root);
    auto* background = engine::createObject("Background", kitchen);
    background->localPosition = {640, 360};
    background->size = {1280, 720};
    background->addComponent<engine::Image>(backdrop);

    auto* table = kitchen->addComponent<TableKind>();
    table->tutorialLevel = tutorialLevel;
    table->unlockItemTutorialLevels.assign(std::begin(unlockItemTutorialLevels),
                                           std::end(unlockItemTutorialLevels));
    auto* customerHub = engine::createObject("Customer Manager", kitchen);
    auto* customers = customerHub->addComponent<Customers>();
    buildCustomerCounter(*kitchen, *customers, table);
    return table;
}

// What every kitchen scene has after its stations: the HUD and frame, the tutorial overlay pointing at
// `tutorialObjects` by number (plus the side target's hint), and the overlays on top.
void finishKitchen(GameObject& kitchen, Table* table, std::vector<engine::Ref<GameObject>> tutorialObjects) {
    KitchenHud hud = buildKitchenHud(kitchen, table);
    addKitchenFrame(kitchen, table, hud);
    Tutorial* tutorial = buildTutorialOverlay(&kitchen);
    tutorial->table = table;
    keepUnderTheDialogs(*tutorial, hud);
    tutorial->objectsForTutorial = std::move(tutorialObjects);
    tutorial->objectsForTutorial.resize(kSideTargetHintObject + 1);
    tutorial->objectsForTutorial[kSideTargetHintObject] = sideTargetIconOf(hud);
    addOverlays(kitchen, table, hud);
}

} // namespace

void buildKitchen1(GameObject& root) {
    GameObject* kitchen = nullptr;
    auto* table = startKitchen<Table1, Table1_CustomerManager>(root, kitchen, "Kitchen 1", "bg_kitchen_1",
                                                               kTable1TutorialLevel, kTable1UnlockItemTutorialLevels);
    Table1Kitchen food = buildTable1Kitchen(*kitchen, Table1KitchenLayout{});
    // The tutorial points at the stations by number; the first of each kind is the one a new player has.
    // The drink steps point at what the player taps: a cake in its holder, a full juice glass.
    finishKitchen(*kitchen, table,
                  {
                      objectOf(food.steak),      firstOf(food.steakStoves), firstOf(food.steakPlates),
                      objectOf(food.tikka),      firstOf(food.tikkaStoves), firstOf(food.tikkaPlates),
                      objectOf(food.cake),       firstOf(food.juices),      objectOf(food.roti),
                      objectOf(food.poori),      objectOf(food.lettuce),    objectOf(food.tomato),
                      objectOf(food.brownSauce), objectOf(food.redSauce),
                  });
}

void buildKitchen2(GameObject& root) {
    GameObject* kitchen = nullptr;
    auto* table = startKitchen<Table2, Table2_CustomerManager>(root, kitchen, "Kitchen 2", "bg_kitchen_2",
                                                               kTable2TutorialLevel, kTable2UnlockItemTutorialLevels);
    Table2Kitchen food = buildTable2Kitchen(*kitchen, Table2KitchenLayout{});
    // The tutorial's object numbers (TutorialSteps.h). The cup and juice steps point at what the player taps
    // (a cup in its holder, a full juice glass), the tray step at a piece on the tray, the fried-corn step at
    // the pasta on its corn stove.
    finishKitchen(*kitchen, table,
                  {
                      objectOf(food.octopus),  firstOf(food.octopusStoves), firstOf(food.octopusPlates),
                      objectOf(food.lobster),  firstOf(food.lobsterStoves), firstOf(food.lobsterPlates),
                      objectOf(food.cupMaker), objectOf(food.cup),          firstOf(food.juices),
                      objectOf(food.cucumber), objectOf(food.cucumberTray), objectOf(food.whiteSauce),
                      objectOf(food.onion),    objectOf(food.pasta),        objectOf(food.mince),
                      firstOf(food.cornStoves),
                  });
}

void buildKitchen3(GameObject& root) {
    GameObject* kitchen = nullptr;
    auto* table = startKitchen<Table3, Table3_CustomerManager>(root, kitchen, "Kitchen 3", "bg_kitchen_3",
                                                               kTable3TutorialLevel, kTable3UnlockItemTutorialLevels);
    Table3Kitchen food = buildTable3Kitchen(*kitchen, Table3KitchenLayout{});
    // The tutorial's object numbers (TutorialSteps.h). Steps about things the stations make point at the
    // template or the first station; the tutorial then finds the copy or the sibling that holds it.
    finishKitchen(*kitchen, table,
                  {
                      objectOf(food.empanada),      objectOf(food.empanadaFryer), firstOf(food.empanadaPlates),
                      objectOf(food.juice),         objectOf(food.steamer),       objectOf(food.soup),
                      objectOf(food.chicken),       firstOf(food.soupStoves),     firstOf(food.soupBowls),
                      objectOf(food.greenSauce),    objectOf(food.redSauce),      objectOf(food.corn),
                      objectOf(food.tomato),        objectOf(food.pista),         objectOf(food.mango),
                      objectOf(food.strawberry),    objectOf(food.cream),         objectOf(food.pieMango),
                      objectOf(food.pieStrawberry), objectOf(food.iceCreamMaker), objectOf(food.iceCream),
                      objectOf(food.pieMaker),      objectOf(food.pie),
                  });
}
