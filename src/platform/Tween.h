#pragma once
// Tweens: animate a transform, opacity or fill amount over time.
//
//   engine::tween::scaleTo(dialog, 1.2f, 0.2f).onComplete([...] { ... });
//   auto seq = engine::tween::sequence(dialog);
//   seq.append(engine::tween::scaleTo(dialog, 1.2f, 0.2f)).append(engine::tween::scaleTo(dialog, 1.0f, 0.2f));
//
// A tween belongs to its target object: it stops silently when the object is destroyed, and the
// target's tweens can be killed, paused, resumed or rewound together. Scaled time by default; ignoreTimeScale()
// makes it run under a paused game. It starts on the next tween step and reads its start value then.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Math.h"

namespace engine {

class Image;
class Text;

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InBack,
    OutBack,
    InOutBack,
    OutBounce,
    OutElastic,
};
float evaluateEase(Ease ease, float t);

enum class LoopType { Restart, Yoyo };

struct TweenState;

class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::shared_ptr<TweenState> s) : state_(std::move(s)) {}

    TweenHandle& setEase(Ease ease);
    TweenHandle& setDelay(float seconds);
    // count < 0 loops for ever; count is the number of plays.
    TweenHandle& setLoops(int count, LoopType type = LoopType::Restart);
    TweenHandle& onComplete(std::function<void()> action);
    TweenHandle& ignoreTimeScale(bool on = true);
    TweenHandle& setId(std::string id);

    // Stops the tween; with complete = true it jumps to its end and runs the completion action first.
    void kill(bool complete = false);
    void pause();
    void play();
    // Back to the start values, paused.
    void rewind();
    void restart();
    bool isActive() const;
    bool isPlaying() const;
    float elapsedFraction() const;
    const std::shared_ptr<TweenState>& state() const { return state_; }

private:
    std::shared_ptr<TweenState> state_;
};

class SequenceHandle {
public:
    SequenceHandle() = default;
    explicit SequenceHandle(std::shared_ptr<TweenState> s) : handle_(std::move(s)) {}
    // Adds after everything appended so far.
    SequenceHandle& append(const TweenHandle& tween);
    // Starts together with the last appended tween.
    SequenceHandle& join(const TweenHandle& tween);
    SequenceHandle& appendInterval(float seconds);
    SequenceHandle& appendCallback(std::function<void()> action);
    // Starts at `atSeconds` from the sequence's start.
    SequenceHandle& insert(float atSeconds, const TweenHandle& tween);
    TweenHandle& handle() { return handle_; }
    operator TweenHandle() const { return handle_; }
    SequenceHandle& setLoops(int count, LoopType type = LoopType::Restart) {
        handle_.setLoops(count, type);
        return *this;
    }
    SequenceHandle& onComplete(std::function<void()> a) {
        handle_.onComplete(std::move(a));
        return *this;
    }
    SequenceHandle& ignoreTimeScale(bool on = true) {
        handle_.ignoreTimeScale(on);
        return *this;
    }
    void kill(bool complete = false) { handle_.kill(complete); }

private:
    TweenHandle handle_;
};

namespace tween {

TweenHandle moveTo(GameObject* target, Vec2 worldTo, float duration);
TweenHandle moveLocalTo(GameObject* target, Vec2 localTo, float duration);
TweenHandle scaleTo(GameObject* target, Vec3 to, float duration);
TweenHandle scaleTo(GameObject* target, float uniformTo, float duration);
TweenHandle rotateTo(GameObject* target, float degrees, float duration);
// Opacity of an image, a text label, or a whole subtree (GameObject::opacity).
TweenHandle fadeTo(Image* target, float alpha, float duration);
TweenHandle fadeTo(Text* target, float alpha, float duration);
TweenHandle fadeTo(GameObject* target, float opacity, float duration);
TweenHandle fillTo(Image* target, float amount, float duration);
// Moves to a world position in `jumps` hops of height `power`.
TweenHandle jumpTo(GameObject* target, Vec2 worldTo, float power, int jumps, float duration);
// Shakes away from the current value and settles back on it.
TweenHandle punchScale(GameObject* target, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);
TweenHandle punchPosition(GameObject* target, Vec2 punch, float duration, int vibrato = 10, float elasticity = 1.0f);
TweenHandle punchRotation(GameObject* target, float degrees, float duration, int vibrato = 10, float elasticity = 1.0f);
// Any float, owned by `owner`.
TweenHandle value(GameObject* owner, float from, float to, float duration, std::function<void(float)> setter);
TweenHandle delayedCall(GameObject* owner, float seconds, std::function<void()> action);
SequenceHandle sequence(GameObject* owner);

// By target: the tweens whose target is this object (not its children).
int kill(GameObject* target, bool complete = false);
int pause(GameObject* target);
int play(GameObject* target);
int rewind(GameObject* target);
int killById(const std::string& id, bool complete = false);
int countActive(GameObject* target);

} // namespace tween

// The engine's tween step; one per Engine.
class TweenRunner {
public:
    void add(const std::shared_ptr<TweenState>& s);
    void step(float scaledDelta, float realDelta);
    std::vector<std::shared_ptr<TweenState>>& all() { return tweens_; }
    void clear();
    size_t size() const { return tweens_.size(); }

private:
    std::vector<std::shared_ptr<TweenState>> tweens_;
};

} // namespace engine
