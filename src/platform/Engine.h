#pragma once
// The engine: scene objects, the frame loop, time, input, scenes and drawing.
//
// Frame order (Engine::step): input -> behaviours' start/update -> routines -> tweens ->
// scene-load progress -> deferred destruction. Drawing (Engine::draw) is separate so a host can
// draw at its own pace; headless hosts call step() with a fixed delta.
//
// A scene load takes at least three steps: the request (progress 0.1), the hidden build, which asks the
// sprite supply for every sprite the new objects show, then the swap, once the sprites of the objects that
// are shown at once are ready (progress climbs to 0.9 as they are made). Hidden objects' sprites are asked
// for after those and made in the background; a frame that needs one early waits for it in the renderer.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/DrawList.h"
#include "platform/GameObject.h"
#include "platform/Routine.h"
#include "platform/SpriteSupply.h"
#include "platform/Tween.h"

namespace engine {

enum class Key { Back };

struct PointerInput {
    enum class Kind { Down, Move, Up, Cancel } kind;
    Vec2 position;
};

// Progress of an asynchronous scene load.
struct SceneLoad {
    std::string sceneName;
    int buildIndex = -1;
    float progress = 0;
    bool isDone = false;
};

struct SceneDefinition {
    std::string name;
    int buildIndex = -1;
    // Lays out the scene's objects under `root`, which stays hidden until the build is done.
    std::function<void(GameObject& root)> build;
};

struct RoutineTask {
    RoutineId id = 0;
    Behaviour* owner = nullptr;
    Routine root;
    coro::coroutine_handle<> leaf;
    enum class WaitKind { None, Scaled, Real, Frame, Until } waitKind = WaitKind::None;
    double wakeAt = 0;
    uint64_t wakeFrame = 0;
    std::function<bool()> until;
    bool finished = false;
    bool cancelled = false;
    bool running = false;
};

class Engine {
  public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The running engine; exactly one exists at a time.
    static Engine& get();
    static bool exists();

    // ---- objects ----
    GameObject* createObject(const std::string& name, GameObject* parent = nullptr);
    // Deep copy of `original`'s subtree placed under `parent` (or the scene root), as the last sibling.
    GameObject* instantiate(const GameObject& original, GameObject* parent = nullptr);
    // Deferred to the end of the frame; the object stays usable until then.
    void destroy(GameObject* object);
    // Keeps a top-level object across scene loads.
    void dontDestroyOnLoad(GameObject* object);
    // The first active object of that name in the scene or among the surviving objects.
    GameObject* find(const std::string& name) const;
    GameObject& sceneRoot() { return *sceneRoot_; }
    GameObject& persistentRoot() { return *persistentRoot_; }
    template <class T> T* findComponent(bool includeInactive = false) const;

    // ---- frame ----
    void step(double realDeltaSeconds);
    DrawList draw() const;
    void draw(DrawList& out) const;

    // ---- time ----
    float timeScale = 1.0f;
    float deltaTime() const { return delta_; }
    float unscaledDeltaTime() const { return unscaledDelta_; }
    double time() const { return time_; }
    double realtime() const { return realtime_; }
    uint64_t frameCount() const { return frame_; }

    // ---- input ----
    // The parts of one press, in canvas units, handled at the next input step (see Pointer.h).
    void pointerDown(Vec2 canvasPoint);
    void pointerMove(Vec2 canvasPoint);
    void pointerUp(Vec2 canvasPoint);
    void pointerCancel();
    void pointer(const PointerInput& input);
    // A press and release at one canvas point.
    void tap(Vec2 canvasPoint);
    // Mouse wheel notches over a canvas point (positive: on towards the strip's end), for the scroll view
    // under it; delivered at the next input step.
    void scrollWheel(Vec2 canvasPoint, float notches);
    // Whether a press is in progress after the last input step, and where the pointer is.
    bool isPressing() const { return press_.active; }
    Vec2 pointerPosition() const { return press_.position; }
    // The host reports the key's state as it changes. A press counts in the next frame even when the
    // key went down and up between two frames.
    void setKeyHeld(Key key, bool held);
    // Held now, or pressed since the previous frame.
    bool getKey(Key key) const;
    // Pressed since the previous frame: true in exactly one frame per press.
    bool getKeyDown(Key key) const;
    // The frame in which a back press was last taken (see Modal.h), so one press acts only once.
    uint64_t backPressTakenInFrame = UINT64_MAX;
    // The object a tap at this point would reach, or null.
    GameObject* hitTest(Vec2 canvasPoint) const;

    // ---- scenes ----
    void registerScene(SceneDefinition definition);
    std::shared_ptr<SceneLoad> loadSceneAsync(const std::string& name);
    std::shared_ptr<SceneLoad> loadSceneAsync(int buildIndex);
    const std::string& activeSceneName() const { return activeSceneName_; }
    int activeSceneIndex() const { return activeSceneIndex_; }
    bool hasScene(const std::string& name) const;

