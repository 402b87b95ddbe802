#pragma once
// A sound designer's table of the clips: loudness, peak, what a phone speaker keeps, tail and silence.
#include <string>

namespace app {

// Prints one row per clip of the game's bank, or of the mono 16-bit WAV files in `wavDir` when it is given
// (for comparing with an exported older bank). Returns the process exit code.
int printSoundReport(const std::string& wavDir);

} // namespace app
