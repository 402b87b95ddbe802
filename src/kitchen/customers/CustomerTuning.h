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

// Four places, one per customer the opening schedule can have out at once; each bubble opens to the
// right of its customer's head, so the places leave one bubble's width between neighbours.
inline constexpr std::array<engine::Vec2, 4> kStayPlaces{
    {{150, kCounterLineY}, {430, kCounterLineY}, {710, kCounterLineY}, {990, kCounterLineY}}};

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

// The order bubble opens up and to the right of the head, its tail pointing at the face.
inline constexpr float kBubbleLeft = 24;
inline constexpr float kBubbleY = -112;
inline constexpr float kBubbleHeight = 140;
// Width of the bubble for n orders: one slot pitch per order plus the rounded ends.
inline constexpr float kSlotPitch = 68;
inline constexpr float kBubblePadding = 44;
inline constexpr int kMaxOrders = 3;
// Slots sit in the rounded part of the bubble (its upper three quarters), above the patience bar.
inline constexpr float kSlotY = -28;
inline constexpr float kSlotSize = 62;
// Icons of a dish in its slot: the first (the plate or base) fills it, the rest sit on it, smaller.
inline constexpr int kIconsPerSlot = 5;
inline constexpr float kBaseIconSize = 58;
inline constexpr float kTopIconSize = 34;
inline constexpr std::array<engine::Vec2, 4> kTopIconOffsets{{{-13, -10}, {13, -10}, {-13, 12}, {13, 12}}};
inline constexpr float kServedMarkSize = 44;

// Patience bar along the bottom of the bubble; the main-target icon sits on its left end.
inline constexpr float kPatienceBarY = 20;
inline constexpr float kPatienceBarHeight = 18;
inline constexpr float kTargetIconSize = 34;

// Texts: the combo pops over the served slot; the coins rise from the chest to above the bubble.
inline constexpr engine::Vec2 kCoinsTextRest{0, -10};
inline constexpr engine::Vec2 kCoinsTextUp{0, -150};
// The target icon hops up first, then flies to the HUD's target panel.
inline constexpr engine::Vec2 kTargetIconHop{0, -190};
inline constexpr engine::Vec2 kHudTargetPanel{960, 46};

} // namespace customer_tuning
