// The engine behaviours the kitchen leans on, driven the way the game uses them.
#include <gtest/gtest.h>

#include <functional>

#include "platform/Animation.h"
#include "platform/Comfort.h"
#include "platform/Components.h"
#include "platform/Effects.h"
#include "platform/Engine.h"
#include "platform/PreferenceStore.h"
#include "platform/Tween.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

using test_support::kFrame;

// Builds small object trees in an engine that each test owns, steps it by hand and checks the
// state it leaves. A test decides how far tweens, routines, taps, queued destructions and scene
// loads get by the frames it steps; run turns seconds into the nearest whole number of frames.
// Small components hung on the objects count steps, log lifecycle calls or write preferences, and
// the tests read their fields afterwards. The sprite supply, the motion setting and the preference
// store are set outside the engine object, so the tests that change them also reset them.
struct EngineFixture : ::testing::Test {
    Engine e;
    void run(double seconds) {
        const int frames = int(seconds / kFrame + 0.5);
        for (int i = 0; i < frames; ++i) e.step(kFrame);
    }
};

// A controller that counts its own steps from a routine.
struct Stepper : Behaviour {
    ENGINE_CLONEABLE(Stepper)
    int steps = 0;
    bool finished = false;
    // Steps reach 1 after one second and 2 after two. Awaiting nested holds this routine until the
    // inner one has ended, so the third step comes a frame later and finished is set only after
    // it.
    Routine count() {
        co_await wait(1.0);
        ++steps;
        co_await wait(1.0);
        ++steps;
        co_await nested();
        finished = true;
    }
    Routine nested() {
        co_await nextFrame();
        ++steps;
    }
};

// Logs each lifecycle call by name, so that a test can compare the whole order at once, and counts
// the taps that reach it.
struct Recorder : Behaviour, TapHandler {
    ENGINE_CLONEABLE(Recorder)
    int taps = 0;
    std::vector<std::string> log;
    Ref<GameObject> partner;  // a reference a clone must carry into the copy
    void awake() override { log.push_back("awake"); }
    void onEnable() override { log.push_back("enable"); }
    void start() override { log.push_back("start"); }
    void onDisable() override { log.push_back("disable"); }
    void onDestroy() override { log.push_back("destroy"); }
    void onTap() override { ++taps; }
};

// The Image is what makes the object drawable and hittable. The position is the centre of the box,
// relative to the parent if there is one: an icon at {0, 0} inside front lies on front's centre.
GameObject* tapTarget(const std::string& name, Vec2 at, Vec2 size, GameObject* parent = nullptr) {
    auto* o = createObject(name, parent);
    o->localPosition = at;
    o->size = size;
    o->addComponent<Image>("panel_dialog");
    return o;
}

} // namespace

TEST_F(EngineFixture, RoutinesAndTweensFreezeAtTimeScaleZeroAndResume) {
    auto* o = createObject("cook");
    auto* s = o->addComponent<Stepper>();
    s->startRoutine(s->count());
    bool tweenDone = false;
    tween::moveLocalTo(o, {100, 0}, 2.0f).setEase(Ease::Linear).onComplete([&] { tweenDone = true; });

    // Just past the first wait. The linear tween has done 1.05 of its 2 seconds, hence about 52.5
    // of 100.
    run(1.05);
    EXPECT_EQ(s->steps, 1);
    const float xAtPause = o->localPosition.x;
    EXPECT_NEAR(xAtPause, 52.5f, 2.0f);

    e.timeScale = 0;
    run(5.0);
    EXPECT_EQ(s->steps, 1) << "a routine must not advance while the game is paused";
    EXPECT_FLOAT_EQ(o->localPosition.x, xAtPause) << "a tween must not advance while the game is paused";

    e.timeScale = 1;
    // Paused time does not count, so this brings the total to 1.95 seconds, just short of the
    // second wait. The 0.2 after it passes both that wait and the end of the tween.
    run(0.9);
    EXPECT_EQ(s->steps, 1);
    run(0.2);
    EXPECT_EQ(s->steps, 3) << "the second wait, then one frame in the nested routine";
    EXPECT_TRUE(s->finished);
    EXPECT_TRUE(tweenDone);
    EXPECT_FLOAT_EQ(o->localPosition.x, 100.0f);
}

