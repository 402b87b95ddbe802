#pragma once
// How a host renderer cuts a sprite into the rectangles it draws: the nine pieces of a nine-slice sprite
// (or one piece for a plain one), the part of a piece a horizontal or vertical fill leaves showing, the
// fan of a radial fill, and where a text sits in its box.
#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

// A rectangle in sprite-local canvas units (0..w, 0..h) and the texture pixels it shows.
struct SpritePiece {
    float x0, y0, x1, y1;
    float u0, v0, u1, v1;
};

// Keeps the part of a piece inside [cx0, cx1] x [cy0, cy1], cutting its source proportionally.
inline bool clipPiece(SpritePiece& p, float cx0, float cy0, float cx1, float cy1) {
    float nx0 = std::max(p.x0, cx0), nx1 = std::min(p.x1, cx1), ny0 = std::max(p.y0, cy0),
          ny1 = std::min(p.y1, cy1);
    if (nx1 <= nx0 || ny1 <= ny0) return false;
    float du = (p.u1 - p.u0) / (p.x1 - p.x0), dv = (p.v1 - p.v0) / (p.y1 - p.y0);
    p.u0 += (nx0 - p.x0) * du;
    p.u1 -= (p.x1 - nx1) * du;
    p.v0 += (ny0 - p.y0) * dv;
    p.v1 -= (p.y1 - ny1) * dv;
    p.x0 = nx0, p.x1 = nx1, p.y0 = ny0, p.y1 = ny1;
    return true;
}

// A sprite of pixelW x pixelH texture pixels, `nativeW` canvas units wide with a nine-slice inset of `slice`
// units (0: none), drawn w x h units large.
inline std::vector<SpritePiece> spritePieces(float pixelW, float pixelH, float nativeW, float slice, float w,
                                             float h) {
    const float pw = pixelW, ph = pixelH;
    if (slice <= 0) return {SpritePiece{0, 0, w, h, 0, 0, pw, ph}};
    // Nine-slice: corners keep their size (shrunk only when the sprite is smaller than two insets).
    float src = std::min({slice * pw / nativeW, pw * 0.5f, ph * 0.5f});
    float dx = std::min({slice, w * 0.5f}), dy = std::min({slice, h * 0.5f});
    const float xs[4] = {0, dx, w - dx, w}, ys[4] = {0, dy, h - dy, h};
    const float us[4] = {0, src, pw - src, pw}, vs[4] = {0, src, ph - src, ph};
    std::vector<SpritePiece> out;
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i)
            if (xs[i + 1] > xs[i] && ys[j + 1] > ys[j])
                out.push_back(SpritePiece{xs[i], ys[j], xs[i + 1], ys[j + 1], us[i], vs[j], us[i + 1], vs[j + 1]});
    return out;
}

// A radial fill of a w x h sprite: a triangle fan from the centre over the shown angle, as points relative
// to the centre, three per triangle. The fan's outer points run along the sprite's edge and include every
// corner passed, so the cut is exact for any rectangle. `origin` 0 starts at the top, then clockwise.
inline std::vector<std::pair<float, float>> radialFan(float w, float h, float amount, int origin, bool clockwise) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    const float hw = w * 0.5f, hh = h * 0.5f;
    const float start = float(((origin % 4) + 4) % 4) * 90.0f;
    const float sweep = amount * 360.0f;
    const float dir = clockwise ? 1.0f : -1.0f;
    const float corner = std::atan2(hw, hh) * 180.0f / float(M_PI);
    const float corners[4] = {corner, 180 - corner, 180 + corner, 360 - corner};
    std::vector<float> offsets{0.0f};
    for (float a : corners) {
        float off = std::fmod((a - start) * dir + 720.0f, 360.0f);
        if (off > 0 && off < sweep) offsets.push_back(off);
    }
    std::sort(offsets.begin(), offsets.end());
    offsets.push_back(sweep);
    auto edgePoint = [&](float offset) {
        const float a = (start + dir * offset) * float(M_PI) / 180.0f;
        const float dx = std::sin(a), dy = -std::cos(a);
        const float t = std::min(std::fabs(dx) > 1e-6f ? hw / std::fabs(dx) : 1e9f,
                                 std::fabs(dy) > 1e-6f ? hh / std::fabs(dy) : 1e9f);
        return std::pair<float, float>{dx * t, dy * t};
    };
    std::vector<std::pair<float, float>> out;
    for (size_t i = 0; i + 1 < offsets.size(); ++i) {
        out.push_back({0.0f, 0.0f});
        out.push_back(edgePoint(offsets[i]));
        out.push_back(edgePoint(offsets[i + 1]));
    }
    return out;
}

// Where a rendered text of tw units goes in its box (centre x, width boxW): its left edge. An outline of
// `pad` units grows the texture on every side; the glyphs themselves stay where the box says.
inline float textLeft(int align /* 0 left, 1 centre, 2 right */, float x, float boxW, float tw, float pad) {
    if (align == 0) return x - std::fabs(boxW) * 0.5f - pad;
    if (align == 2) return x + std::fabs(boxW) * 0.5f - tw + pad;
    return x - tw * 0.5f;
}

} // namespace engine
