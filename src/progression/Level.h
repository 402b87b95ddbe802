#pragma once
// One level stone on the map. Its looks come from the stored progress each time the map refreshes:
//
//   locked (grey, no taps) --LevelNumber reaches N-1--> next to play (orange, pulsing, chef above)
//        --sub-level 1 done--> completed (green, 1 to 3 stars; a tap plays the next sub-level,
//                              or tells that no job is left once all three are done)
//
// A stone also opens only while the player owns `requiredKeys` keys; a tap on a shut one explains why.
#include <array>
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Components.h"

class LevelManager;

class Level : public engine::Behaviour {
  public:
    ENGINE_CLONEABLE(Level)

    int levelNumber = 0;     // 1 + the stone's index in the map's list
    int subLevelNumbers = 1; // sub-level a tap plays (1 to 3), 4 when all three are done
    int requiredKeys = 0;
    int slotKeys = 0;
    float valueOfScroll = 0;
    bool isOpen = false;
    bool isAutoKeyAdded = false;
    bool isGiftOpened = false;

    engine::Ref<engine::Image> selfImage;
    std::string lockImage = "map_node_locked";
    std::string unlockLevelStone = "map_node";
    std::string completeLevelStone = "map_node_done";
    engine::Ref<engine::GameObject> starParent; // children 0, 1, 2: the star images
    engine::Ref<engine::GameObject> profilePic;
    engine::Ref<engine::GameObject> circle;
    engine::Ref<engine::GameObject> particles;
    engine::Ref<engine::Text> text;
    engine::Ref<engine::GameObject> keyObject;
    // Where the key flies to (the key counter) and where it rests on the stone.
    std::array<engine::Ref<engine::GameObject>, 2> keyMovePosition;
    engine::Ref<engine::Text> keyStatus; // may be null
    std::vector<engine::Ref<engine::GameObject>> nextKeyDoor;
    engine::Ref<engine::Button> button;
    engine::Ref<LevelManager> levelManager;

    // Rebuilds the stone's look and state from the store; `levelsDone` is "LevelNumber".
    void playAnimations(int levelsDone);
    // The stone's tap.
    void selectLevel();

    // Stars earned: the stored sub-level count of a completed level (0 otherwise).
    int stars() const { return stars_; }
    bool isNext() const { return next_; }

  private:
    void keyAndButtonStatus();
    void keyAddAnimation();
    void setLook(const std::string& sprite);
    void setPulse(bool on);
    int stars_ = 0;
    bool next_ = false;
};
