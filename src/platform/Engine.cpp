/*
 * Runs the game: owns the object trees, wakes, updates and destroys behaviours, resumes routines,
 * routes pointer, wheel and key input, builds the draw list and swaps scenes. One call of step
 * carries a frame through its work in a fixed order, from queued input to the destruction of
 * queued objects. Two roots hold the objects, one emptied at a scene change and one that survives
 * it. Behaviours are also kept in a flat list, where removed ones become null until the frame's
 * end, so loops that run game code can go on by index.
 */
#include "platform/Engine.h"

#include <algorithm>
#include <cassert>
#include <unordered_set>

#include "platform/PreferenceStore.h"
#include "platform/ScrollView.h"

namespace engine {

Engine* Engine::current_ = nullptr;

Engine::Engine() {
    assert(!current_ && "only one engine at a time");
    current_ = this;
    sceneRoot_ = std::make_unique<GameObject>("<scene>");
    persistentRoot_ = std::make_unique<GameObject>("<surviving>");
}

Engine::~Engine() {
    // Every live controller hears its end, as on a scene change, so singletons let go of themselves.
    const size_t n = behaviours_.size();
    // behaviours_ may grow while handlers run, so the loop keeps its starting count and goes by
    // index; destroyed_ is set first so that a behaviour does not hear its end twice.
    for (size_t i = 0; i < n; ++i) {
        Behaviour* b = behaviours_[i];
        if (!b || b->destroyed_) continue;
        b->destroyed_ = true;
        if (b->awoken_) b->onDestroy();
    }
    // Routine frames and tweens first: they may hold handles into the objects.
    tasks_.clear();
    tweens_.clear();
    behaviours_.clear();
    loads_.clear();
    sceneRoot_.reset();
    persistentRoot_.reset();
    current_ = nullptr;
}

Engine& Engine::get() {
    assert(current_ && "no engine is running");
    return *current_;
}

bool Engine::exists() { return current_ != nullptr; }

// ---------------------------------------------------------------- objects

GameObject* Engine::createObject(const std::string& name, GameObject* parent) {
    GameObject* p = parent ? parent : sceneRoot_.get();
    auto obj = std::make_unique<GameObject>(name);
    obj->parent_ = p;
    GameObject* raw = obj.get();
    p->children_.push_back(std::move(obj));
    return raw;
}

namespace {
// Copies the plain fields and notes two things: old anchor to new anchor in `map`, for remapping
// cloned references, and old object to new in `pairs`, which the component pass walks. The active
// flag is left to Builder.
std::unique_ptr<GameObject> copySkeleton(const GameObject& src,
                                         std::unordered_map<const ObjectAnchor*, AnchorPtr>& map,
                                         std::vector<std::pair<const GameObject*, GameObject*>>& pairs) {
    auto o = std::make_unique<GameObject>(src.name);
    o->tag = src.tag;
    o->localPosition = src.localPosition;
    o->localScale = src.localScale;
    o->localRotation = src.localRotation;
    o->size = src.size;
    o->opacity = src.opacity;
    o->visualOffset = src.visualOffset;
    o->visualScale = src.visualScale;
    o->visualRotation = src.visualRotation;
    map[src.anchor().get()] = o->anchor();
    pairs.emplace_back(&src, o.get());
    return o;
}
} // namespace

GameObject* Engine::instantiate(const GameObject& original, GameObject* parent) {
    std::unordered_map<const ObjectAnchor*, AnchorPtr> map;
    std::vector<std::pair<const GameObject*, GameObject*>> pairs;

    // 1. The object tree, so every anchor of the copy exists before any reference is copied.
    struct Builder {
        std::unordered_map<const ObjectAnchor*, AnchorPtr>& map;
        std::vector<std::pair<const GameObject*, GameObject*>>& pairs;
        std::unique_ptr<GameObject> build(const GameObject& src) {
            auto o = copySkeleton(src, map, pairs);
            o->active_ = src.activeSelf();
            for (const auto& c : src.children()) {
                auto child = build(*c);
                child->parent_ = o.get();
                o->children_.push_back(std::move(child));
            }
            return o;
        }
    } builder{map, pairs};
    auto copy = builder.build(original);

    // 2. Components, with references into the original remapped to the copy.
    CloneContext::active = &map;
    for (auto& [src, dst] : pairs) {
        for (int i = 0; i < src->componentCount(); ++i) {
            auto c = src->componentAt(i)->clone();
            c->owner_ = dst;
            dst->components_.push_back(std::move(c));
        }
    }
    CloneContext::active = nullptr;

    // 3. Into the scene; behaviours register and wake up as the copy goes live.
    GameObject* p = parent ? parent : sceneRoot_.get();
    copy->parent_ = p;
    GameObject* raw = copy.get();
    p->children_.push_back(std::move(copy));
    for (auto& [src, dst] : pairs)
        for (int i = 0; i < dst->componentCount(); ++i)
            if (auto* b = dst->componentAt(i)->asBehaviour()) registerBehaviour(b);
    if (raw->activeInHierarchy()) callAwakeAndEnable(raw);
    return raw;
}

// Only marks and queues; flushDestruction, or a scene change before it, does the work, so game
// code can go on using the object for the rest of its call. A null, a root or an object already
// queued is ignored.
void Engine::destroy(GameObject* object) {
    if (!object || object->destroyPending_ || object == sceneRoot_.get() || object == persistentRoot_.get())
        return;
    object->destroyPending_ = true;
    // The anchor, not the pointer: when an ancestor in the same queue is freed first, the anchor
    // reads null and flushDestruction passes over it.
    destroyQueue_.push_back(object->anchor());
}

// Moves the whole tree, since a child could not outlive its scene parent: called on a button in a
// panel, it carries the panel's topmost ancestor along with everything in it.
void Engine::dontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    GameObject* top = object;
    while (top->parent_ && top->parent_ != sceneRoot_.get() && top->parent_ != persistentRoot_.get())
        top = top->parent_;
    if (top->parent_ == sceneRoot_.get()) top->setParent(persistentRoot_.get());
}

