/*
 * Draws a list of sprite and text commands, given in canvas units, into a window or onto an
 * offscreen surface. Setup has two stages: prepare() starts the font library and makes the atlas,
 * and attach() binds the atlas and a text cache to a renderer. A window can run them apart, and
 * draw() does nothing in between. Within a frame the commands keep their order: sprites are copied
 * directly or gathered as triangles in a batch, which is flushed when its texture or blending
 * changes and before anything that is drawn at once.
 */
#include "platform/sdl/SdlRenderer.h"

#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <set>
#include <vector>

#include "platform/SpritePieces.h"
#include "platform/sdl/TextCache.h"

namespace host {
namespace {

constexpr int kCanvasW = int(engine::kCanvasWidth);
constexpr int kCanvasH = int(engine::kCanvasHeight);
constexpr SDL_Color kLetterbox{20, 11, 6, 255};

using Piece = engine::SpritePiece;
using engine::clipPiece;

std::vector<Piece> piecesOf(const SpriteAtlas::Sprite& s, float w, float h) {
    return engine::spritePieces(float(s.pixelW), float(s.pixelH), s.w, s.slice, w, h);
}

} // namespace

std::unique_ptr<SdlRenderer> SdlRenderer::createForWindow(SDL_Window* window, std::string* error,
                                                          bool useSpriteCache) {
    std::unique_ptr<SdlRenderer> r = prepareForWindow(window, error, useSpriteCache);
    // If the second stage fails, the prepared object is destroyed here and `error` holds the
    // reason.
    return r && r->startDrawing(error) ? std::move(r) : nullptr;
}

std::unique_ptr<SdlRenderer> SdlRenderer::prepareForWindow(SDL_Window* window, std::string* error,
                                                           bool useSpriteCache) {
    std::unique_ptr<SdlRenderer> r(new SdlRenderer());
    r->window_ = window;
    // The smaller of the two ratios below is the scale at which the whole canvas fits. A window
    // three times the canvas size still gets density 2, and one of half its size gets 1.
    int ow = kCanvasW, oh = kCanvasH;
    SDL_GetWindowSizeInPixels(window, &ow, &oh);
    // Sprites are rasterized at the window's density (capped: memory and start-up time grow with its square).
    const float density = std::clamp(std::min(float(ow) / kCanvasW, float(oh) / kCanvasH), 1.0f, 2.0f);
    if (!r->prepare(density, useSpriteCache, error)) return nullptr;
    return r;
}

bool SdlRenderer::startDrawing(std::string* error) {
    // A repeated call succeeds without making a second renderer.
    if (renderer_) return true;
    // SDL reads this hint when a texture is created, so it has to be set before any texture is
    // made on this renderer.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) renderer = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        if (error) *error = std::string("cannot create a renderer for the window: ") + SDL_GetError();
        return false;
    }
    // No SDL logical size: it would also rewrite the input events, and the host maps input itself.
    SDL_RendererInfo info{};
    // Batching depends on the renderer that was really obtained, not the one asked for; if the
    // query fails, sprites are copied one by one.
    const bool accelerated =
        SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_ACCELERATED) != 0;
    return attach(renderer, accelerated, error);
}

std::unique_ptr<SdlRenderer> SdlRenderer::createOffscreen(std::string* error, bool useSpriteCache,
                                                          bool batched) {
    std::unique_ptr<SdlRenderer> r(new SdlRenderer());
    r->surface_ = SDL_CreateRGBSurfaceWithFormat(0, kCanvasW, kCanvasH, 32, SDL_PIXELFORMAT_RGBA32);
    if (!r->surface_) {
        if (error) *error = std::string("cannot create the offscreen canvas: ") + SDL_GetError();
        return nullptr;
    }
    // This renderer draws straight into the pixels of surface_, so the surface has to outlive it.
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(r->surface_);
    if (!renderer) {
        if (error) *error = std::string("cannot create the offscreen renderer: ") + SDL_GetError();
        return nullptr;
    }
    if (!r->prepare(1.0f, useSpriteCache, error) || !r->attach(renderer, batched, error)) return nullptr;
    return r;
}

