/*
 * Draws a layered sprite recipe into pixels on the CPU. Each layer is evaluated into its own float
 * buffer with premultiplied alpha, and its alpha channel then gives the masks for shadow, glow and
 * outline, which go onto the canvas beneath the layer. A layer may itself be a recipe, so drawing
 * recurses. The same path can make just a band of rows, widened by the distance effects and colour
 * bleeding reach so that bands join exactly. The result is finally turned into 8-bit straight
 * alpha. Glyphs are rendered once and shared through a cache guarded by a mutex.
 */
#include "platform/SpriteRaster.h"

#include <algorithm>
#include <cmath>

namespace host {
namespace {

using art::EmojiFilter;
using art::Layer;
using art::Rgba;
using art::Shape;

struct V2 {
    float x, y;
};

inline float clamp01(float v) {
    return v < 0 ? 0 : (v > 1 ? 1 : v);
}
inline float smoothstep(float e0, float e1, float x) {
    // Needs e0 and e1 to differ, as their difference is the divisor; the curve is flat at both
    // ends.
    float t = clamp01((x - e0) / (e1 - e0));
    return t * t * (3 - 2 * t);
}
inline float len(float x, float y) {
    return std::sqrt(x * x + y * y);
}

struct Colour {
    float r, g, b, a;
};
Colour toColour(Rgba c) {
    return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
}
// Mixes alpha along with the colour and does not clamp t, so callers pass a t already within 0..1.
Colour lerp(const Colour& a, const Colour& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// ---------- signed distances, in canvas units, negative inside ----------

float sdRoundBox(V2 p, float hw, float hh, float r) {
    // A radius beyond the shorter half side is cut to it, which gives a capsule: hw 50, hh 10 and
    // r 30 draws with r 10.
    r = std::min({r, hw, hh});
    float qx = std::fabs(p.x) - (hw - r), qy = std::fabs(p.y) - (hh - r);
    // The first term is the distance outside the inner box and is 0 within it; the second is
    // negative inside and 0 outside. Subtracting r then moves the edge out to the rounded outline.
    return len(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - r;
}

// An approximation: k0 is 1 on the edge, and dividing by the gradient k1 turns its excess into a
// length. It is exact for a circle, where it reduces to distance minus radius, and less so the
// flatter the ellipse.
float sdEllipse(V2 p, float a, float b) {
    a = std::max(a, 1e-3f);
    b = std::max(b, 1e-3f);
    float k0 = len(p.x / a, p.y / b);
    float k1 = len(p.x / (a * a), p.y / (b * b));
    // At the centre the gradient vanishes, so the division is replaced by the distance to the
    // nearest edge.
    if (k1 < 1e-6f) return -std::min(a, b);
    return k0 * (k0 - 1.0f) / k1;
}

float sdPolygon(V2 p, const std::vector<V2>& v) {
    // Fewer than three points enclose nothing; the huge distance makes coverage 0, so the layer
    // stays empty.
    if (v.size() < 3) return 1e9f;
    // Holds the squared distance until the end, so a single square root is taken for the whole
    // outline.
    float d = (p.x - v[0].x) * (p.x - v[0].x) + (p.y - v[0].y) * (p.y - v[0].y);
    float s = 1.0f;
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
        float ex = v[j].x - v[i].x, ey = v[j].y - v[i].y;
        float wx = p.x - v[i].x, wy = p.y - v[i].y;
        float t = std::clamp((wx * ex + wy * ey) / std::max(ex * ex + ey * ey, 1e-9f), 0.0f, 1.0f);
        float bx = wx - ex * t, by = wy - ey * t;
        d = std::min(d, bx * bx + by * by);
        // Flips the sign for an edge that the horizontal line through the point crosses on one
        // side, so an odd count means inside. The test is half-open in y (>= at one end, < at the
        // other) so that a corner shared by two edges is not counted twice.
        bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = ex * wy> ey * wx;
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
    }
    return s * std::sqrt(d);
}

// ---------- a layer evaluated at one point ----------

struct ShapeSample {
    float sdf;
    Colour colour; // straight alpha
};

// Angle in degrees clockwise from straight up, 0..360.
float angleOf(V2 p) {
    // y grows downwards, hence the negated y: a point to the right (1, 0) gives 90 and one
    // straight below gives 180.
    float a = std::atan2(p.x, -p.y) * 180.0f / float(M_PI);
    return a < 0 ? a + 360.0f : a;
}

float hash2(int x, int y) {
    // A repeatable pseudo-random value in 0..1: the same cell always gives the same number, so
    // wood and embers look alike on each redraw and in each band. Unsigned arithmetic is used
    // because the products wrap around.
    uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return float((h ^ (h >> 16)) & 0xFFFF) / 65535.0f;
}

// Answers, for one layer, how far a point is from the outline and what colour it has there. Points
// are relative to the box centre with rotation and flip already undone. The polygon is built once
// in the constructor, as sdf() runs for each pixel.
class ShapeEval {
  public:
    ShapeEval(const Layer& l) : l_(l), hw_(l.w * 0.5f), hh_(l.h * 0.5f) {
        top_ = toColour(l.top);
        bottom_ = toColour(l.bottom);
        alt_ = toColour(l.alt);
        if (l.shape == Shape::Polygon) {
            // Points are stored as fractions of the box from its top left: with a width of 100, x
            // 0.75 becomes 25 right of the centre.
            for (const auto& p : l.points)
                poly_.push_back({(p.x - 0.5f) * l.w, (p.y - 0.5f) * l.h});
        } else if (l.shape == Shape::Star) {
            // Tips and inner corners alternate, starting with a tip at the top and going
            // clockwise. Five points give ten corners, 36 degrees apart.
            int n = std::max(l.count, 2);
            for (int i = 0; i < n * 2; ++i) {
                float a = float(M_PI) * float(i) / float(n);
                float r = (i % 2) ? l.inner : 1.0f;
                poly_.push_back({std::sin(a) * hw_ * r, -std::cos(a) * hh_ * r});
            }
        }
    }

    float sdf(V2 p) const {
        switch (l_.shape) {
        case Shape::RoundRect:
            return sdRoundBox(p, hw_, hh_, l_.radius);
        case Shape::Ellipse:
            return sdEllipse(p, hw_, hh_);
        case Shape::Ring: {
            // The radius is the band's thickness. The ellipse is drawn in by half of it, so the
            // outer edge stays on the box: half width 50 and radius 10 give a band from 40 to 50.
            float t = l_.radius * 0.5f;
            float d = std::fabs(sdEllipse(p, hw_ - t, hh_ - t)) - t;
            if (l_.arcEnd - l_.arcStart < 360.0f) {
                float a = angleOf(p);
                float mid = (l_.arcStart + l_.arcEnd) * 0.5f, half = (l_.arcEnd - l_.arcStart) * 0.5f;
                // The remainder brings the difference into -180..180, so an arc across the top
                // works: from 350 to 370 the middle is 360, and a point at 5 is 5 away, within the
                // half sweep of 10.
                float da = std::fabs(std::remainder(a - mid, 360.0f)) - half;
                // Turns degrees into a length along the middle of the band, so the arc's ends get
                // the same edge softening as its sides. The larger of the two distances keeps the
                // overlap of band and sweep.
                float arcDist = da * float(M_PI) / 180.0f * std::max(hw_ - t, 1.0f);
                d = std::max(d, arcDist);
            }
            return d;
        }
        case Shape::Polygon:
        case Shape::Star:
            // Subtracting the radius grows the outline outwards and rounds its corners, so it may
            // pass the box; layerGrow() allows for that.
            return sdPolygon(p, poly_) - l_.radius;
        case Shape::Stripes: {
            if (!l_.scallop) return sdRoundBox(p, hw_, hh_, 0);
            float wdt = std::max(l_.radius, 1.0f), r = wdt * 0.5f;
            // Straight top part down to the scallops' centres, then one half disc per stripe.
            float body = std::max(sdRoundBox(p, hw_, hh_, 0), p.y - (hh_ - r));
            // Only the disc of the stripe under the point is tested, as a disc is exactly one
            // stripe wide. With a width of 100 and stripes of 20, x -15 falls in stripe 1, whose
            // centre is at -20.
            float i = std::floor((p.x + hw_) / wdt);
            float cx = -hw_ + (i + 0.5f) * wdt;
            float circle = len(p.x - cx, p.y - (hh_ - r)) - r;
            return std::max(std::min(body, circle), sdRoundBox(p, hw_, hh_, 0));
        }
        // Tiles and planks fill a plain box; their pattern comes from colour().
        default:
            return sdRoundBox(p, hw_, hh_, 0);
        }
    }

    Colour colour(V2 p) const {
        // 0 at the top of the box and 1 at its bottom; the lower bound on the height avoids a
        // division by zero.
        float t = clamp01((p.y + hh_) / std::max(l_.h, 1e-3f));
        switch (l_.shape) {
        case Shape::Stripes: {
            float wdt = std::max(l_.radius, 1.0f);
            float f = (p.x + hw_) / wdt;
            int i = int(std::floor(f));
            Colour c = (i % 2 == 0) ? top_ : alt_;
            float fr = f - float(i);
            // Full brightness along the middle of a stripe at the top, 10% darker at its sides and
            // 8% darker at the bottom: 0.82 in a bottom corner.
            float shade = 1.0f - 0.10f * std::fabs(fr - 0.5f) * 2.0f - 0.08f * t;
            return {c.r * shade, c.g * shade, c.b * shade, c.a};
        }
        case Shape::Tiles: {
            float cell = std::max(l_.radius, 2.0f);
            float gx = std::fmod(p.x + hw_, cell), gy = std::fmod(p.y + hh_, cell);
            int ix = int((p.x + hw_) / cell), iy = int((p.y + hh_) / cell);
            float d = sdRoundBox({gx - cell * 0.5f, gy - cell * 0.5f}, cell * 0.5f - l_.gap * 0.5f,
                                 cell * 0.5f - l_.gap * 0.5f, l_.gap * 1.5f);
            Colour tile = ((ix + iy) % 2 == 0) ? top_ : alt_;
            // Light falls from the tile's top left (1.04) to its bottom right (0.93); the result
            // is capped at 1 below.
            float shine = 1.04f - 0.08f * (gy / cell) - 0.03f * (gx / cell);
            tile = {std::min(tile.r * shine, 1.0f), std::min(tile.g * shine, 1.0f),
                    std::min(tile.b * shine, 1.0f), tile.a};
            // The bottom colour shows through the gaps. The edge between the two is 1.2 canvas
            // units wide at any scale.
            float inTile = clamp01(0.5f - d / 1.2f);
            return lerp(bottom_, tile, inTile);
        }
        case Shape::Planks: {
            float board = std::max(l_.radius, 2.0f);
            float fy = (p.y + hh_) / board;
            int row = int(std::floor(fy));
            float seamLen = std::max(l_.gap, 10.0f);
            // Each row is shifted by a further 0.37 of a board length, so the end seams of
            // neighbouring rows do not line up.
            float sx = p.x + hw_ + float(row) * seamLen * 0.37f;
            int seg = int(std::floor(sx / seamLen));
            Colour c = (row % 2 == 0) ? top_ : alt_;
            // One value per board, between 0.94 and 1.06, sets boards of the same colour apart.
            float var = 0.94f + 0.12f * hash2(row, seg);
            float grain = 1.0f - 0.05f * (0.5f + 0.5f * std::sin(p.x * 0.045f + float(row) * 2.1f +
                                                                 std::sin(p.x * 0.011f + float(seg)) * 2.0f));
            float shade = var * grain * (1.06f - 0.12f * (fy - float(row)));
            c = {std::min(c.r * shade, 1.0f), std::min(c.g * shade, 1.0f), std::min(c.b * shade, 1.0f), c.a};
            float gapY = (fy - float(row)) * board;
            float gapX = std::fmod(sx, seamLen);
            // The first 1.6 units at a board's top and at its left end are drawn dark, as the seam
            // to its neighbour.
            if (gapY < 1.6f || gapX < 1.6f) c = {c.r * 0.45f, c.g * 0.45f, c.b * 0.45f, c.a};
            return c;
        }
        default:
            return lerp(top_, bottom_, t);
        }
    }

    // Full sample with border and gloss; aa is the size of one pixel in canvas units.
    Colour sample(V2 p, float aa) const {
        float d = sdf(p);
        float soft = l_.soft;
        float cov;
        // The edge is centred on the outline, with half coverage at distance 0. A soft edge
        // spreads by soft plus a pixel, half of it inside and half outside; a hard one is one
        // pixel wide.
        if (soft > 0)
            cov = smoothstep(0.0f, 1.0f, 0.5f - d / (soft + aa));
        else
            cov = clamp01(0.5f - d / aa);
        if (cov <= 0) return {0, 0, 0, 0};
        Colour c = colour(p);
        if (l_.borderWidth > 0) {
            // The border lies inside the outline: full from the edge to borderWidth deep, then
            // back to the fill within one pixel.
            float inBorder = clamp01(0.5f + (d + l_.borderWidth) / aa);
            c = lerp(c, toColour(l_.border), inBorder);
        }
        if (l_.gloss > 0) {
            // The gloss stays clear of the border by 5% of the shorter side, but at least 2 units.
            float inset = l_.borderWidth + std::max(2.0f, std::min(l_.w, l_.h) * 0.05f);
            float inside = clamp01(0.5f - (d + inset) / aa);
            float ty = (p.y + hh_) / std::max(l_.h, 1e-3f);
            // Full over the top 18% of the height and gone by the middle; with the 0.75 below, a
            // gloss of 1 whitens by at most three quarters.
            float band = 1.0f - smoothstep(0.18f, 0.5f, ty);
            float g = l_.gloss * inside * band * 0.75f;
            c = lerp(c, {1, 1, 1, c.a}, g);
        }
        // Coverage and opacity go into the alpha alone; the colour stays straight and
        // drawShapeLayer() multiplies it.
        c.a *= cov * l_.opacity;
        return c;
    }

  private:
    const Layer& l_;
    float hw_, hh_;
    Colour top_{}, bottom_{}, alt_{};
    std::vector<V2> poly_;
};

// ---------- colour filters ----------

void rgbToHsv(float r, float g, float b, float& h, float& s, float& v) {
    float mx = std::max({r, g, b}), mn = std::min({r, g, b});
    v = mx;
    float d = mx - mn;
    s = mx > 0 ? d / mx : 0;
    // A grey has no hue; 0 stands in for it and avoids dividing by a vanishing difference.
    if (d <= 1e-6f) {
        h = 0;
        return;
    }
    if (mx == r)
        h = 60.0f * std::fmod((g - b) / d, 6.0f);
    else if (mx == g)
        h = 60.0f * ((b - r) / d + 2.0f);
    else
        h = 60.0f * ((r - g) / d + 4.0f);
    // With red the largest and blue above green the hue comes out negative: (1, 0, 0.5) gives -30,
    // which becomes 330.
    if (h < 0) h += 360.0f;
}

void hsvToRgb(float h, float s, float v, float& r, float& g, float& b) {
    // Accepts a hue outside 0..360, which hueShift() relies on: 350 shifted by 40 arrives as 390
    // and is read as 30.
    h = std::fmod(h, 360.0f);
    if (h < 0) h += 360.0f;
    float c = v * s, x = c * (1 - std::fabs(std::fmod(h / 60.0f, 2.0f) - 1)), m = v - c;
    float rr = 0, gg = 0, bb = 0;
    if (h < 60)
        rr = c, gg = x;
    else if (h < 120)
        rr = x, gg = c;
    else if (h < 180)
        gg = c, bb = x;
    else if (h < 240)
        gg = x, bb = c;
    else if (h < 300)
        rr = x, bb = c;
    else
        rr = c, bb = x;
    r = rr + m, g = gg + m, b = bb + m;
}

// One pixel's colour through a filter; `lum` is its luminance, (x, y) its place (for the burnt embers).
struct FilterPixel {
    float r, g, b, lum;
    int x, y;
};

struct FilterLook {
    Colour colour; // the layer's filter colour
    float amount;  // the layer's filter amount
    float hue;     // Recolor: the hue that is replaced
    float h, s, v; // the filter colour as hue, saturation and value
};

void tint(FilterPixel& p, const FilterLook& f) {
    // The pixel's brightness scales the filter colour, so shading survives: luminance 0.5 gives a
    // factor of exactly 1, black 0.35 and white 1.65, capped per channel.
    float k = 0.35f + 1.3f * p.lum;
    p.r += (std::min(f.colour.r * k, 1.0f) - p.r) * f.amount;
    p.g += (std::min(f.colour.g * k, 1.0f) - p.g) * f.amount;
    p.b += (std::min(f.colour.b * k, 1.0f) - p.b) * f.amount;
}

void cooked(FilterPixel& p, const FilterLook& f) {
    // Mixes towards a brown that follows the pixel's luminance, by at most 70% so that some of the
    // original colour remains, then darkens by up to 12%.
    float k = 0.35f + 1.35f * p.lum;
    float t = 0.7f * f.amount;
    p.r += (std::min(0.62f * k, 1.0f) - p.r) * t;
    p.g += (std::min(0.34f * k, 1.0f) - p.g) * t;
    p.b += (std::min(0.14f * k, 1.0f) - p.b) * t;
    float dark = 1.0f - 0.12f * f.amount;
    p.r *= dark, p.g *= dark, p.b *= dark;
}

void burnt(FilterPixel& p) {
    // Takes no amount: the pixel goes 90% of the way to a near-black brown.
    float k = 0.45f + 1.1f * p.lum;
    float cr = 0.17f * k, cg = 0.11f * k, cb = 0.08f * k;
    // Blocks of 3 x 3 source pixels share one random value. Blocks above 0.93, about 7% of them,
    // glow more the higher they are, mostly in red.
    float ember = hash2(p.x / 3, p.y / 3);
    if (ember > 0.93f) cr += 0.35f * (ember - 0.93f) / 0.07f, cg += 0.1f * (ember - 0.93f) / 0.07f;
    p.r += (cr - p.r) * 0.9f, p.g += (cg - p.g) * 0.9f, p.b += (cb - p.b) * 0.9f;
}

void golden(FilterPixel& p, const FilterLook& f) {
    float h, s, v;
    rgbToHsv(p.r, p.g, p.b, h, s, v);
    // Saturation and brightness are raised in HSV so that the hue holds; the small red and blue
    // changes afterwards do the warming.
    s = std::min(1.0f, s * (1.0f + 0.45f * f.amount));
    v = std::min(1.0f, v * (1.0f + 0.12f * f.amount));
    hsvToRgb(h, s, v, p.r, p.g, p.b);
    p.r = std::min(1.0f, p.r + 0.06f * f.amount);
    p.b = std::max(0.0f, p.b - 0.04f * f.amount);
}

void pale(FilterPixel& p, const FilterLook& f) {
    // Moves up to 60% of the way to a light, slightly warm grey: for luminance 0.5 that target is
    // (0.72, 0.68, 0.60).
    float t = 0.6f * f.amount;
    p.r += (std::min(p.lum * 1.0f + 0.22f, 1.0f) - p.r) * t;
    p.g += (std::min(p.lum * 0.96f + 0.2f, 1.0f) - p.g) * t;
    p.b += (std::min(p.lum * 0.88f + 0.16f, 1.0f) - p.b) * t;
}

void grey(FilterPixel& p, const FilterLook& f) {
    // Squeezes luminance into 0.05..0.75, so white turns to a mid-light grey and black is lifted a
    // little.
    float gl = p.lum * 0.7f + 0.05f;
    p.r += (gl - p.r) * f.amount, p.g += (gl - p.g) * f.amount, p.b += (gl - p.b) * f.amount;
}

void hueShift(FilterPixel& p, const FilterLook& f) {
    float h, s, v;
    rgbToHsv(p.r, p.g, p.b, h, s, v);
    // The amount is in degrees here, not the share of mixing it is for the other filters.
    hsvToRgb(h + f.amount, s, v, p.r, p.g, p.b);
}

void recolor(FilterPixel& p, const FilterLook& f) {
    float h, s, v;
    rgbToHsv(p.r, p.g, p.b, h, s, v);
    float dist = std::fabs(std::remainder(h - f.hue, 360.0f));
    // Full effect within 22 degrees of the replaced hue, fading to none at 34. Colours with little
    // saturation are left alone, since their hue means little; this keeps whites and greys as they
    // are.
    float w = (s > 0.2f) ? (1.0f - smoothstep(22.0f, 34.0f, dist)) * smoothstep(0.2f, 0.35f, s) : 0.0f;
    if (w > 0) {
        float nr, ng, nb;
        // The pixel's own saturation and brightness carry over, so its shading survives. A filter
        // colour of brightness 0.8 leaves the pixel's brightness as it was.
        hsvToRgb(f.h, std::min(1.0f, f.s * (0.6f + 0.5f * s)), std::min(1.0f, v * (f.v / 0.8f)), nr, ng, nb);
        p.r += (nr - p.r) * w, p.g += (ng - p.g) * w, p.b += (nb - p.b) * w;
    }
}

void filterPixel(EmojiFilter filter, FilterPixel& p, const FilterLook& f) {
    // Works on straight colour and may leave channels outside 0..1; applyFilter() clamps them
    // afterwards. Alpha is not changed by any case.
    switch (filter) {
    case EmojiFilter::Tint:
        return tint(p, f);
    case EmojiFilter::Cooked:
        return cooked(p, f);
    case EmojiFilter::Burnt:
        return burnt(p);
    case EmojiFilter::Golden:
        return golden(p, f);
    case EmojiFilter::Pale:
        return pale(p, f);
    case EmojiFilter::Grey:
        return grey(p, f);
    case EmojiFilter::HueShift:
        return hueShift(p, f);
    case EmojiFilter::Recolor:
        return recolor(p, f);
    case EmojiFilter::Silhouette:
        p.r = f.colour.r, p.g = f.colour.g, p.b = f.colour.b;
        return;
    case EmojiFilter::None:
        return;
    }
}

void applyFilter(Image& img, const Layer& l) {
    if (l.filter == EmojiFilter::None) return;
    FilterLook look{toColour(l.filterColor), l.filterAmount, l.filterHue, 0, 0, 0};
    // Converted once per layer instead of for each pixel.
    rgbToHsv(look.colour.r, look.colour.g, look.colour.b, look.h, look.s, look.v);
    for (int y = 0; y < img.h; ++y) {
        for (int x = 0; x < img.w; ++x) {
            float* px = img.at(x, y);
            float a = px[3];
            // Clear pixels have no colour to filter, and the next step divides by alpha.
            if (a <= 0) continue;
            FilterPixel p{px[0] / a, px[1] / a, px[2] / a, 0, x, y};
            p.lum = 0.299f * p.r + 0.587f * p.g + 0.114f * p.b;
            filterPixel(l.filter, p, look);
            // Clamped before multiplying by alpha again, so the colour never exceeds alpha as
            // premultiplied pixels require.
            px[0] = clamp01(p.r) * a;
            px[1] = clamp01(p.g) * a;
            px[2] = clamp01(p.b) * a;
        }
    }
}

// ---------- alpha effects ----------

// The running sum is a double so that a box cut to a band of rows gives the same floats as the whole one
// in the rows the band keeps: the rounding no longer depends on where the sum started.
void boxBlur1D(std::vector<float>& data, int w, int h, int r, bool horizontal) {
    if (r <= 0) return;
    std::vector<float> line(size_t(horizontal ? w : h));
    int n = horizontal ? w : h, m = horizontal ? h : w;
    for (int j = 0; j < m; ++j) {
        auto idx = [&](int i) {
            return horizontal ? size_t(j) * size_t(w) + size_t(i) : size_t(i) * size_t(w) + size_t(j);
        };
        double sum = 0;
        // Samples beyond the ends count as 0, so a mask touching the buffer's edge fades there.
        for (int i = -r; i <= r; ++i)
            sum += (i >= 0 && i < n) ? data[idx(i)] : 0.0f;
        for (int i = 0; i < n; ++i) {
            // Results go to a separate line because the sliding sum still has to subtract the
            // unblurred values. With r 1, after writing i 5 it drops 4 and adds 7.
            line[size_t(i)] = float(sum / double(2 * r + 1));
            int out = i - r, in = i + r + 1;
            if (out >= 0) sum -= data[idx(out)];
            if (in < n) sum += data[idx(in)];
        }
        for (int i = 0; i < n; ++i)
            data[idx(i)] = line[size_t(i)];
    }
}

int boxRadius(float blurRadius) {
    // Half width of one box pass. A radius of 6 gives 3; radii just above 0.5 would round to 0 and
    // are raised to 1, so a small blur still shows. effectReach() uses the same function, which
    // keeps bands exact.
    int r = int(std::lround(blurRadius / 3.0f * 1.7f));
    return r < 1 && blurRadius > 0.5f ? 1 : r;
}

// Three box passes approximate a gaussian.
void blur(std::vector<float>& a, int w, int h, float radius) {
    const int r = boxRadius(radius);
    for (int i = 0; i < 3; ++i) {
        boxBlur1D(a, w, h, r, true);
        boxBlur1D(a, w, h, r, false);
    }
}

void dilate(std::vector<float>& a, int w, int h, int r) {
    // Takes the maximum over a square, rows first and then columns, which costs far less than
    // visiting the full square. A radius of 2 spreads a pixel to 5 x 5.
    if (r <= 0) return;
    std::vector<float> tmp(a.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float m = 0;
            for (int i = std::max(0, x - r); i <= std::min(w - 1, x + r); ++i)
                m = std::max(m, a[size_t(y) * size_t(w) + size_t(i)]);
            tmp[size_t(y) * size_t(w) + size_t(x)] = m;
        }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float m = 0;
            for (int i = std::max(0, y - r); i <= std::min(h - 1, y + r); ++i)
                m = std::max(m, tmp[size_t(i) * size_t(w) + size_t(x)]);
            a[size_t(y) * size_t(w) + size_t(x)] = m;
        }
}

// Premultiplied "over" of a single-colour mask at (ox, oy) under or over the destination.
void compositeMask(Image& dst, const std::vector<float>& mask, int mw, int mh, int ox, int oy, Colour c) {
    for (int y = 0; y < mh; ++y) {
        int dy = y + oy;
        if (dy < 0 || dy >= dst.h) continue;
        for (int x = 0; x < mw; ++x) {
            int dx = x + ox;
            if (dx < 0 || dx >= dst.w) continue;
            float a = clamp01(mask[size_t(y) * size_t(mw) + size_t(x)]) * c.a;
            if (a <= 0) continue;
            float* d = dst.at(dx, dy);
            float k = 1 - a;
            d[0] = c.r * a + d[0] * k;
            d[1] = c.g * a + d[1] * k;
            d[2] = c.b * a + d[2] * k;
            d[3] = a + d[3] * k;
        }
    }
}

void compositeImage(Image& dst, const Image& src, int ox, int oy) {
    for (int y = 0; y < src.h; ++y) {
        int dy = y + oy;
        if (dy < 0 || dy >= dst.h) continue;
        for (int x = 0; x < src.w; ++x) {
            int dx = x + ox;
            if (dx < 0 || dx >= dst.w) continue;
            const float* s = src.at(x, y);
            // The source is already premultiplied, so its channels are added as they are and only
            // the destination is scaled.
            if (s[3] <= 0) continue;
            float* d = dst.at(dx, dy);
            float k = 1 - s[3];
            for (int i = 0; i < 4; ++i)
                d[i] = s[i] + d[i] * k;
        }
    }
}

// Bilinear sample of a premultiplied image, transparent outside.
void sampleBilinear(const Image& img, float u, float v, float out[4]) {
    // Pixel centres lie at half units: u 2.5 becomes 2 and reads pixel 2 alone, while u 3 blends
    // pixels 2 and 3 equally.
    u -= 0.5f;
    v -= 0.5f;
    int x0 = int(std::floor(u)), y0 = int(std::floor(v));
    float fx = u - float(x0), fy = v - float(y0);
    out[0] = out[1] = out[2] = out[3] = 0;
    for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 2; ++i) {
            int x = x0 + i, y = y0 + j;
            if (x < 0 || y < 0 || x >= img.w || y >= img.h) continue;
            float wgt = (i ? fx : 1 - fx) * (j ? fy : 1 - fy);
            const float* p = img.at(x, y);
            for (int k = 0; k < 4; ++k)
                out[k] += p[k] * wgt;
        }
}

// ---------- layers ----------

struct Frame {
    float cx, cy; // box centre, canvas units
    float cosr, sinr;
    bool flip;
    // Canvas point -> box-local point (centre origin, unrotated).
    V2 toLocal(float x, float y) const {
        float dx = x - cx, dy = y - cy;
        V2 p{dx * cosr + dy * sinr, -dx * sinr + dy * cosr};
        // Undone after the rotation, so a flip mirrors the picture within its own box and does not
        // reverse the turn.
        if (flip) p.x = -p.x;
        return p;
    }
};

Frame frameOf(const Layer& l) {
    // Since y points down, a positive rotation turns clockwise on the canvas, about the box
    // centre.
    float a = l.rotation * float(M_PI) / 180.0f;
    return Frame{l.x + l.w * 0.5f, l.y + l.h * 0.5f, std::cos(a), std::sin(a), l.flipX};
}

// Pixel bounds of the layer box after rotation, grown by `margin` canvas units, clipped to the canvas.
struct Bounds {
    int x0, y0, x1, y1;
    int w() const { return x1 - x0; }
    int h() const { return y1 - y0; }
};

Bounds boundsOf(const Layer& l, float grow, float scale, int cw, int ch) {
    float a = l.rotation * float(M_PI) / 180.0f;
    float hw = l.w * 0.5f, hh = l.h * 0.5f;
    // Half extents of the upright box around the rotated one: a 100 x 20 box turned by 90 degrees
    // reaches 10 sideways and 50 up and down.
    float ex = std::fabs(hw * std::cos(a)) + std::fabs(hh * std::sin(a));
    float ey = std::fabs(hw * std::sin(a)) + std::fabs(hh * std::cos(a));
    float cx = l.x + hw, cy = l.y + hh;
    Bounds b{int(std::floor((cx - ex - grow) * scale)), int(std::floor((cy - ey - grow) * scale)),
             int(std::ceil((cx + ex + grow) * scale)), int(std::ceil((cy + ey + grow) * scale))};
    // Clamping both ends leaves an empty box for a layer wholly off the canvas, which callers must
    // check for.
    b.x0 = std::clamp(b.x0, 0, cw);
    b.y0 = std::clamp(b.y0, 0, ch);
    b.x1 = std::clamp(b.x1, 0, cw);
    b.y1 = std::clamp(b.y1, 0, ch);
    return b;
}

// Declared early because a layer may hold another recipe, so drawLayer() calls back into it.
Image rasterize(const art::SpriteRecipe& recipe, float scale, GlyphCache& glyphs, int depth);

// Places a source image fitted (aspect kept, centred) into the layer's box.
void drawImageLayer(Image& out, const Bounds& b, const Layer& l, const Image& src, float scale) {
    if (src.w == 0 || src.h == 0) return;
    float fit = std::min(l.w / float(src.w), l.h / float(src.h));
    float fw = float(src.w) * fit, fh = float(src.h) * fit;
    Frame f = frameOf(l);
    // Source pixels per destination pixel decides the supersampling.
    float density = 1.0f / (fit * scale);
    // Shrinking needs more samples to avoid flicker and jagged edges. A 128-pixel source in a
    // 32-unit box at scale 2 has density 2 and takes 2 x 2 samples; the cap of 4 limits the cost
    // to 16 per pixel.
    int ss = std::clamp(int(std::ceil(density)), 1, 4);
    for (int y = b.y0; y < b.y1; ++y) {
        for (int x = b.x0; x < b.x1; ++x) {
            float acc[4] = {0, 0, 0, 0};
            for (int j = 0; j < ss; ++j)
                for (int i = 0; i < ss; ++i) {
                    float cxp = (float(x) + (float(i) + 0.5f) / float(ss)) / scale;
                    float cyp = (float(y) + (float(j) + 0.5f) / float(ss)) / scale;
                    V2 p = f.toLocal(cxp, cyp);
                    float u = (p.x + fw * 0.5f) / fit, v = (p.y + fh * 0.5f) / fit;
                    float s[4];
                    sampleBilinear(src, u, v, s);
                    for (int k = 0; k < 4; ++k)
                        acc[k] += s[k];
                }
            float* d = out.at(x - b.x0, y - b.y0);
            // Averages the samples and applies opacity; all four channels are scaled because they
            // are premultiplied.
            float inv = l.opacity / float(ss * ss);
            for (int k = 0; k < 4; ++k)
                d[k] = acc[k] * inv;
        }
    }
}

void drawShapeLayer(Image& out, const Bounds& b, const Layer& l, float scale) {
    ShapeEval eval(l);
    Frame f = frameOf(l);
    float aa = 1.0f / scale;
    for (int y = b.y0; y < b.y1; ++y)
        for (int x = b.x0; x < b.x1; ++x) {
            // Evaluated at the pixel's centre in whole-image coordinates, so a band computes the
            // same values as the full image.
            V2 p = f.toLocal((float(x) + 0.5f) / scale, (float(y) + 0.5f) / scale);
            Colour c = eval.sample(p, aa);
            if (c.a <= 0) continue;
            float* d = out.at(x - b.x0, y - b.y0);
            d[0] = c.r * c.a;
            d[1] = c.g * c.a;
            d[2] = c.b * c.a;
            d[3] = c.a;
        }
}

// Rows of a recipe's whole image held in `canvas`: the band starting at row `top` of an image `fullH` tall.
struct Band {
    Image& canvas;
    int top;
    int fullH;
};

// How far above or below its own pixels a layer's shadow, outline and glow reach, in pixels: a band must
// make that many more rows of the layer for the rows it keeps to be exact.
int effectReach(const Layer& l, float scale) {
    // Mirrors the radii drawLayer() uses, including its 1.5 and 0.4; change both together or seams
    // appear between bands. Three box passes spread by three times the box radius.
    int reach = 0;
    if (l.shadow.a > 0)
        reach = 3 * boxRadius(l.shadowBlur * scale) + std::abs(int(std::lround(l.shadowDy * scale)));
    int outlineReach = 0;
    // An outline 3 units wide at scale 2 reaches 6 pixels plus 3 for its blur, so 9.
    if (l.outline.a > 0 && l.outlineWidth > 0)
        outlineReach = int(std::lround(l.outlineWidth * scale)) + 3 * boxRadius(1.5f);
    reach = std::max(reach, outlineReach);
    // The glow grows out of the finished outline, so its own reach adds to the outline's.
    if (l.glow.a > 0 && l.glowRadius > 0)
        reach = std::max(reach, outlineReach + int(std::lround(l.glowRadius * scale * 0.4f)) +
                                    3 * boxRadius(l.glowRadius * scale));
    return reach + 1;
}

float layerGrow(const Layer& l) {
    // Margin in canvas units so that effects are not cut off at the layer's buffer. The radius
    // counts for polygons and stars alone, whose outline grows past the box.
    return std::max({l.shadowBlur * 2.0f + std::max(std::fabs(l.shadowDx), std::fabs(l.shadowDy)),
                     l.glowRadius * 2.0f, l.outlineWidth + 2.0f, l.soft + 2.0f,
                     l.radius * (l.shape == Shape::Polygon || l.shape == Shape::Star ? 1.0f : 0.0f) + 2.0f});
}

// The layer's pixel box in the whole image, cut to the rows a band of `rows` rows from `top` needs.
Bounds layerBoundsInBand(const Layer& l, float scale, int fullW, int fullH, int top, int rows) {
    // Bounded by the whole image's height, not the band's, so the layer's buffer has the same
    // outer edges whichever band is made.
    Bounds b = boundsOf(l, layerGrow(l), scale, fullW, fullH);
    const int reach = effectReach(l, scale);
    // For a layer far from the band the two cuts cross and the height turns negative; drawLayer()
    // leaves on that.
    b.y0 = std::max(b.y0, top - reach);
    b.y1 = std::min(b.y1, top + rows + reach);
    return b;
}

void drawLayer(Band& band, const Layer& l, float scale, GlyphCache& glyphs, int depth) {
    Image& canvas = band.canvas;
    const Bounds b = layerBoundsInBand(l, scale, canvas.w, band.fullH, band.top, canvas.h);
    // Must come before the layer's buffer is made, as the height may be negative here.
    if (b.w() <= 0 || b.h() <= 0) return;
    Image layer(b.w(), b.h());

    if (l.shape == Shape::Emoji || l.shape == Shape::Recipe) {
        Image src;
        if (l.shape == Shape::Emoji) {
            if (!glyphs.get(l.emoji, src)) return;
        } else {
            const art::SpriteRecipe* r = art::findRecipe(l.emoji);
            // The depth limit ends a recipe that contains itself, directly or through others,
            // which would otherwise recurse without end.
            if (!r || depth > 6 || r->w <= 0 || r->h <= 0) return;
            // A 200 x 100 recipe in a 50 x 50 box fits at 0.25, so at scale 2 it is made at 0.5,
            // as 100 x 50 pixels.
            float fit = std::min(l.w / r->w, l.h / r->h);
            // Rasterized at the destination density, so placing it is close to a 1:1 copy.
            src = rasterize(*r, scale * fit, glyphs, depth + 1);
        }
        // Filtered before placing: the embers depend on source pixel positions, so they turn with
        // the layer and match between bands.
        applyFilter(src, l);
        drawImageLayer(layer, b, l, src, scale);
    } else {
        drawShapeLayer(layer, b, l, scale);
    }

    const int n = layer.w * layer.h;
    std::vector<float> alpha(static_cast<size_t>(n));
    // The effects start from the finished alpha, opacity included, so a faded layer casts a
    // fainter shadow.
    for (int i = 0; i < n; ++i)
        alpha[size_t(i)] = layer.px[size_t(i) * 4 + 3];

    // Position of the layer's buffer in the band's canvas. y0 is negative when rows above the band
    // were made for the blur; compositing skips them.
    const int x0 = b.x0, y0 = b.y0 - band.top;
    if (l.shadow.a > 0) {
        // Shadow, glow, outline and then the layer itself: the order sets what covers what, with
        // the layer on top.
        std::vector<float> s = alpha;
        blur(s, layer.w, layer.h, l.shadowBlur * scale);
        compositeMask(canvas, s, layer.w, layer.h, x0 + int(std::lround(l.shadowDx * scale)),
                      y0 + int(std::lround(l.shadowDy * scale)), toColour(l.shadow));
    }
    std::vector<float> outline;
    if (l.outline.a > 0 && l.outlineWidth > 0) {
        outline = alpha;
        // Threshold first so faint glyph fringes do not grow into a halo.
        for (float& v : outline)
            v = smoothstep(0.1f, 0.5f, v);
        dilate(outline, layer.w, layer.h, int(std::lround(l.outlineWidth * scale)));
        blur(outline, layer.w, layer.h, 1.5f);
    }
    if (l.glow.a > 0 && l.glowRadius > 0) {
        // Grown from the outline where there is one, otherwise the outline would hide part of the
        // glow.
        std::vector<float> g = outline.empty() ? alpha : outline;
        dilate(g, layer.w, layer.h, int(std::lround(l.glowRadius * scale * 0.4f)));
        blur(g, layer.w, layer.h, l.glowRadius * scale);
        // Strengthens the glow that blurring thinned, capped so that a mask value stays a valid
        // alpha.
        for (float& v : g)
            v = std::min(1.0f, v * 1.3f);
        compositeMask(canvas, g, layer.w, layer.h, x0, y0, toColour(l.glow));
    }
    if (!outline.empty()) compositeMask(canvas, outline, layer.w, layer.h, x0, y0, toColour(l.outline));
    compositeImage(canvas, layer, x0, y0);
}

int pixelsFor(float units, float scale) {
    // Rounds up so that a partly covered last pixel is kept: 10.2 units at scale 2 make 21 pixels.
    // Never less than 1, so no image is empty.
    return std::max(1, int(std::ceil(units * scale)));
}

// Rows [y0, y1) of the recipe's image; the whole image when they are all of it.
Image rasterizeRows(const art::SpriteRecipe& recipe, float scale, GlyphCache& glyphs, int depth, int y0,
                    int y1) {
    const int w = pixelsFor(recipe.w, scale), h = pixelsFor(recipe.h, scale);
    y0 = std::clamp(y0, 0, h);
    y1 = std::clamp(y1, y0, h);
    Image canvas(w, y1 - y0);
    Band band{canvas, y0, h};
    // Layers are drawn in list order, so later ones cover earlier ones.
    for (const Layer& l : recipe.layers)
        drawLayer(band, l, scale, glyphs, depth);
    return canvas;
}

Image rasterize(const art::SpriteRecipe& recipe, float scale, GlyphCache& glyphs, int depth) {
    return rasterizeRows(recipe, scale, glyphs, depth, 0, pixelsFor(recipe.h, scale));
}

} // namespace

