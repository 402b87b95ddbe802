#include "scenes/KitchenScenes.h"

#include "boosts/BoostsManager.h"
#include "boosts/Shop.h"
#include "kitchen/GetSetGo.h"
#include "kitchen/Table.h"
#include "kitchen/ThrowAwayHint.h"
#include "kitchen/candies/CoolCandiesBuilder.h"
#include "kitchen/customers/CustomerCounterBuilder.h"
#include "kitchen/customers/CustomerManager.h"
#include "kitchen/hud/HudBuilder.h"
#include "kitchen/hud/TargetedScript.h"
#include "kitchen/hud/UiMAnager.h"
#include "kitchen/results/GameComplete.h"
#include "kitchen/tutorial/Tutorial.h"
#include "kitchen/tutorial/TutorialOverlay.h"
#include "kitchen/tutorial/TutorialSteps.h"
#include "platform/Components.h"
#include "platform/Engine.h"
#include "platform/Modal.h"
#include "platform/SceneBuilding.h"
#include "scenes/BoostPanel.h"
#include "scenes/Layout.h"
#include "scenes/Scenes.h"
#include "scenes/SettingsDialogs.h"
#include "scenes/ShopDialog.h"
#include "services/DialogFactory.h"
#include "services/SoundManager.h"
#include "stations/Kitchens.h"

using engine::GameObject;

namespace {

GameObject* addGetSetGo(GameObject& parent, Table* table) {
    auto* overlay = engine::createObject("GetSetGo", &parent);
    overlay->localPosition = {640, 360};
    auto* go = overlay->addComponent<GetSetGo>();
    auto* dim = engine::createObject("Backdrop", overlay);
    dim->size = {1280, 720};
    dim->addComponent<engine::Image>("dim"); // catches taps: nothing is played before Go
    dim->addComponent<engine::Modal>();      // and the back key, for the two seconds it lasts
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

// What every kitchen scene has before its own stations: the backdrop, then the level controller and the
// customers (first, so they stand behind the counter the stations are drawn on).
Table* startKitchen(GameObject& root, GameObject*& kitchen, const KitchenDesign& design) {
    addGameServices(root);
    kitchen = engine::createObject(design.sceneName, &root);
    auto* background = engine::createObject("Background", kitchen);
    background->localPosition = {640, 360};
    background->size = {1280, 720};
    background->addComponent<engine::Image>(design.backdrop);

    Table* table = design.addTable(*kitchen);
    table->tutorialLevel = design.tutorialLevel;
    table->unlockItemTutorialLevels.assign(design.unlockItemTutorialLevels.begin(),
                                           design.unlockItemTutorialLevels.end());
    auto* customerHub = engine::createObject("Customer Manager", kitchen);
    CustomerManager* customers = design.addCustomers(*customerHub);
    buildCustomerCounter(*kitchen, *customers, table);
    return table;
}

// The pause dialog's way to the comfort settings (over the paused game), and the relaxed-mode offer that
// a third failure of the same sub-level brings over the level-failed dialog.
void addComfort(GameObject& kitchen, const KitchenHud& hud) {
    GameObject* dialogs = hud.hudRoot ? hud.hudRoot->find("Dialogs") : nullptr;
    GameObject* pause = hud.ui ? hud.ui->pauseDialogue.get() : nullptr;
    if (!dialogs || !pause) return;
    GameObject* language = buildLanguageDialog(dialogs, hud.ui, /*overAPause=*/true);
    GameObject* comfort = buildComfortDialog(dialogs, hud.ui, /*overAPause=*/true, language);
    const DialogLook& look = dialogLook();
    // In the panel's top-left corner, inside its rim (the cross has the other corner).
    const float inset = look.panelRim + look.rimMargin + look.closeSize.x * 0.5f;
    const engine::Vec2 corner{-pause->size.x * 0.5f + inset, -pause->size.y * 0.5f + inset};
    GameObject* link =
        engine::makePicture("ComfortButton", pause, "button_round_green", corner, look.closeSize, true)
            ->gameObject();
    engine::makePicture("Icon", link, "icon_heart", {0, -2}, look.closeSize * 0.6f);
    link->addComponent<engine::Button>()->addListener([c = engine::Ref<GameObject>(comfort)] {
        if (SoundManager* s = SoundManager::_instance) s->buttonSound();
        if (c) UI::setDialogueShown(c.get(), true);
    });
    if (auto* results = kitchen.getComponentInChildren<GameComplete>(true))
        results->relaxedOffer = buildRelaxedOffer(dialogs);
}

// What every kitchen scene has after its stations: the HUD and frame, the tutorial overlay pointing at
// `tutorialObjects` by number (plus the side target's hint), and the overlays on top.
void finishKitchen(GameObject& kitchen, int kitchenNumber, Table* table, KitchenStations stations,
                   const TutorialStepTable* tutorialSteps) {
    KitchenHud hud = buildKitchenHud(kitchen, table, {.kitchenNumber = kitchenNumber});
    addKitchenFrame(kitchen, table, hud);
    Tutorial* tutorial = buildTutorialOverlay(&kitchen);
    tutorial->table = table;
    keepUnderTheDialogs(*tutorial, hud);
    tutorial->kitchenSteps = tutorialSteps;
    tutorial->objectsForTutorial = std::move(stations.tutorialObjects);
    tutorial->namesOfObjects = std::move(stations.tutorialNames);
    tutorial->objectsForTutorial.resize(kSideTargetHintObject + 1);
    tutorial->objectsForTutorial[kSideTargetHintObject] = sideTargetIconOf(hud);
    addOverlays(kitchen, table, hud);
    kitchen.addComponent<ThrowAwayHint>();
    addComfort(kitchen, hud);
}

} // namespace

void buildKitchenScene(GameObject& root, const KitchenDesign& design) {
    GameObject* kitchen = nullptr;
    Table* table = startKitchen(root, kitchen, design);
    KitchenStations stations = design.buildStations(*kitchen);
    // Each kitchen has its own combo values, found by its number.
    int kitchenNumber = 0;
    while (kitchenNumber < kitchenCount() && kitchenDesign(kitchenNumber) != &design) ++kitchenNumber;
    finishKitchen(*kitchen, kitchenNumber, table, std::move(stations),
                  design.tutorialSteps ? &design.tutorialSteps() : nullptr);
}