// Depth first, the scene before the surviving objects, so with duplicate names the first in that
// order is returned. A hidden object is skipped together with everything below it.
GameObject* Engine::find(const std::string& name) const {
    struct Finder {
        const std::string& name;
        GameObject* in(const GameObject& n) const {
            for (const auto& c : n.children()) {
                if (!c->activeSelf()) continue;
                if (c->name == name) return c.get();
                if (auto* hit = in(*c)) return hit;
            }
            return nullptr;
        }
    } f{name};
    if (auto* hit = f.in(*sceneRoot_)) return hit;
    return f.in(*persistentRoot_);
}

// ---------------------------------------------------------------- lifecycle

void Engine::registerBehaviour(Behaviour* b) {
    if (b->registered_) return;
    b->registered_ = true;
    behaviours_.push_back(b);
}

// Nulls the entry instead of erasing it: a loop over behaviours_ may be running, and erasing would
// shift the entries under its index. flushDestruction drops the nulls.
void Engine::forgetBehaviour(Behaviour* b) {
    stopRoutinesOf(b);
    for (auto& entry : behaviours_)
        if (entry == b) entry = nullptr;
}

void Engine::onComponentAttached(GameObject* object, Component* component) {
    auto* b = component->asBehaviour();
    if (!b) return;
    registerBehaviour(b);
    if (object->activeInHierarchy()) {
        if (!b->awoken_) {
            b->awoken_ = true;
            b->awake();
        }
        if (b->enabled && !b->enabledCalled_ && !b->destroyed_) {
            b->enabledCalled_ = true;
            b->onEnable();
        }
    }
}

// Wakes a shown subtree, parents before children. Each component gets awake() and at once
// onEnable(), before the next component's awake(), so awake() cannot count on a later component
// being ready. awoken_ and enabledCalled_ keep a repeated walk from calling twice: awake() runs
// once in a lifetime, onEnable() once until the next onDisable().
void Engine::callAwakeAndEnable(GameObject* object) {
    if (!object->activeSelf()) return;
    // Indexing, not iterators: awake() may add components or children.
    for (int i = 0; i < object->componentCount(); ++i) {
        auto* b = object->componentAt(i)->asBehaviour();
        if (!b || b->destroyed_) continue;
        registerBehaviour(b);
        if (!b->awoken_) {
            b->awoken_ = true;
            b->awake();
        }
        if (b->enabled && !b->enabledCalled_ && object->activeInHierarchy()) {
            b->enabledCalled_ = true;
            b->onEnable();
        }
    }
    for (int i = 0; i < object->childCount(); ++i) callAwakeAndEnable(object->child(i));
}

