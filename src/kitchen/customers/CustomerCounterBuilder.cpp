/*
 * Builds the counter as a tree of nodes and fills in the references that Customer and
 * CustomerManager use at run time. buildCustomerCounter makes the shared entry, exit and HUD
 * points first, because every character stores pointers to them, then the standing places, then
 * the pool. character assembles one customer under its own root and takes its order slots from
 * orderSlot. Much of what it hands over is found by index, so the order of list entries and of
 * children is part of the contract. Anything inside the bubble has its size and offset passed
 * through inBubble; children of the root use the tuning numbers as they are.
 */
#include "kitchen/customers/CustomerCounterBuilder.h"

#include <string>

#include "kitchen/Table.h"
#include "kitchen/customers/Customer.h"
#include "kitchen/customers/CustomerManager.h"
#include "kitchen/customers/CustomerStayPosition.h"
#include "kitchen/customers/CustomerTuning.h"
#include "platform/Animation.h"
#include "platform/Components.h"
#include "platform/Effects.h"
#include "platform/Engine.h"
#include "platform/SceneBuilding.h"
#include "state/ProductsGame.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
namespace tune = customer_tuning;

GameObject* node(const std::string& name, GameObject* parent, Vec2 at, Vec2 size = {}) {
    return engine::makeNode(name, parent, at, size);
}

engine::Image* picture(const std::string& name, GameObject* parent, const std::string& sprite, Vec2 at,
                       Vec2 size) {
    return engine::makePicture(name, parent, sprite, at, size);
}

// The text starts empty. The dark outline is set here so that the combo and coins labels share it.
engine::Text* label(const std::string& name, GameObject* parent, Vec2 at, Vec2 size, float fontSize,
                    Color fill) {
    auto* text = node(name, parent, at, size)->addComponent<engine::Text>("", fontSize, fill);
    text->outlineColor = Color::rgba(70, 32, 10, 235);
    text->outlineWidth = 3;
    return text;
}

// Sizes on screen are given at the bubble's resting scale; inside the bubble they are that much larger.
float inBubble(float onScreen) {
    // A 66-unit slot becomes 66 / 0.9 = 73.3 here, and measures 66 again once the bubble rests at
    // scale 0.9.
    return onScreen / tune::kBubbleRestScale;
}
Vec2 inBubble(Vec2 onScreen) {
    return {inBubble(onScreen.x), inBubble(onScreen.y)};
}

// One order slot: a soft tile, the dish's ingredient icons on it, and the served tick as the last child.
// The customer places and sizes the icons when it shows an order.
GameObject* orderSlot(int i, GameObject* box) {
    const float side = inBubble(tune::kSlotSize);
    // Subtracting 1 centres a row of three: slots 0, 1 and 2 sit at -74, 0 and 74 on screen, or
    // about -82.2, 0 and 82.2 in bubble units. The 1 is the middle index, so it has to follow
    // kMaxOrders if that changes.
    GameObject* slot = picture("Order" + std::to_string(i), box, "bubble_order_slot",
                               inBubble(Vec2{tune::kSlotPitch * (float(i) - 1), tune::kSlotY}), {side, side})
                           ->gameObject();
    for (int j = 0; j < tune::kIconsPerSlot; ++j) {
        GameObject* icon =
            picture("Ingridient" + std::to_string(j), slot, "pixel_white", {0, 0}, {side * 0.5f, side * 0.5f})
                ->gameObject();
        icon->addComponent<IngridientName>();
        icon->setActive(false);
    }
    // Must stay after the icon loop: the icons take child indexes 0 to 4, which leaves index 5,
    // the last, to the tick.
    const float mark = inBubble(tune::kServedMarkSize);
    picture("Served", slot, "icon_check", {0, 0}, {mark, mark})->gameObject()->setActive(false);
    slot->setActive(false);
    return slot;
}

