#pragma once
// A gift box on the map holding a group of level stones. It opens by itself once the player owns enough
// keys (keys are counted, never spent): the first time with the stones jumping out onto their places on the
// path, on later visits with the stones simply in place.
//
//   closed (shows keys/required) --enough keys--> opening (once, stored) --> opened (stones in place)
#include <functional>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Components.h"

class GiftManager;

class Gift : public engine::Behaviour {
  public:
    ENGINE_CLONEABLE(Gift)

    engine::Ref<GiftManager> giftMAnager;
    std::vector<engine::Ref<engine::GameObject>> levels;
    // Where each stone stands on the path, in the space of the stones' parent (the box shares it), so
    // the places hold on a map that scrolls.
    std::vector<engine::Vec2> levelPositions;
    engine::Ref<engine::Text> keysText;
    engine::Ref<engine::GameObject> openGiftSprite;
    int keysRequired = 5;
    int giftNumber = 0;
    // Tells a stone it now stands on the path and lets the map redraw it for `levelsDone`.
    std::function<void(engine::GameObject* stone, int levelsDone)> revealLevel;

    static constexpr float popSeconds = 0.3f;
    static constexpr float jumpSeconds = 0.5f;
    static constexpr float jumpHeight = 0.5f;

    void updateGiftStatus(int totalKeys, int levelsDone);
    void openGift(int levelsDone);
    bool isOpening() const { return opening_; }

  private:
    engine::Routine openGiftRoutine(int levelsDone);
    void placeStone(size_t i, int levelsDone);
    bool opening_ = false;
};

class GiftManager : public engine::Behaviour {
  public:
    ENGINE_CLONEABLE(GiftManager)

    std::vector<engine::Ref<Gift>> gift;

    // Reads the keys owned and the levels done and updates every gift.
    void updateGiftStatus();
    // A box is playing its opening show.
    bool isOpening() const;
};