void Engine::callDisable(GameObject* object) {
    if (!object->activeSelf()) return;
    for (int i = 0; i < object->componentCount(); ++i) {
        auto* b = object->componentAt(i)->asBehaviour();
        if (!b || !b->enabledCalled_) continue;
        b->enabledCalled_ = false;
        b->onDisable();
        stopRoutinesOf(b);
    }
    for (int i = 0; i < object->childCount(); ++i) callDisable(object->child(i));
}

void Engine::onObjectActivated(GameObject* object) { callAwakeAndEnable(object); }

void Engine::onObjectDeactivated(GameObject* object) {
    // The object itself is already marked hidden; walk it as if it were still shown.
    const bool saved = object->active_;
    object->active_ = true;
    object->forgetActiveInHierarchy();
    callDisable(object);
    // Restored rather than set to false, because destroyNow comes here with the object still
    // shown.
    object->active_ = saved;
    object->forgetActiveInHierarchy();
}

void Engine::setApplicationPaused(bool paused) {
    const size_t n = behaviours_.size();
    for (size_t i = 0; i < n; ++i)
        if (auto* b = behaviours_[i]; b && !b->destroyed_) b->onApplicationPause(paused);
}

// ---------------------------------------------------------------- frame

void Engine::step(double realDeltaSeconds) {
    if (realDeltaSeconds < 0) realDeltaSeconds = 0;
    ++frame_;
    unscaledDelta_ = float(realDeltaSeconds);
    // A step of 0.02 s at timeScale 0.5 advances game time by 0.01 s; a negative scale counts as a
    // pause. Real time runs on either way.
    delta_ = float(realDeltaSeconds * std::max(0.0f, timeScale));
    time_ += delta_;
    realtime_ += realDeltaSeconds;

    // Everything one frame writes (a tap's purchase, a level's end, the map counting a key) reaches the
    // disk as one commit with one sync, before the frame is shown: atomic, and acknowledged with the frame.
    StoreTransaction frameWrites;
    // Input comes first so that a tap shows its effect in this frame's updates. Destruction comes
    // last so that it also takes what the steps before it queued, a new scene's awake() calls
    // included.
    processInput();
    updateBehaviours();
    stepRoutines();
    tweens_.step(delta_, unscaledDelta_);
    advanceSceneLoads();
    flushDestruction();
}

void Engine::updateBehaviours() {
    // Behaviours registered during the loop lie beyond n and get their first start() and update()
    // next frame at the earliest.
    const size_t n = behaviours_.size();
    for (size_t i = 0; i < n; ++i) {
        Behaviour* b = behaviours_[i];
        if (!b || b->destroyed_ || !b->isActiveAndEnabled()) continue;
        // start() waits until the first frame in which the behaviour is shown and enabled;
        // update() then follows in the same frame unless start() hid or disabled it.
        if (!b->started_) {
            b->started_ = true;
            b->start();
            if (b->destroyed_ || !b->isActiveAndEnabled()) continue;
        }
        b->update();
    }
}

void Engine::flushDestruction() {
    // onDestroy handlers may destroy more; keep going until the queue is empty.
    while (!destroyQueue_.empty()) {
        auto queue = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (auto& a : queue)
            if (a->object) destroyNow(a->object);
    }
    // Compact the behaviour list.
    behaviours_.erase(std::remove(behaviours_.begin(), behaviours_.end(), nullptr), behaviours_.end());
}

