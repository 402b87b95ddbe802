#pragma once
// The art the browser build ships: the emoji glyphs the recipe table draws (one packed PNG and its index),
// so the page never needs the emoji font, and the home-screen icons drawn from the game's own art.
#include <string>

namespace app {

// Writes DIR/emoji.png, DIR/emoji.json and DIR/icon-192.png, DIR/icon-512.png. False (and a reason) on failure.
bool exportWebArt(const std::string& dir, std::string* error);

} // namespace app
