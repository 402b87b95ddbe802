#pragma once
// Builds the tutorial's own objects: the dimmed backdrop with its hole, the chef's speech bar with its
// three places, and the pointing hand, wired into a Tutorial on a full-canvas root. The scene then adds
// what only it knows: the level controller and the highlightable objects by number.
//
//   Tutorial* t = buildTutorialOverlay(canvas);          // put it above the kitchen and the HUD
//   t->table = table;
//   t->objectsForTutorial = {steak, steakStove, steakPlate, ...};
//
// Every size and place is in TutorialLook so a restyle happens in one place.
#include <string>

#include "platform/DrawList.h"
#include "platform/GameObject.h"
#include "platform/Math.h"

class Tutorial;

struct TutorialLook {
    engine::Vec2 canvasSize{1280, 720};
    std::string dimSprite = "pixel_white";
    engine::Color dimColor = engine::Color::rgba(28, 14, 6, 178);
    float holePadding = 16;
    engine::Color frameColor = engine::Color::rgba(255, 206, 72);
    float frameWidth = 5;
    // The frame breathes so the eye finds the hole.
    float framePulseOpacity = 0.35f;
    float framePulseTime = 0.6f;

    std::string barSprite = "panel_light";
    engine::Vec2 barSize{820, 72};
    // Relative to the canvas centre: two resting places above the canvas and the shown place, a slim strip
    // over the HUD's top bar, where it covers no station and leaves the customers' order bubbles (from
    // y 84 down) in view (it moves to the bottom when the highlight is up there).
    engine::Vec2 barRestLeft{-260, -420};
    engine::Vec2 barRestRight{260, -420};
    engine::Vec2 barShown{40, -320};

    std::string badgeSprite = "button_round_orange";
    engine::Vec2 badgeSize{92, 92};
    engine::Vec2 badgeOffset{-398, 2}; // from the bar's centre: the chef leans over its left end
    std::string chefSprite = "icon_chef";
    engine::Vec2 chefSize{72, 72};

    std::string nameTagSprite = "panel_title";
    engine::Vec2 nameTagSize{124, 38};
    engine::Vec2 nameTagOffset{-398, 38}; // a nameplate over the portrait's chin
    std::string chefName = "CHEF";
    float nameFontSize = 24;

    // Inside the bar's rim, so a prompt of two lines stays on the light strip.
    engine::Vec2 promptSize{640, 56};
    engine::Vec2 promptOffset{50, 0};
    float promptFontSize = 32;
    engine::Color promptColor = engine::Color::rgba(92, 46, 16);

    std::string handSprite = "tutorial_hand";
    engine::Vec2 handSize{100, 100};
    // The hand sits off its pivot: the fingertip touches just below and right of the centre, so the hand
    // does not hide what it points at.
    engine::Vec2 fingertipOffset{26, 68};
};

const TutorialLook& tutorialLook();

// Makes the tutorial under `parent` (as its last child) and returns its controller.
Tutorial* buildTutorialOverlay(engine::GameObject* parent, const TutorialLook& look = tutorialLook());