bool GlyphCache::get(const std::string& utf8, Image& out) {
    // Gives the glyph as premultiplied floats, in a copy the caller may change, as the filters do.
    // On false, out is left untouched.
    const Glyph* glyph = nullptr;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        auto it = glyphs_.find(utf8);
        if (it == glyphs_.end()) {
            Glyph g;
            // Runs under the lock, so two threads never render the same text twice. A failed
            // glyph, or one asked for without a font, is stored as not visible and not tried
            // again.
            if (font_) g.visible = font_->render(utf8, g.w, g.h, g.rgba);
            it = glyphs_.emplace(utf8, std::move(g)).first;
        }
        // Entries are never erased or changed once made, so the reference stays good outside the lock.
        glyph = &it->second;
    }
    if (!glyph->visible) return false;
    out = Image(glyph->w, glyph->h);
    for (size_t i = 0; i < size_t(glyph->w) * size_t(glyph->h); ++i) {
        const uint8_t* p = &glyph->rgba[i * 4];
        const float a = p[3] / 255.0f;
        float* d = &out.px[i * 4];
        d[0] = p[0] / 255.0f * a;
        d[1] = p[1] / 255.0f * a;
        d[2] = p[2] / 255.0f * a;
        d[3] = a;
    }
    return true;
}

Image rasterizeRecipe(const art::SpriteRecipe& recipe, float scale, GlyphCache& glyphs) {
    return rasterize(recipe, scale, glyphs, 0);
}

