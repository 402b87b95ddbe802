/*
 * Turns elapsed time into property changes. Each factory packs closures that read a start value
 * and apply a progress into a shared TweenState and registers it with the engine's TweenRunner. On
 * each step the runner advances a state's elapsed time and passes it to evaluateAt, which works
 * out delay, loop, direction and ease, then calls apply. A tween adopted by a sequence leaves the
 * runner's list and gets its time from runSequenceTo instead. Handles only change flags and times
 * in the shared state, so a child's delay, duration and loops must be set before it joins a
 * sequence, which measures it at that moment.
 */
#include "platform/Tween.h"

#include <algorithm>
#include <cmath>

#include "platform/Components.h"
#include "platform/Engine.h"

namespace engine {

namespace {
constexpr float kPi = 3.14159265358979f;
}

// Maps linear progress to eased progress, with t clamped first. The result itself may leave 0..1:
// at t = 0.5 InBack gives about -0.088 and OutBack about 1.088, so setters with a limited range
// must clamp.
float evaluateEase(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
    // The two halves meet at 0.5 and mirror each other: t = 0.25 gives 0.125 and t = 0.75 gives
    // 0.875.
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1 - std::pow(1 - t, 3.0f);
    case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2;
    case Ease::InSine: return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine: return std::sin(t * kPi / 2);
    case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
    case Ease::InBack: {
        const float c1 = 1.70158f, c3 = c1 + 1;
        return c3 * t * t * t - c1 * t * t;
    }
    case Ease::OutBack: {
        const float c1 = 1.70158f, c3 = c1 + 1;
        return 1 + c3 * std::pow(t - 1, 3.0f) + c1 * std::pow(t - 1, 2.0f);
    }
    case Ease::InOutBack: {
        const float c2 = 1.70158f * 1.525f;
        return t < 0.5f ? (std::pow(2 * t, 2.0f) * ((c2 + 1) * 2 * t - c2)) / 2
                        : (std::pow(2 * t - 2, 2.0f) * ((c2 + 1) * (t * 2 - 2) + c2) + 2) / 2;
    }
    // Four parabolas with the same curvature. Since n1 is d1 squared, the first arc reaches
    // exactly 1 at t = 1 / d1. Each later arc is shifted to its own centre and raised so that it
    // begins and ends at 1: at t = 1 / d1 the second gives 0.25 + 0.75. Changing one constant
    // breaks these joins.
    case Ease::OutBounce: {
        const float n1 = 7.5625f, d1 = 2.75f;
        if (t < 1 / d1) return n1 * t * t;
        if (t < 2 / d1) {
            t -= 1.5f / d1;
            return n1 * t * t + 0.75f;
        }
        if (t < 2.5f / d1) {
            t -= 2.25f / d1;
            return n1 * t * t + 0.9375f;
        }
        t -= 2.625f / d1;
        return n1 * t * t + 0.984375f;
    }
    case Ease::OutElastic: {
        // The end must be pinned: at t = 1 the formula gives 2^-10 * 0.5 + 1, about 1.0005, so the
        // value would settle slightly past its target.
        if (t == 0 || t == 1) return t;
        const float c4 = (2 * kPi) / 3;
        return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * c4) + 1;
    }
    }
    return t;
}

// Everything known about one tween or sequence, shared by its handles, the runner and any sequence
// holding it. A sequence uses the same struct with isSequence set, so sequences can be nested and
// driven by the same code.
struct TweenState {
    AnchorPtr target;  // the owner; the tween dies with it
    std::string id;
    // Run once, at the first evaluation past the delay, so a tween waiting behind another starts
    // from where that one left the value.
    std::function<void()> capture;     // reads the start value
    std::function<void(float)> apply;  // eased progress 0..1
    float duration = 0;
    float delay = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    std::function<void()> complete;
    // Read only by the runner for the tweens it steps itself; a child follows the clock of its
    // sequence.
    bool realtime = false;
    bool paused = false;
    // Final: nothing clears it, and restart() will not bring a killed tween back.
    bool killed = false;
    // Stays set through rewind() and restart(), so a replay uses the first start value instead of
    // reading a new one.
    bool captured = false;
    bool finished = false;
    // Set on adoption and never cleared; it makes the runner skip the tween and drop it from its
    // list.
    bool inSequence = false;
    // Advanced by the runner alone, so it does not move for a child of a sequence.
    float elapsed = 0;  // includes the delay

