/*
 * Creates the object trees of the two result dialogs and stores references to their parts in the
 * GameComplete that will fill them in. The complete dialog is built first, then the failed one,
 * and both write to the shared levelText list, so that order matters. The labels and sprites set
 * here are starting values. Button taps go back to GameComplete through onTap, while the video
 * button carries a canvas component that is handed to the caller.
 */
#include "kitchen/results/ResultsBuilder.h"

#include <string>

#include "kitchen/hud/HudTuning.h"
#include "kitchen/results/GameComplete.h"
#include "platform/Effects.h"
#include "platform/Engine.h"
#include "services/DialogFactory.h"
#include "services/ads/Vantor_Rewarded_Canvas.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

const Color kCocoa = Color::rgba(92, 52, 24);

// Without a `parent` the label hangs on the dialog's panel and `at` is an offset from it; the
// reward tiles and the failed dialog's rows pass themselves, so their offsets are relative to the
// tile or row.
engine::Text* text(const DialogParts& d, const std::string& name, const std::string& value, Vec2 at,
                   Vec2 size, float fontSize, engine::TextAlign align = engine::TextAlign::Center,
                   GameObject* parent = nullptr) {
    GameObject* o = engine::createObject(name, parent ? parent : d.panel);
    o->localPosition = at;
    o->size = size;
    auto* t = o->addComponent<engine::Text>(value, fontSize, kCocoa);
    t->align = align;
    return t;
}

engine::Image* icon(GameObject* parent, const std::string& name, const std::string& sprite, Vec2 at,
                    Vec2 size) {
    GameObject* o = engine::createObject(name, parent);
    o->localPosition = at;
    o->size = size;
    auto* image = o->addComponent<engine::Image>(sprite);
    image->tapTarget = false;
    return image;
}

// A reward tile: a light card with an icon and a value.
GameObject* rewardRow(const DialogParts& d, const std::string& name, const std::string& sprite, Vec2 at,
                      engine::Text** value) {
    // The row itself is returned so a tile can be handled as one piece, while its number label
    // goes out through `value`.
    GameObject* row = engine::createObject(name, d.panel);
    row->localPosition = at;
    row->size = {210, 74};
    row->addComponent<engine::Image>("panel_light")->tapTarget = false;
    icon(row, name + "Icon", sprite, {-70, 0}, {56, 56});
    *value = text(d, name + "Value", "0", {22, 0}, {140, 60}, 32, engine::TextAlign::Center, row);
    return row;
}

// The listener holds a Ref and tests it on each tap, so a button that outlives the GameComplete
// does nothing instead of calling into a destroyed object.
template <class F> void onTap(engine::Button* button, engine::Ref<GameComplete> results, F action) {
    button->addListener([results, action] {
        if (results) action(*results);
    });
}

void buildComplete(GameObject* parent, GameComplete* results, Vantor_Rewarded_Canvas** video) {
    DialogParts d = DialogFactory::build(parent, "LevelCompleteDialogue", "LEVEL COMPLETE!", {540, 510});
    results->levelCompleteDialogue = d.panel;
    engine::Ref<GameComplete> self(results);
    // Closing the dialog counts as leaving for the map, not merely hiding the panel, so the player
    // is not left in a finished level.
    onTap(d.closeButton, self, [](GameComplete& g) { g.clickOnHome(); });

    // The outer stars mirror each other at 104 either side and tilt 12 degrees in opposite
    // directions. The left one spans -144 to -64 and the middle one starts at -52, which leaves a
    // gap of 12.
    engine::Image* leftStar = icon(d.panel, "StarLeft", "star_big", {-104, -128}, {80, 80});
    leftStar->gameObject()->localRotation = -12;
    engine::Image* middleStar = icon(d.panel, "StarMiddle", "star_big", {0, -142}, {104, 104});
    engine::Image* rightStar = icon(d.panel, "StarRight", "star_big", {104, -128}, {80, 80});
    rightStar->gameObject()->localRotation = 12;
    results->earnedStars = {leftStar, middleStar, rightStar};
    engine::ParticleSettings sparkle;
    sparkle.sprites = {"particle_star", "particle_confetti", "particle_sparkle"};
    sparkle.burst = 40;
    sparkle.ratePerSecond = 6;
    sparkle.speed = 160;
    sparkle.speedJitter = 80;
    sparkle.spreadDegrees = 180;
    sparkle.gravity = {0, 120};
    sparkle.lifetime = 1.4f;
    sparkle.startSize = 26;
    sparkle.endSize = 10;
    // Runs on real time, so the sparkle keeps moving if the game is paused behind the dialog.
    sparkle.unscaledTime = true;
    GameObject* burst = engine::createObject("StarsParticles", d.panel);
    burst->localPosition = {0, -142};
    results->starsParticles = {burst->addComponent<engine::ParticleEffect>(sparkle)};

    // Replaces the whole list with one entry; run after buildFailed, it would throw away the
    // failed dialog's caption.
    results->levelText = {text(d, "LevelCaption", "Level 1 - 1", {0, -66}, {400, 44}, 32)};
    engine::Text* coins = nullptr;
    engine::Text* gems = nullptr;
    engine::Text* keys = nullptr;
    engine::Text* combo = nullptr;
    // A braced list is evaluated left to right and finished before the next statement, so the four
    // label pointers are set by the time they are copied below. Tiles 210 wide at -112 and 112
    // leave a gap of 14 between the columns.
    results->combinationOfReward = {rewardRow(d, "CoinsRow", "icon_coin", {-112, 4}, &coins),
                                    rewardRow(d, "GemsRow", "icon_gem", {112, 4}, &gems),
                                    rewardRow(d, "KeysRow", "icon_key", {-112, 88}, &keys),
                                    rewardRow(d, "ComboRow", "icon_sparkle", {112, 88}, &combo)};
    results->totalCoinsText = coins;
    results->gemsText = gems;
    results->keyText = keys;
    results->comboText = combo;

    auto row = DialogFactory::addButtonRow(
        d, {{"NextButton", "NEXT", "green"}, {"VideoButton", "x3", "orange"}}, 182);
    engine::Button* next = row[0];
    onTap(next, self, [](GameComplete& g) { g.clickOnNext(); });
    engine::Button* triple = row[1];
    // Child 0 is fetched before the icons are added and must already exist; it is moved to sit
    // between them.
    triple->gameObject()->child(0)->localPosition.x = 8;
    icon(triple->gameObject(), "VideoIcon", "icon_video", {-62, -2}, {52, 52});
    icon(triple->gameObject(), "VideoCoin", "icon_coin", {62, -2}, {40, 40});
    // This button gets no onTap listener here; the canvas reaches GameComplete through its own
    // reference.
    auto* canvas = triple->gameObject()->addComponent<Vantor_Rewarded_Canvas>();
    canvas->gameComplete = results;
    *video = canvas;
    results->nextButtons = {next->gameObject(), triple->gameObject()};
    // An empty marker midway across the panel, at the same 182 that is passed to the button row;
    // change both together.
    GameObject* middle = engine::createObject("NextButtonPos", d.panel);
    middle->localPosition = {0, 182};
    results->nextButtonPos = middle;
}