void recipePixelSize(const art::SpriteRecipe& recipe, float scale, int& w, int& h) {
    // Uses the rasterizer's own rounding, so a buffer sized from this fits what rasterizeBand()
    // writes.
    w = pixelsFor(recipe.w, scale);
    h = pixelsFor(recipe.h, scale);
}

int bandReach(const art::SpriteRecipe& recipe, float scale) {
    // The largest reach is enough, not the sum: layers are composited one after another and none
    // is blurred together with those beneath it.
    int reach = 0;
    for (const Layer& l : recipe.layers)
        reach = std::max(reach, effectReach(l, scale));
    return reach + kBleedRows;
}

size_t bandWorkingBytes(const art::SpriteRecipe& recipe, float scale, int rows) {
    // An estimate of the peak: the band's canvas plus the costliest single layer, since a layer's
    // buffers are freed before the next is drawn.
    int w = 0, h = 0;
    recipePixelSize(recipe, scale, w, h);
    rows = std::min(rows + 2 * kBleedRows, h);
    constexpr size_t kPixel = 4 * sizeof(float), kMask = sizeof(float);
    size_t worst = 0;
    for (const Layer& l : recipe.layers) {
        const Bounds b = boundsOf(l, layerGrow(l), scale, w, h);
        const int layerRows = std::min(b.h(), rows + 2 * effectReach(l, scale));
        // The layer's pixels and alpha, and the masks alive together: the shadow's alone; the outline with
        // its dilation's copy; the outline kept while the glow is dilated.
        const bool shadow = l.shadow.a > 0, outline = l.outline.a > 0 && l.outlineWidth > 0,
                   glow = l.glow.a > 0 && l.glowRadius > 0;
        // The leading 1 is the alpha copy. With outline and glow there are four masks, so a pixel
        // costs 16 bytes of colour and 16 of masks.
        const size_t masks =
            1 + size_t(std::max({shadow ? 1 : 0, outline ? 2 : 0, (outline ? 1 : 0) + (glow ? 2 : 0)}));
        size_t bytes = size_t(std::max(0, b.w())) * size_t(std::max(0, layerRows)) * (kPixel + masks * kMask);
        // A recipe within the recipe is made whole: its canvas and one layer of it.
        if (l.shape == Shape::Recipe)
            bytes += size_t(std::ceil(l.w * scale) * std::ceil(l.h * scale)) * kPixel * 2;
        worst = std::max(worst, bytes);
    }
    return size_t(w) * size_t(rows) * kPixel + worst;
}

