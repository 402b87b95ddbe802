/*
 * Assembles the tutorial's object tree under one root and hands its parts to a Tutorial component.
 * Three builders make the backdrop, the speech bar and the hand from the same TutorialLook, and
 * each returns its part switched off. The root itself stays inactive until the Tutorial has all of
 * these references, and is activated last.
 */
#include "kitchen/tutorial/TutorialOverlay.h"

#include "kitchen/tutorial/Tutorial.h"
#include "kitchen/tutorial/TutorialBackdrop.h"
#include "platform/Components.h"
#include "platform/Engine.h"
#include "platform/Tween.h"

namespace {

engine::GameObject* child(engine::GameObject* parent, const std::string& name, engine::Vec2 at,
                          engine::Vec2 size) {
    auto* o = engine::createObject(name, parent);
    o->localPosition = at;
    o->size = size;
    return o;
}

// Decoration only: nothing of the tutorial takes a tap from the kitchen under it.
engine::Image* picture(engine::GameObject* o, const std::string& sprite) {
    auto* image = o->addComponent<engine::Image>(sprite);
    image->tapTarget = false;
    return image;
}

engine::GameObject* buildBackdrop(engine::GameObject* root, const TutorialLook& look) {
    auto* bg = child(root, "bgForTutorial", {}, look.canvasSize);
    auto* backdrop = bg->addComponent<TutorialBackdrop>();
    backdrop->canvasSize = look.canvasSize;
    backdrop->padding = look.holePadding;
    backdrop->frameWidth = look.frameWidth;
    // Panels start with no size or place of their own; focusOn gives them both.
    auto panel = [&](engine::GameObject* parent, const char* name, engine::Color color) {
        auto* p = child(parent, name, {}, {});
        picture(p, look.dimSprite)->color = color;
        return p;
    };
    backdrop->top = panel(bg, "DimTop", look.dimColor);
    backdrop->bottom = panel(bg, "DimBottom", look.dimColor);
    backdrop->left = panel(bg, "DimLeft", look.dimColor);
    backdrop->right = panel(bg, "DimRight", look.dimColor);
    auto* frame = child(bg, "Frame", {}, look.canvasSize);
    const char* edges[] = {"FrameTop", "FrameBottom", "FrameLeft", "FrameRight"};
    for (size_t i = 0; i < 4; ++i)
        backdrop->frameEdges[i] = panel(frame, edges[i], look.frameColor);
    // One endless tween on the parent of the four edges swings the opacity back and forth. It
    // ignores the time scale, so the pulse goes on while game time is paused.
    engine::tween::fadeTo(frame, look.framePulseOpacity, look.framePulseTime)
        .setEase(engine::Ease::InOutSine)
        .setLoops(-1, engine::LoopType::Yoyo)
        .ignoreTimeScale();
    // This has to follow the canvas size and panel assignments above, since focusOn reads them to
    // lay out the fully dim state.
    backdrop->focusOn(nullptr);
    bg->setActive(false);
    return bg;
}

engine::GameObject* buildBar(engine::GameObject* root, const TutorialLook& look, engine::Text*& prompt) {
    auto* bar = child(root, "dialogueBar", look.barRestLeft, look.barSize);
    picture(bar, look.barSprite);

    // The badge is 92 wide and centred at -398, so it reaches x -444 while the bar ends at -410:
    // it sticks out 34 units on the left.
    auto* badge = child(bar, "ChefBadge", look.badgeOffset, look.badgeSize);
    picture(badge, look.badgeSprite);
    auto* chef = child(badge, "Chef", {0, 2}, look.chefSize);
    picture(chef, look.chefSprite);

    auto* tag = child(bar, "NameTag", look.nameTagOffset, look.nameTagSize);
    picture(tag, look.nameTagSprite);
    auto* name = child(tag, "Name", {0, -2}, look.nameTagSize);
    auto* nameText = name->addComponent<engine::Text>(look.chefName, look.nameFontSize);
    nameText->outlineColor = engine::Color::rgba(122, 30, 14);
    nameText->outlineWidth = 2;

    auto* text = child(bar, "textOfCharecter", look.promptOffset, look.promptSize);
    prompt = text->addComponent<engine::Text>("", look.promptFontSize, look.promptColor);
    prompt->align = engine::TextAlign::Left;
    bar->setActive(false);
    return bar;
}

engine::GameObject* buildHand(engine::GameObject* root, const TutorialLook& look) {
    // The parent is a bare pivot and the picture hangs off it, so code can put the hand right on a
    // target without knowing the picture's offset.
    auto* hand = child(root, "hand", {}, {});
    auto* sprite = child(hand, "HandSprite", look.fingertipOffset, look.handSize);
    picture(sprite, look.handSprite);
    hand->setActive(false);
    return hand;
}

} // namespace

// One shared instance that lives until the program ends, so the returned reference can be kept.
const TutorialLook& tutorialLook() {
    static const TutorialLook look;
    return look;
}

Tutorial* buildTutorialOverlay(engine::GameObject* parent, const TutorialLook& look) {
    auto* root = engine::createObject("Tutorial", parent);
    root->setActive(false);
    // Without a parent the local position is already the world position. Under a parent the root
    // is placed by world position instead, so it lands on the canvas centre wherever the parent
    // sits.
    root->localPosition = parent ? engine::Vec2{} : look.canvasSize * 0.5f;
    if (parent) root->setWorldPosition(look.canvasSize * 0.5f);
    root->size = look.canvasSize;

    auto* tutorial = root->addComponent<Tutorial>();
    tutorial->bgForTutorial = buildBackdrop(root, look);
    engine::Text* prompt = nullptr;
    tutorial->dialogueBar = buildBar(root, look, prompt);
    tutorial->textOfCharecter = prompt;
    // The order is rest left, rest right, shown. With the root at y 360, the default rest places
    // put the bar's centre at y -60, so it spans -96 to -24; the shown place puts it at 40,
    // spanning 4 to 76.
    tutorial->dialogueBarPositions = {look.barRestLeft, look.barRestRight, look.barShown};
    tutorial->hand = buildHand(root, look);
    root->setActive(true);
    return tutorial;
}