    // ---- application ----
    void quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    // Only http and https addresses are passed to the host; returns whether it was and the host opened it
    // (a host with no opener counts as opened: headless runs and tests only record the address).
    bool openUrl(const std::string& address);
    std::function<bool(const std::string&)> urlOpener;
    std::vector<std::string> openedUrls;
    void setApplicationPaused(bool paused);

    // ---- internals used by behaviours, routines and tweens ----
    TweenRunner& tweens() { return tweens_; }
    RoutineId startRoutine(Behaviour* owner, Routine routine);
    void stopRoutine(RoutineId id);
    void stopRoutinesOf(Behaviour* owner);
    bool isRoutineRunning(RoutineId id) const;
    RoutineTask* currentTask() const { return currentTask_; }
    void registerBehaviour(Behaviour* b);
    void forgetBehaviour(Behaviour* b);
    void onObjectActivated(GameObject* object);
    void onObjectDeactivated(GameObject* object);
    void onComponentAttached(GameObject* object, Component* component);
    size_t routineCount() const;

  private:
    void processInput();
    void handlePointer(const PointerInput& input);
    GameObject* tapTargetAt(Vec2 canvasPoint) const;
    DragHandler* dragHandlerOf(GameObject* hit) const;
    void updateBehaviours();
    void stepRoutines();
    void resumeTask(RoutineTask& task);
    void advanceSceneLoads();
    void flushDestruction();
    void destroyNow(GameObject* object);
    void callAwakeAndEnable(GameObject* object);
    void callDisable(GameObject* object);
    GameObject* hitTestIn(const GameObject& node, Vec2 p) const;
    void drawNode(const GameObject& node, const WorldTransform& parent, DrawList& out, float opacity) const;
    std::shared_ptr<SceneLoad> beginLoad(const SceneDefinition* def);

    static Engine* current_;

    std::unique_ptr<GameObject> sceneRoot_;
    std::unique_ptr<GameObject> persistentRoot_;
    std::vector<Behaviour*> behaviours_;
    // Anchors, not pointers: a queued object may be freed first, with its scene or an ancestor.
    std::vector<AnchorPtr> destroyQueue_;
    std::vector<std::unique_ptr<RoutineTask>> tasks_;
    RoutineTask* currentTask_ = nullptr;
    RoutineId nextRoutineId_ = 1;
    TweenRunner tweens_;

    float delta_ = 0, unscaledDelta_ = 0;
    double time_ = 0, realtime_ = 0;
    uint64_t frame_ = 0;

    struct Press {
        bool active = false, dragging = false, canTap = false;
        Vec2 start, position;
        Ref<GameObject> target, dragObject;
    };
    std::vector<PointerInput> pendingPointer_;
    Press press_;
    bool keyHeld_ = false, keyDown_ = false, keyHeldNext_ = false, keyPressedNext_ = false;
    std::vector<std::pair<Vec2, float>> pendingWheel_;

    std::vector<SceneDefinition> scenes_;
    struct PendingLoad {
        const SceneDefinition* def;
        std::shared_ptr<SceneLoad> op;
        int stage = 0;
        std::unique_ptr<GameObject> staged;
        std::vector<std::string> sprites; // what the staged scene shows, made before it goes live
        std::vector<std::string> later;   // every sprite it may show, asked for once it is live
    };
    std::vector<PendingLoad> loads_;
    std::string activeSceneName_;
    int activeSceneIndex_ = -1;
    bool quitRequested_ = false;
};

// Every sprite the objects below `root` may draw, sorted and without repeats; with `shownOnly`, only those of
// active objects and enabled components (the root's own state does not count: a staged scene is hidden).
std::vector<std::string> spritesShownBy(const GameObject& root, bool shownOnly = false);

template <class T> T* Engine::findComponent(bool includeInactive) const {
    if (auto* t = sceneRoot_->getComponentInChildren<T>(includeInactive)) return t;
    return persistentRoot_->getComponentInChildren<T>(includeInactive);
}

// Shorthands for game code.
inline GameObject* createObject(const std::string& name, GameObject* parent = nullptr) {
    return Engine::get().createObject(name, parent);
}
inline GameObject* instantiate(const GameObject& original, GameObject* parent = nullptr) {
    return Engine::get().instantiate(original, parent);
}
inline void destroy(GameObject* object) {
    Engine::get().destroy(object);
}

namespace Time {
inline float deltaTime() {
    return Engine::get().deltaTime();
}
inline float unscaledDeltaTime() {
    return Engine::get().unscaledDeltaTime();
}
inline float timeScale() {
    return Engine::get().timeScale;
}
inline void setTimeScale(float s) {
    Engine::get().timeScale = s;
}
inline double time() {
    return Engine::get().time();
}
inline double realtime() {
    return Engine::get().realtime();
}
inline uint64_t frameCount() {
    return Engine::get().frameCount();
}
} // namespace Time

} // namespace engine