void buildFailed(GameObject* parent, GameComplete* results) {
    DialogParts d = DialogFactory::build(parent, "LevelFailDialogue", "LEVEL FAILED", {520, 470});
    results->levelFailDialogue = d.panel;
    engine::Ref<GameComplete> self(results);
    onTap(d.closeButton, self, [](GameComplete& g) { g.clickOnHome(); });

    icon(d.panel, "FailFace", "icon_angry", {0, -120}, {84, 84});
    // Growing the list to two keeps entry 0, the complete dialog's caption, and makes room for
    // entry 1.
    results->levelText.resize(2);
    results->levelText[1] = text(d, "FailCaption", "Level 1 - 1", {0, -52}, {400, 44}, 30);

    GameObject* card = engine::createObject("FailTarget", d.panel);
    card->localPosition = {0, 22};
    card->size = {360, 84};
    card->addComponent<engine::Image>("panel_light")->tapTarget = false;
    results->targetImageSprite = {"icon_coin", "icon_dish", "icon_happy"};
    // The list is indexed directly by number, so 2 picks icon_no_burn; inserting or removing an
    // entry shifts the later ones.
    results->sideTargetSprite = {"", "icon_no_angry", "icon_no_burn", "icon_no_bin"};
    // Icon, "reached" flush right against "/required", the side target's icon: each clear of the next even
    // for four-digit figures.
    results->targetImageOnLevelFail = icon(card, "FailTargetIcon", "icon_coin", {-140, 0}, {60, 60});
    results->targetTextForLevelFail = {
        text(d, "FailReached", "0", {-50, 0}, {100, 60}, 36, engine::TextAlign::Right, card),
        text(d, "FailRequired", "/0", {52, 0}, {100, 60}, 30, engine::TextAlign::Left, card)};
    results->sideTarget = icon(card, "FailSideTarget", "icon_no_angry", {138, 0}, {52, 52});
    // Starts hidden, so the card shows just the main target until something turns the side icon
    // on.
    results->sideTarget->gameObject()->setActive(false);

    GameObject* earned = engine::createObject("FailCoins", d.panel);
    earned->localPosition = {0, 88};
    earned->size = {360, 50};
    icon(earned, "FailCoinsIcon", "icon_coin", {-120, 0}, {40, 40});
    text(d, "FailCoinsLabel", "Coins this run:", {-10, 0}, {190, 44}, 24, engine::TextAlign::Center, earned);
    // The label before it ends at 85 (-10 plus half of 190), exactly where this left-aligned value
    // begins, so longer figures grow away from the label.
    results->earnedCoinsOnLevelFail =
        text(d, "FailCoinsValue", "0", {130, 0}, {90, 44}, 28, engine::TextAlign::Left, earned);

    auto row = DialogFactory::addButtonRow(
        d, {{"HomeButton", "MAP", "blue"}, {"ReplayButton", "RETRY", "orange"}}, 160);
    onTap(row[0], self, [](GameComplete& g) { g.clickOnHome(); });
    onTap(row[1], self, [](GameComplete& g) { g.clickOnReplay(); });
}

} // namespace

// buildComplete must run first because of levelText. It also fills `video`, which the failed
// dialog has no part in.
Vantor_Rewarded_Canvas* buildResultDialogs(GameObject* parent, GameComplete* gameComplete) {
    Vantor_Rewarded_Canvas* video = nullptr;
    buildComplete(parent, gameComplete, &video);
    buildFailed(parent, gameComplete);
    return video;
}
