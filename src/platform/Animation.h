#pragma once
// Named procedural animation clips ("Click Item", "walking", "bounce"...). A clip moves only the object's
// visual offsets, so it never fights tweens or game code over the real transform.
#include <string>
#include <vector>

#include "platform/Behaviour.h"

namespace engine {

enum class ClipShape {
    Pulse,    // scale breathes up and back
    Bob,      // up and down, like walking
    Walk,     // bob plus a little sway
    Shake,    // quick side to side
    Bounce,   // squash and stretch hop
    Spin,     // full turns
    Wobble,   // rotation swing
    PopIn,    // grows from nothing with an overshoot
};

struct AnimationClip {
    std::string name;
    ClipShape shape = ClipShape::Pulse;
    float duration = 0.4f;   // one cycle
    float amplitude = 0.1f;  // scale fraction, canvas units or degrees, by shape
    bool loop = false;
};

class Animation : public Behaviour {
public:
    ENGINE_CLONEABLE(Animation)
    std::vector<AnimationClip> clips;
    bool unscaledTime = false;
    std::string playOnStart;

    Animation& addClip(AnimationClip clip);
    // Plays the clip of that name from its start (the first clip when the name is empty).
    bool play(const std::string& name = "");
    void stop();
    bool isPlaying(const std::string& name = "") const;
    const std::string& current() const { return current_; }

    void start() override;
    void update() override;
    void onDisable() override;

private:
    const AnimationClip* find(const std::string& name) const;
    void applyAt(const AnimationClip& clip, float t);
    static bool restsForCalmerMotion(const AnimationClip& clip);
    void reset();
    std::string current_;
    float time_ = 0;
};

} // namespace engine