    // Sequences.
    struct Item {
        std::shared_ptr<TweenState> tween;  // null for callbacks
        std::function<void()> callback;
        // Start time in seconds from the beginning of the sequence.
        float at = 0;
        // Set once the item has nothing left to do in this loop; reset on wrap and rewind.
        bool done = false;
    };
    bool isSequence = false;
    std::vector<Item> items;
    // Where join() places its tween.
    float lastAppendAt = 0;
    float sequenceLength = 0;
    // Position reached in the current loop. A request for an earlier time is taken to mean that a
    // new loop began.
    float sequenceTime = 0;

    // Without an owner this stays false, so such a tween runs until it finishes or is killed.
    bool targetGone() const { return target && !target->object; }
    float loopLength() const { return isSequence ? sequenceLength : duration; }
};

namespace {

// Time a child occupies in its sequence, delay included. An endless child (loops < 0) is counted
// as one pass, which keeps the sequence length finite.
float childSpan(const TweenState& t) {
    const float d = t.isSequence ? t.sequenceLength : t.duration;
    return t.delay + d * float(std::max(1, t.loops));
}

// Declared early because evaluateAt and runSequenceTo call each other, which is what lets a
// sequence contain another.
void evaluateAt(TweenState& s, float t);

// Brings the items to seqTime within one loop. Items are visited in the order they were added, not
// by start time, so that order decides which tween wins when two write the same property.
void runSequenceTo(TweenState& s, float seqTime) {
    if (seqTime < s.sequenceTime) {
        // Wrapped into a new loop: finish everything of the old one, then start again.
        runSequenceTo(s, s.sequenceLength + 1e-4f);
        // The flags must be cleared before the replay, or the finished children and fired
        // callbacks would be skipped in the new loop.
        for (auto& it : s.items) {
            it.done = false;
            if (it.tween) it.tween->finished = false;
        }
        // Backwards, so that when several children animate one property the earliest child writes
        // last and its start value remains.
        for (auto it = s.items.rbegin(); it != s.items.rend(); ++it)
            if (it->tween && it->tween->captured) evaluateAt(*it->tween, 0);
        s.sequenceTime = 0;
    }
    s.sequenceTime = seqTime;
    for (auto& it : s.items) {
        // killed is tested for every item because a callback or completion action may kill this
        // sequence halfway through the loop.
        if (it.done || s.killed) continue;
        const float local = seqTime - it.at;
        if (local < 0) continue;
        if (!it.tween) {
            // Marked before the call, so a callback that completes its own sequence through
            // kill(true) is not run a second time.
            it.done = true;
            if (it.callback) it.callback();
            continue;
        }
        if (it.tween->targetGone()) {
            it.done = true;
            continue;
        }
        evaluateAt(*it.tween, local);
        // The runner skips children, so their completion actions are run here, once per loop of
        // the sequence.
        if (it.tween->finished) {
            it.done = true;
            if (it.tween->complete) it.tween->complete();
        }
    }
}

// Sets `s` to its state `t` seconds after it started (delay included).
void evaluateAt(TweenState& s, float t) {
    if (t < s.delay) return;
    if (!s.captured) {
        s.captured = true;
        if (s.capture) s.capture();
    }
    const float local = t - s.delay;
    const float d = s.loopLength();
    // A sequence takes progress as a position in seconds and ignores its own ease; its children
    // apply theirs.
    const auto put = [&](float f) {
        if (s.isSequence)
            runSequenceTo(s, f * d);
        else if (s.apply)
            s.apply(evaluateEase(s.ease, f));
    };
    // Zero length finishes at once whatever the loop count, and avoids the division by d below.
    // delayedCall() and sequences made only of callbacks depend on this.
    if (d <= 0) {
        put(1);
        s.finished = true;
        return;
    }
    // The last value is written from an exact 0 or 1, so overshooting the end in a large step
    // leaves no error. An even number of Yoyo plays ends where it began; sequences play forwards
    // only.
    if (s.loops >= 0 && local >= d * float(s.loops)) {
        const bool endsAtStart = s.loopType == LoopType::Yoyo && s.loops % 2 == 0 && !s.isSequence;
        put(endsAtStart ? 0.0f : 1.0f);
        s.finished = true;
        return;
    }
    const int loop = int(std::floor(local / d));
    float f = (local - float(loop) * d) / d;
    if (s.loopType == LoopType::Yoyo && (loop % 2) == 1 && !s.isSequence) f = 1 - f;
    put(f);
}

// Registers the tween immediately; the setters chained on the returned handle still take effect
// because evaluation waits for a runner step. A negative duration becomes 0.
std::shared_ptr<TweenState> makeTween(GameObject* target, float duration) {
    auto s = std::make_shared<TweenState>();
    if (target) s->target = target->anchor();
    s->duration = std::max(0.0f, duration);
    Engine::get().tweens().add(s);
    return s;
}

// The common shape of a property tween: capture a start, lerp to an end.
template <class V, class Get, class Set>
TweenHandle propertyTween(GameObject* owner, float duration, V to, Get get, Set set) {
    auto s = makeTween(owner, duration);
    // On the heap because capture and apply are separate closures that must see the same start
    // value.
    auto from = std::make_shared<V>();
    s->capture = [from, get] { *from = get(); };
    s->apply = [from, to, set](float f) { set(lerp(*from, to, f)); };
    return TweenHandle(s);
}

} // namespace