bool SdlRenderer::prepare(float density, bool useSpriteCache, std::string* error) {
    density_ = density;
    if (TTF_Init() != 0) {
        if (error) *error = std::string("cannot start the font library: ") + TTF_GetError();
        return false;
    }
    // Set only after TTF_Init succeeded, so the destructor calls TTF_Quit just for a start that
    // took place.
    ttfStarted_ = true;
    atlas_ = SpriteAtlas::create(nullptr, density, useSpriteCache ? defaultSpriteCacheDirectory(density) : "",
                                 error);
    return atlas_ != nullptr;
}

// Ownership of `renderer` passes with the first assignment: even if this returns false, the
// destructor destroys it.
bool SdlRenderer::attach(SDL_Renderer* renderer, bool batched, std::string* error) {
    renderer_ = renderer;
    batched_ = batched;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    atlas_->attach(renderer_, batched);
    // The budget grows with the square of the density, as the same text at density 2 covers four
    // times the pixels.
    text_ = std::make_unique<TextCache>(size_t(double(TextCache::kByteBudget) * density_ * density_));
    return text_->init(renderer_, error);
}

// The order matters. The text cache and the atlas let go of their textures while the renderer
// still exists, the renderer goes before the surface it may draw into, and the font library stops
// last.
SdlRenderer::~SdlRenderer() {
    text_.reset();
    atlas_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    if (ttfStarted_) TTF_Quit();
}

size_t SdlRenderer::textCount() const {
    return text_ ? text_->size() : 0;
}

size_t SdlRenderer::textBytes() const {
    return text_ ? text_->bytes() : 0;
}

engine::Letterbox SdlRenderer::letterbox() const {
    // Without a window, or before drawing has started, the canvas is fitted onto itself, so
    // nothing is scaled or moved.
    if (!window_ || !renderer_) return engine::Letterbox::fit(kCanvasW, kCanvasH, kCanvasW, kCanvasH);
    int ww = 0, wh = 0, ow = 0, oh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    // Both sizes are passed because they can differ: on a high-density display a window of 800
    // points may have an output of 1600 pixels.
    return engine::Letterbox::fit(ww, wh, ow, oh);
}

void SdlRenderer::draw(const engine::DrawList& list) {
    if (!renderer_) return; // prepared, not drawing yet
    atlas_->collect();
    // Sprites the atlas lacks are collected and made in one call before the frame is cleared.
    // Fully transparent ones are left out because the drawing loop skips them too.
    std::vector<std::string> unready;
    for (const engine::DrawCommand& c : list)
        if (c.kind == engine::DrawCommand::Kind::Sprite && c.color.a > 0 && !atlas_->find(c.sprite))
            unready.push_back(c.sprite);
    if (!unready.empty()) atlas_->makeNow(unready);
    frame_ = FrameStats{};
    clearFrame();
    for (const engine::DrawCommand& c : list) {
        if (c.color.a == 0) continue;
        if (c.kind == engine::DrawCommand::Kind::Text) {
            // Text is drawn at once, so the sprites still waiting have to go first or they would
            // cover it.
            flushBatch();
            drawText(c);
        } else {
            drawSprite(c);
        }
    }
    flushBatch();
    lastFrame_ = frame_;
    // A window needs a present to show the frame. An offscreen surface has nothing to present, but
    // the flush is needed so that queued commands reach the pixels savePng() reads.
    if (window_)
        SDL_RenderPresent(renderer_);
    else
        SDL_RenderFlush(renderer_);
}

