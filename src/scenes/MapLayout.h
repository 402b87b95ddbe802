#pragma once
// Layout of the level map scene: the strip's layers, the stones' parts, the key spinner and the dialogs.
// The stones' places on the strip come from the level map file; everything here is the look around them.
#include "platform/Math.h"

namespace map_layout {

inline constexpr float canvasW = 1280, canvasH = 720;
inline constexpr float chunkW = 640;        // scenery is grouped in chunks this wide, hidden out of view
inline constexpr float chunkOverhang = 120; // how far a chunk's pieces may reach past its edges

// Heights on the canvas (0 is the top).
inline constexpr float groundTop = 240;  // where the ground of the path starts
inline constexpr float mountainsY = 190; // centre of the far mountains
inline constexpr float hillsY = 250;     // centre of the hills
inline constexpr float treeLineY = 238;  // foot of the trees along the horizon
inline constexpr float decorMinY = 300, decorMaxY = 690;
inline constexpr float decorEvery = 95;     // one try for a scenery piece per this many units of strip
inline constexpr float decorClearance = 92; // the path's width plus a margin: scenery keeps this far off
inline constexpr int decorKinds = 10;       // "map_decor_<world>_<0..9>" in the sprite table
// The restaurant front ("map_world_gate_<world>") where the path enters a kitchen's world, with its name.
inline constexpr float worldGateSize = 170;
inline constexpr float worldGateDrop = 165; // from the path, to the side away from it

inline constexpr float pathStep = 20; // path dots every this many units along the path
inline constexpr float dashEvery = 44;
inline constexpr float pathLead = 320; // the path runs on this far past the first and last stone

inline constexpr float stoneSize = 108;
inline constexpr float ringSize = 150;
inline constexpr float starSize = 36;
inline constexpr float chefSize = 72;
inline constexpr float keySize = 42;
inline constexpr float numberFont = 40;

inline constexpr engine::Vec2 targetPanel{760, 620};
// Rows of the target screen, from its centre: stars, target, sentence, boost shelf, buttons.
namespace target_layout {
inline constexpr float starsY = -205;
inline constexpr float goalY = -100;
inline constexpr float sentenceY = -30; // two lines, clear of the boost shelf's ribbon
inline constexpr float boostsY = 86;
inline constexpr engine::Vec2 shelf{600, 150};
inline constexpr float buttonsY = 236;
} // namespace target_layout
inline constexpr engine::Vec2 infoPanel{600, 400};

} // namespace map_layout
