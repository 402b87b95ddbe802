/*
 * Builds the HUD as a tree of nodes and hands the pieces that change during play to one UiMAnager.
 * Each build helper creates a group under the parent it is given and stores references in the
 * controller's fields, so the controller has to exist before the first helper runs. Taps on the
 * controller's buttons travel through onTap, which checks that the controller is still there and
 * then calls one of its click methods. Groups are created back to front, play HUD, level end
 * banner, dialogs, loading screen, because later siblings draw on top.
 */
#include "kitchen/hud/HudBuilder.h"

#include <string>
#include <vector>

#include "kitchen/Table.h"
#include "kitchen/hud/Combo.h"
#include "kitchen/hud/HudTuning.h"
#include "kitchen/hud/TargetedScript.h"
#include "kitchen/hud/TimerOrCustomer.h"
#include "kitchen/hud/UiMAnager.h"
#include "kitchen/results/GameComplete.h"
#include "kitchen/results/ResultsBuilder.h"
#include "platform/Animation.h"
#include "platform/Engine.h"
#include "platform/Modal.h"
#include "platform/SceneBuilding.h"
#include "services/DialogFactory.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

const Color kWhite = Color::rgba(255, 255, 255);
const Color kOutline = Color::rgba(60, 30, 12, 230);

GameObject* node(const std::string& name, GameObject* parent, Vec2 at, Vec2 size = {}) {
    return engine::makeNode(name, parent, at, size);
}

engine::Image* picture(const std::string& name, GameObject* parent, const std::string& sprite, Vec2 at,
                       Vec2 size) {
    return engine::makePicture(name, parent, sprite, at, size);
}

engine::Text* label(const std::string& name, GameObject* parent, const std::string& text, Vec2 at, Vec2 size,
                    float fontSize, Color color = kWhite,
                    engine::TextAlign align = engine::TextAlign::Center) {
    auto* t = node(name, parent, at, size)->addComponent<engine::Text>(text, fontSize, color);
    t->align = align;
    t->outlineColor = kOutline;
    t->outlineWidth = 3;
    return t;
}

engine::Button* roundButton(const std::string& name, GameObject* parent, const std::string& colour,
                            const std::string& icon, Vec2 at, float size) {
    // The colour picks the sprite by name, so orange loads button_round_orange, and the icon
    // scales with the button: at the tuned size of 88 it is about 49 wide.
    GameObject* o = node(name, parent, at, {size, size});
    o->addComponent<engine::Image>("button_round_" + colour);
    auto* button = o->addComponent<engine::Button>();
    picture(name + "Icon", o, icon, {0, -2}, {size * 0.56f, size * 0.56f});
    return button;
}

// A pill of the top bar with an icon on its left end and a counter beside it.
engine::Text* counterPill(const std::string& name, GameObject* parent, const std::string& icon, Vec2 at,
                          engine::Image** iconOut) {
    // With the tuned width of 200 the icon's centre lies at -90 and its right edge at -59, while
    // the 130 wide text box starts at -49, so the two do not overlap.
    const Vec2 size = hud_tuning::counterSize;
    GameObject* pill = node(name, parent, at, size);
    pill->addComponent<engine::Image>("panel_hud")->tapTarget = false;
    auto* iconImage = picture(name + "Icon", pill, icon, {-size.x * 0.5f + 10, 0}, {62, 62});
    iconImage->gameObject()->addComponent<engine::Animation>()->addClip(
        {"bounce", engine::ClipShape::Pulse, 0.35f, 0.18f, false});
    if (iconOut) *iconOut = iconImage;
    return label(name + "Text", pill, "0", {16, 0}, {size.x - 70, size.y}, 30);
}

// The reference is tested at tap time, so a tap after the controller is gone does nothing. The
// action is copied into the listener and called as a const object, so it cannot be a mutable
// lambda.
template <class F> void onTap(engine::Button* button, engine::Ref<UiMAnager> ui, F action) {
    button->addListener([ui, action] {
        if (ui) action(*ui);
    });
}

// ---- the gameplay HUD ----