// Fills every pixel once: a canvas that covers the whole output is cleared to its own colour, and only a
// window with bars around the canvas is cleared to the bars' colour before the canvas is filled.
void SdlRenderer::clearFrame() {
    bool bars = false;
    if (window_) {
        // Follows the window's size every frame (resizes, full screen); the viewport is in canvas units.
        const engine::Letterbox box = letterbox();
        // The old viewport is dropped and the scale set first, because SDL takes the new viewport
        // in scaled units: an offset of 100 pixels at scale 2 becomes x = 50.
        SDL_RenderSetViewport(renderer_, nullptr);
        SDL_RenderSetScale(renderer_, box.scale, box.scale);
        const SDL_Rect viewport{int(std::lround(box.offsetX / box.scale)),
                                int(std::lround(box.offsetY / box.scale)), kCanvasW, kCanvasH};
        SDL_RenderSetViewport(renderer_, &viewport);
        int ow = 0, oh = 0;
        SDL_GetRendererOutputSize(renderer_, &ow, &oh);
        // A bar on the left or top shows as a nonzero offset. The size comparisons catch a strip
        // on the right or bottom when the offset rounds to 0, as 0.4 does.
        bars = viewport.x != 0 || viewport.y != 0 || std::lround(kCanvasW * box.scale) < ow ||
               std::lround(kCanvasH * box.scale) < oh;
    }
    if (!bars) {
        SDL_SetRenderDrawColor(renderer_, background_.r, background_.g, background_.b, 255);
        SDL_RenderClear(renderer_);
        return;
    }
    SDL_SetRenderDrawColor(renderer_, kLetterbox.r, kLetterbox.g, kLetterbox.b, kLetterbox.a);
    // SDL_RenderClear ignores the viewport and so reaches the bars; the rectangle filled
    // afterwards covers just the canvas.
    SDL_RenderClear(renderer_);
    SDL_SetRenderDrawColor(renderer_, background_.r, background_.g, background_.b, 255);
    SDL_FRect canvas{0, 0, float(kCanvasW), float(kCanvasH)};
    SDL_RenderFillRectF(renderer_, &canvas);
}

void SdlRenderer::drawSprite(const engine::DrawCommand& c) {
    const SpriteAtlas::Sprite* s = atlas_->find(c.sprite);
    if (!s) {
        // The placeholder is drawn at once, so waiting sprites are sent first to keep the order.
        flushBatch();
        drawMissing(c);
        return;
    }
    // A negative size is a mirror.
    bool flipX = c.flipX != (c.w < 0);
    // Width can be mirrored by the flag or by its sign, and the two together cancel out; height is
    // mirrored by its sign alone.
    bool flipY = c.h < 0;
    float w = std::fabs(c.w), h = std::fabs(c.h);
    // Besides having nothing to show, a zero size would be a divisor in the radial code.
    if (w <= 0 || h <= 0) return;
    float amount = std::clamp(c.fillAmount, 0.0f, 1.0f);
    // Without a fill method the amount has no effect, so such a sprite is drawn whole even at 0.
    if (c.fill != engine::FillMethod::None && amount <= 0) return;
    if (batched_)
        batchSprite(c, *s, w, h, flipX, flipY, amount);
    else
        copySprite(c, *s, w, h, flipX, flipY, amount);
}

