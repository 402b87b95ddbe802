#pragma once
// Where the 1280 x 720 canvas sits in a window of any size, and how window points map back onto it.
//
// The canvas keeps its shape: it is scaled to fit the drawable area and centred, with bars left and right
// (a wide window) or above and below (a tall one). Input arrives in window points, drawing happens in
// drawable pixels; the two differ on high-density screens, so both sizes are given.
#include <algorithm>

#include "platform/DrawList.h"
#include "platform/Math.h"

namespace engine {

struct Letterbox {
    float scale = 1;                // drawable pixels per canvas unit
    float offsetX = 0, offsetY = 0; // drawable pixels left of and above the canvas
    float pixelsPerPointX = 1, pixelsPerPointY = 1;

    static Letterbox fit(int windowW, int windowH, int drawableW, int drawableH) {
        Letterbox b;
        if (windowW <= 0 || windowH <= 0 || drawableW <= 0 || drawableH <= 0) return b;
        b.scale = std::min(float(drawableW) / kCanvasWidth, float(drawableH) / kCanvasHeight);
        b.offsetX = (float(drawableW) - kCanvasWidth * b.scale) * 0.5f;
        b.offsetY = (float(drawableH) - kCanvasHeight * b.scale) * 0.5f;
        b.pixelsPerPointX = float(drawableW) / float(windowW);
        b.pixelsPerPointY = float(drawableH) / float(windowH);
        return b;
    }

    // A window point (mouse position, or a finger's fraction times the window size) in canvas units.
    Vec2 toCanvas(float windowX, float windowY) const {
        return {(windowX * pixelsPerPointX - offsetX) / scale, (windowY * pixelsPerPointY - offsetY) / scale};
    }

    static bool onCanvas(Vec2 p) { return p.x >= 0 && p.y >= 0 && p.x < kCanvasWidth && p.y < kCanvasHeight; }
};

} // namespace engine