void buildClock(GameObject* hud, UiMAnager* ui) {
    GameObject* pill = node("TimerOrCustomer", hud, hud_tuning::clockPanel, {196, 72});
    pill->addComponent<engine::Image>("panel_hud")->tapTarget = false;
    // The clock lives beside the screen, not in the HUD it draws on: a dialog hides the HUD, and a
    // hidden object's routines stop, while the clock must only freeze with the time scale.
    auto* timer = ui->gameObject()->addComponent<TimerOrCustomer>();
    timer->uiManager = ui;
    // The extra-time wording in buildWarning and in showWarningDialogue spells out 40, so a new
    // value needs new text in both.
    timer->timeToAdd = hud_tuning::timeToAdd;
    timer->customerOrTimerSprite = {"icon_clock", "icon_customer"};
    timer->customerOfTimer = picture("CustomerOrTimerIcon", pill, "icon_clock", {-74, 0}, {66, 66});
    timer->textOfTask = label("TaskText", pill, "0", {22, 0}, {120, 64}, 38);
    ui->timerOrCustomer = timer;
}

void buildTarget(GameObject* hud, UiMAnager* ui) {
    GameObject* pill = node("TargetedScript", hud, hud_tuning::targetPanel, {330, 72});
    pill->addComponent<engine::Image>("panel_hud")->tapTarget = false;
    auto* target = pill->addComponent<TargetedScript>();
    target->targetIconSprite = {"icon_coin", "icon_dish", "icon_happy"};
    target->sideTargetSprites = {"", "icon_no_angry", "icon_no_burn", "icon_no_bin"};
    target->targetedIcon = picture("TargetIcon", pill, "icon_coin", {-142, 0}, {60, 60});
    picture("BarTrack", pill, "bar_track", {-40, 0}, {150, 30});
    // Both bar pictures share the centre -40; the fill is 142 wide in a 150 track, which leaves a
    // rim of 4 at each end. fillAmount runs from 0 to 1, so 5 of 12 shows about 0.42 of the
    // picture.
    auto* fill = picture("BarFill", pill, "bar_fill_green", {-40, 0}, {142, 22});
    fill->fillMethod = engine::FillMethod::Horizontal;
    fill->fillAmount = 0;
    target->fillBar = fill;
    // The right-aligned count ends at 72 + 32 = 104 and the left-aligned total starts at 143 - 39
    // = 104, so they read as one text such as 5/12 whatever their digits. Moving one box means
    // moving the other.
    target->targetCurrentText =
        label("TargetCurrent", pill, "0", {72, 0}, {64, 60}, 28, kWhite, engine::TextAlign::Right);
    target->targetTotalText = label("TargetTotal", pill, "/0", {143, 0}, {78, 60}, 24,
                                    Color::rgba(255, 226, 176), engine::TextAlign::Left);
    // The icon hangs on the bar, not in the pill, so its place is the pill's centre plus 200: x =
    // 1160, with its left edge at 1130, just past the pill's right edge at 1125.
    target->sideTargetImage =
        picture("SideTarget", hud, "icon_no_angry", hud_tuning::targetPanel + Vec2{200, 0}, {60, 60});
    target->sideTargetImage->gameObject()->setActive(false);
    ui->targetedScript = target;
}

void buildCombo(GameObject* hud, UiMAnager* ui, int kitchenNumber) {
    // comboOf answers kitchens 0 to 2 and gives the first kitchen's tuning for any other number.
    const hud_tuning::ComboTuning& tuning = hud_tuning::comboOf(kitchenNumber);
    GameObject* circle = node("Combo", hud, hud_tuning::comboCircle, {104, 104});
    circle->addComponent<engine::Image>("combo_back")->tapTarget = false;
    auto* combo = circle->addComponent<Combo>();
    combo->uiManager = ui;
    // Both values are set because Combo counts from timeToIncrease and goes back to comboTimer at
    // the end of a streak; the base alone would leave the first window at its default of 3 s until
    // start runs.
    combo->comboTimer = tuning.timer;
    combo->timeToIncrease = tuning.timer;
    auto* ring = picture("ComboRing", circle, "ring_combo", {}, {104, 104});
    ring->fillMethod = engine::FillMethod::Radial;
    ring->fillAmount = 0;
    combo->animateCircle = ring;
    label("ComboText", circle, "COMBO", {0, 0}, {96, 40}, 24, Color::rgba(255, 226, 120));
    const int lamps = tuning.lamps;
    const float gap = 24;
    for (int i = 0; i < lamps; ++i) {
        // Lamps are spread evenly about the circle's centre, 24 apart: two lamps land at -12 and
        // 12, four at -36, -12, 12 and 36.
        const Vec2 at{(float(i) - float(lamps - 1) * 0.5f) * gap, 70};
        GameObject* socket =
            picture("ComboSocket" + std::to_string(i), circle, "combo_lamp_off", at, {26, 26})->gameObject();
        auto* lit = picture("ComboLamp", socket, "combo_lamp_on", {}, {30, 30});
        lit->gameObject()->setActive(false);
        // The order of this list is the order in which the lamps light, left to right, and its
        // length is the cap on the streak counter in doComboOn.
        combo->comboCounterImages.push_back(lit);
    }
    ui->combo = combo;
}