namespace {

// The pieces of a sprite as they show: cut by a linear fill and mirrored, relative to its top left;
// `show(x0, y0, x1, y1, piece, sliced)` gets each with its place and texture pixels.
template <class Show>
void forEachShownPiece(const engine::DrawCommand& c, const SpriteAtlas::Sprite& s, float w, float h,
                       bool flipX, bool flipY, float amount, Show show) {
    std::vector<Piece> pieces = piecesOf(s, w, h);
    // The cut is made in the unmirrored sprite and the mirroring follows, so the filled side turns
    // with the picture. With w = 100, amount 0.25 and origin 1 the range kept is 75 to 100; with
    // flipX it shows at 0 to 25.
    float cx0 = 0, cy0 = 0, cx1 = w, cy1 = h;
    if (c.fill == engine::FillMethod::Horizontal) {
        if (c.fillOrigin == 1)
            cx0 = w * (1 - amount);
        else
            cx1 = w * amount;
    } else if (c.fill == engine::FillMethod::Vertical) {
        if (c.fillOrigin == 1)
            cy1 = h * amount; // from the top
        else
            cy0 = h * (1 - amount); // from the bottom
    }
    for (Piece p : pieces) {
        if (!clipPiece(p, cx0, cy0, cx1, cy1)) continue;
        float x0 = p.x0, x1 = p.x1, y0 = p.y0, y1 = p.y1;
        if (flipX) x0 = w - p.x1, x1 = w - p.x0;
        if (flipY) y0 = h - p.y1, y1 = h - p.y0;
        // The last argument is judged by the count before cutting, so a sliced sprite that a fill
        // reduces to one visible piece is still snapped.
        show(x0, y0, x1, y1, p, pieces.size() > 1);
    }
}

// A piece's texture pixels as whole pixels, as an unrotated copy takes them.
SDL_Rect sourcePixels(const Piece& p) {
    // The size is at least one pixel each way, so a sliver does not vanish: u from 10.2 to 10.6
    // gives column 10 with width 1.
    return SDL_Rect{int(std::lround(p.u0)), int(std::lround(p.v0)),
                    std::max(1, int(std::lround(p.u1 - p.u0))), std::max(1, int(std::lround(p.v1 - p.v0)))};
}

// Nine-slice pieces share edges: snapped to whole units they meet without hairline gaps.
SDL_FRect snapped(SDL_FRect r) {
    // Both edges are rounded and the size follows from them. x = 10.4 with w = 5.3 runs from 10 to
    // 16, and a neighbour that starts at 15.7 begins at 16 as well; rounding the width to 5 would
    // leave a gap.
    const float l = std::round(r.x), t = std::round(r.y);
    return SDL_FRect{l, t, std::round(r.x + r.w) - l, std::round(r.y + r.h) - t};
}

} // namespace

void SdlRenderer::copySprite(const engine::DrawCommand& c, const SpriteAtlas::Sprite& s, float w, float h,
                             bool flipX, bool flipY, float amount) {
    // A full radial fill is the whole sprite, so it takes the ordinary path below.
    if (c.fill == engine::FillMethod::Radial && amount < 1) {
        drawRadial(c, s, w, h, flipX);
        return;
    }
    // The tint is state of the texture and outlasts the call, so each command sets its own before
    // copying.
    SDL_SetTextureColorMod(s.texture, c.color.r, c.color.g, c.color.b);
    SDL_SetTextureAlphaMod(s.texture, c.color.a);
    const SDL_RendererFlip flip =
        SDL_RendererFlip((flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0));
    const float left = c.x - w * 0.5f, top = c.y - h * 0.5f;
    forEachShownPiece(
        c, s, w, h, flipX, flipY, amount,
        [&](float x0, float y0, float x1, float y1, const Piece& p, bool sliced) {
            // Each piece costs a draw call of its own here, while batchSprite() counts the quads
            // and leaves the call to the flush.
            ++frame_.quads, ++frame_.calls;
            if (c.rotation == 0) {
                const SDL_Rect src = sourcePixels(p);
                SDL_FRect dst{left + x0, top + y0, x1 - x0, y1 - y0};
                if (sliced) dst = snapped(dst);
                // The flip mirrors the pixels inside the piece; forEachShownPiece() has already
                // mirrored its place.
                SDL_RenderCopyExF(renderer_, s.texture, &src, &dst, 0, nullptr, flip);
                return;
            }
            // Rotated pieces go as two textured triangles: the software renderer's rotated copy is several
            // times slower, and accelerated renderers draw both the same way.
            const float rad = c.rotation * float(M_PI) / 180.0f, cr = std::cos(rad), sr = std::sin(rad);
            const SDL_Color col{c.color.r, c.color.g, c.color.b, c.color.a};
            const float pw = float(s.pixelW), ph = float(s.pixelH);
            // Turns a point around the sprite's centre at (c.x, c.y). As y points down, a point 10
            // to the right of the centre lands 10 below it at 90 degrees.
            auto vertex = [&](float lx, float ly, float u, float v) {
                float dx = left + lx - c.x, dy = top + ly - c.y;
                return SDL_Vertex{SDL_FPoint{c.x + dx * cr - dy * sr, c.y + dx * sr + dy * cr}, col,
                                  SDL_FPoint{std::clamp(u / pw, 0.0f, 1.0f), std::clamp(v / ph, 0.0f, 1.0f)}};
            };
            // Triangles have no flip flag, so the texture coordinates are swapped instead.
            float u0 = p.u0, u1 = p.u1, v0 = p.v0, v1 = p.v1;
            if (flipX) std::swap(u0, u1);
            if (flipY) std::swap(v0, v1);
            const SDL_Vertex quad[4] = {vertex(x0, y0, u0, v0), vertex(x1, y0, u1, v0),
                                        vertex(x1, y1, u1, v1), vertex(x0, y1, u0, v1)};
            const int indices[6] = {0, 1, 2, 0, 2, 3};
            // The tint travels in the vertices, so the texture is neutral during this call and
            // gets the command's tint back afterwards.
            SDL_SetTextureColorMod(s.texture, 255, 255, 255);
            SDL_SetTextureAlphaMod(s.texture, 255);
            SDL_RenderGeometry(renderer_, s.texture, quad, 4, indices, 6);
            SDL_SetTextureColorMod(s.texture, c.color.r, c.color.g, c.color.b);
            SDL_SetTextureAlphaMod(s.texture, c.color.a);
        });
}

