/*
 * Plays one clip at a time by writing the object's visual offset, scale and rotation afresh each
 * frame from the time elapsed. play() finds the clip, clears the pose and applies its first frame;
 * update() advances the clock and either applies the next pose or stops. Only the clip's name is
 * remembered, and an empty name means that nothing plays.
 */
#include "platform/Animation.h"

#include <cmath>

#include "platform/Comfort.h"
#include "platform/Engine.h"

namespace engine {

namespace {
constexpr float kTwoPi = 6.28318530718f;
}

Animation& Animation::addClip(AnimationClip clip) {
    clips.push_back(std::move(clip));
    return *this;
}

const AnimationClip* Animation::find(const std::string& name) const {
    if (name.empty()) return clips.empty() ? nullptr : &clips.front();
    for (const auto& c : clips)
        if (c.name == name) return &c;
    return nullptr;
}

bool Animation::play(const std::string& name) {
    const AnimationClip* c = find(name);
    if (!c) return false;
    reset();
    current_ = c->name;
    time_ = 0;
    applyAt(*c, 0);
    return true;
}

void Animation::stop() {
    reset();
    current_.clear();
}

bool Animation::isPlaying(const std::string& name) const {
    if (current_.empty()) return false;
    return name.empty() || name == current_;
}

void Animation::start() {
    if (!playOnStart.empty()) play(playOnStart);
}

void Animation::onDisable() { stop(); }

void Animation::update() {
    if (current_.empty()) return;
    // The clip is looked up by name each frame, so one removed from the list while it plays simply
    // stops.
    const AnimationClip* c = find(current_);
    if (!c) {
        stop();
        return;
    }
    time_ += unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    // A finished one-off clip returns the object to its neutral pose instead of holding its last
    // frame.
    if (!c->loop && time_ >= c->duration) {
        stop();
        return;
    }
    applyAt(*c, time_);
}

void Animation::reset() {
    if (GameObject* o = gameObject()) {
        o->visualOffset = {};
        o->visualScale = {1, 1};
        o->visualRotation = 0;
    }
}

// With less motion asked for, looping bounces, pulses, shakes and swings stand still; walks, spins and
// one-off clips still play, since they show what is going on.
bool Animation::restsForCalmerMotion(const AnimationClip& c) {
    if (!c.loop || !comfort().reduceMotion) return false;
    return c.shape == ClipShape::Pulse || c.shape == ClipShape::Bounce || c.shape == ClipShape::Shake ||
           c.shape == ClipShape::Wobble;
}

void Animation::applyAt(const AnimationClip& c, float t) {
    GameObject* o = gameObject();
    if (!o || c.duration <= 0) return;
    const float phase = std::fmod(t, c.duration) / c.duration;  // 0..1 of a cycle
    const float s = std::sin(phase * kTwoPi);
    const float a = c.amplitude;
    o->visualOffset = {};
    o->visualScale = {1, 1};
    o->visualRotation = 0;
    // The pose is already neutral here, and a resting clip stays current, so it moves again once
    // the setting is off.
    if (restsForCalmerMotion(c)) return;
    switch (c.shape) {
    case ClipShape::Pulse: {
        const float k = 1 + a * std::sin(phase * 3.14159265f);
        o->visualScale = {k, k};
        break;
    }
    case ClipShape::Bob: o->visualOffset = {0, -std::fabs(s) * a}; break;
    case ClipShape::Walk:
        o->visualOffset = {0, -std::fabs(std::sin(phase * kTwoPi)) * a};
        o->visualRotation = std::sin(phase * kTwoPi) * a * 0.25f;
        break;
    // Three swings per cycle that fade out: the factor 1 - phase falls from 1 at the start to 0 at
    // the end.
    case ClipShape::Shake: o->visualOffset = {std::sin(phase * kTwoPi * 3) * a * (1 - phase), 0}; break;
    case ClipShape::Bounce: {
        const float hop = std::sin(phase * 3.14159265f);
        o->visualOffset = {0, -hop * a};
        // At the ends of the hop the scale is 1.08 by 0.92, at its top 1 by 1.05.
        o->visualScale = {1 + 0.08f * (1 - hop), 1 - 0.08f * (1 - hop) + 0.05f * hop};
        break;
    }
    case ClipShape::Spin: o->visualRotation = phase * 360.0f; break;
    case ClipShape::Wobble: o->visualRotation = s * a; break;
    case ClipShape::PopIn: {
        // With amplitude 0.1 the scale climbs to 1.1 at 70% of the cycle, then settles to 1 at its
        // end.
        const float k = phase < 0.7f ? (phase / 0.7f) * (1 + a) : (1 + a) - a * ((phase - 0.7f) / 0.3f);
        o->visualScale = {k, k};
        break;
    }
    }
}

} // namespace engine
