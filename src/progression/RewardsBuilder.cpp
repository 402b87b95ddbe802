/*
 * Builds the rewards of the level map out of nodes: the daily wheel and its claim panel, the
 * cup-cake oven, the achievements page, the gift boxes and the round map buttons. The builders of
 * the wheel, oven, achievements and gifts give a component refs to the parts it works with and
 * return that component, which holds the actual rules. Values that change while shown are polled:
 * CupCakePanel and MapBadge rewrite their texts at each update. addMapRewards ties the parts
 * together; it needs the wheel and the achievements before their map buttons, whose listeners hold
 * refs to them, and moves the dialogs to the front last.
 */
#include "progression/RewardsBuilder.h"

#include <algorithm>
#include <cmath>

#include "platform/Animation.h"
#include "platform/Effects.h"
#include "platform/Engine.h"
#include "platform/Modal.h"
#include "platform/SceneBuilding.h"
#include "progression/Achievment.h"
#include "progression/AchievmentAndMissionManager.h"
#include "progression/CupCakeHandler.h"
#include "progression/Gift.h"
#include "progression/RewardsTuning.h"
#include "progression/SpinWheel.h"
#include "services/DialogFactory.h"
#include "services/UI.h"
#include "state/GameEconomy.h"

using engine::Color;
using engine::GameObject;
using engine::Vec2;