KitchenHud buildGamePlayUI(GameObject* hudRoot, UiMAnager* ui, int kitchenNumber) {
    KitchenHud parts;
    // Parent of everything that showDialogue hides, so a widget that must stay visible behind a
    // dialog cannot go under it.
    GameObject* hud = node("GamePlayUI", hudRoot, {640, 360}, {1280, 720});
    ui->gamePlayUI = hud;
    parts.gamePlayUI = hud;
    // Children are placed in canvas coordinates: the group sits at the canvas centre.
    GameObject* bar = node("TopBar", hud, {-640, -360});
    engine::Image* coinIcon = nullptr;
    engine::Image* gemIcon = nullptr;
    ui->textForCoins = {counterPill("Coins", bar, "icon_coin", hud_tuning::topBarCoins, &coinIcon)};
    ui->textForGems = {counterPill("Gems", bar, "icon_gem", hud_tuning::topBarGems, &gemIcon)};
    ui->coinsForShowOnBar = {coinIcon};
    ui->gemsForShowOnBar = {gemIcon};
    buildClock(bar, ui);
    buildTarget(bar, ui);
    buildCombo(bar, ui, kitchenNumber);

    parts.pauseButton = roundButton("PauseButton", bar, "orange", "icon_pause", hud_tuning::pauseButton,
                                    hud_tuning::roundButton);
    onTap(parts.pauseButton, ui, [](UiMAnager& u) { u.clickOnPauseButton(); });

    // This button gets no onTap: its tap goes to the Table, not to the controller, and
    // buildKitchenHud wires it when there is a Table.
    parts.adButton = roundButton("AdvertButton", bar, "purple", "icon_video", hud_tuning::advertButton,
                                 hud_tuning::roundButton);
    parts.adButton->gameObject()->addComponent<engine::Animation>()->addClip(
        {"bounce", engine::ClipShape::Bounce, 0.8f, 0.12f, true});
    return parts;
}

// ---- in-level dialogs ----

DialogParts dialog(GameObject* parent, const std::string& name, const std::string& title, Vec2 size = {}) {
    // Only the width is tested: a size left out is zero wide and becomes the standard 480 by 360
    // panel.
    return DialogFactory::build(parent, name, title, size.x > 0 ? size : hud_tuning::dialoguePanel);
}

// Where a dialog below has a button to decline or go back, the cross runs the same action, so both
// ways out lead to the same state.
void onCross(const DialogParts& d, engine::Ref<UiMAnager> ui, std::function<void(UiMAnager&)> action) {
    onTap(d.closeButton, ui, action);
}

// An icon framed in a slot with a small stock badge on its corner.
engine::Text* stockSlot(const DialogParts& d, const std::string& name, const std::string& icon, Vec2 at,
                        engine::Image** iconOut) {
    DialogFactory::addIcon(d, name + "Slot", "panel_slot", at, {120, 120});
    *iconOut = DialogFactory::addIcon(d, name + "Icon", icon, at, {92, 92});
    // The badge belongs to the panel, so the slot's position is added to its offset. It reaches
    // from 20 to 72 beside the slot's centre and so hangs 12 over the slot's edge at 60.
    GameObject* badge = node(name + "Stock", d.panel, at + Vec2{46, -46}, {52, 52});
    badge->addComponent<engine::Image>("badge_count")->tapTarget = false;
    return label(name + "StockText", badge, "0", {0, 0}, {52, 52}, 24);
}

