#pragma once
// Base of the kitchen's cup-cake and candy buttons: a tappable that spends one piece of the player's stock
// to help waiting customers. The button flies a picture of what it gives (`imageToSend`) from its place.
#include <string>

#include "kitchen/TappingItems.h"
#include "platform/Components.h"

class CoolCandiesManager;

class CoolCandies : public TappingItems {
  public:
    ENGINE_CLONEABLE(CoolCandies)

    engine::Ref<CoolCandiesManager> coolCandiesManager;
    // Where the flying pictures are placed.
    engine::Ref<engine::GameObject> parent;
    int waitingCustomerNumber = 0;
    bool isCustomerWaiting = false;
    engine::Ref<engine::Text> numberText;
    std::string imageToSend;

    // Sets the button up for this run (shown or not, its stock label).
    virtual void loadCandies() {}
    // Refreshes the stock label after the stock changed.
    virtual void updateCandies() {}

  protected:
    // The picture that flies from the button, at its place under `parent`, at 0.6 of its native size.
    engine::GameObject* makeFlyingCopy();
    void showStock(int stock);
};
