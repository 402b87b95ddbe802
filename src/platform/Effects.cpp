/*
 * Simulates particles and frame animations and turns them into draw commands. Particles are
 * emitted, aged and removed in update() and kept in their object's local space; appendDraw()
 * places them through the world transform, so live ones move along with the object. A sprite
 * effect only advances a clock and picks its frame from it when drawn. Drawing reads this state
 * and never changes it.
 */
#include "platform/Effects.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"

namespace engine {

namespace {
uint8_t mix(uint8_t a, uint8_t b, float t) { return uint8_t(std::clamp(lerp(float(a), float(b), t), 0.0f, 255.0f)); }
} // namespace

void ParticleEffect::awake() {
    // Each copy gets its own dice so effects never consume the game's random numbers.
    seed_ ^= reinterpret_cast<uintptr_t>(this);
    if (settings.playOnAwake) play();
}

// A xorshift step. The top 24 bits divided by 2^24 fit a float exactly, so the result runs from 0
// up to but never reaching 1.
float ParticleEffect::rand01() {
    seed_ ^= seed_ << 13;
    seed_ ^= seed_ >> 7;
    seed_ ^= seed_ << 17;
    return float(seed_ >> 40) / float(1ull << 24);
}

void ParticleEffect::play() {
    emitting_ = true;
    emitClock_ = 0;
    runTime_ = 0;
    if (settings.burst > 0) emit(settings.burst);
}

void ParticleEffect::stop() { emitting_ = false; }

void ParticleEffect::clear() {
    emitting_ = false;
    particles_.clear();
}

void ParticleEffect::emit(int count) {
    const auto& s = settings;
    // At 512 live particles the rest of the request is dropped, not postponed.
    for (int i = 0; i < count && particles_.size() < 512; ++i) {
        Particle p;
        const float ang = (s.directionDegrees + (rand01() - 0.5f) * s.spreadDegrees) * 3.14159265f / 180.0f;
        const float spd = s.speed + (rand01() - 0.5f) * 2 * s.speedJitter;
        // The square root spreads particles evenly over the disc; a plain random radius would
        // crowd them at the centre.
        const float r = s.emitRadius * std::sqrt(rand01());
        const float ra = rand01() * 6.2831853f;
        p.pos = {r * std::cos(ra), r * std::sin(ra)};
        p.vel = {std::cos(ang) * spd, std::sin(ang) * spd};
        p.age = 0;
        // The floor keeps large jitter from giving a zero or negative life, which appendDraw()
        // divides by.
        p.life = std::max(0.05f, s.lifetime + (rand01() - 0.5f) * 2 * s.lifetimeJitter);
        p.rotation = rand01() * 360.0f;
        p.sprite = uint8_t(s.sprites.empty() ? 0 : int(rand01() * float(s.sprites.size())) % int(s.sprites.size()));
        particles_.push_back(p);
    }
}

void ParticleEffect::update() {
    const float dt = settings.unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    if (dt <= 0) return;
    if (emitting_) {
        runTime_ += dt;
        // The clock carries the fraction of a particle over to the next frame: 20 per second at 60
        // frames per second adds about 0.33 each time, so one appears roughly every third frame.
        emitClock_ += dt * settings.ratePerSecond;
        const int n = int(emitClock_);
        emitClock_ -= float(n);
        emit(n);
        if (!settings.loop && runTime_ >= settings.duration) emitting_ = false;
    }
    for (auto& p : particles_) {
        p.age += dt;
        p.vel = p.vel + settings.gravity * dt;
        p.pos = p.pos + p.vel * dt;
        p.rotation += settings.spinDegreesPerSecond * dt;
    }
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(), [](const Particle& p) { return p.age >= p.life; }),
                     particles_.end());
}

void ParticleEffect::appendDraw(DrawList& list, const WorldTransform& t, float opacity) const {
    if (!enabled || settings.sprites.empty()) return;
    for (const auto& p : particles_) {
        const float f = p.age / p.life;
        DrawCommand c;
        c.kind = DrawCommand::Kind::Sprite;
        const Vec2 local{p.pos.x * t.scale.x, p.pos.y * t.scale.y};
        const Vec2 at = t.position + rotateClockwise(local, t.rotation);
        c.x = at.x;
        c.y = at.y;
        const float size = lerp(settings.startSize, settings.endSize, f) * std::fabs(t.scale.x);
        c.w = c.h = size;
        c.rotation = p.rotation;
        // The index was drawn at emission, and the sprite list may have become shorter since,
        // hence the second modulo.
        c.sprite = settings.sprites[p.sprite % settings.sprites.size()];
        const Color& a = settings.startColor;
        const Color& b = settings.endColor;
        c.color = Color::rgba(mix(a.r, b.r, f), mix(a.g, b.g, f), mix(a.b, b.b, f), 255);
        c.color.a = uint8_t(std::clamp(lerp(float(a.a), float(b.a), f) * opacity, 0.0f, 255.0f));
        if (c.color.a == 0) continue;
        list.push_back(std::move(c));
    }
}

void SpriteEffect::awake() {
    if (playOnAwake) play();
}

void SpriteEffect::play() {
    playing_ = true;
    time_ = 0;
}

void SpriteEffect::stop() { playing_ = false; }

void SpriteEffect::update() {
    if (!playing_) return;
    time_ += Time::deltaTime();
    // Without frames or a positive rate the length is 0, so a non-looping effect ends at its first
    // update.
    const float length = frames.empty() || framesPerSecond <= 0 ? 0 : float(frames.size()) / framesPerSecond;
    if (!loop && time_ >= length) playing_ = false;
}

void SpriteEffect::appendDraw(DrawList& list, const WorldTransform& t, float opacity) const {
    if (!enabled || !playing_ || frames.empty()) return;
    const size_t frame = size_t(time_ * framesPerSecond) % frames.size();
    DrawCommand c;
    c.kind = DrawCommand::Kind::Sprite;
    c.x = t.position.x;
    c.y = t.position.y;
    float k = 1.0f;
    if (flicker) k = 1.0f + 0.06f * std::sin(time_ * 23.0f) + 0.04f * std::sin(time_ * 37.0f);
    // Width and height change in opposite ways: k = 1.06 makes the flame 6% wider and 6% lower.
    c.w = gameObject()->size.x * std::fabs(t.scale.x) * k;
    c.h = gameObject()->size.y * std::fabs(t.scale.y) * (2.0f - k);
    c.rotation = t.rotation;
    c.sprite = frames[frame];
    c.color = color;
    c.color.a = uint8_t(std::clamp(color.a * opacity, 0.0f, 255.0f));
    list.push_back(std::move(c));
}

} // namespace engine