// The same pieces as copySprite, as triangles on the sprite's page: an unrotated piece takes the whole
// texture pixels and snapped edges the copy would, a rotated one the exact ones.
void SdlRenderer::batchSprite(const engine::DrawCommand& c, const SpriteAtlas::Sprite& s, float w, float h,
                              bool flipX, bool flipY, float amount) {
    // Blending an opaque backdrop over what it hides costs the rasterizer a read of every pixel it covers.
    const bool opaque = s.opaque && c.color.a == 255;
    // One batch is one draw call with one texture and one blend mode, so a change of either sends
    // what is waiting before new vertices are added.
    if (s.texture != batchTexture_ || opaque != batchOpaque_) flushBatch();
    batchTexture_ = s.texture;
    batchOpaque_ = opaque;
    const SDL_Color col{c.color.r, c.color.g, c.color.b, c.color.a};
    const float tw = float(s.textureW), th = float(s.textureH);
    const float rad = c.rotation * float(M_PI) / 180.0f, cr = std::cos(rad), sr = std::sin(rad);
    // A point of the sprite (lx, ly from its top left) showing its texture pixel (u, v).
    auto vertex = [&](float lx, float ly, float u, float v) {
        const float dx = lx - w * 0.5f, dy = ly - h * 0.5f;
        return SDL_Vertex{SDL_FPoint{c.x + dx * cr - dy * sr, c.y + dx * sr + dy * cr}, col,
                          SDL_FPoint{(float(s.px) + u) / tw, (float(s.py) + v) / th}};
    };
    if (c.fill == engine::FillMethod::Radial && amount < 1) {
        const float pw = float(s.pixelW), ph = float(s.pixelH);
        const std::vector<std::pair<float, float>> fan =
            engine::radialFan(w, h, c.fillAmount, c.fillOrigin, c.fillClockwise);
        // Fan points are relative to the centre: with w = 100, lx = -50 gives u = 0 and lx = 50
        // the full pixel width. The texture position comes from the unmirrored lx and just the
        // place is mirrored, so the picture and its cut turn together.
        for (auto [lx, ly] : fan) {
            const float u = std::clamp((lx + w * 0.5f) / w, 0.0f, 1.0f) * pw;
            const float v = std::clamp((ly + h * 0.5f) / h, 0.0f, 1.0f) * ph;
            batch_.push_back(vertex((flipX ? -lx : lx) + w * 0.5f, ly + h * 0.5f, u, v));
        }
        // Six vertices, or two triangles, count as one quad.
        frame_.quads += int(fan.size() / 6);
        return;
    }
    const float left = c.x - w * 0.5f, top = c.y - h * 0.5f;
    // Takes finished positions and does no rotation, so snapped edges stay exact. The offsets px
    // and py lead to the sprite's place in its texture: pixel 3 of a sprite at px = 64 in a
    // texture 256 wide is read at 67/256.
    auto onCanvas = [&](float x, float y, float u, float v) {
        return SDL_Vertex{SDL_FPoint{x, y}, col, SDL_FPoint{(float(s.px) + u) / tw, (float(s.py) + v) / th}};
    };
    forEachShownPiece(c, s, w, h, flipX, flipY, amount,
                      [&](float x0, float y0, float x1, float y1, const Piece& p, bool sliced) {
                          ++frame_.quads;
                          if (c.rotation == 0) {
                              const SDL_Rect src = sourcePixels(p);
                              float u0 = float(src.x), u1 = float(src.x + src.w), v0 = float(src.y),
                                    v1 = float(src.y + src.h);
                              if (flipX) std::swap(u0, u1);
                              if (flipY) std::swap(v0, v1);
                              SDL_FRect dst{left + x0, top + y0, x1 - x0, y1 - y0};
                              if (sliced) dst = snapped(dst);
                              const float r = dst.x + dst.w, b = dst.y + dst.h;
                              const SDL_Vertex q0 = onCanvas(dst.x, dst.y, u0, v0),
                                               q1 = onCanvas(r, dst.y, u1, v0), q2 = onCanvas(r, b, u1, v1),
                                               q3 = onCanvas(dst.x, b, u0, v1);
                              // Two triangles that share the diagonal from q0 to q2. Corners are
                              // repeated rather than indexed, so sprites can simply be appended
                              // one after another.
                              batch_.insert(batch_.end(), {q0, q1, q2, q0, q2, q3});
                              return;
                          }
                          // Turned edges do not lie on whole units, so the exact coordinates are
                          // kept and nothing is snapped.
                          float u0 = p.u0, u1 = p.u1, v0 = p.v0, v1 = p.v1;
                          if (flipX) std::swap(u0, u1);
                          if (flipY) std::swap(v0, v1);
                          const SDL_Vertex q0 = vertex(x0, y0, u0, v0), q1 = vertex(x1, y0, u1, v0),
                                           q2 = vertex(x1, y1, u1, v1), q3 = vertex(x0, y1, u0, v1);
                          batch_.insert(batch_.end(), {q0, q1, q2, q0, q2, q3});
                      });
}

