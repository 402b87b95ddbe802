/*
 * Reduces SDL's mouse and touch events to a single press at a time. source_ records which device
 * holds the press: begin claims it, follow reports its moves and gives it up on release, and
 * cancel drops it. finger_ matters only while source_ is Finger.
 */
#include "platform/sdl/SdlPointer.h"

namespace host {

using Kind = engine::PointerInput::Kind;

std::optional<engine::PointerInput> SdlPointer::translate(const SDL_Event& ev, const engine::Letterbox& box,
                                                          int windowW, int windowH) {
    auto begin = [&](Source source, engine::Vec2 p) -> std::optional<engine::PointerInput> {
        // A refused press leaves source_ as it was, so its later moves and release are not
        // reported either.
        if (source_ != Source::None || !engine::Letterbox::onCanvas(p)) return std::nullopt;
        source_ = source;
        return engine::PointerInput{Kind::Down, p};
    };
    auto follow = [&](Source source, Kind kind, engine::Vec2 p) -> std::optional<engine::PointerInput> {
        if (source_ != source) return std::nullopt;
        // From here the next press may come from either device.
        if (kind == Kind::Up) source_ = Source::None;
        return engine::PointerInput{kind, p};
    };
    // A finger at 0.5 across a 1280-point window is at 640 before the letterbox maps it.
    const auto fingerAt = [&](const SDL_TouchFingerEvent& f) {
        return box.toCanvas(f.x * float(windowW), f.y * float(windowH));
    };
    switch (ev.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        // Touches arrive as touches; the mouse copies SDL may make of them are skipped.
        if (ev.button.button != SDL_BUTTON_LEFT || ev.button.which == SDL_TOUCH_MOUSEID) return std::nullopt;
        const engine::Vec2 p = box.toCanvas(float(ev.button.x), float(ev.button.y));
        if (ev.type == SDL_MOUSEBUTTONDOWN) return begin(Source::Mouse, p);
        return follow(Source::Mouse, Kind::Up, p);
    }
    case SDL_MOUSEMOTION:
        if (ev.motion.which == SDL_TOUCH_MOUSEID) return std::nullopt;
        return follow(Source::Mouse, Kind::Move, box.toCanvas(float(ev.motion.x), float(ev.motion.y)));
    case SDL_FINGERDOWN: {
        auto in = begin(Source::Finger, fingerAt(ev.tfinger));
        // Stored only for an accepted press, so a second finger cannot replace the id of the one
        // being followed.
        if (in) finger_ = ev.tfinger.fingerId;
        return in;
    }
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        if (source_ != Source::Finger || ev.tfinger.fingerId != finger_) return std::nullopt;
        return follow(Source::Finger, ev.type == SDL_FINGERUP ? Kind::Up : Kind::Move, fingerAt(ev.tfinger));
    default:
        return std::nullopt;
    }
}

// Returns nothing when no press is held. The position in a Cancel is just zero and says nothing
// about where the press was.
std::optional<engine::PointerInput> SdlPointer::cancel() {
    if (source_ == Source::None) return std::nullopt;
    source_ = Source::None;
    return engine::PointerInput{Kind::Cancel, {}};
}

} // namespace host