// ---------------------------------------------------------------- handle

TweenHandle& TweenHandle::setEase(Ease e) {
    if (state_) state_->ease = e;
    return *this;
}
TweenHandle& TweenHandle::setDelay(float seconds) {
    // Elapsed time includes the delay, so changing it on a running tween shifts its progress.
    if (state_) state_->delay = std::max(0.0f, seconds);
    return *this;
}
TweenHandle& TweenHandle::setLoops(int count, LoopType type) {
    if (state_) {
        // Zero plays would satisfy the end test in evaluateAt as soon as the delay is over and
        // jump straight to the end, so 0 is treated as one play.
        state_->loops = count == 0 ? 1 : count;
        state_->loopType = type;
    }
    return *this;
}
TweenHandle& TweenHandle::onComplete(std::function<void()> action) {
    if (state_) state_->complete = std::move(action);
    return *this;
}
TweenHandle& TweenHandle::ignoreTimeScale(bool on) {
    if (state_) state_->realtime = on;
    return *this;
}
TweenHandle& TweenHandle::setId(std::string id) {
    if (state_) state_->id = std::move(id);
    return *this;
}

// Completing also works on a tween that never ran, since evaluateAt captures the start value
// first. If the tween has finished or its target is gone, it is only marked killed and the
// completion action does not run.
void TweenHandle::kill(bool complete) {
    if (!state_ || state_->killed) return;
    if (complete && !state_->finished && !state_->targetGone()) {
        const float end = state_->delay + state_->loopLength() * float(std::max(1, state_->loops));
        evaluateAt(*state_, end);
        // Set before the completion action, so an action that kills the same tween returns at the
        // top instead of recursing.
        state_->killed = true;
        if (state_->complete) state_->complete();
        return;
    }
    state_->killed = true;
}
void TweenHandle::pause() {
    if (state_) state_->paused = true;
}
void TweenHandle::play() {
    if (state_) state_->paused = false;
}
void TweenHandle::rewind() {
    if (!state_) return;
    if (state_->captured && !state_->targetGone()) {
        if (state_->isSequence) {
            // Reverse order for the same reason as on a loop wrap: the earliest child's start
            // value must be written last.
            for (auto it = state_->items.rbegin(); it != state_->items.rend(); ++it) {
                it->done = false;
                if (it->tween && it->tween->captured) {
                    it->tween->finished = false;
                    // Evaluated at the child's delay, its first moment of movement, because
                    // evaluateAt does nothing for earlier times.
                    evaluateAt(*it->tween, it->tween->delay);
                }
            }
            // Without this the next step would look like a wrap and first play the old loop to its
            // end.
            state_->sequenceTime = 0;
        } else if (state_->apply) {
            state_->apply(evaluateEase(state_->ease, 0));
        }
    }
    state_->elapsed = 0;
    state_->finished = false;
    state_->paused = true;
}
void TweenHandle::restart() {
    rewind();
    if (state_) {
        state_->paused = false;
        if (!state_->killed && !state_->inSequence) {
            auto& all = Engine::get().tweens().all();
            // The runner drops finished tweens, so a replay may have to add this one again. The
            // search prevents a double entry, which would advance it twice per step.
            if (std::find(all.begin(), all.end(), state_) == all.end()) Engine::get().tweens().add(state_);
        }
    }
}
// A paused tween still counts as active.
bool TweenHandle::isActive() const { return state_ && !state_->killed && !state_->finished && !state_->targetGone(); }
bool TweenHandle::isPlaying() const { return isActive() && !state_->paused; }
// Progress over all plays without the delay: delay 1, duration 2, 3 loops, elapsed 4 gives (4 - 1)
// / 6 = 0.5. Endless tweens are measured against one play, and zero length reports 1.
float TweenHandle::elapsedFraction() const {
    if (!state_) return 0;
    const float total = state_->loopLength() * float(std::max(1, state_->loops));
    return total > 0 ? std::clamp((state_->elapsed - state_->delay) / total, 0.0f, 1.0f) : 1.0f;
}

