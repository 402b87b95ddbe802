#pragma once
// Base of every game controller attached to a scene object.
//
// Lifecycle, in the order the engine calls it:
//   awake()      once, when the object is first active in the hierarchy (at once if it already is)
//   onEnable()   each time it becomes active and enabled
//   start()      once, before its first update()
//   update()     every frame while active and enabled
//   onDisable()  when hidden or disabled; its routines stop then
//   onDestroy()  once, at the end of the frame its object was destroyed in
// Scene builders wire a subtree while it is hidden, then show it, so awake() sees the wiring.
#include <vector>

#include "platform/GameObject.h"
#include "platform/Routine.h"

namespace engine {

class Behaviour : public Component {
public:
    Behaviour() = default;
    // A copy starts a fresh life: it is not yet awake and owns no routines.
    Behaviour(const Behaviour& other) : Component(other) {}
    ~Behaviour() override;

    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void update() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onApplicationPause(bool /*paused*/) {}

    Behaviour* asBehaviour() override { return this; }

    void setEnabled(bool on);
    bool isActiveAndEnabled() const;

    // Starts `routine` on this behaviour; its first step runs before this returns.
    RoutineId startRoutine(Routine routine);
    void stopRoutine(RoutineId id);
    void stopAllRoutines();
    bool isRoutineRunning(RoutineId id) const;

private:
    friend class Engine;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;
    bool destroyed_ = false;
    bool registered_ = false;
};

} // namespace engine