TEST_F(EngineFixture, RealtimeWaitsAndTweensIgnoreThePause) {
    struct Ticker : Behaviour {
        ENGINE_CLONEABLE(Ticker)
        bool ticked = false;
        Routine go() {
            co_await waitRealtime(0.5);
            ticked = true;
        }
    };
    auto* o = createObject("banner");
    auto* t = o->addComponent<Ticker>();
    t->startRoutine(t->go());
    // Without ignoreTimeScale this tween would stand still like the ones in the test above, since
    // the time scale is 0 for the whole run.
    tween::scaleTo(o, 2.0f, 0.5f).ignoreTimeScale();
    e.timeScale = 0;
    // Longer than the half second that both the wait and the tween need.
    run(0.6);
    EXPECT_TRUE(t->ticked);
    EXPECT_FLOAT_EQ(o->localScale.x, 2.0f);
}

TEST_F(EngineFixture, KillingATweenSkipsItsCompletionUnlessAskedToComplete) {
    auto* o = createObject("plate");
    int completions = 0;
    auto a = tween::scaleTo(o, 2.0f, 1.0f).onComplete([&] { ++completions; });
    run(0.5);
    // Killed halfway through its handle: the scale stays where it was. The further second shows
    // that nothing is left running to finish it or to call back.
    a.kill();
    run(1.0);
    EXPECT_EQ(completions, 0);
    EXPECT_LT(o->localScale.x, 2.0f);

    tween::scaleTo(o, 3.0f, 1.0f).onComplete([&] { ++completions; });
    run(0.2);
    // Killing by target returns how many tweens were stopped. The answer 1 also shows that the
    // tween killed earlier is no longer counted. With complete set, the object jumps to the end
    // value and the callback runs before kill returns.
    EXPECT_EQ(tween::kill(o, /*complete=*/true), 1);
    EXPECT_EQ(completions, 1);
    EXPECT_FLOAT_EQ(o->localScale.x, 3.0f);
}

TEST_F(EngineFixture, PauseRewindAndLoopsOfATarget) {
    auto* o = createObject("glass");
    // Two plays of one second each, out to 10 and back to 0. Leaving out the paused second, the
    // checks fall at 0.5, 1.0 and 1.5 seconds, which gives 5, 10 and 5 again.
    tween::moveLocalTo(o, {10, 0}, 1.0f).setEase(Ease::Linear).setLoops(2, LoopType::Yoyo);
    run(0.5);
    EXPECT_NEAR(o->localPosition.x, 5.0f, 0.3f);
    tween::pause(o);
    run(1.0);
    EXPECT_NEAR(o->localPosition.x, 5.0f, 0.3f);
    tween::play(o);
    run(0.5);
    EXPECT_NEAR(o->localPosition.x, 10.0f, 0.3f);
    run(0.5);
    EXPECT_NEAR(o->localPosition.x, 5.0f, 0.3f) << "the second play of a yoyo runs backwards";
    // Takes effect at once, without a frame, and goes back to the start of the first play, not of
    // the current one.
    tween::rewind(o);
    EXPECT_FLOAT_EQ(o->localPosition.x, 0.0f);
}

TEST_F(EngineFixture, SequencesRunInOrderAndCallBack) {
    auto* dialog = createObject("dialog");
    std::vector<std::string> order;
    // The dialog is the target of the sequence and of both tweens in it. The second tween must
    // wait for the first and start from the scale that one reached, 1.2.
    auto seq = tween::sequence(dialog);
    seq.append(tween::scaleTo(dialog, 1.2f, 0.2f))
        .appendCallback([&] { order.push_back("grown"); })
        .append(tween::scaleTo(dialog, 1.0f, 0.2f))
        .onComplete([&] { order.push_back("done"); });
    // The first tween and its callback are over at 0.2 seconds, and the second is 0.05 seconds
    // into its way back, so the scale is still above 1. Another 0.25 passes the end at 0.4.
    run(0.25);
    EXPECT_EQ(order, std::vector<std::string>{"grown"});
    EXPECT_GT(dialog->localScale.x, 1.0f);
    run(0.25);
    EXPECT_EQ(order, (std::vector<std::string>{"grown", "done"}));
    EXPECT_FLOAT_EQ(dialog->localScale.x, 1.0f);
}

