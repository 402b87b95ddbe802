#pragma once
// The kitchen's step-by-step guide: a pointing hand, a dimmed backdrop with a hole on one kitchen object,
// and the chef's speech bar with a short prompt. Stations send tutorial ids at the moments a step becomes
// relevant; each id shows its first step that was never shown and marks it shown for good.
//
// Scene wiring (see TutorialOverlay.h for a builder that makes all but the kitchen's objects):
//   tutorial->table = table;                       // the kitchen's level controller (may stay null)
//   tutorial->objectsForTutorial = {steak, stove, plate, ...};   // by object number, 0..22 per kitchen
// The hand, backdrop, speech bar and its three places come from the overlay builder.
#include <array>
#include <string>
#include <vector>

#include "kitchen/TutorialPrompts.h"
#include "platform/Components.h"
#include "platform/GameObject.h"
#include "platform/Math.h"

class Table;

class Tutorial : public TutorialPrompts {
  public:
    ENGINE_CLONEABLE(Tutorial)

    // ---- scene ----
    engine::Ref<Table> table;
    engine::Ref<engine::GameObject> hand;
    // The two ends of the last drag demonstration.
    engine::Ref<engine::GameObject> toObject, fromObject;
    // What a step can highlight, by object number.
    std::vector<engine::Ref<engine::GameObject>> objectsForTutorial;
    engine::Ref<engine::GameObject> dialogueBar;
    // Local positions of the bar: 0 and 1 resting places (off screen), 2 where it is shown.
    std::array<engine::Vec2, 3> dialogueBarPositions{};
    engine::Ref<engine::Text> textOfCharecter;
    // Carries a TutorialBackdrop.
    engine::Ref<engine::GameObject> bgForTutorial;

    // The scene's tutorial; null when the scene has none.
    static Tutorial* instance;

    void awake() override;
    void onDestroy() override;

    // Shows the next never-shown step of `id`; ids without steps are ignored.
    void sendIDForTutorial(const std::string& id) override;
    // Hides the backdrop, the hand and the bar.
    void offTutorial() override;
    // Shows `text` in the speech bar with object number `positionOfBg` highlighted and tapped by the hand.
    void typeWordOnDialogueOfCharacter(const std::string& text, int positionOfBg);
    // A hand tapping on `position` over and over, until the prompt is dismissed.
    void MoveHandOnPositionAndClick(engine::GameObject* position);
    // A hand dragging from `from` to `to` over and over.
    void draggingHand(engine::GameObject* from, engine::GameObject* to);
    void clickOnOnButton(engine::GameObject* objectToOff);

    // Lets the images of every highlightable object catch taps, or not (the first play of a tutorial
    // level locks them until the step that points at them).
    void setObjectsForTutorialTappable(bool tappable);

    // Timings of the hand and the bar; they run on real time so they move under a paused game too.
    static constexpr float kHandPressTime = 0.3f;
    static constexpr float kHandPressScale = 1.2f;
    // Targets this close to the bottom edge are pointed at from above.
    static constexpr float kHandFlipMargin = 150.0f;
    static constexpr float kDragLegTime = 0.5f;
    static constexpr float kBarSlideTime = 0.3f;

  private:
    engine::GameObject* objectNumber(int n) const;
    void setTappable(engine::GameObject* object, bool tappable) const;
    void killHand();
};