void rasterizeBand(const art::SpriteRecipe& recipe, float scale, GlyphCache& glyphs, int y0, int y1,
                   std::vector<uint8_t>& rgba) {
    int w = 0, h = 0;
    recipePixelSize(recipe, scale, w, h);
    y0 = std::clamp(y0, 0, h);
    y1 = std::clamp(y1, y0, h);
    // Colour bleeding looks kBleedRows rows past each side; those rows are made and dropped.
    const int from = std::max(0, y0 - kBleedRows), to = std::min(h, y1 + kBleedRows);
    // When the extra rows reach both ends, the whole image has been made anyway, so it replaces
    // the buffer without a partial copy.
    if (from == 0 && to == h && rgba.size() == size_t(w) * size_t(h) * 4) {
        rgba = toStraightRgba8(rasterizeRows(recipe, scale, glyphs, 0, 0, h));
        return;
    }
    const std::vector<uint8_t> band = toStraightRgba8(rasterizeRows(recipe, scale, glyphs, 0, from, to));
    const size_t rowBytes = size_t(w) * 4;
    // The buffer must already hold the full image; one of another size is left as it is.
    if (rgba.size() != size_t(h) * rowBytes) return;
    // Skips the extra rows at the band's top and copies just the wanted ones to their place in the
    // full image.
    std::copy_n(band.begin() + ptrdiff_t(size_t(y0 - from) * rowBytes), size_t(y1 - y0) * rowBytes,
                rgba.begin() + ptrdiff_t(size_t(y0) * rowBytes));
}

