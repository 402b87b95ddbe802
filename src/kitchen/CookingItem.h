#pragma once
// A raw item that must be cooked on a stove. The shelf item is a template: a tap makes a copy that
// travels to a stove, then (cooked) to a plate or (burnt) to the bin.
#include <string>
#include <vector>

#include "kitchen/Item.h"

class Stove;
class ItemManager;

class CookingItem : public Item {
  public:
    ENGINE_CLONEABLE(CookingItem)

    engine::Ref<Stove> occupiesStove;
    engine::Ref<engine::GameObject> itemClone;
    // [0] the copy's body while cooking, [1] the cooked layer (its first child), [2] the burnt look.
    std::vector<std::string> imagesTransforamtion{"", "", ""};
    std::vector<std::string> Upgraded0mages, Upgraded1Images, upgraded2Images;
    bool isCooked = false;
    bool isBurnt = false;
    bool HastutorialRun = false;
    int unlockedNumber = 0;

    // The shelf item while a stove is free for it.
    engine::GameObject* tutorialTapTarget() override;

    virtual void disableTouch() { isClickable = false; }
    virtual void enaableTouch() { isClickable = true; }
    // Frees the stove this copy lies on, if any.
    virtual void doFreeStove();

    // The tap contract every kitchen's raw items follow: template -> copy to a stove; cooked copy -> plate;
    // burnt copy -> bin; cooking copy -> only the click animation.
    void followRawItemTapContract(ItemManager& itemManager);
    // The same for a shelf item whose copy starts small and grows on its stove: the shelf item is at full
    // size for the copy, the copy starts at `copyScale`. Returns the copy this tap made, or null.
    engine::GameObject* followRawItemTapContract(ItemManager& itemManager, float copyScale);

    // The layer that shows the cooked and burnt looks.
    engine::GameObject* cookedLayer() const;
};
