#pragma once
// Lays out the map's reward pieces and wires each to its controller. Every builder takes the screen (`ui`)
// whose dialogs, counters and shop the piece uses; dialogs go under `dialogs` (drawn over the map), so
// call these after the map's own objects:
//
//   SpinWheel* wheel = buildSpinWheel(*dialogs, ui);                 // opens by itself when a spin is free
//   CupCakeHandler* oven = buildCupCakeOven(*map, *dialogs, ui, {380, 610});
//   AchievmentAndMissionManager* page = buildAchievementsPage(*dialogs, ui);
//   ui->showDialogue(page->achievmentsAndMissions[0]->parent());    // or the button of buildMapButton
//   Gift* gift = buildGiftBox(*map, {300, 200}, 1, 5, stones, places);
#include <functional>
#include <string>
#include <vector>

#include "platform/Components.h"
#include "platform/GameObject.h"

class UI;
class SpinWheel;
class CupCakeHandler;
class AchievmentAndMissionManager;
class Gift;

SpinWheel* buildSpinWheel(engine::GameObject& dialogs, UI* ui);

// The oven on the map (tap: its panel), its ready batch, and its panel dialog with the batch countdown,
// the delivery upgrade and the instant delivery.
CupCakeHandler* buildCupCakeOven(engine::GameObject& map, engine::GameObject& dialogs, UI* ui,
                                 engine::Vec2 at);

AchievmentAndMissionManager* buildAchievementsPage(engine::GameObject& dialogs, UI* ui);

// A gift box at `at` in `parent` holding `stones` (children of `parent` too), which stand at `places`
// once it opens. A tap on the closed box runs `onTap` (tells the player how many keys it waits for).
Gift* buildGiftBox(engine::GameObject& parent, engine::Vec2 at, int giftNumber, int keysRequired,
                   std::vector<engine::GameObject*> stones, std::vector<engine::Vec2> places,
                   std::function<void()> onTap = nullptr);

// The map's reward corner: the Daily Spin and Achievements buttons and the oven along the bottom left of
// `screen` (a node centred on the canvas), with the wheel, oven and achievements dialogs drawn over
// whatever `screen` already holds. Call it after the map's own objects and before dialogs that must stay
// on top (the key spinner, the loading screen).
struct MapRewards {
    SpinWheel* wheel = nullptr;
    CupCakeHandler* oven = nullptr;
    engine::GameObject* ovenPanel = nullptr; // the oven's panel dialog (its parent is the backdrop)
    AchievmentAndMissionManager* achievements = nullptr;
};
MapRewards addMapRewards(engine::GameObject& screen, UI* ui);

// The cup-cake chip of the target screen: the stock, live; a tap opens the oven's panel (the bigger batch
// and the instant delivery) over whatever holds the chip.
engine::Button* buildCupCakeChip(engine::GameObject& parent, engine::Vec2 at, engine::GameObject* ovenPanel, UI* ui);

// A round map button with an icon and a caption under it. `badge`, when given, is asked every frame for
// the text of a small bubble on the button ("!", a count); an empty text hides the bubble.
engine::Button* buildMapButton(engine::GameObject& parent, const std::string& name, const std::string& icon,
                               const std::string& caption, engine::Vec2 at, std::function<void()> onTap,
                               std::function<std::string()> badge = nullptr);
