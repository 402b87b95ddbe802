/*
 * Builds the shop's object tree and wires it to one Shop component, which receives the taps.
 * buildShop adds the Shop to the host and sizes its lists; the card, tab and page builders then
 * store their texts, buttons and images in slots of those lists, picked by pack or page number. A
 * tap goes through onTap, which calls a Shop method as long as the Shop still exists. The lists
 * must have their size before a builder runs, and both pages must be stored before showPage picks
 * one. The shop's panel starts hidden with its backdrop.
 */
#include "scenes/ShopDialog.h"

#include <string>

#include "boosts/BoostTable.h"
#include "boosts/Shop.h"
#include "platform/Animation.h"
#include "platform/Components.h"
#include "platform/Modal.h"
#include "platform/PreferenceStore.h"
#include "platform/SceneBuilding.h"
#include "scenes/Layout.h"
#include "services/DialogFactory.h"
#include "services/UI.h"
#include "services/ads/Vantor_Rewarded_Canvas.h"
#include "state/GameConstants.h"

using engine::GameObject;
using engine::Vec2;

namespace {

// The panel is laid out small and rests at UI::kShopRestingScale, so every size here is multiplied by
// 1.7 on screen: 52 units make an 88-unit tap target, 14.2-unit text reads at 24.
struct PackOffer {
    // Picks the slot in the Shop's lists and the buy method. The card's place on the page comes
    // from the row's position in kOffers instead.
    Shop::Pack pack;
    const char* name;
    // Besides naming the sprite, this is the key boostOfIcon looks up: a card gets its lock note
    // only when a BoostKind has the same iconSprite.
    const char* icon;
    int price; // gems for one pack
    const char* info;
};

// Three boosts cost less than two bought one at a time on the target screen (25-40 gems each); the aids
// that rescue a lost level cost about a level's gems per unit.
const PackOffer kOffers[Shop::PackCount] = {
    {Shop::Instant, "Instant Cooking", "boost_instant_cook", 60,
     "Everything cooks and every maker fills at once, for a whole level."},
    {Shop::NoBurnt, "No Burning", "boost_no_burn", 70, "Nothing burns on the stoves for a whole level."},
    {Shop::NoAngry, "Happy Customers", "boost_no_angry", 80,
     "Customers keep their full patience for a whole level."},
    {Shop::DoubleCoins, "Double Coins", "boost_double_coins", 90,
     "Every coin you earn in a level counts twice."},
    {Shop::ExtraCustomers, "+4 Customers", "icon_extra_customer", 40,
     "Out of customers? Four more walk in to finish the target."},
    {Shop::ExtraTime, "+40 Seconds", "icon_extra_time", 40,
     "Out of time? Forty more seconds to reach the target."},
    {Shop::AutoServe, "Auto Serve", "boost_auto_serve", 80,
     "Ready orders go to their customers by themselves for a whole level."},
    {Shop::SecondChance, "Second Chance", "icon_second_chance", 30,
     "Broke a side target? Carry on as if it never happened."},
};

// The shop rests at 1.7 times this: small enough that the panel and its ribbon stay on the canvas.
constexpr Vec2 kPanel{660, 350};
const engine::Color kInk = engine::Color::rgba(92, 52, 24);

// Texts get an outline of 2 unless told otherwise; the dark kInk ones pass 0 and stand without
// one.
engine::Text* text(GameObject* parent, const std::string& name, const std::string& value, Vec2 at, Vec2 size,
                   float fontSize, engine::Color color = layout::cream, float outline = 2) {
    auto* t = engine::makeNode(name, parent, at, size)->addComponent<engine::Text>(value, fontSize, color);
    t->outlineColor = layout::outline;
    t->outlineWidth = outline;
    return t;
}

// The picture and the Button share one object, so a caller can reach the background image through
// the button, as tab does, and hang icons and labels under it.
engine::Button* button(GameObject* parent, const std::string& name, const std::string& sprite, Vec2 at,
                       Vec2 size) {
    GameObject* o = engine::makePicture(name, parent, sprite, at, size, true)->gameObject();
    return o->addComponent<engine::Button>();
}

template <class Action> void onTap(engine::Button* b, Shop* shop, Action action) {
    // The listener keeps a Ref and tests it at each tap, so a button that outlives the Shop does
    // nothing. The action is copied in and runs long after the builder has returned, so it must
    // capture by value.
    b->addListener([ref = engine::Ref<Shop>(shop), action] {
        if (ref) action(*ref);
    });
}

void buyOf(Shop& shop, Shop::Pack pack, int price) {
    // There is no default branch, so a compiler that warns about unhandled enum values points here
    // when a pack is added. PackCount is the number of packs, not a pack, and buys nothing.
    switch (pack) {
    case Shop::Instant:
        shop.buyInstantBoost(price);
        break;
    case Shop::NoBurnt:
        shop.buyNoBurntBoost(price);
        break;
    case Shop::NoAngry:
        shop.buyNoAngryCustomerBoost(price);
        break;
    case Shop::DoubleCoins:
        shop.buydoubleCurrencyBoost(price);
        break;
    case Shop::ExtraCustomers:
        shop.buyExtraCustomerBoost(price);
        break;
    case Shop::ExtraTime:
        shop.buyExtraTimeInSecondsBoost(price);
        break;
    case Shop::AutoServe:
        shop.buyAutoServeBoost(price);
        break;
    case Shop::SecondChance:
        shop.buySecondChanceBoost(price);
        break;
    case Shop::PackCount:
        break;
    }
}

const BoostKind* boostOfIcon(const std::string& icon) {
    // Searches by sprite name; null means no boost kind uses this icon, and packCard then leaves
    // out the note. The card's listener and note keep the pointer, so the entries of boostKinds()
    // must outlive the shop.
    for (const BoostKind& k : boostKinds())
        if (icon == k.iconSprite) return &k;
    return nullptr;
}

bool boostSlotLocked(const BoostKind& k) {
    // The stored progress is read afresh on each call and counts as 0 when nothing is stored. With
    // unlockedFromProgress 4, the slot is locked at progress 3 and open at 4.
    return engine::prefs().getInt(GameConstants::levelNumber, 0) < k.unlockedFromProgress;
}

std::string slotOpensText(const BoostKind& k) {
    // The player's level number is one above the progress value, so unlockedFromProgress 4 reads
    // as Level 5.
    return "Usable from Level " + std::to_string(k.unlockedFromProgress + 1);
}

// Shows the card's "usable from" line only while the boost's slot is still locked.
class LockedSlotNote : public engine::Behaviour {
  public:
    ENGINE_CLONEABLE(LockedSlotNote)
    const BoostKind* boost = nullptr;
    // A child of the card that carries this behaviour, so hiding the note does not hide the object
    // doing the check. Both fields are filled after the component is added, hence the null tests
    // in update.
    engine::Ref<GameObject> note;
    void update() override {
        if (boost && note) note->setActive(boostSlotLocked(*boost));
    }
};

GameObject* packCard(GameObject* page, const PackOffer& offer, Vec2 at, Shop* shop) {
    GameObject* card = engine::makePicture(std::string("Pack") + std::to_string(int(offer.pack)), page,
                                           "panel_light", at, {148, 118})
                           ->gameObject();
    text(card, "Name", offer.name, {0, -46}, {140, 20}, 15, kInk, 0);
    GameObject* icon = engine::makePicture("Icon", card, offer.icon, {-20, -14}, {48, 48})->gameObject();
    icon->addComponent<engine::Animation>()->addClip({"idle", engine::ClipShape::Pulse, 1.6f, 0.05f, true});
    icon->getComponent<engine::Animation>()->playOnStart = "idle";
    GameObject* stockBadge =
        engine::makePicture("Stock", card, "badge_count", {42, -22}, {32, 32})->gameObject();
    // The slot must already exist: buildShop resizes the three pack lists to PackCount before any
    // card is built.
    shop->boostersText[size_t(offer.pack)] = text(stockBadge, "StockText", "0", {0, -1}, {32, 24}, 16);
    shop->packSizeTexts[size_t(offer.pack)] =
        text(card, "Size", "x3", {38, 6}, {50, 20}, 16, layout::saffron);
    // Drawn slim, taken over a thumb's width (52 x 1.7 = 88 units) without the two touching.
    engine::Button* buy = button(card, "BuyPack", "button_green", {-20, 36}, {88, 40});
    engine::padTapArea(buy->gameObject(), {88, 52});
    engine::makePicture("Gem", buy->gameObject(), "icon_gem", {-26, -1}, {24, 24});
    text(buy->gameObject(), "Price", std::to_string(offer.price), {10, -2}, {50, 30}, 18);
    // Pack and price are copied from the same offer that fills the label, so the price passed on
    // is the price shown.
    onTap(buy, shop, [pack = offer.pack, price = offer.price](Shop& s) { buyOf(s, pack, price); });
    shop->packButtons[size_t(offer.pack)] = buy;
    engine::Button* info = button(card, "Info", "button_round_blue", {50, 36}, {38, 38});
    // Centred on 50, this pad runs from x 24 to 76; the buy pad, centred on -20 and 88 wide, ends
    // at 24, so the two do not overlap.
    engine::padTapArea(info->gameObject(), {52, 52});
    engine::makePicture("I", info->gameObject(), "icon_info", {0, -1}, {24, 24});
    const BoostKind* boost = boostOfIcon(offer.icon);
    // The lock is tested at the tap, not when the card is built, so the added sentence goes away
    // once progress opens the slot.
    onTap(info, shop, [what = std::string(offer.info), boost](Shop& s) {
        s.clickOnBoostInfo(boost && boostSlotLocked(*boost) ? what + " " + slotOpensText(*boost) : what);
    });
    if (boost) {
        // A boost sold before its slot opens says when it can be used.
        engine::Text* note =
            text(card, "OpensAt", "From Lv " + std::to_string(boost->unlockedFromProgress + 1), {-30, 4},
                 {84, 16}, 14.2f, layout::saffron, 1);
        auto* live = card->addComponent<LockedSlotNote>();
        live->boost = boost;
        live->note = note->gameObject();
    }
    return card;
}

GameObject* gemPage(GameObject* panel, Shop* shop) {
    GameObject* page = engine::makeNode("GemPage", panel, {0, 20}, {620, 290});
    engine::makePicture("Glow", page, "particle_ring", {-150, -10}, {170, 170});
    GameObject* gem = engine::makePicture("BigGem", page, "icon_gem", {-150, -10}, {96, 96})->gameObject();
    gem->addComponent<engine::Animation>()->addClip({"idle", engine::ClipShape::Wobble, 2.2f, 8, true});
    gem->getComponent<engine::Animation>()->playOnStart = "idle";
    text(page, "Pitch", "Free gems!", {110, -90}, {320, 40}, 30, layout::saffron, 3);
    text(page, "Body", "Watch a short video and get " + std::to_string(Shop::kGemsPerVideo) + " gems.",
         {110, -36}, {330, 60}, 17, kInk, 0);
    engine::Button* video = button(page, "GemVideoButton", "button_purple", {110, 40}, {200, 56});
    engine::makePicture("Video", video->gameObject(), "icon_video", {-66, -2}, {34, 34});
    text(video->gameObject(), "Label", "+" + std::to_string(Shop::kGemsPerVideo), {8, -2}, {80, 34}, 24);
    engine::makePicture("Gem", video->gameObject(), "icon_gem", {64, -2}, {28, 28});
    // The video button gets no onTap: this component sits on the same object and is handed the
    // Shop directly.
    video->gameObject()->addComponent<Vantor_Rewarded_Canvas>()->shop = shop;
    GameObject* wallet =
        engine::makePicture("Wallet", page, "panel_hud", {110, 104}, {170, 40})->gameObject();
    engine::makePicture("Gem", wallet, "icon_gem", {-66, 0}, {34, 34});
    shop->gemsText = text(wallet, "Gems", "0", {12, -1}, {120, 30}, 20);
    return page;
}

GameObject* boostPage(GameObject* panel, Shop* shop) {
    GameObject* page = engine::makeNode("BoostPage", panel, {0, 20}, {620, 260});
    for (int i = 0; i < Shop::PackCount; ++i) {
        // Four columns 152 apart give x of -228, -76, 76 and 228, which leaves 4 units between
        // cards 148 wide. Index 5, for example, lands in the second column of the lower row, at
        // -76, 56.
        const Vec2 at{(float(i % 4) - 1.5f) * 152, (i < 4 ? -66.0f : 56.0f)};
        packCard(page, kOffers[i], at, shop);
    }
    return page;
}

void tab(GameObject* panel, Shop* shop, int mode, const std::string& label, const std::string& icon,
         Vec2 at) {
    engine::Button* b = button(panel, label + "Tab", "button_grey", at, {150, 34});
    engine::padTapArea(b->gameObject(), {150, 52});
    engine::makePicture("Icon", b->gameObject(), icon, {-50, -2}, {26, 26});
    text(b->gameObject(), "Label", label, {14, -3}, {100, 26}, 17);
    onTap(b, shop, [mode](Shop& s) { s.clickOnEnableMode(mode); });
    // This is the tab's own background, not the icon on it, stored under the page number that the
    // tap passes on.
    shop->coinsAndGemsImages[size_t(mode)] = b->gameObject()->getComponent<engine::Image>();
}

GameObject* infoDialogue(GameObject* parent, Shop* shop) {
    // Built beside the shop's backdrop rather than inside the panel, so the panel's resting scale
    // does not apply to these sizes. The cross and OK both end in the same Shop method.
    DialogParts d = DialogFactory::build(parent, "ShopInfoDialogue", "GOOD TO KNOW", {520, 330});
    shop->infoText = DialogFactory::addText(d, "ShopInfoText", "", {0, -20}, 440, 3);
    onTap(d.closeButton, shop, [](Shop& s) { s.clickOnOKbutton(); });
    onTap(DialogFactory::addButton(d, "ShopInfoOk", "OK", {0, 100}), shop,
          [](Shop& s) { s.clickOnOKbutton(); });
    return d.panel;
}

} // namespace