namespace {

const Color kCream = Color::rgba(255, 248, 230);
const Color kBrown = Color::rgba(92, 52, 24);
const Color kOutline = Color::rgba(60, 30, 12, 230);

// Makes a node for the text and returns the component, so callers can still change its size or
// keep a ref to it. The outline is on by default for cream text on dark art; the brown text on
// light cards turns it off.
engine::Text* text(GameObject* parent, const std::string& name, const std::string& value, Vec2 at, Vec2 box,
                   float fontSize, Color color = kCream, bool outlined = true,
                   engine::TextAlign align = engine::TextAlign::Center) {
    auto* t = engine::makeNode(name, parent, at, box)->addComponent<engine::Text>(value, fontSize, color);
    t->align = align;
    if (outlined) {
        t->outlineColor = kOutline;
        t->outlineWidth = 3;
    }
    return t;
}

engine::Image* picture(GameObject* parent, const std::string& name, const std::string& sprite, Vec2 at,
                       Vec2 size) {
    return engine::makePicture(name, parent, sprite, at, size);
}

// A coloured button with a caption, on any parent.
engine::Button* captionButton(GameObject* parent, const std::string& name, const std::string& caption,
                              Vec2 at, Vec2 size, const std::string& colour,
                              engine::Text** captionOut = nullptr) {
    GameObject* o = engine::makeNode(name, parent, at, size);
    o->addComponent<engine::Image>("button_" + colour);
    auto* button = o->addComponent<engine::Button>();
    // The caption's box is 20 narrower and 16 lower than the button, which keeps the words off its
    // rim. Callers that add an icon or another font size get the text through captionOut.
    engine::Text* t = text(o, name + "Caption", caption, {0, -3}, {size.x - 20, size.y - 16}, 30);
    if (captionOut) *captionOut = t;
    return button;
}

// The listener holds a Ref and not the raw pointer, so a tap that comes after the target is gone
// does nothing.
template <class T, class F> void onTap(engine::Button* button, T* target, F action) {
    button->addListener([ref = engine::Ref<T>(target), action] {
        if (ref) action(*ref);
    });
}

// ---- the daily wheel ----

void buildWheelFace(GameObject* wheel, SpinWheel* spin) {
    // Distance of the prizes from the wheel's centre. The wheel is 460 wide, so the slots sit at
    // 152 of its 230 radius.
    const float r = 152;
    for (int i = 0; i < int(rewards_tuning::prizeSprites.size()); ++i) {
        // Steps of 45 degrees, so eight prizes fill the ring. With y growing downwards prize 0
        // lies at the top, (0, -152), and prize 2, at -90 degrees, on the left, (-152, 0): the
        // list runs counter-clockwise. Whatever turns the wheel to a prize has to count in the
        // same direction.
        const float degrees = -45.0f * float(i);
        const float a = degrees * 3.14159265f / 180;
        GameObject* slot =
            engine::makeNode("Prize " + std::to_string(i), wheel, {r * std::sin(a), -r * std::cos(a)});
        // The slot turns by the angle of its place on the ring; the icon and amount below are laid
        // out in the slot's own axes and turn with it.
        slot->localRotation = degrees;
        picture(slot, "Icon", rewards_tuning::prizeSprites[i], {0, -8}, {74, 74});
        // One index reads both tuning lists, so prizeShownAmounts needs an entry for each sprite.
        text(slot, "Amount", "x" + std::to_string(rewards_tuning::prizeShownAmounts[i]), {0, 48}, {80, 34},
             26);
    }
    spin->wheel = wheel;
}

void buildClaimPanel(GameObject& dialogs, SpinWheel* spin, UI* ui) {
    DialogParts d = DialogFactory::build(&dialogs, "ClaimingPanel", "YOU WON!", {580, 500});
    d.closeButton->gameObject()->setActive(false); // the prize is collected, not dismissed
    spin->ClaimingPanel = d.panel;
    auto* glow = DialogFactory::addIcon(d, "PrizeGlow", "icon_sparkle", {0, -92}, {230, 230});
    glow->gameObject()->opacity = 0.5f;
    DialogFactory::addIcon(d, "PrizeSlot", "panel_slot", {0, -92}, {170, 170});
    // The first prize only fills the picture for now; the wheel keeps the ref, as it does for the
    // amount and the name, so that it can show the prize won.
    spin->icon =
        DialogFactory::addIcon(d, "PrizeIcon", rewards_tuning::prizeSprites[0], {0, -92}, {130, 130});
    GameObject* badge = engine::makeNode("PrizeAmount", d.panel, {78, -30}, {84, 60});
    // The badge is decoration, so it is taken out of tap handling.
    badge->addComponent<engine::Image>("badge_count")->tapTarget = false;
    spin->numberOfRewards = text(badge, "PrizeAmountText", "x1", {0, -2}, {80, 52}, 32);
    spin->prizeNameText = DialogFactory::addText(d, "PrizeName", "", {0, 30});
    spin->prizeNameText->fontSize = 34;

    GameObject* banner = engine::makeNode("FirstSpinBonus", d.panel, {0, 100}, {430, 64});
    banner->addComponent<engine::Image>("panel_dark")->tapTarget = false;
    text(banner, "BonusText", "FIRST SPIN BONUS  +300", {-26, -2}, {360, 50}, 26, Color::rgba(255, 226, 120));
    picture(banner, "BonusGem", "icon_gem", {180, -2}, {48, 48});
    // Built hidden and handed to the wheel; nothing in this builder shows it.
    banner->setActive(false);
    spin->first_time_reward_obj = banner;

    spin->collectButton = DialogFactory::addButton(d, "CollectButton", "COLLECT", {0, 188}, "green");
    d.backdrop->getComponent<engine::Modal>()->back = spin->collectButton; // back collects, never loses
    onTap(spin->collectButton.get(), spin, [](SpinWheel& s) { s.AssignItemToUser(); });

    engine::ParticleSettings coins;
    coins.sprites = {"particle_coin"};
    coins.ratePerSecond = 40;
    coins.emitRadius = 240;
    coins.directionDegrees = 90;
    coins.spreadDegrees = 20;
    coins.speed = 260;
    coins.gravity = {0, 300};
    coins.startSize = 36;
    coins.endSize = 28;
    // The shower runs on unscaled time and so does not depend on the game's time scale.
    coins.unscaledTime = true;
    // The coins start 300 above the panel's centre, which is 50 above the upper edge of a panel
    // 500 high, and fall through it. Like the bonus banner, the shower stays inactive until it is
    // switched on through the ref below.
    GameObject* shower = engine::makeNode("CoinShower", d.panel, {0, -300});
    shower->addComponent<engine::ParticleEffect>(coins);
    shower->setActive(false);
    spin->coins_anim_obj = shower;
    (void)ui;
}

} // namespace