void buildPause(GameObject* dialogs, UiMAnager* ui) {
    // Wide enough for the boost row the scene puts on "BoostSlot": boosts can be armed mid-level.
    DialogParts d = dialog(dialogs, "PauseDialogue", "PAUSED", hud_tuning::pausePanel);
    ui->pauseDialogue = d.panel;
    // The tap handlers hold a checked reference to the panel, not the raw pointer; if the panel is
    // gone, get() hands on null and clickOnContineuButton still restarts the game.
    engine::Ref<GameObject> panel(d.panel);
    // With a Table present, clickOnPauseButton rewrites this caption from its level numbers before
    // it opens the dialog.
    ui->levelNumberOnPauseDialogue = DialogFactory::addText(d, "LevelCaption", "LEVEL 1-1", {0, -125});
    ui->levelNumberOnPauseDialogue->fontSize = 34;
    DialogFactory::addText(d, "PauseBody", "Boost your kitchen, chef!", {0, -84});
    node("BoostSlot", d.panel, {0, 6});
    // The row comes back in the order of the list, so the indexes below must follow any reordering
    // of the buttons.
    auto row = DialogFactory::addButtonRow(
        d, {{"ExitButton", "EXIT", "red"}, {"ContinueButton", "PLAY", "green"}}, 116);
    onTap(row[0], ui, [](UiMAnager& u) { u.clickOnExitButton(); });
    onTap(row[1], ui, [panel](UiMAnager& u) { u.clickOnContineuButton(panel.get()); });
    onCross(d, ui, [panel](UiMAnager& u) { u.clickOnContineuButton(panel.get()); });
}

void buildExit(GameObject* dialogs, UiMAnager* ui) {
    DialogParts d = dialog(dialogs, "ExitDialogue", "LEAVE KITCHEN?");
    ui->exitDialogue = d.panel;
    engine::Ref<GameObject> panel(d.panel);
    DialogFactory::addIcon(d, "ExitEnergy", "icon_energy", {0, -62}, {90, 90});
    // The stated price must match the 1 that clickOnYesEnergyButton subtracts.
    DialogFactory::addText(d, "ExitBody", "Leaving now costs 1 energy and this run's coins.", {0, 12}, 380,
                           2);
    auto row =
        DialogFactory::addButtonRow(d, {{"QuitButton", "QUIT", "red"}, {"StayButton", "STAY", "green"}}, 96);
    onTap(row[0], ui, [](UiMAnager& u) { u.clickOnYesEnergyButton(); });
    onTap(row[1], ui, [panel](UiMAnager& u) { u.clickOnContineuButton(panel.get()); });
    onCross(d, ui, [panel](UiMAnager& u) { u.clickOnContineuButton(panel.get()); });
}

void buildWarning(GameObject* dialogs, UiMAnager* ui) {
    DialogParts d = dialog(dialogs, "WarningDialogue", "Out of Time!");
    ui->warningDialogue = d.panel;
    // The title is kept because one dialog serves both kinds of level: showWarningDialogue swaps
    // heading, text, icon and stock count, taking icon 0 for clock levels and 1 for customer
    // levels.
    ui->warningHeading = d.title;
    ui->iconOfAlertDialogue = {"icon_extra_time", "icon_extra_customer"};
    engine::Image* icon = nullptr;
    ui->totalNumberOfAvailableExtraCustomerOrSeconds =
        stockSlot(d, "Alert", "icon_extra_time", {-120, -36}, &icon);
    ui->imageOfAlertDialogue = icon;
    ui->warningdialogueText =
        DialogFactory::addText(d, "WarningText", "Want 40 Seconds More?", {70, -54}, 230, 2);
    ui->warningdialogueText->fontSize = 30;
    DialogFactory::addText(d, "WarningHint", "Finish the order rush!", {70, 10}, 230)->fontSize = 22;
    engine::Ref<GameObject> panel(d.panel);
    auto row =
        DialogFactory::addButtonRow(d, {{"NoButton", "NO", "red"}, {"BuyButton", "YES!", "green"}}, 96);
    onTap(row[0], ui, [panel](UiMAnager& u) { u.clickOnNoButtonOfWarningDialogues(panel.get()); });
    onTap(row[1], ui, [](UiMAnager& u) { u.clickOnBuyButtonOfWarningDialogue(); });
    onCross(d, ui, [panel](UiMAnager& u) { u.clickOnNoButtonOfWarningDialogues(panel.get()); });
}