TEST_F(EngineFixture, JumpAndPunchEndWhereTheyShould) {
    auto* coin = createObject("coin");
    auto* button = createObject("button");
    tween::jumpTo(coin, {200, 100}, 50, 2, 0.5f);
    tween::punchScale(button, {0.3f, 0.3f, 0}, 0.4f);
    // Midway through the punch of 0.4 seconds, when the scale must be off its resting value; a
    // punch that did nothing would pass the final check alone.
    run(0.25);
    EXPECT_NE(button->localScale.x, 1.0f);
    // Now 0.65 seconds in, past the end of both. The jump must land exactly on its target, and the
    // punch must return to the scale it started from.
    run(0.4);
    EXPECT_FLOAT_EQ(coin->localPosition.x, 200.0f);
    EXPECT_FLOAT_EQ(coin->localPosition.y, 100.0f);
    EXPECT_FLOAT_EQ(button->localScale.x, 1.0f);
}

TEST_F(EngineFixture, DestroyedObjectStopsItsTweensAndRoutinesAtTheEndOfTheFrame) {
    auto* o = createObject("customer");
    auto* s = o->addComponent<Stepper>();
    const RoutineId id = s->startRoutine(s->count());
    int completions = 0;
    tween::moveLocalTo(o, {100, 0}, 1.0f).onComplete([&] { ++completions; });
    // A Ref turns false once its object is freed, so it can still be asked after the frame, when
    // the raw pointers o and s must not be used.
    Ref<GameObject> handle(o);
    Ref<Stepper> stepperHandle(s);

    destroy(o);
    EXPECT_TRUE(handle) << "destruction waits for the end of the frame";
    e.step(kFrame);
    EXPECT_FALSE(handle);
    EXPECT_FALSE(stepperHandle);
    EXPECT_FALSE(e.isRoutineRunning(id));
    // Twice the length of the tween, so a completion that had survived its object would have been
    // called by now.
    run(2.0);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(e.tweens().size(), 0u);
    EXPECT_EQ(e.routineCount(), 0u);
}

TEST_F(EngineFixture, HidingAnObjectStopsItsRoutines) {
    auto* o = createObject("stove");
    auto* s = o->addComponent<Stepper>();
    const RoutineId id = s->startRoutine(s->count());
    // The routine is stopped within this call, before any frame is stepped.
    o->setActive(false);
    EXPECT_FALSE(e.isRoutineRunning(id));
    // Showing the object again does not bring the routine back. The 3 seconds that follow would be
    // enough for all of its steps, yet the count stays 0.
    o->setActive(true);
    run(3.0);
    EXPECT_EQ(s->steps, 0);
}

TEST_F(EngineFixture, LifecycleRunsInOrder) {
    auto* parent = createObject("parent");
    // Hidden before the child gets its component, because waking does not wait for a frame under a
    // shown parent.
    parent->setActive(false);
    auto* o = createObject("child", parent);
    auto* r = o->addComponent<Recorder>();
    EXPECT_TRUE(r->log.empty()) << "nothing wakes inside a hidden parent";
    parent->setActive(true);
    // The start call belongs to a frame, unlike awake and enable, so without this step it would be
    // missing from the log.
    e.step(kFrame);
    parent->setActive(false);
    // Copied now, because the recorder is freed with its parent in the next step. The comparison
    // therefore ends with "disable" and does not cover the destroy call.
    std::vector<std::string> log = r->log;
    destroy(parent);
    Ref<Recorder> ref(r);
    e.step(kFrame);
    EXPECT_FALSE(ref);
    EXPECT_EQ(log, (std::vector<std::string>{"awake", "enable", "start", "disable"}));
}

