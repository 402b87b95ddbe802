#pragma once
// The long-lived services (economy, sound, catalogue, adverts...) are one object each that survives scene loads.
#include "platform/Engine.h"

namespace engine {

// Call from awake(): makes `self` the instance and keeps its object across scene loads, or, when an instance
// already exists, destroys the newcomer's object and returns false.
template <class T>
bool adoptSingleton(T*& instance, T* self) {
    if (instance && instance != self) {
        Engine::get().destroy(self->gameObject());
        return false;
    }
    instance = self;
    Engine::get().dontDestroyOnLoad(self->gameObject());
    return true;
}

// Call from onDestroy(): forgets the instance if it is `self`.
template <class T>
void releaseSingleton(T*& instance, T* self) {
    if (instance == self) instance = nullptr;
}

} // namespace engine
