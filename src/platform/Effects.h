#pragma once
// Particle effects (sparkle, steam, flame, smoke, coins) and frame-by-frame sprite effects (flame, liquid).
// Both simulate in their object's local space and draw on top of the object's own image.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/DrawList.h"
#include "platform/Math.h"

namespace engine {

struct ParticleSettings {
    std::vector<std::string> sprites{"particle_dot"};
    float ratePerSecond = 20;  // continuous emission while playing
    int burst = 0;             // emitted at once on play()
    float lifetime = 1.0f, lifetimeJitter = 0.3f;
    float speed = 60, speedJitter = 20;
    float directionDegrees = -90;  // -90 is up on the canvas
    float spreadDegrees = 30;
    Vec2 gravity{0, 0};
    float emitRadius = 10;
    float startSize = 24, endSize = 8;
    Color startColor, endColor = Color::rgba(255, 255, 255, 0);
    float spinDegreesPerSecond = 0;
    bool loop = true;
    float duration = 1.0f;  // emission time of a non-looping effect
    bool unscaledTime = false;
    bool playOnAwake = false;
};

class ParticleEffect : public Behaviour {
public:
    ENGINE_CLONEABLE(ParticleEffect)
    ParticleEffect() = default;
    explicit ParticleEffect(ParticleSettings s) : settings(std::move(s)) {}
    ParticleSettings settings;

    void play();
    // Stops emitting; live particles fade out on their own.
    void stop();
    void clear();
    bool isPlaying() const { return emitting_; }
    bool isAlive() const { return emitting_ || !particles_.empty(); }
    size_t particleCount() const { return particles_.size(); }

    void awake() override;
    void update() override;
    void appendDraw(DrawList& list, const WorldTransform& t, float opacity) const override;
    void listSprites(std::vector<std::string>& out) const override {
        out.insert(out.end(), settings.sprites.begin(), settings.sprites.end());
    }

private:
    struct Particle {
        Vec2 pos, vel;
        float age, life, rotation;
        uint8_t sprite;
    };
    void emit(int count);
    float rand01();
    std::vector<Particle> particles_;
    bool emitting_ = false;
    float emitClock_ = 0, runTime_ = 0;
    uint64_t seed_ = 0x9E3779B97F4A7C15ull;
};

class SpriteEffect : public Behaviour {
public:
    ENGINE_CLONEABLE(SpriteEffect)
    std::vector<std::string> frames;
    float framesPerSecond = 10;
    bool loop = true;
    bool flicker = false;  // a flame's lively scale jitter
    Color color;
    bool playOnAwake = true;

    void play();
    void stop();
    bool isPlaying() const { return playing_; }

    void awake() override;
    void update() override;
    void appendDraw(DrawList& list, const WorldTransform& t, float opacity) const override;
    void listSprites(std::vector<std::string>& out) const override {
        out.insert(out.end(), frames.begin(), frames.end());
    }

private:
    bool playing_ = false;
    float time_ = 0;
};

} // namespace engine
