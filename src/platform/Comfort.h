#pragma once
// How the player wants the game shown: calmer motion and larger text. The settings dialog changes them;
// drawing and effects read them every frame, so a change shows at once.
namespace engine {

struct Comfort {
    // No screen shake, looping bounce or pulse, or full-screen flash: fades instead.
    bool reduceMotion = false;
    bool largerText = false;
    // A short buzz when something needs the player, on devices that can (a phone's browser).
    bool vibration = true;

    static constexpr float kLargerTextScale = 1.25f;
    float textScale() const { return largerText ? kLargerTextScale : 1.0f; }
};

Comfort& comfort();

// Buzzes for `ms` milliseconds through the installed vibrator when vibration is on; nothing happens until a
// host that can vibrate installs one.
void vibrate(int ms);
void setVibrator(void (*vibrator)(int ms));

} // namespace engine