// Works in a strict order: onDisable() for the subtree while it is whole, then onDestroy() with
// children before their parents, then the entries in behaviours_ are nulled, and only then is the
// memory freed, so these handlers still find the whole subtree and no list entry dangles.
void Engine::destroyNow(GameObject* object) {
    if (object->activeInHierarchy()) onObjectDeactivated(object);
    std::unordered_set<Behaviour*> dead;
    struct Walker {
        Engine& e;
        std::unordered_set<Behaviour*>& dead;
        void walk(GameObject* o) {
            o->destroyPending_ = true;
            for (int i = 0; i < o->childCount(); ++i) walk(o->child(i));
            for (int i = 0; i < o->componentCount(); ++i) {
                auto* b = o->componentAt(i)->asBehaviour();
                if (!b || b->destroyed_) continue;
                b->destroyed_ = true;
                if (b->awoken_) b->onDestroy();
                e.stopRoutinesOf(b);
                dead.insert(b);
            }
        }
    } walker{*this, dead};
    walker.walk(object);
    for (auto& b : behaviours_)
        if (b && dead.count(b)) b = nullptr;
    // Remove from the parent; the unique_ptr frees the subtree and nulls every anchor.
    if (GameObject* p = object->parent_) {
        auto& sib = p->children_;
        auto it = std::find_if(sib.begin(), sib.end(), [&](const auto& c) { return c.get() == object; });
        if (it != sib.end()) {
            std::unique_ptr<GameObject> doomed = std::move(*it);
            sib.erase(it);
        }
    }
}

// ---------------------------------------------------------------- routines

RoutineId Engine::startRoutine(Behaviour* owner, Routine routine) {
    if (!routine.valid() || !owner || !owner->isActiveAndEnabled()) return 0;
    auto task = std::make_unique<RoutineTask>();
    task->id = nextRoutineId_++;
    task->owner = owner;
    task->leaf = routine.handle();
    task->root = std::move(routine);
    RoutineTask* raw = task.get();
    tasks_.push_back(std::move(task));
    // Runs the routine up to its first wait before returning. The task is listed beforehand, so
    // code inside can already stop it, and `raw` stays good while tasks_ grows because the list
    // holds pointers.
    resumeTask(*raw);
    return raw->id;
}

// A routine may start another, which nests this call, so the outer task is put back as current
// afterwards; the wait awaiters write into whatever task is current.
void Engine::resumeTask(RoutineTask& task) {
    RoutineTask* previous = currentTask_;
    currentTask_ = &task;
    task.running = true;
    task.waitKind = RoutineTask::WaitKind::None;
    auto leaf = task.leaf;
    leaf.resume();
    task.running = false;
    currentTask_ = previous;
    if (task.cancelled) task.root = Routine();
}

void Engine::stepRoutines() {
    const size_t n = tasks_.size();
    for (size_t i = 0; i < n; ++i) {
        RoutineTask& t = *tasks_[i];
        if (t.finished || t.cancelled) continue;
        bool due = false;
        switch (t.waitKind) {
        // The tolerance keeps rounding from costing a frame: ten steps of 0.1 can add up to
        // slightly under 1.0, and a one-second wait should still end on the tenth.
        case RoutineTask::WaitKind::Scaled: due = time_ + 1e-6 >= t.wakeAt; break;
        case RoutineTask::WaitKind::Real: due = realtime_ + 1e-6 >= t.wakeAt; break;
        case RoutineTask::WaitKind::Frame: due = frame_ >= t.wakeFrame; break;
        case RoutineTask::WaitKind::Until: due = t.until && t.until(); break;
        case RoutineTask::WaitKind::None: due = false; break;
        }
        if (due) resumeTask(t);
    }
    // Tasks leave the list only here and in the destructor, which is why the stop methods just
    // mark them and the loop above can hold references.
    tasks_.erase(std::remove_if(tasks_.begin(), tasks_.end(),
                                [](const auto& t) { return !t->running && (t->finished || t->cancelled); }),
                 tasks_.end());
}

void Engine::stopRoutine(RoutineId id) {
    for (auto& t : tasks_) {
        if (t->id != id || t->cancelled) continue;
        t->cancelled = true;
        // Dropping the frame at once also releases what its locals hold. A running routine keeps
        // its frame until resumeTask gets control back.
        if (!t->running) t->root = Routine();
    }
}

