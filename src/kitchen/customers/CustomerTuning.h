#pragma once
// The numbers a designer tunes for the customers at the counter, in one place: where they stand, how
// long they walk, and how the character, its order bubble and its patience bar are laid out.
// Canvas units (1280 x 720, y down); offsets are relative to the customer's centre.
#include <array>
#include <cmath>

#include "platform/Math.h"

namespace customer_tuning {

// Customers walk in from the left edge and out past the right edge, so nobody turns round at the counter.
// Their centre line puts the waist on the counter top of the kitchen backgrounds (y 330).
inline constexpr float kCounterLineY = 288;
inline constexpr engine::Vec2 kEntryPoint{-120, kCounterLineY};
inline constexpr engine::Vec2 kExitPoint{1400, kCounterLineY};

// Four places, one per customer the opening schedule can have out at once; a full three-dish bubble over
// each head leaves a clear gap to its neighbour's, the first customer stands clear of the HUD's combo
// circle (right edge x 136) and the last one of the cup-cake and candy buttons on the right edge.
inline constexpr std::array<engine::Vec2, 4> kStayPlaces{
    {{200, kCounterLineY}, {460, kCounterLineY}, {720, kCounterLineY}, {980, kCounterLineY}}};

// Walking pace in canvas units per second: a brisk stroll that crosses the screen in about 3.5 s, so even
// the far place is reached before the next customer of the opening schedule arrives.
inline constexpr float kWalkSpeed = 440;

inline float walkSeconds(engine::Vec2 from, engine::Vec2 to) {
    return std::hypot(to.x - from.x, to.y - from.y) / kWalkSpeed;
}

// The character pool: twice the places, so a departing customer is never needed again before it has
// walked off screen.
inline constexpr int kPoolSize = 8;
// Scale of the character art (face 160 x 160 over a 160 x 200 body).
inline constexpr float kCustomerScale = 0.7f;
inline constexpr engine::Vec2 kTorsoOffset{0, 50};
inline constexpr engine::Vec2 kFaceOffset{0, -70};
// Only the upper part of the body shows: the counter hides the legs.
inline constexpr float kTorsoShown = 0.55f;

// The order bubble sits over the customer's head, centred on it, with its tail pointing down at the hair:
// between the HUD's top bar (bottom edge about y 82) and the face (top about y 183, the tail on the hair).
// The numbers below are the sizes on screen once the bubble has settled at its resting scale; the builder
// divides by it.
inline constexpr float kBubbleRestScale = 0.9f;
inline constexpr float kBubbleBottomY = 182 - kCounterLineY;
// One dish picture per order: a tile large enough to read on a phone, side by side in one row.
inline constexpr int kMaxOrders = 3;
inline constexpr float kSlotSize = 66;
inline constexpr float kSlotGap = 8;
inline constexpr float kSlotPitch = kSlotSize + kSlotGap;
inline constexpr float kBubbleSidePadding = 10;
inline constexpr float kBubbleTopPadding = 8;
// Patience bar along the bottom of the bubble, under the dishes.
inline constexpr float kPatienceGap = 4;
inline constexpr float kPatienceBarHeight = 10;
inline constexpr float kBubbleBottomPadding = 10;
inline constexpr float kBubbleHeight =
    kBubbleTopPadding + kSlotSize + kPatienceGap + kPatienceBarHeight + kBubbleBottomPadding;
inline constexpr float kBubbleCentreY = kBubbleBottomY - kBubbleHeight * 0.5f;
// Width for n orders: the slots and their gaps plus the rounded ends; a one-dish bubble hugs its dish.
inline constexpr float bubbleWidth(int orders) {
    return kSlotPitch * float(orders) - kSlotGap + 2 * kBubbleSidePadding;
}
// Centres relative to the bubble's centre.
inline constexpr float kSlotY = -kBubbleHeight * 0.5f + kBubbleTopPadding + kSlotSize * 0.5f;
inline constexpr float kPatienceBarY =
    kBubbleHeight * 0.5f - kBubbleBottomPadding - kPatienceBarHeight * 0.5f;
// The tail's top hides under the bubble's bottom edge.
inline constexpr engine::Vec2 kTailSize{26, 24};
inline constexpr float kTailTuck = 10;
// A dish in its slot: the first icon (its plate or base, or the whole drink or cake) fills the tile; the
// parts laid on it share the tile without hiding each other, as large as their number allows.
inline constexpr int kIconsPerSlot = 5;
inline constexpr float kBaseIconSize = 64;
struct PartsLayout {
    float side;
    std::array<engine::Vec2, 4> places;
};
inline constexpr std::array<PartsLayout, 4> kPartsLayouts{{
    {46, {{{0, 2}}}},
    {33, {{{-17, 0}, {17, 0}}}},
    {33, {{{-16, -15}, {16, -15}, {0, 16}}}},
    {33, {{{-16, -16}, {16, -16}, {-16, 16}, {16, 16}}}},
}};
inline constexpr float kServedMarkSize = 48;
inline constexpr float kTargetIconSize = 34;

// Texts: the combo pops over the served slot; the coins rise from the chest to above the bubble.
inline constexpr engine::Vec2 kCoinsTextRest{0, -10};
inline constexpr engine::Vec2 kCoinsTextUp{0, -150};
// The target icon hops up first, then flies to the HUD's target panel.
inline constexpr engine::Vec2 kTargetIconHop{0, -190};
inline constexpr engine::Vec2 kHudTargetPanel{960, 46};

} // namespace customer_tuning
