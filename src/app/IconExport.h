#pragma once
// The game's icon as PNG files, drawn from its own art at the sizes desktops and packages ask for.
#include <string>
#include <vector>

namespace app {

// Pixel sizes written by exportIcons, smallest first.
const std::vector<int>& iconSizes();

// The file name of the icon of `size` pixels: "spice-street-<size>.png".
std::string iconFileName(int size);

// Writes one PNG per size into `dir` (created when missing). False, with a one-line reason, when the art
// cannot be drawn or a file cannot be written.
bool exportIcons(const std::string& dir, std::string* error);

} // namespace app