SpinWheel* buildSpinWheel(GameObject& dialogs, UI* ui) {
    // The component lives on its own node beside the dialog's panel and not inside it, so closing
    // the dialog does not switch it off.
    auto* spin = engine::makeNode("SpinWheel", &dialogs, {})->addComponent<SpinWheel>();
    spin->ui = ui;
    spin->prize_Sprites = rewards_tuning::prizeSprites;
    spin->prizeNames = rewards_tuning::prizeNames;
    spin->rewards = rewards_tuning::prizeShownAmounts;
    spin->priceOFSpinWheel = rewards_tuning::spinPriceGems;
    spin->timer = rewards_tuning::spinCooldownMinutes;

    DialogParts d = DialogFactory::build(&dialogs, "SpinWheelDialogue", "DAILY SPIN", {940, 620});
    DialogFactory::closeWith(d, ui);
    spin->spinWheelDialogue = d.panel;
    GameObject* holder = engine::makeNode("WheelHolder", d.panel, {-200, 36}, {460, 460});
    // The wheel is a node of its own inside the holder, and the prizes are its children, so
    // turning it carries them along. The pointer is a child of the panel and stays still.
    GameObject* wheel = engine::makeNode("Wheel", holder, {}, {460, 460});
    wheel->addComponent<engine::Image>("spin_wheel")->tapTarget = false;
    buildWheelFace(wheel, spin);
    // The wheel's centre is at y 36 and its radius is 230, so its upper rim is at -194; the
    // pointer, centred at -196, sits right on it.
    picture(d.panel, "Pointer", "spin_pointer", {-200, -196}, {64, 78});

    DialogFactory::addText(d, "SpinHint", "Spin every day for a free prize!", {236, -190}, 360, 2)->fontSize =
        28;
    DialogFactory::addText(d, "NextSpinCaption", "NEXT FREE SPIN", {236, -88}, 340)->fontSize = 24;
    GameObject* pill = engine::makeNode("TimerPill", d.panel, {236, -36}, {300, 70});
    pill->addComponent<engine::Image>("panel_hud")->tapTarget = false;
    picture(pill, "TimerIcon", "icon_clock", {-112, 0}, {54, 54});
    spin->textForMakerTimer = text(pill, "TimerText", "Ready!", {24, 0}, {220, 60}, 34);

    engine::Text* caption = nullptr;
    // captionButton fills caption before it returns, which is why it can be used below without a
    // test.
    spin->spinButton =
        captionButton(d.panel, "SpinButton", "FREE SPIN", {236, 96}, {300, 110}, "green", &caption);
    caption->fontSize = 36;
    spin->spinButtonText = caption;
    GameObject* gem =
        picture(spin->spinButton->gameObject(), "SpinPriceGem", "icon_gem", {62, -3}, {50, 50})->gameObject();
    // The button starts in its free state, with the words alone. The gem is kept for the paid
    // state and reaches the wheel through spinPriceIcon.
    gem->setActive(false);
    spin->spinPriceIcon = gem;
    onTap(spin->spinButton.get(), spin, [](SpinWheel& s) { s.Spin(); });
    DialogFactory::addText(d, "SpinRule", "More spins any time for gems", {236, 190}, 380, 2)->fontSize = 24;

    buildClaimPanel(dialogs, spin, ui);
    return spin;
}

// ---- the cup-cake oven ----

namespace {

// Keeps the oven's panel current while it is open.
class CupCakePanel : public engine::Behaviour {
  public:
    ENGINE_CLONEABLE(CupCakePanel)
    engine::Ref<CupCakeHandler> oven;
    engine::Ref<engine::Text> status, batch, stock, deliveries;
    engine::Ref<engine::Image> deliveryFill;
    engine::Ref<engine::GameObject> instantButton, upgradeButton, lockedNote;

    // Copies the oven's and the economy's state into the panel at each update, so a purchase or a
    // finished batch needs no notice to the panel. Without an oven nothing is touched; the other
    // refs are tested one by one.
    void update() override {
        CupCakeHandler* o = oven.get();
        const GameEconomy& econ = engine::service<GameEconomy>();
        if (!o) return;
        if (status) status->text = o->isBaking() ? RealTimeCountdown::label(o->remainingSeconds()) : "Ready!";
        if (batch)
            batch->text = std::to_string(econ.SET_GET_DELIVERY_CUPCAKE_OF_GAME()) + " cup-cakes a batch";
        if (stock) stock->text = "You have " + std::to_string(econ.SET_GET_TOTAL_CUPCAKE_OF_GAME());
        // The count of upgrades may exceed the maximum: the text then shows the maximum on both
        // sides of the slash, and the bar stays at 1. The casts below matter too, since an integer
        // division would leave the bar empty until the last upgrade.
        const int upgrades = econ.SET_GET_NUMBER_OF_DELIVERY_CUPCAKE();
        if (deliveries)
            deliveries->text = "Bigger batches " +
                               std::to_string(std::min(upgrades, CupCakeHandler::maxDeliveryUpgrades)) + "/" +
                               std::to_string(CupCakeHandler::maxDeliveryUpgrades);
        if (deliveryFill)
            deliveryFill->fillAmount =
                std::min(1.0f, float(upgrades) / float(CupCakeHandler::maxDeliveryUpgrades));
        // The offer to finish now is there only while a batch is baking. The upgrade button and
        // the locked note share one place on the panel, and each follows its own question to the
        // oven.
        if (instantButton) instantButton->setActive(o->isBaking());
        if (upgradeButton) upgradeButton->setActive(o->canUpgradeDelivery());
        if (lockedNote) lockedNote->setActive(o->isLocked());
    }
};

// A caption button whose label ends with the price. The caption moves 18 to the left to make room
// for the gem at the right end.
engine::Button* gemButton(GameObject* parent, const std::string& name, const std::string& caption, int gems,
                          Vec2 at, const std::string& colour) {
    engine::Text* t = nullptr;
    engine::Button* b =
        captionButton(parent, name, caption + "  " + std::to_string(gems), at, {250, 90}, colour, &t);
    t->fontSize = 26;
    t->gameObject()->localPosition = {-18, -3};
    picture(b->gameObject(), name + "Gem", "icon_gem", {96, -3}, {40, 40});
    return b;
}

} // namespace