Customer* character(int n, GameObject* parent, CustomerManager& manager, GameObject* entry, GameObject* exit,
                    GameObject* hudTarget) {
    const std::string id = "customer_" + std::to_string(n);
    GameObject* root = node("Customer" + std::to_string(n), parent, tune::kEntryPoint, {120, 180});
    auto* customer = root->addComponent<Customer>();
    customer->customerManager = &manager;
    customer->scale = tune::kCustomerScale;
    customer->isMan = n % 2 == 1;
    // The exit goes first although the parameters list the entry first; Customer expects them in
    // this order.
    customer->positionsOfCustomer = {exit, entry};
    customer->bodySprites = {id + "_waiting", id + "_happy", id + "_angry"};
    customer->patienceBars = {"bar_fill_green", "bar_fill_red"};
    customer->imagesOfTarget = {"icon_coin", "icon_dish", "icon_thumbs_up"};

    GameObject* body = node("Body", root, {0, 0});
    // Only the body is scaled. The bubble, texts and target icon are its siblings under the root,
    // so the 0.7 does not shrink them.
    body->localScale = {tune::kCustomerScale, tune::kCustomerScale, tune::kCustomerScale};
    auto* walk = body->addComponent<engine::Animation>();
    walk->addClip({"walking", engine::ClipShape::Walk, 0.5f, 6, true});
    auto* torso = picture("Torso", body, id + "_body", tune::kTorsoOffset, {160, 200});
    // The fill cuts the torso off at the counter: 0.55 of its 200 units leaves 110, which is 77 on
    // screen at the body's scale of 0.7.
    torso->fillMethod = engine::FillMethod::Vertical;
    torso->fillOrigin = 1;
    torso->fillAmount = tune::kTorsoShown;
    // Added after the torso so that it becomes child 1 of the body, the index at which the face is
    // expected.
    picture("Face", body, id + "_waiting", tune::kFaceOffset, {160, 160});
    customer->body = body;

    // The bubble over the head, its tail, its slots and their rest places, and the patience bar along its
    // bottom. It is built for the most orders and narrowed to the orders of each visit.
    GameObject* box = picture("OrderBox", root, "bubble_order_body", {0, tune::kBubbleCentreY},
                              inBubble(Vec2{tune::bubbleWidth(tune::kMaxOrders), tune::kBubbleHeight}))
                          ->gameObject();
    picture("Tail", box, "bubble_order_tail",
            inBubble(Vec2{0, tune::kBubbleHeight * 0.5f + tune::kTailSize.y * 0.5f - tune::kTailTuck}),
            inBubble(tune::kTailSize));
    box->setActive(false);
    customer->orderBox = box;
    // Pitch times orders plus padding must give the same width as bubbleWidth. On screen that is
    // 74 + 12 = 86 for one order and 222 + 12 = 234 for three; both terms are stored in bubble
    // units.
    customer->orderSlotPitch = inBubble(tune::kSlotPitch);
    customer->orderBoxPadding = inBubble(2 * tune::kBubbleSidePadding - tune::kSlotGap);
    customer->orderBoxCentreX = 0;
    customer->baseIconFit = inBubble(tune::kBaseIconSize);
    // Entry n - 1 describes a dish with n parts, so the layouts must stay sorted by part count.
    // Two parts use entry 1: side 33 / 0.9 = 36.7, centres about 18.9 left and right of the
    // middle. Each entry gets four places even when fewer are used; the spare ones are zero.
    for (const auto& layout : tune::kPartsLayouts) {
        customer->partFits.push_back(inBubble(layout.side));
        customer->partPlaces.emplace_back();
        for (const Vec2 at : layout.places)
            customer->partPlaces.back().push_back(inBubble(at));
    }
    for (int i = 0; i < tune::kMaxOrders; ++i) {
        GameObject* slot = orderSlot(i, box);
        customer->orders.push_back(slot);
        customer->ordersPositions.push_back(node("OrderPlace" + std::to_string(i), box, slot->localPosition));
    }
    // Full width for three orders: 234 less 10 of padding on each side is 214 on screen, about
    // 237.8 in bubble units.
    const float barWidth = inBubble(tune::bubbleWidth(tune::kMaxOrders) - 2 * tune::kBubbleSidePadding);
    const float barHeight = inBubble(tune::kPatienceBarHeight);
    GameObject* frame =
        picture("PatienceFrame", box, "bar_track", {0, inBubble(tune::kPatienceBarY)}, {barWidth, barHeight})
            ->gameObject();
    auto* bar = picture("Patience", frame, "bar_fill_green", {0, 0}, {barWidth, barHeight});
    bar->fillMethod = engine::FillMethod::Horizontal;
    frame->setActive(false);
    customer->patienceBar = bar;

    // The main-target icon rests on the customer's chest; it hops up and flies to the HUD.
    GameObject* iconRest = node("TargetRest", root, {-30, 20});
    GameObject* iconHop = node("TargetHop", root, tune::kTargetIconHop);
    auto* target = picture("Target", root, "icon_thumbs_up", iconRest->localPosition,
                           {tune::kTargetIconSize, tune::kTargetIconSize});
    target->gameObject()->setActive(false);
    customer->targetedImage = target;
    customer->positionsOfMoveTargetImages = {iconRest, hudTarget, iconHop};

    GameObject* textUp = node("CoinsTextUp", root, tune::kCoinsTextUp);
    GameObject* textRest = node("CoinsTextRest", root, tune::kCoinsTextRest);
    customer->textPositions = {textUp, textRest};
    // Mind the field names: coinsText receives the combo label, while the coins label goes to
    // coinsCollectText.
    auto* combo = label("ComboText", root, {0, 0}, {150, 70}, 24, Color::rgba(255, 214, 64));
    combo->gameObject()->setActive(false);
    customer->coinsText = combo;
    auto* coins = label("CoinsText", root, tune::kCoinsTextRest, {140, 44}, 34, Color::rgba(255, 232, 110));
    coins->gameObject()->setActive(false);
    customer->coinsCollectText = coins;

    // A single burst of 14: the steady rate is zero and looping is off.
    engine::ParticleSettings sparkle;
    sparkle.sprites = {"particle_coin", "particle_sparkle"};
    sparkle.ratePerSecond = 0;
    sparkle.burst = 14;
    sparkle.loop = false;
    sparkle.speed = 150;
    sparkle.spreadDegrees = 70;
    sparkle.gravity = {0, 260};
    sparkle.startSize = 26;
    sparkle.endSize = 14;
    GameObject* particles = node("CoinsParticles", root, {0, -40});
    particles->addComponent<engine::ParticleEffect>(sparkle);
    particles->setActive(false);
    customer->coinsParticles = particles;

    root->setActive(false);
    return customer;
}

} // namespace