void Engine::stopRoutinesOf(Behaviour* owner) {
    for (auto& t : tasks_) {
        if (t->owner != owner || t->cancelled) continue;
        t->cancelled = true;
        if (!t->running) t->root = Routine();
    }
}

bool Engine::isRoutineRunning(RoutineId id) const {
    for (const auto& t : tasks_)
        if (t->id == id) return !t->finished && !t->cancelled;
    return false;
}

size_t Engine::routineCount() const {
    size_t n = 0;
    for (const auto& t : tasks_)
        if (!t->finished && !t->cancelled) ++n;
    return n;
}

// Runs when a coroutine ends. One awaited by another hands control straight to the awaiting one,
// within the same frame; the outermost marks its task finished and returns to resumeTask.
coro::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    coro::coroutine_handle<promise_type> h) noexcept {
    if (auto c = h.promise().continuation) return c;
    if (Engine::exists())
        if (RoutineTask* t = Engine::get().currentTask()) t->finished = true;
    return coro::noop_coroutine();
}

void WaitSeconds::await_suspend(coro::coroutine_handle<> h) const noexcept {
    Engine& e = Engine::get();
    RoutineTask* t = e.currentTask();
    if (!t) return;
    // The innermost waiting coroutine becomes the leaf, so resumeTask continues there and not at
    // the routine that awaits it.
    t->leaf = h;
    t->waitKind = realtime ? RoutineTask::WaitKind::Real : RoutineTask::WaitKind::Scaled;
    // A 0.5 s wait begun at game time 12.0 is due at 12.5. The scaled clock stands still while
    // timeScale is 0; the real one does not.
    t->wakeAt = (realtime ? e.realtime() : e.time()) + seconds;
}

void WaitNextFrame::await_suspend(coro::coroutine_handle<> h) const noexcept {
    Engine& e = Engine::get();
    RoutineTask* t = e.currentTask();
    if (!t) return;
    t->leaf = h;
    t->waitKind = RoutineTask::WaitKind::Frame;
    // Begun in frame 7, this is due in frame 8, even if stepRoutines still runs later in frame 7.
    t->wakeFrame = e.frameCount() + 1;
}

void WaitUntil::await_suspend(coro::coroutine_handle<> h) const {
    RoutineTask* t = Engine::get().currentTask();
    if (!t) return;
    t->leaf = h;
    t->waitKind = RoutineTask::WaitKind::Until;
    t->until = condition;
}

// ---------------------------------------------------------------- input

void Engine::pointerDown(Vec2 p) { pendingPointer_.push_back({PointerInput::Kind::Down, p}); }
void Engine::pointerMove(Vec2 p) { pendingPointer_.push_back({PointerInput::Kind::Move, p}); }
void Engine::pointerUp(Vec2 p) { pendingPointer_.push_back({PointerInput::Kind::Up, p}); }
void Engine::pointerCancel() { pendingPointer_.push_back({PointerInput::Kind::Cancel, {}}); }
void Engine::pointer(const PointerInput& input) { pendingPointer_.push_back(input); }

void Engine::tap(Vec2 p) {
    pointerDown(p);
    pointerUp(p);
}

void Engine::scrollWheel(Vec2 canvasPoint, float notches) { pendingWheel_.push_back({canvasPoint, notches}); }

void Engine::setKeyHeld(Key, bool held) {
    // A press that is released before the next step is still latched, so getKeyDown reports it for
    // one frame; holding on does not press again.
    if (held && !keyHeldNext_) keyPressedNext_ = true;
    keyHeldNext_ = held;
}

bool Engine::getKey(Key) const { return keyHeld_ || keyDown_; }

bool Engine::getKeyDown(Key) const { return keyDown_; }

namespace {

template <class Handler>
std::vector<Handler*> enabledHandlersOn(const GameObject& o) {
    std::vector<Handler*> out;
    for (int i = 0; i < o.componentCount(); ++i) {
        Component* c = o.componentAt(i);
        auto* h = dynamic_cast<Handler*>(c);
        if (!h || !c->enabled) continue;
        if (auto* b = c->asBehaviour(); b && !b->isActiveAndEnabled()) continue;
        out.push_back(h);
    }
    return out;
}

} // namespace