// Builds the oven twice over: as a stone-sized object on the map and as a dialog with the
// countdown and offers. The handler is created first, because the dialog's view and the tap
// listeners all refer to it.
CupCakeHandler* buildCupCakeOven(GameObject& map, GameObject& dialogs, UI* ui, Vec2 at) {
    GameObject* root = engine::makeNode("CupCakeOven", &map, at, {104, 104});
    auto* oven = root->addComponent<CupCakeHandler>();
    oven->ui = ui;
    oven->timer = rewards_tuning::ovenBatchMinutes;
    oven->priceOfUpgradeMaker = rewards_tuning::ovenUpgradePriceGems;
    oven->priceOfInstantDelivery = rewards_tuning::ovenInstantDeliveryGems;
    // The handler is given both sprites, locked and unlocked, so that it can swap the picture; the
    // image itself starts with the unlocked one.
    oven->makerSprite = "cupcake_oven_locked";
    oven->makerUnlockedSprite = "cupcake_oven";
    oven->maker = root->addComponent<engine::Image>("cupcake_oven");
    auto* ovenButton = root->addComponent<engine::Button>();

    GameObject* timer = engine::makeNode("OvenTimer", root, {0, 54}, {184, 40});
    timer->addComponent<engine::Image>("panel_hud")->tapTarget = false;
    picture(timer, "OvenTimerIcon", "icon_clock", {-70, 0}, {38, 38});
    // The handler takes a list of timer texts, here with a single entry. The panel's own countdown
    // is not in it, since CupCakePanel writes that one.
    oven->textForMakerTimer = {text(timer, "OvenTimerText", "2:00:00", {16, 0}, {140, 40}, 24)};
    oven->timerPart = timer;

    GameObject* badge = engine::makeNode("OvenStock", root, {44, -40}, {50, 50});
    badge->addComponent<engine::Image>("badge_count")->tapTarget = false;
    oven->cupCakeText = text(badge, "OvenStockText", "0", {0, -1}, {54, 50}, 24);
    oven->cupCakeForCollection = badge;

    engine::Text* ready = nullptr;
    engine::Button* collect =
        captionButton(root, "CollectCupCakes", "COLLECT", {0, 42}, {184, 64}, "green", &ready);
    ready->fontSize = 28;
    // Shifted right by 18 to leave the left end of the button to the cup-cake icon.
    ready->gameObject()->localPosition = {18, -3};
    picture(collect->gameObject(), "CollectIcon", "icon_cupcake", {-66, -4}, {50, 50});
    collect->gameObject()->addComponent<engine::Animation>()->addClip(
        {"bounce", engine::ClipShape::Bounce, 0.8f, 0.1f, true});
    collect->gameObject()->getComponent<engine::Animation>()->playOnStart = "bounce";
    // Hidden from the start; the handler holds the ref through cupCakeAppear and decides when
    // there is something to collect.
    collect->gameObject()->setActive(false);
    oven->cupCakeAppear = collect->gameObject();
    onTap(collect, oven, [](CupCakeHandler& o) { o.collectCupCakes(); });

    // The oven's panel: the batch countdown and the two gem offers.
    DialogParts d = DialogFactory::build(&dialogs, "CupCakePanel", "CUP-CAKE OVEN", {660, 520});
    DialogFactory::closeWith(d, ui);
    // The view is a child of the dialog's panel, so it is active only when the panel is. Its texts
    // start empty and are filled by its first update.
    auto* panel = engine::makeNode("CupCakePanelView", d.panel, {})->addComponent<CupCakePanel>();
    panel->oven = oven;
    DialogFactory::addIcon(d, "PanelOven", "cupcake_oven", {-170, -50}, {190, 190});
    DialogFactory::addText(d, "NextBatchCaption", "NEXT BATCH", {120, -134}, 300)->fontSize = 24;
    GameObject* pill = engine::makeNode("PanelTimer", d.panel, {120, -84}, {280, 64});
    pill->addComponent<engine::Image>("panel_hud")->tapTarget = false;
    picture(pill, "PanelTimerIcon", "icon_clock", {-104, 0}, {48, 48});
    panel->status = text(pill, "PanelTimerText", "", {22, 0}, {210, 56}, 32);
    panel->batch = DialogFactory::addText(d, "BatchSize", "", {120, -26}, 320);
    panel->stock = DialogFactory::addText(d, "Stock", "", {120, 14}, 320);
    panel->deliveries = DialogFactory::addText(d, "Deliveries", "", {0, 72}, 520);
    panel->deliveries->fontSize = 24;
    picture(d.panel, "DeliveryTrack", "bar_track", {0, 106}, {480, 30});
    // The fill is 12 narrower and 10 lower than its track, which leaves a rim of 6 at the ends and
    // 5 above and below.
    auto* fill = picture(d.panel, "DeliveryFill", "bar_fill_purple", {0, 106}, {468, 20});
    fill->fillMethod = engine::FillMethod::Horizontal;
    fill->fillAmount = 0;
    panel->deliveryFill = fill;

    // Both listeners below outlive this function, so they hold refs to the screen and the dialog
    // and test the screen before they use it.
    engine::Ref<UI> screen(ui);
    engine::Ref<GameObject> dialog(d.panel);
    engine::Button* upgrade = gemButton(d.panel, "BiggerBatch", "+3 A BATCH",
                                        rewards_tuning::ovenUpgradePriceGems, {-140, 180}, "purple");
    onTap(upgrade, oven, [screen, dialog](CupCakeHandler& o) {
        // The purchase is tried first, and success ends the tap. If it failed and no upgrade can
        // be had at all, the shop would be of no help, so the tap ends there too. What remains is
        // an upgrade on offer that could not be paid for, and that opens the shop.
        if (o.buyDeliveryUpgrade() || !o.canUpgradeDelivery()) return;
        if (UI* s = screen.get()) s->openShopDialogue(dialog.get());
    });
    engine::Button* instant = gemButton(d.panel, "BakeNow", "BAKE NOW",
                                        rewards_tuning::ovenInstantDeliveryGems, {140, 180}, "orange");
    onTap(instant, oven, [screen, dialog](CupCakeHandler& o) {
        // The button can still receive a tap after the batch is done but before the next update
        // hides it. Without this test such a tap would go on to a purchase, and a refused one
        // would open the shop.
        if (!o.isBaking()) return;
        if (o.buyInstantDelivery()) {
            // Once the batch is paid for the dialog closes; a refused purchase leads to the shop
            // instead.
            if (UI* s = screen.get()) s->clickOnCrossOfDialogues(dialog.get());
        } else if (UI* s = screen.get()) {
            s->openShopDialogue(dialog.get());
        }
    });
    panel->upgradeButton = upgrade->gameObject();
    // The note has the same place as the upgrade button, so the two must not be visible together;
    // CupCakePanel switches them.
    engine::Text* note =
        DialogFactory::addText(d, "OvenLockedNote", "Bigger batches from level 11!", {-140, 180}, 250, 2);
    note->fontSize = 24;
    panel->lockedNote = note->gameObject();
    panel->instantButton = instant->gameObject();

    GameObject* up = engine::makeNode("OvenUpgrade", root, {-46, -40}, {64, 64});
    up->addComponent<engine::Image>("button_round_purple");
    picture(up, "OvenUpgradeIcon", "icon_upgrade", {0, -2}, {36, 36});
    auto* upButton = up->addComponent<engine::Button>();
    // The picture is 64 wide, but the area that takes taps grows to 88 by 88 for fingers.
    engine::padTapArea(up, {88, 88});
    oven->upgradeButton = up;
    // One listener for both the oven and its small upgrade button: it opens the dialog and buys
    // nothing itself. Each button gets its own copy.
    auto openPanel = [screen, dialog] {
        if (UI* s = screen.get()) s->showDialogue(dialog.get());
    };
    ovenButton->addListener(openPanel);
    upButton->addListener(openPanel);
    return oven;
}

