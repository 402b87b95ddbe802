#pragma once
// The bin: thrown-away items fly into it; servables empty themselves there, everything else is destroyed.
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Math.h"

class Table;

class Dustbin : public engine::Behaviour {
  public:
    ENGINE_CLONEABLE(Dustbin)

    static constexpr float kFlightSeconds = 0.3f;

    engine::Ref<Table> table;
    std::vector<std::string> openAndCloseImages;

    void trashItem(engine::GameObject* item);
    // Whether a point of the canvas lies on the bin (with a finger's width around it).
    bool covers(engine::Vec2 at) const;
};