// A button that is not interactable still counts as a handler, so it takes the tap and its parents
// do not get it.
GameObject* Engine::tapTargetAt(Vec2 p) const {
    // The tap goes to the nearest object, from the hit one upwards, that handles taps.
    for (GameObject* o = hitTest(p); o; o = o->parent())
        if (!enabledHandlersOn<TapHandler>(*o).empty()) return o;
    return nullptr;
}

DragHandler* Engine::dragHandlerOf(GameObject* o) const {
    if (!o || !o->activeInHierarchy()) return nullptr;
    auto handlers = enabledHandlersOn<DragHandler>(*o);
    return handlers.empty() ? nullptr : handlers.front();
}

// Carries one press from down to up. press_ remembers what lay under the pointer at the start; the
// press then ends as a tap or, once moved beyond kDragThreshold, as a drag, never as both.
void Engine::handlePointer(const PointerInput& in) {
    using Kind = PointerInput::Kind;
    // Built before press_.position moves on, so the delta runs from the previous event: from (100,
    // 100) to (103, 104) it is (3, 4). A cancel has no position of its own and uses the last one.
    const PointerEvent event{in.kind == Kind::Cancel ? press_.position : in.position, press_.start,
                             in.kind == Kind::Cancel ? Vec2{} : in.position - press_.position};
    switch (in.kind) {
    case Kind::Down: {
        if (press_.active) handlePointer({Kind::Cancel, {}});
        press_ = Press{};
        press_.active = press_.canTap = true;
        press_.start = press_.position = in.position;
        GameObject* hit = hitTest(in.position);
        press_.target = tapTargetAt(in.position);
        // Sought separately from the tap target, so a button inside a draggable object can be
        // tapped, while a drag begun on it moves that object.
        for (GameObject* o = hit; o; o = o->parent())
            if (dragHandlerOf(o)) {
                press_.dragObject = o;
                break;
            }
        return;
    }
    case Kind::Move:
        if (!press_.active) return;
        press_.position = in.position;
        // Measured from the start, so many small moves add up. canTap stays off from here on, even
        // when the pointer comes back.
        if (!press_.dragging && (in.position - press_.start).length() > kDragThreshold) {
            press_.canTap = false;
            if (DragHandler* d = dragHandlerOf(press_.dragObject.get())) {
                press_.dragging = true;
                d->onBeginDrag(event);
            }
        }
        if (press_.dragging)
            if (DragHandler* d = dragHandlerOf(press_.dragObject.get())) d->onDrag(event);
        return;
    case Kind::Up:
    case Kind::Cancel: {
        if (!press_.active) return;
        const Press ended = press_;
        press_ = Press{};
        press_.position = event.position;
        if (ended.dragging) {
            if (DragHandler* d = dragHandlerOf(ended.dragObject.get())) d->onEndDrag(event);
            return;
        }
        // The distance is measured again because an up may arrive far from the start with no move
        // in between.
        if (in.kind == Kind::Cancel || !ended.canTap || (in.position - ended.start).length() > kDragThreshold) return;
        GameObject* target = ended.target.get();
        if (!target || tapTargetAt(in.position) != target) return;
        for (auto* h : enabledHandlersOn<TapHandler>(*target)) h->onTap();
        return;
    }
    }
}

void Engine::processInput() {
    keyHeld_ = keyHeldNext_;
    auto wheel = std::move(pendingWheel_);
    pendingWheel_.clear();
    for (const auto& [p, notches] : wheel) {
        // The topmost shown scroll view under the pointer takes the notches.
        ScrollView* under = nullptr;
        for (Behaviour* b : behaviours_) {
            auto* view = dynamic_cast<ScrollView*>(b);
            if (view && view->isActiveAndEnabled() && view->gameObject()->containsCanvasPoint(p)) under = view;
        }
        if (under) under->wheel(notches);
    }
    keyDown_ = keyPressedNext_;
    keyPressedNext_ = false;
    auto inputs = std::move(pendingPointer_);
    pendingPointer_.clear();
    for (const PointerInput& in : inputs) handlePointer(in);
}