// ---- achievements ----

namespace {

// Two columns of these cards, centred at -300 and 300, reach from -590 to -10 and from 10 to 590.
// That leaves a gap of 20 between them and fits the dialog's width of 1210; a wider card needs new
// column positions.
constexpr Vec2 kEntrySize{580, 96};

// Makes one card and copies its texts, goal and rewards from the tuning entry into the component.
// The card is placed at the page's origin; its position is kept apart, in the manager's slots.
Achievment* buildEntry(GameObject* page, const rewards_tuning::AchievementEntry& data,
                       AchievmentAndMissionManager* manager) {
    GameObject* row = engine::makeNode(data.name, page, {}, kEntrySize);
    row->addComponent<engine::Image>("panel_light")->tapTarget = false;
    auto* entry = row->addComponent<Achievment>();
    entry->achievmentAnMissionManager = manager;
    entry->nameAndDiscription = {data.name, data.description};
    entry->total = data.total;
    entry->gemsReward = data.gems;
    entry->coinsReward = data.coins;

    picture(row, "Trophy", "icon_trophy", {-248, 0}, {62, 62});
    entry->nameOfAcievmentOrMission =
        text(row, "Name", data.name, {-52, -28}, {320, 32}, 22, kBrown, false, engine::TextAlign::Left);
    entry->discription = text(row, "Description", data.description, {-62, 2}, {300, 26}, 21, kBrown, false,
                              engine::TextAlign::Left);
    picture(row, "BarTrack", "bar_track", {-62, 32}, {300, 24});
    auto* fill = picture(row, "BarFill", "bar_fill_green", {-62, 32}, {290, 16});
    fill->fillMethod = engine::FillMethod::Horizontal;
    fill->fillAmount = 0;
    entry->filler = fill;
    // Only a filler, like the zero rewards below; the real figures are for the entry to write
    // through the refs it gets here.
    entry->statusText = text(row, "Status", "0/0", {-62, 32}, {290, 24}, 21);

    GameObject* reward = engine::makeNode("Reward", row, {150, 0}, {110, 80});
    entry->rewardGroup = reward;
    picture(reward, "RewardGem", "icon_gem", {-36, -20}, {36, 36});
    picture(reward, "RewardCoin", "icon_coin", {-36, 20}, {36, 36});
    // The order counts: gems first, coins second, matching the icons above and below each other in
    // the reward group.
    entry->gemsAndCoindReward = {
        text(reward, "RewardGems", "0", {1, -20}, {44, 34}, 24, kBrown, false, engine::TextAlign::Left),
        text(reward, "RewardCoins", "0", {1, 20}, {44, 34}, 24, kBrown, false, engine::TextAlign::Left)};
    engine::Text* caption = nullptr;
    // The button pulses 8 % larger; even then it stays on its card and clear of the reward figures.
    entry->claimButton = captionButton(row, "ClaimButton", "CLAIM", {226, 0}, {96, 64}, "green", &caption);
    caption->fontSize = 24;
    engine::padTapArea(entry->claimButton->gameObject(), {110, 88});
    // At the top of the pulse the 96 wide button measures about 104 and reaches from 174 to 278.
    // The reward figures end at 173 and the card at 290, so there is hardly any room for a
    // stronger pulse.
    entry->claimButton->gameObject()->addComponent<engine::Animation>()->addClip(
        {"bounce", engine::ClipShape::Pulse, 0.9f, 0.08f, true});
    entry->claimButton->gameObject()->getComponent<engine::Animation>()->playOnStart = "bounce";
    onTap(entry->claimButton.get(), entry, [](Achievment& a) { a.clickOnClaimButton(); });
    // The check mark takes the place of the claim button and starts hidden, so the two are meant
    // to be shown in turn.
    GameObject* done = picture(row, "Claimed", "icon_check", {226, 0}, {64, 64})->gameObject();
    done->setActive(false);
    entry->claimedMark = done;
    return entry;
}

} // namespace