std::vector<uint8_t> toStraightRgba8(const Image& image) {
    const int w = image.w, h = image.h;
    std::vector<uint8_t> out(size_t(w) * size_t(h) * 4);
    std::vector<uint8_t> known(size_t(w) * size_t(h));
    for (int i = 0; i < w * h; ++i) {
        const float* p = &image.px[size_t(i) * 4];
        float a = clamp01(p[3]);
        uint8_t* d = &out[size_t(i) * 4];
        // Below half an 8-bit step alpha would round to 0, so the pixel stays clear; this also
        // keeps the divisions away from zero.
        if (a > 0.5f / 255.0f) {
            d[0] = uint8_t(std::lround(clamp01(p[0] / a) * 255));
            d[1] = uint8_t(std::lround(clamp01(p[1] / a) * 255));
            d[2] = uint8_t(std::lround(clamp01(p[2] / a) * 255));
            d[3] = uint8_t(std::lround(a * 255));
            known[size_t(i)] = d[3] > 0;
        }
    }
    // Two passes of colour bleeding into fully transparent neighbours.
    for (int pass = 0; pass < kBleedRows; ++pass) {
        // Pixels filled in this pass are marked in a copy, so they do not feed others until the
        // next pass. Colour thus spreads one pixel per pass whatever the scan order, which is why
        // kBleedRows extra rows suffice for a band.
        std::vector<uint8_t> next = known;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                size_t i = size_t(y) * size_t(w) + size_t(x);
                if (known[i]) continue;
                int sum[3] = {0, 0, 0}, n = 0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        int nx = x + dx, ny = y + dy;
                        if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
                        size_t j = size_t(ny) * size_t(w) + size_t(nx);
                        if (!known[j]) continue;
                        for (int k = 0; k < 3; ++k)
                            sum[k] += out[j * 4 + size_t(k)];
                        ++n;
                    }
                if (n) {
                    // Averages the known neighbours: reds of 200 and 100 give 150. Alpha stays 0,
                    // so the pixel remains invisible, but texture filtering at the sprite's edge
                    // no longer mixes in black.
                    for (int k = 0; k < 3; ++k)
                        out[i * 4 + size_t(k)] = uint8_t(sum[k] / n);
                    next[i] = 1;
                }
            }
        known = std::move(next);
    }
    return out;
}

} // namespace host