// The reverse of the draw order: surviving objects are drawn last, so they are asked first.
GameObject* Engine::hitTest(Vec2 canvasPoint) const {
    if (auto* hit = hitTestIn(*persistentRoot_, canvasPoint)) return hit;
    return hitTestIn(*sceneRoot_, canvasPoint);
}

GameObject* Engine::hitTestIn(const GameObject& node, Vec2 p) const {
    if (!node.activeSelf()) return nullptr;
    // Last child first and children before the node itself, as what is drawn later lies on top. A
    // child outside its parent's box can still be hit. Opacity plays no part here.
    for (int i = node.childCount() - 1; i >= 0; --i)
        if (auto* hit = hitTestIn(*node.child(i), p)) return hit;
    for (int i = 0; i < node.componentCount(); ++i) {
        if (node.componentAt(i)->catchesTaps() && node.containsCanvasPoint(p)) return const_cast<GameObject*>(&node);
    }
    return nullptr;
}

// ---------------------------------------------------------------- drawing

DrawList Engine::draw() const {
    DrawList out;
    draw(out);
    return out;
}

void Engine::draw(DrawList& out) const {
    out.clear();
    const WorldTransform identity;
    drawNode(*sceneRoot_, identity, out, 1.0f);
    drawNode(*persistentRoot_, identity, out, 1.0f);
}

// Each node's transform is built from its parent's as the walk goes down, so a frame costs one pass, and
// an animation clip's visual offset on a parent carries its children along (a customer bobs with its face).
void Engine::drawNode(const GameObject& node, const WorldTransform& parent, DrawList& out, float opacity) const {
    if (!node.activeSelf()) return;
    // Opacity multiplies down the tree: 0.5 under 0.5 draws at 0.25, and a zero hides the whole
    // subtree.
    const float o = opacity * node.opacity;
    if (o <= 0.0f) return;
    WorldTransform t;
    const Vec2 local = node.localPosition + node.visualOffset;
    // The offset is scaled and turned by the parent only: (10, 5) under an unrotated parent at
    // (100, 50) with scale 2 lands at (120, 60).
    t.position = parent.position + rotateClockwise({local.x * parent.scale.x, local.y * parent.scale.y}, parent.rotation);
    t.scale = {parent.scale.x * node.localScale.x * node.visualScale.x,
               parent.scale.y * node.localScale.y * node.visualScale.y};
    t.rotation = parent.rotation + node.localRotation + node.visualRotation;
    for (int i = 0; i < node.componentCount(); ++i) node.componentAt(i)->appendDraw(out, t, o);
    for (int i = 0; i < node.childCount(); ++i) drawNode(*node.child(i), t, out, o);
}

// ---------------------------------------------------------------- scenes

void Engine::registerScene(SceneDefinition definition) {
    for (auto& s : scenes_)
        if (s.name == definition.name) {
            s = std::move(definition);
            return;
        }
    scenes_.push_back(std::move(definition));
}

bool Engine::hasScene(const std::string& name) const {
    return std::any_of(scenes_.begin(), scenes_.end(), [&](const auto& s) { return s.name == name; });
}

std::shared_ptr<SceneLoad> Engine::loadSceneAsync(const std::string& name) {
    for (const auto& s : scenes_)
        if (s.name == name) return beginLoad(&s);
    return nullptr;
}

std::shared_ptr<SceneLoad> Engine::loadSceneAsync(int buildIndex) {
    for (const auto& s : scenes_)
        if (s.buildIndex == buildIndex) return beginLoad(&s);
    return nullptr;
}

namespace {
// `shownOnly` is asked of components and children but not of the starting node. advanceSceneLoads
// relies on this: its staging root is inactive, yet its shown children must be listed.
void collectSprites(const GameObject& node, bool shownOnly, std::vector<std::string>& out) {
    for (int i = 0; i < node.componentCount(); ++i)
        if (!shownOnly || node.componentAt(i)->enabled) node.componentAt(i)->listSprites(out);
    for (int i = 0; i < node.childCount(); ++i)
        if (!shownOnly || node.child(i)->activeSelf()) collectSprites(*node.child(i), shownOnly, out);
}
} // namespace