// Places and customers are appended to the manager's lists without clearing them, so the manager
// should arrive with both empty. The returned struct holds plain pointers to the same objects.
CustomerCounter buildCustomerCounter(GameObject& parent, CustomerManager& manager, Table* table) {
    CustomerCounter counter;
    counter.root = node("Counter", &parent, {0, 0});
    GameObject* entry = node("EntryPoint", counter.root, tune::kEntryPoint);
    GameObject* exit = node("ExitPoint", counter.root, tune::kExitPoint);
    GameObject* hudTarget = node("HudTargetPanel", counter.root, tune::kHudTargetPanel);

    for (size_t i = 0; i < tune::kStayPlaces.size(); ++i) {
        const Vec2 at = tune::kStayPlaces[i];
        auto* place =
            node("StayPlace" + std::to_string(i), counter.root, at)->addComponent<CustomerStayPosition>();
        place->customerManager = &manager;
        // Both times follow from the distance at 440 units a second. The first place, x 200, is
        // 320 units from the entry (about 0.73 s) and 1200 from the exit (about 2.73 s).
        place->timeToReachPosition = tune::walkSeconds(tune::kEntryPoint, at);
        place->timeToOutPosition = tune::walkSeconds(at, tune::kExitPoint);
        manager.customerStayPosition.push_back(place);
        counter.places.push_back(place);
    }
    for (int n = 0; n < tune::kPoolSize; ++n) {
        Customer* c = character(n, counter.root, manager, entry, exit, hudTarget);
        manager.customer.push_back(c);
        counter.customers.push_back(c);
    }

    // One effect for the whole counter, centred on the 1280-wide canvas. It stays hidden until the
    // manager shows it when a candy lands.
    engine::ParticleSettings candy;
    candy.sprites = {"particle_sparkle", "particle_star"};
    candy.ratePerSecond = 18;
    candy.emitRadius = 500;
    candy.speed = 30;
    candy.startSize = 22;
    GameObject* candyParticles = node("CandyParticles", counter.root, {640, 200});
    candyParticles->addComponent<engine::ParticleEffect>(candy);
    candyParticles->setActive(false);
    manager.candyParticles = candyParticles;

    // A null table is accepted: the manager is then left without one, and there is no link back to
    // set.
    manager.table = table;
    if (table) table->customerManager = &manager;
    return counter;
}