TEST_F(EngineFixture, CloneReferencesPointIntoTheCopy) {
    auto* outside = createObject("shared counter");
    auto* item = createObject("steak");
    item->localPosition = {10, 20};
    auto* cooked = createObject("cooked look", item);
    auto* rec = item->addComponent<Recorder>();
    // One reference points inside the tree being copied and the one below points outside it.
    // Cloning has to treat them differently: the first is redirected to the copy's own child, the
    // second is kept.
    rec->partner = cooked;
    auto* other = cooked->addComponent<Recorder>();
    other->partner = outside;
    // A button handler capturing a handle follows the clone too.
    auto* button = item->addComponent<Button>();
    // The handler holds its object through a Ref captured by value, so the copy's handler needs
    // that capture redirected. A raw pointer in its place would go on naming the original.
    Ref<GameObject> self(item);
    GameObject* lastTapped = nullptr;
    button->addListener([self, &lastTapped] { lastTapped = self.get(); });

    // Emptied so that the log checked on the copy can only hold calls from the copy's own waking.
    // There is no "start" in it, as no frame is stepped in between.
    rec->log.clear();
    GameObject* copy = instantiate(*item);
    ASSERT_NE(copy, item);
    EXPECT_EQ(copy->localPosition, item->localPosition);
    auto* copyRec = copy->getComponent<Recorder>();
    ASSERT_NE(copyRec, nullptr);
    ASSERT_EQ(copy->childCount(), 1);
    EXPECT_EQ(copyRec->partner.get(), copy->child(0)) << "inside reference must point into the copy";
    EXPECT_EQ(copy->child(0)->getComponent<Recorder>()->partner.get(), outside) << "outside reference stays shared";
    EXPECT_EQ(rec->partner.get(), cooked) << "the original is untouched";
    EXPECT_EQ(copyRec->log, (std::vector<std::string>{"awake", "enable"}));

    // Calls the handler directly, without a hit test, so only the captured handle decides which
    // object is reported.
    copy->getComponent<Button>()->onTap();
    EXPECT_EQ(lastTapped, copy);
}

// activeInHierarchy is kept between asks: every change above an object (hiding, showing, moving it or an
// ancestor) must reach it, however deep it sits, and so must a copy going live.
TEST_F(EngineFixture, ActiveInHierarchyFollowsEveryChangeAbove) {
    GameObject* a = createObject("a");
    GameObject* b = createObject("b", a);
    GameObject* c = createObject("c", b);
    GameObject* shelf = createObject("shelf");
    shelf->setActive(false);
    // The rows build on each other: each act changes the tree the previous row left, so their
    // order matters. The two flags differ in only one row, where c sits under the hidden shelf
    // while b stays under a.
    const struct {
        const char* step;
        std::function<void()> act;
        bool cShown, bShown;
    } steps[] = {
        {"all shown", [] {}, true, true},
        {"grandparent hidden", [&] { a->setActive(false); }, false, false},
        {"grandparent shown again", [&] { a->setActive(true); }, true, true},
        {"moved under a hidden object", [&] { c->setParent(shelf); }, false, true},
        {"that object shown", [&] { shelf->setActive(true); }, true, true},
        {"its parent hidden, then moved back", [&] { shelf->setActive(false), c->setParent(b); }, true, true},
        {"parent hidden", [&] { b->setActive(false); }, false, false},
        {"parent moved under the shown shelf and shown",
         [&] { shelf->setActive(true), b->setParent(shelf), b->setActive(true); }, true, true},
        {"the shelf hidden", [&] { shelf->setActive(false); }, false, false},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.step);
        s.act();
        EXPECT_EQ(c->activeInHierarchy(), s.cShown);
        EXPECT_EQ(b->activeInHierarchy(), s.bShown);
    }
    // A copy of the hidden branch, placed under a shown object, is shown; one under a hidden object is not.
    b->setActive(true);
    // The originals have just answered that they are hidden, because the shelf is. A copy that
    // carried that answer along would be wrong under a, which is shown.
    EXPECT_TRUE(instantiate(*b, a)->find("c")->activeInHierarchy());
    EXPECT_FALSE(instantiate(*b, shelf)->find("c")->activeInHierarchy());
}