ShopParts buildShop(GameObject* host, GameObject* dialogParent, UI* ui) {
    ShopParts parts;
    Shop* shop = host->addComponent<Shop>();
    parts.shop = shop;
    shop->ui = ui;
    // The builders below write to these lists by index, so the slots have to exist first; indexing
    // past the end of a vector is undefined.
    shop->boostersText.resize(Shop::PackCount);
    shop->packButtons.resize(Shop::PackCount);
    shop->packSizeTexts.resize(Shop::PackCount);
    // These two are indexed by page number. Just the gem and boost pages are filled in here; the
    // other slots stay empty.
    shop->gemsAndCoins.resize(4);
    shop->coinsAndGemsImages.resize(4);

    GameObject* backdrop =
        engine::makePicture("shopBackdrop", dialogParent, "dim", {0, 0}, {1280, 720}, true)->gameObject();
    GameObject* panel =
        engine::makePicture("shopDialogue", backdrop, "panel_dialog", {0, 0}, kPanel)->gameObject();
    parts.panel = panel;
    shop->shopDialogue = panel;
    // The ribbon's top edge lies 175 + 2 + 24 = 201 units above the panel's centre. At 1.7 that is
    // about 342, inside the 360 units up to the canvas edge.
    GameObject* ribbon =
        engine::makePicture("ShopTitle", panel, "panel_title", {0, -kPanel.y / 2 - 2}, {220, 48})
            ->gameObject();
    text(ribbon, "Title", "SHOP", {0, -3}, {200, 40}, 26, engine::Color::rgba(255, 255, 255), 2);
    // The centre is 14 units inside the panel's corner, at 316, -161, so the 52-unit cross hangs
    // 12 units over both edges.
    engine::Button* cross =
        button(panel, "shopCross", "button_round_red", {kPanel.x / 2 - 14, -kPanel.y / 2 + 14}, {52, 52});
    engine::makePicture("X", cross->gameObject(), "icon_close", {0, 0}, {26, 26});
    backdrop->addComponent<engine::Modal>()->back = cross;
    onTap(cross, shop, [](Shop& s) { s.clickOnCross(); });

    tab(panel, shop, Shop::kGemPage, "GEMS", "icon_gem", {-230, -kPanel.y / 2 + 46});
    tab(panel, shop, Shop::kBoostPage, "BOOSTS", "icon_sparkle", {-70, -kPanel.y / 2 + 46});
    shop->gemsAndCoins[Shop::kGemPage] = gemPage(panel, shop);
    shop->gemsAndCoins[Shop::kBoostPage] = boostPage(panel, shop);
    // Comes after both tabs and both pages are stored, so the Shop already holds what it switches
    // between.
    shop->showPage(Shop::kBoostPage);
    shop->infoDialogue = infoDialogue(dialogParent, shop);
    // Hiding the backdrop takes the dimming, the panel and the cross away together. The
    // information dialog is a separate object and is not covered by this.
    backdrop->setActive(false);

    // Without a screen the shop is still built, but no UI learns of its panel.
    if (ui) ui->shopDialogue = panel;
    // Lets a caller switch pages without knowing the Shop type; once the Shop is gone, the call
    // does nothing.
    parts.enableMode = [ref = engine::Ref<Shop>(shop)](int mode) {
        if (ref) ref->clickOnEnableMode(mode);
    };
    return parts;
}