AchievmentAndMissionManager* buildAchievementsPage(GameObject& dialogs, UI* ui) {
    auto* manager =
        engine::makeNode("Achievements", &dialogs, {})->addComponent<AchievmentAndMissionManager>();
    manager->ui = ui;
    DialogParts d = DialogFactory::build(&dialogs, "AchievementsDialogue", "ACHIEVEMENTS", {1210, 640});
    DialogFactory::closeWith(d, ui);
    GameObject* page = engine::makeNode("AchievementsPage", d.panel, {});
    // The page is a direct child of the dialog's panel. The map button relies on this: it opens
    // the parent of the first page in this list.
    manager->achievmentsAndMissions = {page};
    const auto& list = rewards_tuning::achievements;
    // Rounded up, so an odd entry goes to the left column: 9 entries make 5 rows, with 5 on the
    // left and 4 on the right. An empty list gives 0 rows, but then the loop that divides by it
    // does not run.
    const int rows = int(list.size() + 1) / 2;
    for (int i = 0; i < int(list.size()); ++i) {
        // Each entry is added together with its slot, so the same index finds both.
        manager->achivemnets.push_back(buildEntry(page, list[i], manager));
        // Column by column, so the list reads down the left column first.
        const int column = i / rows, row = i % rows;
        // Entry 5 of 9 gets column 1, row 0, which is (300, -214). Rows are 106 apart and cards 96
        // high, so 10 stay free between them.
        manager->slots.push_back({column == 0 ? -300.0f : 300.0f, -214.0f + 106.0f * float(row)});
    }
    // Comes after the loop, because the manager needs the complete lists of entries and slots.
    manager->loadMissionsAndAchievments();
    return manager;
}