TEST_F(EngineFixture, TapsReachTheTopmostTapTargetAndSkipHiddenAndNonTargets) {
    auto* back = tapTarget("back", {640, 360}, {400, 400});
    auto* front = tapTarget("front", {640, 360}, {100, 100});
    auto* decoration = tapTarget("decoration", {640, 360}, {50, 50});
    // Lies above front at the tapped point, so it would take the tap if this flag were not
    // respected.
    decoration->getComponent<Image>()->tapTarget = false;
    auto* hidden = tapTarget("hidden", {640, 360}, {60, 60});
    hidden->setActive(false);
    auto* backRec = back->addComponent<Recorder>();
    auto* frontRec = front->addComponent<Recorder>();
    auto* hiddenRec = hidden->addComponent<Recorder>();

    // A child without a handler passes the tap to its parent.
    auto* icon = tapTarget("icon", {0, 0}, {20, 20}, front);
    (void)icon;

    // The two counts are running totals, not taps per row: {0, 2} after {0, 1} means that front
    // got one more.
    struct Case {
        Vec2 at;
        int back, front;
    };
    // Boxes are centred on their position. Front covers x from 590 to 690, so 680 is inside it but
    // outside the icon; back reaches to 840, so 800 hits back alone.
    const Case cases[] = {
        {{640, 360}, 0, 1},  // the icon's parent handles it; hidden and decoration are skipped
        {{680, 360}, 0, 2},  // inside front only
        {{800, 360}, 1, 2},  // back only
        {{100, 100}, 1, 2},  // nothing there
    };
    for (const auto& c : cases) {
        e.tap(c.at);
        e.step(kFrame);
        EXPECT_EQ(backRec->taps, c.back) << c.at.x << "," << c.at.y;
        EXPECT_EQ(frontRec->taps, c.front) << c.at.x << "," << c.at.y;
    }
    EXPECT_EQ(hiddenRec->taps, 0);

    // Scale and rotation count: a rotated, scaled box is hit where it is drawn.
    auto* bar = tapTarget("bar", {200, 600}, {100, 20});
    // Scaled, the bar is 200 by 40; turned by 90 degrees it covers x from 180 to 220 and y from
    // 500 to 700. So {200, 690} is inside, while {300, 600} could only belong to the bar if it
    // were not turned.
    bar->localRotation = 90;
    bar->localScale = {2, 2, 1};
    EXPECT_EQ(e.hitTest({200, 690}), bar);
    EXPECT_EQ(e.hitTest({300, 600}), nullptr);
}

TEST_F(EngineFixture, ButtonsCallHandlersOnlyWhenInteractable) {
    auto* o = tapTarget("play", {100, 100}, {120, 64});
    auto* b = o->addComponent<Button>();
    int clicks = 0;
    b->addListener([&] { ++clicks; });
    e.tap({100, 100});
    e.step(kFrame);
    // Only this flag differs between two identical taps, so a count that stays at 1 is down to it.
    b->interactable = false;
    e.tap({100, 100});
    e.step(kFrame);
    EXPECT_EQ(clicks, 1);
}

