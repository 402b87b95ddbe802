#pragma once
// Implemented by kitchen objects a tutorial step can point at: which object the player's tap must reach
// now for play to go on, or null while there is none (a grill whose food was taken, an empty plate, a
// glass still being filled). A step is shown only while its object answers, on the object it answers.
#include "platform/GameObject.h"

class TutorialTarget {
  public:
    virtual ~TutorialTarget() = default;
    virtual engine::GameObject* tutorialTapTarget() = 0;
};
