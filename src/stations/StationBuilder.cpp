#include "stations/StationBuilder.h"

#include "platform/Engine.h"

namespace kitchen_build {

void hangStream(GameObject* pitcher, const std::string& drink, float tilt, Vec2 spoutLocal,
                engine::Ref<GameObject>& stream, engine::Ref<GameObject>& timer) {
    // The stream hangs straight down from the spout into the glass; it is a child of the tipped pitcher,
    // so it is turned back by the tilt. Offsets are in the pitcher's own units.
    const Vec2 spout = engine::rotateClockwise(spoutLocal, tilt);
    const Vec2 streamCentre{spout.x, spout.y + 60};
    GameObject* s = picture("Stream", pitcher, engine::rotateClockwise(streamCentre, -tilt), drink + "_pour_0", false);
    s->localRotation = -tilt;
    s->setActive(false);
    stream = s;
    GameObject* t = ringTimer(pitcher, engine::rotateClockwise({spout.x + 20, spout.y - 70}, -tilt),
                              "ring_timer_green", "timer_icon_cook");
    t->localRotation = -tilt;
    timer = t;
}

} // namespace kitchen_build