TEST_F(EngineFixture, SceneLoadReportsProgressAndKeepsSurvivingObjects) {
    int built = 0;
    e.registerScene({"Main Menu", 0, [&](GameObject& root) {
                         ++built;
                         auto* menu = createObject("menu", &root);
                         menu->addComponent<Recorder>();
                     }});
    e.registerScene({"Levels Upgrades", 1, [&](GameObject& root) { createObject("map", &root); }});

    auto* service = createObject("economy");
    // Keeps this object through both loads below, while the old scenery, made the same way but not
    // marked, goes with the first.
    e.dontDestroyOnLoad(service);
    auto* scenery = createObject("old scenery");
    Ref<GameObject> sceneryRef(scenery);

    auto op = e.loadSceneAsync("Main Menu");
    ASSERT_TRUE(op);
    std::vector<float> progress;
    // Bounded, so that a load that never finishes fails the check below instead of hanging the
    // test.
    for (int i = 0; i < 10 && !op->isDone; ++i) {
        e.step(kFrame);
        progress.push_back(op->progress);
    }
    ASSERT_TRUE(op->isDone);
    EXPECT_GE(progress.size(), 3u) << "the load must span frames so a loading screen can show it";
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_FLOAT_EQ(progress.back(), 1.0f);
    EXPECT_EQ(built, 1);
    EXPECT_EQ(e.activeSceneName(), "Main Menu");
    EXPECT_EQ(e.activeSceneIndex(), 0);
    EXPECT_FALSE(sceneryRef);
    EXPECT_EQ(e.find("economy"), service);
    auto* menu = e.find("menu");
    ASSERT_NE(menu, nullptr);
    // The new scene is awake when the load reports done, but its start calls have not run yet.
    EXPECT_EQ(menu->getComponent<Recorder>()->log, (std::vector<std::string>{"awake", "enable"}));

    // Scenes can also be loaded by the index they were registered with. An unknown name gives a
    // null handle, as the last check shows, so callers must test it before use.
    auto byIndex = e.loadSceneAsync(1);
    while (!byIndex->isDone) e.step(kFrame);
    EXPECT_EQ(e.find("menu"), nullptr);
    EXPECT_NE(e.find("map"), nullptr);
    EXPECT_EQ(e.find("economy"), service);
    EXPECT_EQ(e.loadSceneAsync("No Such Scene"), nullptr);
}

// Every frame it makes a spark and asks for it to go at the end of the frame, as a fly-in does.
struct SparkMaker : Behaviour {
    ENGINE_CLONEABLE(SparkMaker)
    void update() override { Engine::get().destroy(createObject("spark", gameObject())); }
};

// The frame a scene load completes frees the old scene before the frame's queued destructions run: an
// object queued that frame goes with its scene and the queue must not touch it again.
TEST_F(EngineFixture, AnObjectQueuedForDestructionCanGoWithItsSceneFirst) {
    e.registerScene({"Main Menu", 0, [&](GameObject& root) { createObject("menu", &root); }});
    // The sparks are children of the old scenery, so freeing the scenery frees a spark that is
    // still waiting in the destruction queue.
    createObject("old scenery")->addComponent<SparkMaker>();
    auto op = e.loadSceneAsync("Main Menu");
    for (int i = 0; i < 10 && !op->isDone; ++i)
        e.step(kFrame);
    ASSERT_TRUE(op->isDone);
    // One more frame after the swap, so that anything the queue still held would be worked on now.
    e.step(kFrame);
    EXPECT_EQ(e.find("spark"), nullptr);
    EXPECT_NE(e.find("menu"), nullptr);
}

// A supply that makes one requested sprite per frame, as a slow host would.
struct SlowSpriteSupply : SpriteSupply {
    // Sprites are made in the order they were requested, so made is always a prefix of requested
    // and its size is the index of the next one to make.
    std::vector<std::string> requested, made;
    void request(const std::vector<std::string>& names) override {
        for (const std::string& n : names)
            if (std::find(requested.begin(), requested.end(), n) == requested.end()) requested.push_back(n);
    }
    bool isReady(const std::string& name) override {
        return std::find(made.begin(), made.end(), name) != made.end();
    }
    // Does nothing once all requested sprites are made, so the test may call it after every frame.
    void makeOne() {
        if (made.size() < requested.size()) made.push_back(requested[made.size()]);
    }
};