std::vector<std::string> spritesShownBy(const GameObject& root, bool shownOnly) {
    std::vector<std::string> names;
    collectSprites(root, shownOnly, names);
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

std::shared_ptr<SceneLoad> Engine::beginLoad(const SceneDefinition* def) {
    auto op = std::make_shared<SceneLoad>();
    op->sceneName = def->name;
    op->buildIndex = def->buildIndex;
    loads_.push_back(PendingLoad{def, op, 0, nullptr});
    return op;
}

// Takes the oldest request one stage further per frame: wait, build, then swap. A scene is thus
// live on the third call at the earliest, and later requests wait until the first is done.
void Engine::advanceSceneLoads() {
    if (loads_.empty()) return;
    PendingLoad& load = loads_.front();
    switch (load.stage) {
    case 0:
        // The frame after the request: nothing built yet, the loading screen can show.
        load.op->progress = 0.1f;
        load.stage = 1;
        return;
    case 1: {
        // Build hidden, so no controller of the new scene wakes before it is wired.
        load.staged = std::make_unique<GameObject>("<loading>");
        load.staged->active_ = false;
        if (load.def->build) load.def->build(*load.staged);
        // What shows at once is waited for; what hidden objects show is made once the scene is live, so that
        // it does not hold up the sprites the scene waits for.
        if (spriteSupply().makesSprites()) {
            load.sprites = spritesShownBy(*load.staged, /*shownOnly=*/true);
            spriteSupply().request(load.sprites);
            load.later = spritesShownBy(*load.staged);
        }
        load.op->progress = 0.1f;
        load.stage = 2;
        return;
    }
    default: {
        // The scene goes live only once every sprite it shows is made; until then the bar moves with them.
        const size_t ready = size_t(std::count_if(load.sprites.begin(), load.sprites.end(),
                                                  [](const std::string& n) { return spriteSupply().isReady(n); }));
        // Runs from 0.1 to 0.9: with 3 of 4 sprites ready it reads 0.7, with none to wait for 0.9.
        // The last step to 1.0 is kept for the live scene.
        load.op->progress = 0.1f + 0.8f * (load.sprites.empty() ? 1.0f : float(ready) / float(load.sprites.size()));
        if (ready < load.sprites.size()) return;
        // Swap: the old scene ends, the new one goes live; surviving objects stay.
        while (sceneRoot_->childCount() > 0) destroyNow(sceneRoot_->child(sceneRoot_->childCount() - 1));
        std::vector<GameObject*> moved;
        for (auto& c : load.staged->children_) {
            c->parent_ = sceneRoot_.get();
            c->forgetActiveInHierarchy();
            moved.push_back(c.get());
            sceneRoot_->children_.push_back(std::move(c));
        }
        load.staged->children_.clear();
        activeSceneName_ = load.def->name;
        activeSceneIndex_ = load.def->buildIndex;
        // The erase below destroys what `load` refers to, so everything still needed is moved out
        // first. It comes before the awake calls, so one that requests another scene adds to a
        // settled list.
        auto op = load.op;
        auto staged = std::move(load.staged);
        const std::vector<std::string> later = std::move(load.later);
        loads_.erase(loads_.begin());
        if (!later.empty()) spriteSupply().request(later);
        // Woken only once every object is in place and the scene name is set, so awake() can find
        // objects of the new scene that come after its own.
        for (GameObject* m : moved)
            if (m->anchor()->object) callAwakeAndEnable(m);
        op->progress = 1.0f;
        op->isDone = true;
        return;
    }
    }
}

// ---------------------------------------------------------------- application

bool Engine::openUrl(const std::string& address) {
    const bool web = address.rfind("https://", 0) == 0 || address.rfind("http://", 0) == 0;
    if (!web || address.find_first_of(" \t\r\n\"'`;|&<>$\\") != std::string::npos) return false;
    openedUrls.push_back(address);
    return !urlOpener || urlOpener(address);
}

} // namespace engine
