#pragma once
// Turns SDL's mouse and touch events into the engine's pointer input, in canvas units.
//
// One press at a time: the left mouse button, or the first finger down (further fingers are ignored until
// it lifts). A press must begin on the canvas, not on the bars around it; its moves and its release are
// reported wherever they happen, so sliding off a button cancels the tap.
#include <SDL2/SDL.h>

#include <optional>

#include "platform/Engine.h"
#include "platform/Letterbox.h"

namespace host {

class SdlPointer {
  public:
    // The pointer input this event makes, if any. `windowW` x `windowH` is the window size in points,
    // the unit of mouse positions; finger positions are fractions of it.
    std::optional<engine::PointerInput> translate(const SDL_Event& event, const engine::Letterbox& box,
                                                  int windowW, int windowH);
    // The window lost focus or the mouse: the press in progress ends without a tap.
    std::optional<engine::PointerInput> cancel();

  private:
    enum class Source { None, Mouse, Finger } source_ = Source::None;
    SDL_FingerID finger_ = 0;
};

} // namespace host
