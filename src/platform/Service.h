#pragma once
// The game's long-lived services (the economy, the catalogue, the adverts, the tutorial...) are one object
// each that survives scene loads. service<T>() reaches the one installed, or T's do-nothing stand-in
// (T::standIn()) while none is, so a caller never tests for null: a tool or a test that runs without a
// service gets its quiet defaults, as the engine's audio does without a device.
//
//   void GameEconomy::awake() { if (!engine::adoptService(this)) return; ... }
//   void GameEconomy::onDestroy() { engine::releaseService(this); }
//   engine::service<GameEconomy>().SET_GET_TOTAL_COINS_OF_GAME(reward);
#include "platform/Engine.h"

namespace engine {

template <class T> class Service {
  public:
    static T& get() { return installed_ ? *installed_ : T::standIn(); }
    // The installed object or null: for the few that wait for one to come up or check which one won.
    static T* installed() { return installed_; }
    static void install(T* self) { installed_ = self; }
    // Forgets the installed object if it is `self`.
    static void uninstall(const T* self) {
        if (installed_ == self) installed_ = nullptr;
    }

  private:
    static inline T* installed_ = nullptr;
};

template <class T> T& service() {
    return Service<T>::get();
}

// Call from awake(): installs `self` and keeps its object across scene loads, or, when another one is
// installed, destroys the newcomer's object and returns false.
template <class T> bool adoptService(T* self) {
    T* installed = Service<T>::installed();
    if (installed && installed != self) {
        Engine::get().destroy(self->gameObject());
        return false;
    }
    Service<T>::install(self);
    Engine::get().dontDestroyOnLoad(self->gameObject());
    return true;
}

// Call from onDestroy() (and from a destructor, as the engine may be torn down without destroying its
// objects): forgets `self` if it is the installed one.
template <class T> void releaseService(const T* self) {
    Service<T>::uninstall(self);
}

} // namespace engine