// ---- gift boxes ----

Gift* buildGiftBox(GameObject& parent, Vec2 at, int giftNumber, int keysRequired,
                   std::vector<GameObject*> stones, std::vector<Vec2> places, std::function<void()> tapped) {
    GameObject* box = engine::makeNode("Gift " + std::to_string(giftNumber), &parent, at, {120, 120});
    box->addComponent<engine::Image>("icon_gift");
    // Without a handler the box gets no button at all, and it is then just a picture.
    if (tapped) box->addComponent<engine::Button>()->addListener(std::move(tapped));
    box->addComponent<engine::Animation>()->addClip({"bounce", engine::ClipShape::Bounce, 1.2f, 0.06f, true});
    box->getComponent<engine::Animation>()->playOnStart = "bounce";
    auto* gift = box->addComponent<Gift>();
    gift->giftNumber = giftNumber;
    gift->keysRequired = keysRequired;
    GameObject* pill = engine::makeNode("GiftKeys", box, {0, 74}, {132, 46});
    pill->addComponent<engine::Image>("panel_hud")->tapTarget = false;
    picture(pill, "GiftKeyIcon", "icon_key", {-42, 0}, {38, 38});
    // Shows no keys yet; the gift holds the text and the required number, so that it can write the
    // current count.
    gift->keysText = text(pill, "GiftKeysText", "0/" + std::to_string(keysRequired), {16, 0}, {90, 40}, 24);
    GameObject* open = picture(box, "GiftOpen", "gift_open", {}, {130, 130})->gameObject();
    // The opened box is a second picture over the closed one, slightly larger and hidden until the
    // gift uses its ref.
    open->setActive(false);
    gift->openGiftSprite = open;
    // The stones behind the gift are hidden here and handed over for the gift to reveal. An empty
    // entry is added as well, so the gift's list keeps the length and order the caller gave.
    for (GameObject* stone : stones) {
        gift->levels.push_back(stone);
        if (stone) stone->setActive(false);
    }
    gift->levelPositions = std::move(places);
    return gift;
}

// ---- map buttons ----

namespace {

// Shows a short text that it asks for again at each update, so whatever the text depends on need
// not report its changes. An empty text hides the bubble, and a badge without a reader counts as
// empty. The bubble is optional: without one only the label changes.
class MapBadge : public engine::Behaviour {
  public:
    ENGINE_CLONEABLE(MapBadge)
    std::function<std::string()> read;
    engine::Ref<GameObject> bubble;
    engine::Ref<engine::Text> label;
    void update() override {
        const std::string value = read ? read() : "";
        if (bubble) bubble->setActive(!value.empty());
        if (label) label->text = value;
    }
};

} // namespace

// Makes a round button with its icon and a caption below it. The badge is a function that returns
// the text to show, or an empty string for no badge; when no function is given, no badge nodes are
// made.
engine::Button* buildMapButton(GameObject& parent, const std::string& name, const std::string& icon,
                               const std::string& caption, Vec2 at, std::function<void()> tapped,
                               std::function<std::string()> badge) {
    GameObject* o = engine::makeNode(name, &parent, at, {96, 96});
    o->addComponent<engine::Image>("button_round_orange");
    picture(o, name + "Icon", icon, {0, -2}, {60, 60});
    // No wider than the button's distance from the canvas's edge allows, so a long name (Italian,
    // Indonesian) shrinks inside the canvas instead of running off it; away from the edge, 24 units fit.
    text(o, name + "Caption", caption, {0, 66}, {std::min(176.0f, 2 * (engine::kCanvasWidth / 2 - std::fabs(at.x)) - 4), 32}, 24);
    auto* button = o->addComponent<engine::Button>();
    button->addListener(std::move(tapped));
    if (badge) {
        GameObject* b = engine::makeNode(name + "Badge", o, {36, -36}, {44, 44});
        b->addComponent<engine::Image>("badge_count")->tapTarget = false;
        // The component sits on the button and not on the bubble. On the bubble it would switch
        // itself off with the first empty text and would get no further updates to come back.
        auto* live = o->addComponent<MapBadge>();
        live->read = std::move(badge);
        live->bubble = b;
        live->label = text(b, name + "BadgeText", "", {0, -1}, {42, 40}, 24);
        // Hidden until the first update has a text for it, so no empty bubble shows up in between.
        b->setActive(false);
    }
    return button;
}

