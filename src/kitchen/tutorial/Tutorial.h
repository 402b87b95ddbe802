#pragma once
// The kitchen's step-by-step guide: a pointing hand, a dimmed backdrop with a hole on one kitchen object,
// and the chef's speech bar with a short prompt. Stations send tutorial ids at the moments a step becomes
// relevant; each id shows its first step that was never shown and marks it shown for good.
//
// Scene wiring (see TutorialOverlay.h for a builder that makes all but the kitchen's objects):
//   tutorial->table = table;                       // the kitchen's level controller (may stay null)
//   tutorial->objectsForTutorial = {steak, stove, plate, ...};   // by object number, 0..23 per kitchen
// The hand, backdrop, speech bar and its three places come from the overlay builder.
//
// A step is shown only while its object can take the tap that carries play on (TutorialTarget.h), and the
// hole and the hand sit on the object that tap must reach: the cooked food on a grill, a full glass, the
// same kind of station elsewhere when the numbered one is empty. A step whose object cannot take it yet
// waits up to kStepWaitSeconds; a step whose object stops answering is dropped. Either way its flag stays
// written, so a vanished step never blocks the kitchen.
//
//   idle --send, target answers--> shown --tap / offTutorial / target gone--> idle
//   idle --send, no target--> waiting --target answers--> shown
//                             waiting --kStepWaitSeconds pass--> idle (dropped)
#include <array>
#include <string>
#include <vector>

#include "kitchen/TutorialPrompts.h"
#include "kitchen/tutorial/TutorialSteps.h"
#include "platform/Components.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Service.h"

class Table;

class Tutorial : public TutorialPrompts {
  public:
    ENGINE_CLONEABLE(Tutorial)

    // ---- scene ----
    engine::Ref<Table> table;
    engine::Ref<engine::GameObject> hand;
    // The two ends of the last drag demonstration.
    engine::Ref<engine::GameObject> toObject, fromObject;
    // What a step can highlight, by object number, and what each is called on screen ("Octopus", "cooked
    // Octopus", "plate"): a prompt always names the thing it points at.
    std::vector<engine::Ref<engine::GameObject>> objectsForTutorial;
    std::vector<std::string> namesOfObjects;
    // The kitchen's own steps by tutorial id (the shared side-target hints come on top); null off a kitchen.
    const TutorialStepTable* kitchenSteps = nullptr;
    engine::Ref<engine::GameObject> dialogueBar;
    // Local positions of the bar: 0 and 1 resting places (off screen), 2 where it is shown.
    std::array<engine::Vec2, 3> dialogueBarPositions{};
    engine::Ref<engine::Text> textOfCharecter;
    // Carries a TutorialBackdrop.
    engine::Ref<engine::GameObject> bgForTutorial;

    // The tutorial engine::service<Tutorial>() gives when the scene has none: nothing to show or lock.
    static Tutorial& standIn();

    void awake() override;
    void onDestroy() override;
    void update() override;

    // Shows the next never-shown step of `id`; ids without steps are ignored.
    void sendIDForTutorial(const std::string& id) override;
    bool hasStepToShow(const std::string& id) const override;
    // Hides the backdrop, the hand and the bar.
    void offTutorial() override;
    // Shows `text` in the speech bar with object number `positionOfBg` highlighted and tapped by the hand.
    void typeWordOnDialogueOfCharacter(const std::string& text, int positionOfBg);
    // A hint outside the lessons: `text` in the speech bar, `target` highlighted and tapped by the hand,
    // until a tap dismisses it or the target goes.
    void hintAt(engine::GameObject* target, const std::string& text);
    // A hand tapping on `position` over and over, until the prompt is dismissed.
    void MoveHandOnPositionAndClick(engine::GameObject* position);
    // A hand dragging from `from` to `to` over and over.
    void draggingHand(engine::GameObject* from, engine::GameObject* to);
    void clickOnOnButton(engine::GameObject* objectToOff);

    // Locks the highlightable objects, or frees them. The first play of a tutorial level locks them; each
    // step opens its object for good, a dropped step too, and after kLockIdleSeconds with no prompt the
    // rest open as well, so a lock never holds the kitchen with nothing on screen to explain it.
    void setObjectsForTutorialTappable(bool tappable);
    // The object a step pointing at object number `n` would highlight now, or null when it cannot take
    // the tap yet. Object numbers the scene does not wire have no target.
    engine::GameObject* targetOfObjectNumber(int n) const;
    // The words a step shows: its own prompt when that names the highlighted object, else "Tap on " + the
    // object's name + ".". Steps keep their keys and prompt ids either way.
    std::string shownPrompt(const TutorialStep& step) const;
    bool isPointingAt(const engine::GameObject* object) const override;
    // Whether a prompt is up, or a step waits for its object.
    bool isShowingStep() const { return shownObject_ >= 0 || waitingObject_ >= 0; }

    // Timings of the hand and the bar; they run on real time so they move under a paused game too.
    static constexpr float kHandPressTime = 0.3f;
    static constexpr float kHandPressScale = 1.2f;
    // Targets this close to the bottom edge are pointed at from above.
    static constexpr float kHandFlipMargin = 150.0f;
    static constexpr float kDragLegTime = 0.5f;
    static constexpr float kBarSlideTime = 0.3f;
    // How long a step waits for its object to be able to take the tap (a plate about to get its steak).
    static constexpr double kStepWaitSeconds = 1.0;
    // Game seconds a hint stays up when nobody acts on it.
    static constexpr double kHintSeconds = 10.0;
    // Game seconds without a prompt after which a tutorial level's lock lets go of the kitchen.
    static constexpr double kLockIdleSeconds = 6.0;
    // Game seconds a customer the lesson keeps waiting may wait with nothing said before the lesson speaks
    // again: the furthest step of their orders that a tap can act on now, shown once more.
    static constexpr double kLessonReminderSeconds = 8.0;
    static constexpr double kReminderRetrySeconds = 0.5;

  private:
    engine::GameObject* objectNumber(int n) const;
    void remindLesson();
    void showStep(const std::string& text, int objectNumber);
    void speak(const std::string& text, engine::GameObject* numbered, engine::GameObject* target);
    engine::Ref<engine::GameObject> hinted_;
    double hintedSince_ = 0;
    void setAllTappable(bool tappable);
    int shownObject_ = -1;
    engine::Ref<engine::GameObject> focused_;
    std::string waitingText_;
    int waitingObject_ = -1;
    double waitingUntil_ = 0;
    bool locked_ = false;
    double idleSince_ = 0;
    double quietSince_ = 0; // when the last prompt or hint went away
    void setTappable(engine::GameObject* object, bool tappable) const;
    void killHand();
};