// ---------------------------------------------------------------- sequence

static void adopt(TweenState& seq, const TweenHandle& t, float at) {
    auto s = t.state();
    if (!s) return;
    s->inSequence = true;
    seq.items.push_back({s, nullptr, at, false});
    seq.sequenceLength = std::max(seq.sequenceLength, at + childSpan(*s));
}

SequenceHandle& SequenceHandle::append(const TweenHandle& tween) {
    auto& seq = *handle_.state();
    const float at = seq.sequenceLength;
    seq.lastAppendAt = at;
    adopt(seq, tween, at);
    return *this;
}
SequenceHandle& SequenceHandle::join(const TweenHandle& tween) {
    auto& seq = *handle_.state();
    adopt(seq, tween, seq.lastAppendAt);
    return *this;
}
// Leaves lastAppendAt alone, so a later join() still pairs with the last append. It can lengthen
// the sequence and so move the next append.
SequenceHandle& SequenceHandle::insert(float atSeconds, const TweenHandle& tween) {
    adopt(*handle_.state(), tween, std::max(0.0f, atSeconds));
    return *this;
}
SequenceHandle& SequenceHandle::appendInterval(float seconds) {
    auto& seq = *handle_.state();
    // A join() after an interval therefore starts where the interval begins, not where it ends.
    seq.lastAppendAt = seq.sequenceLength;
    seq.sequenceLength += std::max(0.0f, seconds);
    return *this;
}
// Takes no time: the callback fires when the sequence reaches its present length, and the next
// append starts at that same time.
SequenceHandle& SequenceHandle::appendCallback(std::function<void()> action) {
    auto& seq = *handle_.state();
    seq.items.push_back({nullptr, std::move(action), seq.sequenceLength, false});
    return *this;
}

// ---------------------------------------------------------------- runner

void TweenRunner::add(const std::shared_ptr<TweenState>& s) { tweens_.push_back(s); }

// Drops the tweens without running completion actions; handles keep their states alive.
void TweenRunner::clear() { tweens_.clear(); }

// Advances the tweens the runner owns, runs completion actions, then removes what is done. Removal
// waits until after the loop so that indexes stay valid.
void TweenRunner::step(float scaledDelta, float realDelta) {
    // Tweens added during this step (by completion actions) start on the next one.
    const size_t n = tweens_.size();
    for (size_t i = 0; i < n; ++i) {
        auto s = tweens_[i];  // a copy: adding tweens may move the vector
        if (s->killed || s->finished || s->inSequence || s->paused || s->targetGone()) continue;
        s->elapsed += s->realtime ? realDelta : scaledDelta;
        evaluateAt(*s, s->elapsed);
        // Checked again after evaluation, because a setter may have killed the tween or destroyed
        // its target.
        if (s->finished && !s->killed && !s->targetGone() && s->complete) s->complete();
    }
    tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(),
                                 [](const auto& s) {
                                     // Looked at after the completion actions, so a tween that its
                                     // own action restarted or rewound is no longer finished and
                                     // stays.
                                     return s->killed || s->inSequence || s->targetGone() ||
                                            (s->finished && !s->paused);
                                 }),
                  tweens_.end());
}

// ---------------------------------------------------------------- factories

