#pragma once
// The probe at the key spinner's pointer. Each frame it finds which of the wheel's segment colliders is
// nearest to it; when that changes, a new segment has entered the probe and `obj` becomes that
// collider's parent, the segment itself (named "1", "2" or "3").
#include <vector>

#include "platform/Behaviour.h"

class KeyCollider : public engine::Behaviour {
  public:
    ENGINE_CLONEABLE(KeyCollider)

    std::vector<engine::Ref<engine::GameObject>> colliders; // one child of each segment
    engine::Ref<engine::GameObject> obj;

    engine::GameObject* LastCollideObject() const { return obj.get(); }
    void start() override { probe(); }
    void update() override { probe(); }
    void probe();

  private:
    engine::Ref<engine::GameObject> inside_;
};
