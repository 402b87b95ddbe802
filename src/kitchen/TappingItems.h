#pragma once
// Base of every tappable kitchen object (raw items, add-ons, candies).
#include <string>

#include "platform/Behaviour.h"
#include "platform/GameObject.h"
#include "kitchen/tutorial/TutorialTarget.h"

class TappingItems : public engine::Behaviour, public engine::TapHandler, public TutorialTarget {
  public:
    ENGINE_CLONEABLE(TappingItems)

    int priceOfItem = 0;
    std::string nameOfItem;
    bool isClickable = true;
    bool byDefaultUnlock = false;
    engine::Ref<engine::GameObject> unlockParticles;

    // The tap handler; concrete items follow the tap contracts of their kind.
    void onTap() override {}
    // Shows the object when this run has it unlocked, hides it otherwise.
    virtual void DoActiveItems();
    // A shelf item on show that takes taps.
    engine::GameObject* tutorialTapTarget() override {
        return isClickable && gameObject()->activeInHierarchy() ? gameObject() : nullptr;
    }
};
