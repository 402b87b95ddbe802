#pragma once
// How the player wants the game shown: calmer motion and larger text. The settings dialog changes them;
// drawing and effects read them every frame, so a change shows at once.
namespace engine {

struct Comfort {
    // No screen shake, looping bounce or pulse, or full-screen flash: fades instead.
    bool reduceMotion = false;
    bool largerText = false;

    static constexpr float kLargerTextScale = 1.25f;
    float textScale() const { return largerText ? kLargerTextScale : 1.0f; }
};

Comfort& comfort();

} // namespace engine
