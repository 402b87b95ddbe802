#include "kitchen/tutorial/Tutorial.h"

#include <cctype>
#include <cmath>
#include <typeinfo>

#include "kitchen/KitchenSound.h"
#include "kitchen/OrderServingScript.h"
#include "kitchen/Table.h"
#include "kitchen/customers/CustomerManager.h"
#include "kitchen/tutorial/TutorialBackdrop.h"
#include "kitchen/tutorial/TutorialSteps.h"
#include "kitchen/tutorial/TutorialTarget.h"
#include "platform/Engine.h"
#include "platform/PreferenceStore.h"
#include "platform/Random.h"
#include "platform/Tween.h"

Tutorial& Tutorial::standIn() {
    static Tutorial* const tutorial = new Tutorial();
    return *tutorial;
}

namespace {

// Whether a tap on `target` lands on something that handles it (not behind a panel, nor on bare art).
bool reachesATapHandler(engine::GameObject* target) {
    if (!target) return false;
    for (engine::GameObject* hit = engine::Engine::get().hitTest(target->worldPosition()); hit;
         hit = hit->parent())
        if (hit->getComponent<engine::TapHandler>()) return true;
    return false;
}

bool overlaps(const CanvasRect& a, const CanvasRect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

} // namespace

void Tutorial::awake() {
    // One per scene: a second one (a copy, a stray builder) removes itself.
    Tutorial* installed = engine::Service<Tutorial>::installed();
    if (installed && installed != this) {
        engine::destroy(gameObject());
        return;
    }
    engine::Service<Tutorial>::install(this);
    active = this;
}

void Tutorial::onDestroy() {
    if (engine::Service<Tutorial>::installed() != this) return;
    engine::releaseService(this);
    active = nullptr;
}

void Tutorial::sendIDForTutorial(const std::string& id) {
    const auto* steps = findTutorialSteps(kitchenSteps, id);
    if (!steps) return;
    auto& store = engine::prefs();
    for (const TutorialStep& step : *steps) {
        if (store.getInt(step.key, 0) != 0) continue;
        markStepShown(step);
        showStep(shownPrompt(step), step.objectNumber);
        return;
    }
}

bool Tutorial::hasStepToShow(const std::string& id) const {
    const auto* steps = findTutorialSteps(kitchenSteps, id);
    if (!steps) return false;
    for (const TutorialStep& step : *steps)
        if (engine::prefs().getInt(step.key, 0) == 0) return true;
    return false;
}

std::string Tutorial::shownPrompt(const TutorialStep& step) const {
    const size_t n = size_t(step.objectNumber);
    if (step.objectNumber < 0 || n >= namesOfObjects.size() || namesOfObjects[n].empty()) return step.prompt;
    const std::string& name = namesOfObjects[n];
    auto lower = [](std::string s) {
        for (char& c : s)
            c = char(std::tolower(static_cast<unsigned char>(c)));
        return s;
    };
    // "Tap on plate." names the plate, "Tap on Drum Stick." the drum stick but not a cooked one.
    std::string said = lower(step.prompt);
    if (said.rfind("tap on ", 0) == 0) said.erase(0, 7);
    while (!said.empty() && (said.back() == '.' || said.back() == ' '))
        said.pop_back();
    const bool names = said == lower(name);
    return names ? step.prompt : "Tap on " + name + ".";
}

bool Tutorial::isPointingAt(const engine::GameObject* object) const {
    auto onIt = [object](const engine::GameObject* target) {
        return target &&
               (target == object || target->isDescendantOf(object) || object->isDescendantOf(target));
    };
    if (shownObject_ >= 0 && (onIt(focused_.get()) || onIt(objectNumber(shownObject_)))) return true;
    return waitingObject_ >= 0 &&
           (onIt(targetOfObjectNumber(waitingObject_)) || onIt(objectNumber(waitingObject_)));
}

void Tutorial::showStep(const std::string& text, int n) {
    waitingObject_ = -1;
    if (!objectNumber(n) || targetOfObjectNumber(n)) {
        typeWordOnDialogueOfCharacter(text, n);
        return;
    }
    // Not yet: what the step speaks of is on its way (or gone, and the wait runs out).
    offTutorial();
    waitingText_ = text;
    waitingObject_ = n;
    waitingUntil_ = engine::Time::time() + kStepWaitSeconds;
}

void Tutorial::update() {
    if (waitingObject_ >= 0) {
        if (targetOfObjectNumber(waitingObject_)) {
            const int n = waitingObject_;
            waitingObject_ = -1;
            typeWordOnDialogueOfCharacter(waitingText_, n);
        } else if (engine::Time::time() >= waitingUntil_) {
            // Dropped: its object opens as if the step had been shown.
            if (auto* numbered = objectNumber(waitingObject_)) setTappable(numbered, true);
            waitingObject_ = -1;
            idleSince_ = quietSince_ = engine::Time::time();
        }
        return;
    }
    if (shownObject_ < 0) {
        // Tapped, binned or served, or long enough on screen: the hint is done.
        if (hinted_) {
            const auto* servable = hinted_->getComponent<OrderServingScript>();
            if (!hinted_->activeInHierarchy() || (servable && servable->doubleTap > 0) ||
                engine::Time::time() - hintedSince_ >= kHintSeconds)
                offTutorial();
        }
        // Nothing more to say for a while: the lock must not hold the kitchen with no prompt to explain it.
        if (locked_ && engine::Time::time() - idleSince_ >= kLockIdleSeconds)
            setObjectsForTutorialTappable(true);
        if (!hinted_ && engine::Time::time() - quietSince_ >= kLessonReminderSeconds) remindLesson();
        return;
    }
    engine::GameObject* target = targetOfObjectNumber(shownObject_);
    if (!target) {
        offTutorial(); // the food was taken, the plate served: nothing left to point at
        return;
    }
    if (target == focused_.get()) return;
    // The same kind of station elsewhere took over (a second grill): follow it.
    focused_ = target;
    setTappable(target, true);
    if (auto* bg = bgForTutorial.get())
        if (auto* backdrop = bg->getComponent<TutorialBackdrop>()) backdrop->focusOn(target);
    MoveHandOnPositionAndClick(target);
}

void Tutorial::remindLesson() {
    // Nothing a tap can act on yet (the food is still cooking): look again in a moment.
    quietSince_ = engine::Time::time() - kLessonReminderSeconds + kReminderRetrySeconds;
    const Table* t = table.get();
    const CustomerManager* customers = t ? t->customers() : nullptr;
    if (!customers) return;
    for (const std::string& id : customers->ordersWaitingForLesson()) {
        const auto* steps = findTutorialSteps(kitchenSteps, id);
        if (!steps) continue;
        for (auto step = steps->rbegin(); step != steps->rend(); ++step) {
            if (reachesATapHandler(targetOfObjectNumber(step->objectNumber))) {
                typeWordOnDialogueOfCharacter(shownPrompt(*step), step->objectNumber);
                return;
            }
        }
    }
}

engine::GameObject* Tutorial::targetOfObjectNumber(int n) const {
    engine::GameObject* object = objectNumber(n);
    if (!object) return nullptr;
    auto* own = object->getComponent<TutorialTarget>();
    if (!own) return object->activeInHierarchy() ? object : nullptr;
    if (engine::GameObject* target = own->tutorialTapTarget()) return target;
    // The numbered station is the first of its kind; a sibling of the same kind may hold what is meant.
    for (TutorialTarget* other : engine::Engine::get().sceneRoot().getComponentsInChildren<TutorialTarget>())
        if (other != own && typeid(*other) == typeid(*own))
            if (engine::GameObject* target = other->tutorialTapTarget()) return target;
    return nullptr;
}

void Tutorial::typeWordOnDialogueOfCharacter(const std::string& text, int positionOfBg) {
    if (!gameObject()) return; // the stand-in says nothing
    playKitchenSound(&SoundManager::itemThrowSound);
    if (!gameObject()->activeInHierarchy()) return;

    engine::GameObject* numbered = objectNumber(positionOfBg);
    engine::GameObject* target = numbered ? targetOfObjectNumber(positionOfBg) : nullptr;
    if (!target) target = numbered;
    shownObject_ = numbered ? positionOfBg : -1;
    hinted_ = {};
    speak(text, numbered, target);
}

void Tutorial::hintAt(engine::GameObject* target, const std::string& text) {
    if (!target || !gameObject() || !gameObject()->activeInHierarchy()) return;
    playKitchenSound(&SoundManager::itemThrowSound);
    shownObject_ = -1;
    waitingObject_ = -1;
    hinted_ = target;
    hintedSince_ = engine::Time::time();
    speak(text, nullptr, target);
}

void Tutorial::speak(const std::string& text, engine::GameObject* numbered, engine::GameObject* target) {
    if (numbered) setTappable(numbered, true);
    if (target) setTappable(target, true);
    focused_ = target;
    auto* bg = bgForTutorial.get();
    auto* backdrop = bg ? bg->getComponent<TutorialBackdrop>() : nullptr;
    // A step whose object the scene lacks still speaks, without a hole to look through.
    if (bg) bg->setActive(target != nullptr);
    if (backdrop && target) backdrop->focusOn(target);
    if (target) {
        MoveHandOnPositionAndClick(target);
    } else {
        killHand();
    }

    auto* bar = dialogueBar.get();
    if (!bar) return;
    if (auto* label = textOfCharecter.get()) label->text = text;
    engine::Vec2 shownPlace = dialogueBarPositions[2];
    // The bar must not cover what it talks about: mirror it to the other half of the canvas then.
    if (backdrop && target) {
        const CanvasRect barBox = TutorialBackdrop::boxOf(*bar);
        const engine::Vec2 parentAt = bar->parent() ? bar->parent()->worldPosition() : engine::Vec2{};
        const engine::Vec2 shownAt = parentAt + shownPlace;
        const CanvasRect shownBox{shownAt.x - barBox.width() / 2, shownAt.y - barBox.height() / 2,
                                  shownAt.x + barBox.width() / 2, shownAt.y + barBox.height() / 2};
        if (overlaps(shownBox, backdrop->hole()))
            shownPlace.y = backdrop->canvasSize.y - shownAt.y - parentAt.y;
    }
    engine::tween::kill(bar);
    bar->setActive(true);
    engine::tween::moveLocalTo(bar, shownPlace, kBarSlideTime)
        .setEase(engine::Ease::OutBack)
        .ignoreTimeScale();
}

void Tutorial::MoveHandOnPositionAndClick(engine::GameObject* position) {
    auto* h = hand.get();
    if (!position || !h || !gameObject() || !gameObject()->activeInHierarchy()) return;
    killHand();
    h->setActive(true);
    h->setWorldPosition(position->worldPosition());
    engine::Ref<engine::GameObject> handRef(h);
    engine::Ref<engine::GameObject> spot(position);
    // Back on the spot before each press, so the hand follows an object that moves.
    auto putOnSpot = [handRef, spot] {
        if (!handRef || !spot) return;
        const engine::Vec2 at = spot->worldPosition();
        handRef->setWorldPosition(at);
        // Near the bottom edge the hand comes from above, pointing down, so it stays on screen; near a side
        // edge it is mirrored, so its palm lies towards the middle rather than off the canvas.
        const bool fromAbove = at.y > engine::kCanvasHeight - kHandFlipMargin;
        handRef->localRotation = fromAbove ? 180.0f : 0.0f;
        if (handRef->childCount() == 0) return;
        engine::GameObject* palm = handRef->child(0);
        const float reach =
            std::fabs(palm->localPosition.x) * (fromAbove ? -1.0f : 1.0f); // palm's side as drawn
        bool mirror = false;
        if (at.x < kHandFlipMargin) mirror = reach < 0;
        if (at.x > engine::kCanvasWidth - kHandFlipMargin) mirror = reach > 0;
        palm->localPosition.x = std::fabs(palm->localPosition.x) * (mirror ? -1.0f : 1.0f);
        if (auto* art = palm->getComponentInChildren<engine::Image>(true)) art->flipX = mirror;
    };
    putOnSpot();
    engine::tween::sequence(h)
        .appendCallback(putOnSpot)
        .append(engine::tween::scaleTo(h, kHandPressScale, kHandPressTime).setEase(engine::Ease::OutQuad))
        .appendCallback(putOnSpot)
        .append(engine::tween::scaleTo(h, 1.0f, kHandPressTime).setEase(engine::Ease::InQuad))
        .setLoops(-1)
        .ignoreTimeScale();
}

void Tutorial::draggingHand(engine::GameObject* from, engine::GameObject* to) {
    auto* h = hand.get();
    if (!from || !to || !h) return;
    fromObject = from;
    toObject = to;
    if (!gameObject() || !gameObject()->activeInHierarchy()) return;
    killHand();
    h->setWorldPosition(from->worldPosition());
    engine::Ref<engine::GameObject> handRef(h);
    engine::Ref<engine::GameObject> self(gameObject());
    engine::tween::sequence(h)
        .appendCallback([handRef, self] {
            // The demonstration lasts while the tutorial is shown.
            if (!self || !self->activeInHierarchy()) {
                if (handRef) engine::tween::kill(handRef.get());
                return;
            }
            if (handRef) handRef->setActive(true);
        })
        .append(engine::tween::moveTo(h, to->worldPosition(), kDragLegTime).setEase(engine::Ease::InOutSine))
        .appendCallback([handRef] {
            if (handRef) handRef->setActive(false);
        })
        .append(engine::tween::moveTo(h, from->worldPosition(), kDragLegTime).setEase(engine::Ease::Linear))
        .setLoops(-1)
        .ignoreTimeScale();
}

void Tutorial::offTutorial() {
    // Quiet from now on; a dismissal with nothing up (any tap in the kitchen) does not restart the count.
    const auto* bar = dialogueBar.get();
    if (shownObject_ >= 0 || waitingObject_ >= 0 || hinted_ || (bar && bar->activeSelf()))
        quietSince_ = engine::Time::time();
    shownObject_ = waitingObject_ = -1;
    focused_ = nullptr;
    hinted_ = {};
    idleSince_ = engine::Time::time();
    if (auto* bg = bgForTutorial.get()) bg->setActive(false);
    killHand();
    if (auto* shown = dialogueBar.get()) {
        // A slide still running would carry the hidden bar back to its shown place.
        engine::tween::kill(shown);
        shown->setActive(false);
        shown->localPosition = dialogueBarPositions[size_t(engine::random().range(0, 2))];
    }
}

void Tutorial::clickOnOnButton(engine::GameObject* objectToOff) {
    playKitchenSound(&SoundManager::buttonSound);
    if (objectToOff) objectToOff->setActive(false);
}

void Tutorial::setObjectsForTutorialTappable(bool tappable) {
    locked_ = !tappable;
    idleSince_ = engine::Time::time();
    setAllTappable(tappable);
    // A prompt already up keeps its own object open.
    if (tappable) return;
    if (auto* numbered = objectNumber(shownObject_)) setTappable(numbered, true);
    if (auto* target = focused_.get()) setTappable(target, true);
}

void Tutorial::setAllTappable(bool tappable) {
    for (const auto& object : objectsForTutorial)
        if (auto* o = object.get()) setTappable(o, tappable);
}

engine::GameObject* Tutorial::objectNumber(int n) const {
    if (n < 0 || n >= int(objectsForTutorial.size())) return nullptr;
    return objectsForTutorial[size_t(n)].get();
}

void Tutorial::setTappable(engine::GameObject* object, bool tappable) const {
    // Only the object's own images: its children (food on a plate, a timer) keep their own setting.
    for (auto* image : object->getComponents<engine::Image>())
        image->tapTarget = tappable;
}

void Tutorial::killHand() {
    auto* h = hand.get();
    if (!h) return;
    engine::tween::kill(h);
    h->localScale = engine::Vec3::one();
    h->setActive(false);
}