void buildSecondChance(GameObject* dialogs, UiMAnager* ui) {
    DialogParts d = dialog(dialogs, "SecondChanceDialogue", "SECOND CHANCE");
    ui->secondChanceDialogue = d.panel;
    // Indexed by the targetNumber of showSecondChanceDialogue, counted from 0, and in step with
    // the messages in secondChanceString. sideTargetSprites in buildTarget starts at 1 instead,
    // because its entry 0 is unused.
    ui->iconOfSecondChanceDialogue = {"icon_angry", "icon_fire", "icon_bin"};
    engine::Image* icon = nullptr;
    ui->totalNumberOfSecondChance = stockSlot(d, "SecondChance", "icon_angry", {-120, -36}, &icon);
    ui->imageOfSecondChanceIcon = icon;
    ui->secondChanceText =
        DialogFactory::addText(d, "SecondChanceText", "You have made customer Arngry!", {70, -62}, 230, 2);
    DialogFactory::addText(d, "SecondChanceHint", "Use a second chance and carry on?", {70, 12}, 230, 2)
        ->fontSize = 22;
    auto row = DialogFactory::addButtonRow(
        d, {{"GiveUpButton", "GIVE UP", "red"}, {"UseButton", "USE", "green"}}, 96);
    auto giveUp = [](UiMAnager& u) { u.clickOnNoButtonOfSecondChanceDialogue(); };
    onTap(row[0], ui, giveUp);
    onTap(row[1], ui, [](UiMAnager& u) { u.clickOnBuyButtonOfSecondChanceDialogue(); });
    onCross(d, ui, giveUp);
}

void buildRate(GameObject* dialogs, UiMAnager* ui) {
    DialogParts d = dialog(dialogs, "RateDialogue", "ENJOYING IT?", {560, 350});
    ui->rateDialogue = d.panel;
    for (int i = 0; i < 5; ++i)
        DialogFactory::addIcon(d, "RateStar" + std::to_string(i), "icon_star", {(float(i) - 2) * 70, -78},
                               {62, 62});
    DialogFactory::addText(d, "RateBody", "A rating helps our little restaurant grow!", {0, 4}, 460, 2);
    auto row = DialogFactory::addButtonRow(d,
                                           {{"NotNowButton", "LATER", "grey"},
                                            {"DontLikeButton", "NO", "blue"},
                                            {"LikeButton", "LOVE IT", "green"}},
                                           96);
    // LATER and the cross record no answer, while the other two buttons store one before the
    // result opens.
    onTap(row[0], ui, [](UiMAnager& u) { u.clickOnNotNow(); });
    onTap(row[1], ui, [](UiMAnager& u) { u.clickOnDontLikeButton(); });
    onTap(row[2], ui, [](UiMAnager& u) { u.clickOnLikeButton(); });
    onCross(d, ui, [](UiMAnager& u) { u.clickOnNotNow(); });
}

void buildCandies(GameObject* dialogs, UiMAnager* ui) {
    DialogParts d = dialog(dialogs, "BuyDazllerDialogue", "SWEET RESCUE");
    ui->buyDazllerDialogue = d.panel;
    DialogFactory::addIcon(d, "CandySlot", "panel_slot", {0, -62}, {110, 110});
    DialogFactory::addIcon(d, "CandyIcon", "icon_candy", {0, -62}, {84, 84});
    // The count in this text has to agree with the 10 that buyDazzler hands to the economy.
    DialogFactory::addText(d, "CandyBody", "10 candies keep waiting customers sweet.", {0, 14}, 380, 2);
    engine::Button* buy = DialogFactory::addButton(d, "BuyCandyButton", "", {0, 96}, "green");
    GameObject* face = buy->gameObject();
    picture("BuyCandyGem", face, "icon_gem", {-30, -2}, {44, 44});
    // Child 0 must be the label that addButton creates; the gem is appended after it. The leading
    // spaces push the price to the right of the gem, and the same constant is charged on the tap.
    face->child(0)->getComponent<engine::Text>()->text = "    " + std::to_string(hud_tuning::candyPrice);
    engine::Ref<GameObject> panel(d.panel);
    onTap(buy, ui, [](UiMAnager& u) { u.buyDazzler(hud_tuning::candyPrice); });
    onCross(d, ui, [panel](UiMAnager& u) { u.clickOnCrossOfDialogues(panel.get()); });
}