void SdlRenderer::flushBatch() {
    // With nothing waiting this costs no draw call, so callers can flush without checking first.
    if (batch_.empty()) return;
    // The blend mode belongs to the texture, so it is put back after the call; translucent sprites
    // on the same texture need it.
    if (batchOpaque_) SDL_SetTextureBlendMode(batchTexture_, SDL_BLENDMODE_NONE);
    SDL_RenderGeometry(renderer_, batchTexture_, batch_.data(), int(batch_.size()), nullptr, 0);
    if (batchOpaque_) SDL_SetTextureBlendMode(batchTexture_, SDL_BLENDMODE_BLEND);
    ++frame_.calls;
    batch_.clear();
}

// A triangle fan from the centre over the shown angle; the fan's outer points run along the sprite's edge
// and include every corner passed, so the cut is exact for any rectangle.
void SdlRenderer::drawRadial(const engine::DrawCommand& c, const SpriteAtlas::Sprite& s, float w, float h,
                             bool flip) {
    const float hw = w * 0.5f, hh = h * 0.5f;
    const float rad = c.rotation * float(M_PI) / 180.0f, cr = std::cos(rad), sr = std::sin(rad);
    const SDL_Color col{c.color.r, c.color.g, c.color.b, c.color.a};
    std::vector<SDL_Vertex> verts;
    for (auto [lx, ly] : engine::radialFan(w, h, c.fillAmount, c.fillOrigin, c.fillClockwise)) {
        // SDL rejects the whole call for a coordinate a rounding error outside 0..1.
        float u = std::clamp((lx + hw) / w, 0.0f, 1.0f), v = std::clamp((ly + hh) / h, 0.0f, 1.0f);
        // Mirrored after u was taken from lx, so the picture turns along with the shape.
        if (flip) lx = -lx;
        verts.push_back(
            SDL_Vertex{SDL_FPoint{c.x + lx * cr - ly * sr, c.y + lx * sr + ly * cr}, col, SDL_FPoint{u, v}});
    }
    // Geometry takes its tint from the vertices; the texture's own modulation stays neutral.
    SDL_SetTextureColorMod(s.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(s.texture, 255);
    SDL_RenderGeometry(renderer_, s.texture, verts.data(), int(verts.size()), nullptr, 0);
    ++frame_.calls;
    frame_.quads += int(verts.size() / 6);
}

namespace {

// The text cache's fonts in canvas units.
class CanvasMeasure : public engine::TextMeasure {
  public:
    CanvasMeasure(TextCache& cache, float density) : cache_(cache), d_(density) {}
    float width(const std::string& line, float fontSize, bool bold) override {
        return float(cache_.lineWidth(line, px(fontSize), bold)) / d_;
    }
    float lineHeight(float fontSize, bool bold) override {
        return float(cache_.lineSkip(px(fontSize), bold)) / d_;
    }

  private:
    // At least one pixel, as a tiny size would otherwise round to 0. drawText() rounds the same
    // way, so text is drawn at the size it was measured at.
    int px(float size) const { return std::max(1, int(std::lround(size * d_))); }
    TextCache& cache_;
    float d_;
};

} // namespace

const engine::FittedText& SdlRenderer::fitted(const engine::DrawCommand& c) {
    std::string key = c.text;
    // Separates the text from the numbers. Without it "A1" followed by 60 and "A" followed by 160
    // would make the same key.
    key += '\x1f';
    // Whatever affects the fit must be in the key. Font sizes are kept in eighths and the box in
    // quarters of a unit, so tiny changes share a result: 20 and 20.04 both give 160.
    key += std::to_string(int(std::lround(c.fontSize * 8))) + (c.bold ? "b" : "r") +
           std::to_string(int(std::lround(c.w * 4))) + "x" + std::to_string(int(std::lround(c.h * 4))) + "f" +
           std::to_string(int(std::lround(c.floorSize * 8)));
    auto it = fits_.find(key);
    if (it != fits_.end()) return it->second;
    // The cache is emptied as a whole when it is full. That ends the life of references returned
    // earlier, so a caller must be done with one before it asks for the next.
    if (fits_.size() >= 4 * TextCache::kCapacity) fits_.clear();
    CanvasMeasure measure(*text_, density_);
    return fits_[key] = engine::fitText(c.text, c.w, c.h, c.fontSize, c.bold, measure, c.floorSize);
}

void SdlRenderer::drawText(const engine::DrawCommand& c) {
    if (c.text.empty()) return;
    const engine::FittedText& fit = fitted(c);
    // Recorded before the texture is made, so the list also holds text for which the cache then
    // returns nothing.
    if (recording_) shown_.push_back(ShownText{c.text, c.w, c.h, c.fontSize, fit.fontSize, fit.fits});
    const float d = density_;
    int sizePx = std::max(1, int(std::lround(fit.fontSize * d)));
    // The lines are broken already: the font only breaks at their line breaks.
    const int wrapPx = 0;
    // An outline with zero alpha counts as no outline, whatever its width.
    int outlinePx = c.outlineColor.a > 0 ? int(std::lround(c.outlineWidth * d)) : 0;
    const TextCache::Entry* e =
        text_->get(fit.text, sizePx, c.bold, c.color, c.align, wrapPx, c.outlineColor, outlinePx);
    if (!e) return;
    float tw = float(e->w) / d, th = float(e->h) / d;
    // The outline plus one pixel, in canvas units: 3 pixels at density 2 give 2.
    const float pad = outlinePx > 0 ? float(outlinePx + 1) / d : 0.0f;
    const float x = engine::textLeft(int(c.align), c.x, c.w, tw, pad);
    SDL_FRect dst{x, c.y - th * 0.5f, tw, th};
    SDL_SetTextureAlphaMod(e->texture, c.color.a);
    // The text turns around the command's own point, not the middle of its texture; the two differ
    // when x does not centre the texture on it. SDL wants the point relative to dst.
    SDL_FPoint centre{c.x - dst.x, c.y - dst.y};
    SDL_RenderCopyExF(renderer_, e->texture, nullptr, &dst, c.rotation, &centre,
                      c.flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
    ++frame_.quads, ++frame_.calls;
}

// An unknown sprite name shows as a loud magenta box, and is logged once.
void SdlRenderer::drawMissing(const engine::DrawCommand& c) {
    // Static, so the names are shared by all renderers in the process, and a sprite missing from
    // each frame does not fill the log.
    static std::set<std::string> reported;
    if (reported.insert(c.sprite).second) SDL_Log("no sprite named \"%s\"", c.sprite.c_str());
    SDL_SetRenderDrawColor(renderer_, 255, 0, 255, 160);
    // A negative size is a mirror, so the box is built from absolute sizes.
    SDL_FRect r{c.x - std::fabs(c.w) * 0.5f, c.y - std::fabs(c.h) * 0.5f, std::fabs(c.w), std::fabs(c.h)};
    SDL_RenderFillRectF(renderer_, &r);
    ++frame_.quads, ++frame_.calls;
}

namespace {

// SDL's own file writer drops the error of the final flush, so a full disk would pass for a written file:
// write through our own stream and check that it reached the file, close included.
bool writePngFile(SDL_Surface* surface, const std::string& path, std::string* why) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        if (why) *why = std::strerror(errno);
        return false;
    }
    // SDL_FALSE keeps the file open when the stream is closed, so the flush and the close can be
    // checked below.
    SDL_RWops* stream = SDL_RWFromFP(file, SDL_FALSE);
    bool ok = stream && IMG_SavePNG_RW(surface, stream, 0) == 0;
    if (stream) SDL_RWclose(stream);
    if (!ok && why) *why = SDL_GetError();
    // The call stands before `ok` so that it runs even after a failed write. The same holds for
    // fclose, which must run in any case to release the file.
    ok = std::fflush(file) == 0 && ok;
    // Kept aside because fclose may change errno.
    const int flushError = errno;
    ok = std::fclose(file) == 0 && ok;
    // A message from SDL that is already in `why` is kept; the system's error is the substitute
    // when there is none.
    if (!ok && why && why->empty()) *why = std::strerror(flushError ? flushError : errno);
    return ok;
}

} // namespace

bool SdlRenderer::savePng(const std::string& path, std::string* why) const {
    // The offscreen canvas already lies in memory and is written as it is; a window has to be read
    // back into a temporary surface first.
    if (surface_) return writePngFile(surface_, path, why);
    int w = 0, h = 0;
    // The size is taken in output pixels, not window points, so a high-density window is saved at
    // its real resolution.
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) return false;
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!shot) return false;
    bool ok =
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) == 0 &&
        writePngFile(shot, path, why);
    // Freed whether or not reading and writing succeeded, which is why the result is kept in `ok`
    // first.
    SDL_FreeSurface(shot);
    return ok;
}

} // namespace host