TEST_F(EngineFixture, SceneGoesLiveOnlyOnceEverySpriteItShowsIsMade) {
    SlowSpriteSupply supply;
    setSpriteSupply(&supply);
    e.registerScene({"Kitchen", 2, [&](GameObject& root) {
                         createObject("floor", &root)->addComponent<Image>("bg_kitchen");
                         auto* hidden = createObject("dialog", &root);
                         hidden->addComponent<Image>("panel_dialog");
                         hidden->setActive(false);
                         // The stove itself is active but its parent is not, so its frames belong
                         // with the hidden sprites.
                         createObject("stove", hidden)->addComponent<SpriteEffect>()->frames = {"flame_0", "flame_1"};
                         createObject("steam", &root)->addComponent<ParticleEffect>()->settings.sprites = {"particle_steam"};
                         createObject("again", &root)->addComponent<Image>("bg_kitchen");
                     }});
    auto op = e.loadSceneAsync("Kitchen");
    std::vector<float> progress;
    for (int i = 0; i < 20 && !op->isDone; ++i) {
        e.step(kFrame);
        progress.push_back(op->progress);
        // Made after the step, so the engine can find a new sprite ready in the following frame at
        // the earliest.
        supply.makeOne();
    }
    // Comes before the assertion below, which would leave the test at once on failure and keep the
    // engine pointing at a supply that no longer exists.
    setSpriteSupply(nullptr);
    ASSERT_TRUE(op->isDone);
    // What shows at once comes first and is waited for; a hidden dialog's sprites are asked for after, and
    // not waited for. A sprite shown twice is asked for once.
    const std::vector<std::string> shown{"bg_kitchen", "particle_steam"};
    // Within each group the names are in alphabetical order: panel_dialog comes last although its
    // image is added before the flames.
    const std::vector<std::string> hidden{"flame_0", "flame_1", "panel_dialog"};
    std::vector<std::string> expected = shown;
    expected.insert(expected.end(), hidden.begin(), hidden.end());
    EXPECT_EQ(supply.requested, expected);
    // The request, the build, then a frame for each shown sprite made; the last of them is the swap.
    EXPECT_EQ(progress.size(), 2u + shown.size());
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    // The last value belongs to the swap, so this is the one before it: while a shown sprite is
    // still awaited, progress must stay below 0.9.
    EXPECT_LT(progress[progress.size() - 2], 0.9f);
    EXPECT_EQ(e.activeSceneName(), "Kitchen");
}

TEST_F(EngineFixture, DrawListFollowsSiblingOrderOpacityAndVisibility) {
    auto* a = tapTarget("a", {100, 100}, {50, 50});
    auto* b = tapTarget("b", {100, 100}, {50, 50});
    auto* hidden = tapTarget("h", {100, 100}, {50, 50});
    hidden->setActive(false);
    b->opacity = 0.5f;
    // Siblings are drawn in order, so moving a to the end puts it over b and b becomes the first
    // entry.
    a->setAsLastSibling();
    DrawList list = e.draw();
    ASSERT_EQ(list.size(), 2u);
    // Half of 255 is 127.5, which is rounded up to 128.
    EXPECT_EQ(list[0].color.a, 128);  // b first (now behind), at half opacity
    EXPECT_EQ(list[1].color.a, 255);
    EXPECT_EQ(list[1].x, 100.0f);
}

TEST_F(EngineFixture, AnimationClipsMoveOnlyTheVisualOffsets) {
    auto* o = createObject("customer");
    o->localPosition = {300, 400};
    auto* anim = o->addComponent<Animation>();
    anim->addClip({"walking", ClipShape::Walk, 0.5f, 12, true});
    anim->addClip({"Click Item", ClipShape::Pulse, 0.3f, 0.2f, false});
    EXPECT_TRUE(anim->play("walking"));
    run(0.2);
    EXPECT_NE(o->visualOffset.y, 0.0f);
    // The clip moves only visualOffset, so localPosition stays free for the code that really moves
    // the object.
    EXPECT_EQ(o->localPosition, (Vec2{300, 400}));
    // Takes the place of the looping walk. This clip lasts 0.3 seconds and does not loop, so after
    // 0.5 nothing plays, the walk does not come back, and the scale is at rest again.
    anim->play("Click Item");
    run(0.5);
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_EQ(o->visualScale, (Vec2{1, 1}));
    EXPECT_FALSE(anim->play("missing"));
}