// The reward corner sits low on the left, under the stones' band and clear of the path's lead-in; the
// buttons stand far enough apart that their captions read as two names on a phone.
constexpr Vec2 kDailySpinAt{-562, 276}, kAchievementsAt{-404, 276}, kOvenAt{-220, 286};

// Adds the oven, the wheel and the achievements to the map and returns them for the caller to wire
// further. All their dialogs go under one node, so they can be raised above the map together.
MapRewards addMapRewards(GameObject& screen, UI* ui) {
    MapRewards made;
    auto* dialogs = engine::createObject("Reward Dialogs", &screen);
    made.oven = buildCupCakeOven(screen, *dialogs, ui, kOvenAt);
    SpinWheel* wheel = made.wheel = buildSpinWheel(*dialogs, ui);
    AchievmentAndMissionManager* page = made.achievements = buildAchievementsPage(*dialogs, ui);
    // The listeners and badge functions below live as long as their buttons, so they capture refs
    // and test them at each call.
    engine::Ref<UI> screenRef(ui);
    engine::Ref<SpinWheel> wheelRef(wheel);
    engine::Ref<AchievmentAndMissionManager> pageRef(page);
    buildMapButton(
        screen, "DailySpinButton", "icon_spin", "Daily Spin", kDailySpinAt,
        [screenRef, wheelRef] {
            if (screenRef && wheelRef) screenRef->showDialogue(wheelRef->spinWheelDialogue.get());
        },
        [wheelRef] { return wheelRef && wheelRef->canSpin ? std::string("!") : std::string(); });
    buildMapButton(
        screen, "AchievementsButton", "icon_trophy", "Achievements", kAchievementsAt,
        [screenRef, pageRef] {
            if (!screenRef || !pageRef) return;
            // Reloaded before the dialog opens, so the player sees the progress made since the
            // page was built.
            pageRef->loadMissionsAndAchievments();
            screenRef->showDialogue(pageRef->achievmentsAndMissions[0]->parent());
        },
        [pageRef] {
            const int n = pageRef ? pageRef->claimableCount() : 0;
            // Nothing to claim gives an empty string and not "0", because MapBadge hides the
            // bubble only for an empty text.
            return n > 0 ? std::to_string(n) : std::string();
        });
    // Found by the name that buildCupCakeOven gives its dialog, so the two strings have to change
    // together.
    made.ovenPanel = dialogs->findDeep("CupCakePanel");
    // Done last, since the map buttons were added to the same screen after this node and would
    // otherwise come after it and lie over the open dialogs.
    dialogs->setAsLastSibling();
    return made;
}

// A counter of the player's cup-cakes that also opens the oven's dialog. It takes the ovenPanel
// found by addMapRewards, so that has to run first; with no panel the chip still counts, but a tap
// does nothing.
engine::Button* buildCupCakeChip(GameObject& parent, Vec2 at, GameObject* ovenPanel, UI* ui) {
    GameObject* chip = engine::makeNode("CupCakeChip", &parent, at, {140, 68});
    chip->addComponent<engine::Image>("panel_hud");
    picture(chip, "CupCakeChipIcon", "icon_cupcake", {-40, -2}, {56, 56});
    engine::Text* count = text(chip, "CupCakeChipCount", "0", {24, 0}, {76, 52}, 30);
    picture(chip, "CupCakeChipPlus", "icon_plus", {58, -24}, {30, 30});
    // The chip is 68 high; the tap area keeps its width of 140 and grows to a height of 88.
    engine::padTapArea(chip, {140, 88});
    // MapBadge is used without a bubble here: the reader always returns a number, "0" included, so
    // the count stays visible and simply follows the economy.
    auto* live = chip->addComponent<MapBadge>();
    live->read = [] {
        return std::to_string(engine::service<GameEconomy>().SET_GET_TOTAL_CUPCAKE_OF_GAME());
    };
    live->label = count;
    auto* button = chip->addComponent<engine::Button>();
    button->addListener([screen = engine::Ref<UI>(ui), panel = engine::Ref<GameObject>(ovenPanel)] {
        if (screen && panel) screen->showDialogue(panel.get());
    });
    return button;
}
