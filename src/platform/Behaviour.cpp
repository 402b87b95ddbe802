/*
 * Forwards a controller's routine calls to the one running engine, and applies enabling and
 * disabling at once by calling the lifecycle hooks itself when the object is active. The flags it
 * tests are shared with the engine, so each hook fires once per change whichever side gets there
 * first.
 */
#include "platform/Behaviour.h"

#include "platform/Engine.h"

namespace engine {

Behaviour::~Behaviour() {
    // A behaviour freed outside the engine's destruction (an object owned by a test, say) must not linger.
    if (registered_ && !destroyed_ && Engine::exists()) Engine::get().forgetBehaviour(this);
}

void Behaviour::setEnabled(bool on) {
    if (enabled == on) return;
    enabled = on;
    GameObject* o = gameObject();
    if (!o || !o->activeInHierarchy() || !Engine::exists()) return;
    if (on) {
        if (!awoken_) {
            awoken_ = true;
            awake();
        }
        // awake() may have turned this behaviour off again, so `enabled` is read a second time.
        if (!enabledCalled_ && enabled) {
            enabledCalled_ = true;
            onEnable();
        }
    } else if (enabledCalled_) {
        enabledCalled_ = false;
        onDisable();
        Engine::get().stopRoutinesOf(this);
    }
}

bool Behaviour::isActiveAndEnabled() const {
    return enabled && !destroyed_ && gameObject() && gameObject()->activeInHierarchy();
}

RoutineId Behaviour::startRoutine(Routine routine) { return Engine::get().startRoutine(this, std::move(routine)); }

void Behaviour::stopRoutine(RoutineId id) {
    if (id) Engine::get().stopRoutine(id);
}

void Behaviour::stopAllRoutines() { Engine::get().stopRoutinesOf(this); }

bool Behaviour::isRoutineRunning(RoutineId id) const { return id && Engine::get().isRoutineRunning(id); }

} // namespace engine