namespace tween {

// The closures hold a Ref and test it on each use, and a null target gives a tween that changes
// nothing. The other property factories follow the same pattern.
TweenHandle moveTo(GameObject* target, Vec2 worldTo, float duration) {
    Ref<GameObject> r(target);
    return propertyTween<Vec2>(
        target, duration, worldTo, [r] { return r ? r->worldPosition() : Vec2{}; },
        [r](Vec2 v) {
            if (r) r->setWorldPosition(v);
        });
}

TweenHandle moveLocalTo(GameObject* target, Vec2 localTo, float duration) {
    Ref<GameObject> r(target);
    return propertyTween<Vec2>(
        target, duration, localTo, [r] { return r ? r->localPosition : Vec2{}; },
        [r](Vec2 v) {
            if (r) r->localPosition = v;
        });
}

TweenHandle scaleTo(GameObject* target, Vec3 to, float duration) {
    Ref<GameObject> r(target);
    return propertyTween<Vec3>(
        target, duration, to, [r] { return r ? r->localScale : Vec3{}; },
        [r](Vec3 v) {
            if (r) r->localScale = v;
        });
}

TweenHandle scaleTo(GameObject* target, float uniformTo, float duration) {
    return scaleTo(target, Vec3::one(uniformTo), duration);
}

TweenHandle rotateTo(GameObject* target, float degrees, float duration) {
    Ref<GameObject> r(target);
    return propertyTween<float>(
        target, duration, degrees, [r] { return r ? r->localRotation : 0.0f; },
        [r](float v) {
            if (r) r->localRotation = v;
        });
}

TweenHandle fadeTo(Image* target, float alpha, float duration) {
    Ref<Image> r(target);
    return propertyTween<float>(
        target ? target->gameObject() : nullptr, duration, alpha, [r] { return r ? r->alpha() : 0.0f; },
        [r](float v) {
            if (r) r->setAlpha(v);
        });
}

TweenHandle fadeTo(Text* target, float alpha, float duration) {
    Ref<Text> r(target);
    return propertyTween<float>(
        target ? target->gameObject() : nullptr, duration, alpha, [r] { return r ? r->alpha() : 0.0f; },
        [r](float v) {
            if (r) r->setAlpha(v);
        });
}

TweenHandle fadeTo(GameObject* target, float opacity, float duration) {
    Ref<GameObject> r(target);
    return propertyTween<float>(
        target, duration, opacity, [r] { return r ? r->opacity : 0.0f; },
        [r](float v) {
            // Clamped because back and elastic eases overshoot.
            if (r) r->opacity = std::clamp(v, 0.0f, 1.0f);
        });
}

TweenHandle fillTo(Image* target, float amount, float duration) {
    Ref<Image> r(target);
    return propertyTween<float>(
        target ? target->gameObject() : nullptr, duration, amount, [r] { return r ? r->fillAmount : 0.0f; },
        [r](float v) {
            if (r) r->fillAmount = std::clamp(v, 0.0f, 1.0f);
        });
}

TweenHandle jumpTo(GameObject* target, Vec2 worldTo, float power, int jumps, float duration) {
    Ref<GameObject> r(target);
    auto s = makeTween(target, duration);
    auto from = std::make_shared<Vec2>();
    s->ease = Ease::Linear;
    s->capture = [from, r] {
        if (r) *from = r->worldPosition();
    };
    jumps = std::max(1, jumps);
    s->apply = [from, r, worldTo, power, jumps](float f) {
        if (!r) return;
        Vec2 p = lerp(*from, worldTo, f);
        // Each hop is half a sine wave subtracted from y on top of the straight path. With 2
        // jumps, f = 0.25 is the peak of the first hop (full power) and f = 0.5 is back on the
        // line.
        p.y -= power * std::fabs(std::sin(f * float(jumps) * kPi));
        r->setWorldPosition(p);
    };
    return TweenHandle(s);
}

namespace {
// Decaying oscillation that starts and ends at 0.
float punchCurve(float f, int vibrato, float elasticity) {
    const float decay = 1.0f - f;
    const float osc = std::sin(f * float(std::max(1, vibrato)) * kPi);
    return osc * decay * (0.5f + 0.5f * std::clamp(elasticity, 0.0f, 1.0f));
}
} // namespace

TweenHandle punchScale(GameObject* target, Vec3 punch, float duration, int vibrato, float elasticity) {
    Ref<GameObject> r(target);
    auto s = makeTween(target, duration);
    auto from = std::make_shared<Vec3>();
    s->ease = Ease::Linear;
    s->capture = [from, r] {
        if (r) *from = r->localScale;
    };
    s->apply = [from, r, punch, vibrato, elasticity](float f) {
        // Offsets are added to the captured value, not the current one, so they do not accumulate.
        // From f = 1 on the offset is exactly 0, even when a chosen ease overshoots.
        if (r) r->localScale = *from + punch * (f >= 1 ? 0.0f : punchCurve(f, vibrato, elasticity));
    };
    return TweenHandle(s);
}

TweenHandle punchPosition(GameObject* target, Vec2 punch, float duration, int vibrato, float elasticity) {
    Ref<GameObject> r(target);
    auto s = makeTween(target, duration);
    auto from = std::make_shared<Vec2>();
    s->ease = Ease::Linear;
    s->capture = [from, r] {
        if (r) *from = r->localPosition;
    };
    s->apply = [from, r, punch, vibrato, elasticity](float f) {
        if (r) r->localPosition = *from + punch * (f >= 1 ? 0.0f : punchCurve(f, vibrato, elasticity));
    };
    return TweenHandle(s);
}

TweenHandle punchRotation(GameObject* target, float degrees, float duration, int vibrato, float elasticity) {
    Ref<GameObject> r(target);
    auto s = makeTween(target, duration);
    auto from = std::make_shared<float>();
    s->ease = Ease::Linear;
    s->capture = [from, r] {
        if (r) *from = r->localRotation;
    };
    s->apply = [from, r, degrees, vibrato, elasticity](float f) {
        if (r) r->localRotation = *from + degrees * (f >= 1 ? 0.0f : punchCurve(f, vibrato, elasticity));
    };
    return TweenHandle(s);
}

// Needs no capture because the start is given. The setter must be callable, as it is invoked
// without a test.
TweenHandle value(GameObject* owner, float from, float to, float duration, std::function<void(float)> setter) {
    auto s = makeTween(owner, duration);
    s->ease = Ease::Linear;
    s->apply = [from, to, setter = std::move(setter)](float f) { setter(lerp(from, to, f)); };
    return TweenHandle(s);
}

// A tween of zero length whose delay is the wait. The action sits in the completion slot, so a
// later onComplete() replaces it, a plain kill cancels it, and a kill with complete = true runs it
// at once.
TweenHandle delayedCall(GameObject* owner, float seconds, std::function<void()> action) {
    auto s = makeTween(owner, 0);
    s->delay = std::max(0.0f, seconds);
    s->complete = std::move(action);
    return TweenHandle(s);
}

// The length starts at 0 and grows as items are added, so fill the sequence before the runner's
// next step; an empty one finishes on its first evaluation.
SequenceHandle sequence(GameObject* owner) {
    auto s = makeTween(owner, 0);
    s->isSequence = true;
    s->ease = Ease::Linear;
    return SequenceHandle(s);
}

namespace {
template <class F>
int forTarget(GameObject* target, F f) {
    if (!target) return 0;
    int n = 0;
    auto all = Engine::get().tweens().all();  // copy: f may complete tweens that add others
    for (auto& s : all) {
        if (s->target.get() != target->anchor().get() || s->killed || s->inSequence) continue;
        TweenHandle h(s);
        f(h);
        ++n;
    }
    return n;
}
} // namespace

int kill(GameObject* target, bool complete) {
    return forTarget(target, [&](TweenHandle& h) { h.kill(complete); });
}
int pause(GameObject* target) {
    return forTarget(target, [](TweenHandle& h) { h.pause(); });
}
int play(GameObject* target) {
    return forTarget(target, [](TweenHandle& h) { h.play(); });
}
int rewind(GameObject* target) {
    return forTarget(target, [](TweenHandle& h) { h.rewind(); });
}
// Counts paused tweens too; a sequence owned by the target counts as one.
int countActive(GameObject* target) {
    return forTarget(target, [](TweenHandle&) {});
}
int killById(const std::string& id, bool complete) {
    int n = 0;
    // A copy, because completion actions may add tweens while the loop runs.
    auto all = Engine::get().tweens().all();
    for (auto& s : all) {
        if (s->id != id || s->killed) continue;
        TweenHandle(s).kill(complete);
        ++n;
    }
    return n;
}

} // namespace tween

} // namespace engine