// With less motion asked for, a looping pulse or bounce stands still at once; a walk still walks.
TEST_F(EngineFixture, CalmerMotionStillsLoopingPulsesAndBouncesButNotWalks) {
    auto* button = createObject("play");
    auto* pulse = button->addComponent<Animation>();
    pulse->addClip({"idle", ClipShape::Pulse, 1.0f, 0.1f, true});
    auto* walker = createObject("customer");
    auto* walk = walker->addComponent<Animation>();
    walk->addClip({"walking", ClipShape::Walk, 0.5f, 12, true});
    ASSERT_TRUE(pulse->play("idle"));
    ASSERT_TRUE(walk->play("walking"));
    run(0.3);
    EXPECT_NE(button->visualScale, (Vec2{1, 1}));
    // Changed while both clips are running, so the setting has to be looked at during play and not
    // only when a clip starts.
    comfort().reduceMotion = true;
    run(0.3);
    EXPECT_EQ(button->visualScale, (Vec2{1, 1}));
    EXPECT_NE(walker->visualOffset.y, 0.0f);
    // The pulse must move again without a new call to play: it was held still, not stopped. This
    // also resets the setting for later tests.
    comfort().reduceMotion = false;
    run(0.3);
    EXPECT_NE(button->visualScale, (Vec2{1, 1}));
}

TEST_F(EngineFixture, OpenUrlOnlyTakesWebAddresses) {
    EXPECT_TRUE(e.openUrl("https://example.org/spice-street"));
    EXPECT_FALSE(e.openUrl("file:///etc/passwd"));
    // The scheme is a web one, but the quote, the spaces and the semicolon are not accepted in an
    // address.
    EXPECT_FALSE(e.openUrl("https://x.org/\"; rm -rf ~"));
    EXPECT_FALSE(e.openUrl("javascript:alert(1)"));
    // Only the accepted address is recorded; the three refused ones leave no entry.
    EXPECT_EQ(e.openedUrls.size(), 1u);
}

namespace {

// A memory store that counts the commits the engine asks of it.
class CommitCounter final : public PreferenceStore {
  public:
    int commits = 0;
    int readInt(const std::string& k, int d) const override { return inner_->getInt(k, d); }
    void setInt(const std::string& k, int v) override {
        inner_->setInt(k, v);
        // Outside a transaction a write is a commit of its own. Inside one it is not counted here,
        // because commitTransaction counts the whole group once.
        if (!inTransaction()) ++commits;
    }
    std::string getString(const std::string& k, const std::string& d) const override {
        return inner_->getString(k, d);
    }
    void setString(const std::string& k, const std::string& v) override { inner_->setString(k, v); }
    bool hasKey(const std::string& k) const override { return inner_->hasKey(k); }

  protected:
    void commitTransaction() override { ++commits; }

  private:
    std::unique_ptr<PreferenceStore> inner_ = makeMemoryStore();
};

// Writes two keys from its update, and one more from a routine, in every frame.
struct Writer : Behaviour {
    ENGINE_CLONEABLE(Writer)
    int frame = 0;
    // The routine adds a third write to each frame from a different place than update, so both
    // have to fall into the same commit.
    void start() override { startRoutine(tick()); }
    void update() override {
        prefs().setInt("TotalCoins", ++frame);
        prefs().setInt("TotalGemsOfTheGame", frame);
    }
    Routine tick() {
        // Never ends by itself; it writes once, then gives the frame back and goes on in the next.
        for (;;) {
            prefs().setInt("AdsCounter", frame);
            co_await nextFrame();
        }
    }
};

} // namespace

// Whatever one frame writes is one commit: one sync per frame that wrote, and none for a frame that did not.
TEST_F(EngineFixture, EveryWriteOfOneFrameIsOneCommit) {
    CommitCounter store;
    setPrefs(&store);
    createObject("writer")->addComponent<Writer>();
    // Comes to exactly 10 frames after rounding. With three writes in each, separate commits would
    // give 30 instead of 10.
    run(10 * kFrame);
    EXPECT_EQ(store.commits, 10);
    EXPECT_EQ(store.getInt("TotalCoins", 0), 10);
    // No transaction may stay open between frames, or the last frame's writes would still be
    // waiting for their commit.
    EXPECT_FALSE(store.inTransaction());
    // The store is a local of this test while the engine belongs to the fixture, so it is detached
    // before it goes out of scope.
    setPrefs(nullptr);
}