// Over the kitchen and under the dialogs; a ribbon behind the word keeps it readable on busy art.
void buildLevelEndBanner(GameObject* hudRoot, UiMAnager* ui) {
    GameObject* banner =
        node("LevelEndBanner", hudRoot, hud_tuning::levelEndBanner, hud_tuning::levelEndBannerSize);
    banner->addComponent<engine::Image>("panel_title")->tapTarget = false;
    ui->levelEndBannerText = label("LevelEndBannerText", banner, "", {0, -4}, hud_tuning::levelEndBannerSize,
                                   hud_tuning::levelEndBannerFontSize, Color::rgba(255, 236, 150));
    ui->levelEndBannerText->outlineWidth = 5;
    banner->setActive(false);
    ui->levelEndBanner = banner;
}

void buildLoading(GameObject* hudRoot, UiMAnager* ui) {
    GameObject* screen = node("Loading", hudRoot, {640, 360}, {1280, 720});
    screen->addComponent<engine::Image>("bg_menu");
    screen->addComponent<engine::Modal>(); // the way is chosen: back waits for the next screen
    GameObject* card = node("LoadingCard", screen, {0, 40}, {900, 300});
    card->addComponent<engine::Image>("panel_dialog")->tapTarget = false;
    auto* chef = picture("LoadingChef", card, "icon_chef", {0, -150}, {120, 120});
    auto* spin = chef->gameObject()->addComponent<engine::Animation>();
    // Without this the chef would stand still whenever the time scale is 0.
    spin->unscaledTime = true;
    spin->addClip({"bounce", engine::ClipShape::Bounce, 0.7f, 0.12f, true});
    spin->playOnStart = "bounce";
    label("LoadingTitle", card, "Loading...", {0, -58}, {600, 64}, 44, Color::rgba(255, 214, 90));
    ui->tipsText = label("TipsText", card, "", {0, 20}, {800, 90}, 26, Color::rgba(92, 52, 24));
    ui->tipsText->outlineWidth = 0;
    picture("LoadingTrack", card, "bar_track", {0, 100}, {640, 40});
    // loadSceneRoutine copies the load's progress into this fill, so it starts at 0; the 628 wide
    // picture leaves 6 at each end of the track.
    auto* fill = picture("LoadingFill", card, "bar_fill_orange", {0, 100}, {628, 28});
    fill->fillMethod = engine::FillMethod::Horizontal;
    fill->fillAmount = 0;
    ui->fillLoadingImage = fill;
    ui->Tips = hud_tuning::tips;
    screen->setActive(false);
    ui->loading = screen;
}

} // namespace

// The table may be null: the HUD is still built, only without the advert tap, and the controller
// tests for a Table before it uses one.
KitchenHud buildKitchenHud(GameObject& root, Table* table, const KitchenHudOptions& options) {
    GameObject* hudRoot = node("KitchenHud", &root, {});
    auto* ui = hudRoot->addComponent<UiMAnager>();
    ui->table = table;
    ui->storePageAddress = hud_tuning::storePageAddress;
    ui->enableShopMode = options.enableShopMode;
    // Null is allowed: openShopDialogue then goes straight back to the dialog that sent the player
    // there.
    ui->shopDialogue = options.shopDialogue;
    if (table) table->uiManager = ui;

    KitchenHud parts = buildGamePlayUI(hudRoot, ui, options.kitchenNumber);
    parts.hudRoot = hudRoot;
    parts.ui = ui;
    // The advert button belongs to the run: the level start shows it and runs its animation cycle.
    parts.adButton->gameObject()->setActive(false);
    if (table) {
        table->AnimationButton = parts.adButton->gameObject();
        parts.adButton->addListener([t = engine::Ref<Table>(table)] {
            if (t) t->clickOnAdButton();
        });
    }

    buildLevelEndBanner(hudRoot, ui);
    // Dialogs draw over the HUD, the loading screen over everything.
    GameObject* dialogs = node("Dialogs", hudRoot, {});
    buildPause(dialogs, ui);
    buildExit(dialogs, ui);
    buildWarning(dialogs, ui);
    buildSecondChance(dialogs, ui);
    buildRate(dialogs, ui);
    buildCandies(dialogs, ui);

    // The links to the Table and the controller are set before buildResultDialogs gets the
    // component, so the result dialogs can rely on them.
    auto* results = node("GameComplete", dialogs, {})->addComponent<GameComplete>();
    results->table = table;
    results->screen = ui;
    ui->gameComplete = results;
    parts.gameComplete = results;
    parts.videoButton = buildResultDialogs(dialogs, results);

    buildLoading(hudRoot, ui);
    return parts;
}
