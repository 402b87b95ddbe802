/*
 * Turns a draw list into WebGL triangles, in list order. draw first has the atlas make the sprites
 * the list needs, then walks the commands; sprites and text both end as vertices in one batch,
 * which flush sends with a single texture. A change of texture, or a text not yet in the cache,
 * flushes early, so later commands still cover earlier ones. Text passes through fitted, which
 * breaks and sizes it, and then text, which keeps the page's rendering as a texture. init sets up
 * the vertex layout and blending once, and the later calls rely on them.
 */
#include "platform/web/WebRenderer.h"

#include <GLES2/gl2.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>

#include "platform/SpritePieces.h"

// The page's text renderer (page/game.js) draws `text` with the game's shipped fonts onto a canvas, which
// goes into the bound texture. Returns its size as (w << 16) | h, 0 when nothing was drawn.
EM_JS(int, spice_render_text,
      (const char* text, int sizePx, int bold, int r, int g, int b, int align, int wrapPx, int or_, int og, int ob,
       int oa, int outlinePx),
      {
          const c = spiceHost.drawText(UTF8ToString(text), sizePx, bold, r, g, b, align, wrapPx, or_, og, ob, oa,
                                       outlinePx);
          if (!c || c.width <= 0 || c.height <= 0) return 0;
          GLctx.pixelStorei(0x9241 /* UNPACK_PREMULTIPLY_ALPHA_WEBGL */, false);
          GLctx.texImage2D(GLctx.TEXTURE_2D, 0, GLctx.RGBA, GLctx.RGBA, GLctx.UNSIGNED_BYTE, c);
          return (c.width << 16) | c.height;
      });

// The page's canvas fonts: a line's width and the distance between lines, in pixels.
EM_JS(int, spice_text_width, (const char* text, int sizePx, int bold),
      { return Math.ceil(spiceHost.textWidth(UTF8ToString(text), sizePx, bold)); });
EM_JS(int, spice_text_line_height, (int sizePx, int bold), { return spiceHost.textLineHeight(sizePx, bold); });

namespace host {
namespace {

constexpr engine::Color kBackground = engine::Color::rgba(58, 32, 18);

// Canvas units run right and down from the top left, clip space runs up from -1 to 1. With uScale
// 2 / width and 2 / height, x 0 lands on -1 and x = width on 1, while y 0 lands on 1, the top.
const char* const kVertexShader = R"(
attribute vec2 aPos;
attribute vec2 aUv;
attribute vec4 aColor;
uniform vec2 uScale;
varying vec2 vUv;
varying vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPos.x * uScale.x - 1.0, 1.0 - aPos.y * uScale.y, 0.0, 1.0);
})";

const char* const kFragmentShader = R"(
precision mediump float;
uniform sampler2D uTexture;
varying vec2 vUv;
varying vec4 vColor;
void main() {
    gl_FragColor = texture2D(uTexture, vUv) * vColor;
})";

unsigned compile(unsigned kind, const char* source, std::string* error) {
    const unsigned shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[512] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        if (error) *error = std::string("cannot compile a shader: ") + log;
        return 0;
    }
    return shader;
}

} // namespace

std::unique_ptr<WebRenderer> WebRenderer::create(float spriteScale, std::string* error) {
    std::unique_ptr<WebRenderer> r(new WebRenderer());
    if (!r->init(spriteScale, error)) return nullptr;
    return r;
}

bool WebRenderer::init(float spriteScale, std::string* error) {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.alpha = false;
    attributes.antialias = false;
    attributes.depth = false;
    attributes.stencil = false;
    attributes.premultipliedAlpha = false;
    attributes.preserveDrawingBuffer = true; // the browser test reads the canvas back
    context_ = emscripten_webgl_create_context("#canvas", &attributes);
    if (context_ <= 0) {
        if (error) *error = "this browser cannot draw with WebGL";
        return false;
    }
    emscripten_webgl_make_context_current(context_);
    const unsigned vs = compile(GL_VERTEX_SHADER, kVertexShader, error);
    const unsigned fs = vs ? compile(GL_FRAGMENT_SHADER, kFragmentShader, error) : 0;
    if (!fs) return false;
    program_ = glCreateProgram();
    glAttachShader(program_, vs);
    glAttachShader(program_, fs);
    // Locations take effect at link time, so they are bound before it; the glVertexAttribPointer
    // calls below use the same numbers.
    glBindAttribLocation(program_, 0, "aPos");
    glBindAttribLocation(program_, 1, "aUv");
    glBindAttribLocation(program_, 2, "aColor");
    glLinkProgram(program_);
    GLint linked = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &linked);
    if (!linked) {
        if (error) *error = "cannot link the sprite shader";
        return false;
    }
    glUseProgram(program_);
    scaleUniform_ = glGetUniformLocation(program_, "uScale");
    glUniform1i(glGetUniformLocation(program_, "uTexture"), 0);
    glGenBuffers(1, &buffer_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glEnableVertexAttribArray(2);
    // A pointer call remembers the buffer bound at that moment, so buffer_ must be bound first.
    // flush refills the same buffer, so the layout holds for the later frames.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, x)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, u)));
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, r)));
    glEnable(GL_BLEND);
    // Straight-alpha blending: an alpha of 0.25 mixes a quarter of the new colour with three
    // quarters of the old.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // A white pixel: the texture of plain-colour quads.
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    const uint8_t white[4] = {255, 255, 255, 255};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    // The default minifying filter wants mipmaps, and without them the texture would sample as
    // black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    // Fails while no emoji sheet has been added, so one must come before the renderer.
    atlas_ = WebSpriteAtlas::create(spriteScale, error);
    return atlas_ != nullptr;
}

WebRenderer::~WebRenderer() {
    // Textures are deleted while their context still lives; left to the member's own destruction,
    // the atlas would go after the context.
    atlas_.reset();
    for (auto& [key, entry] : texts_)
        glDeleteTextures(1, &entry.texture);
    if (context_ > 0) emscripten_webgl_destroy_context(context_);
}

// Call before adding vertices: the batch holds one texture's triangles, so a change sends the
// pending ones first.
void WebRenderer::use(unsigned texture) {
    if (texture != batchTexture_) flush();
    batchTexture_ = texture;
}

void WebRenderer::flush() {
    if (batch_.empty()) return;
    glBindTexture(GL_TEXTURE_2D, batchTexture_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(batch_.size() * sizeof(Vertex)), batch_.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, GLsizei(batch_.size()));
    batch_.clear();
}

void WebRenderer::draw(const engine::DrawList& list) {
    // Missing sprites are made before the first triangle, so they show in this very frame. Those
    // still waiting for an emoji sheet stay missing, and drawSprite leaves them out.
    std::vector<std::string> unready;
    for (const engine::DrawCommand& c : list)
        if (c.kind == engine::DrawCommand::Kind::Sprite && c.color.a > 0 && !atlas_->find(c.sprite))
            unready.push_back(c.sprite);
    if (!unready.empty()) atlas_->makeNow(unready);

    int width = 0, height = 0;
    emscripten_get_canvas_element_size("#canvas", &width, &height);
    if (width <= 0 || height <= 0) return;
    // Text is drawn at the canvas's real density, so it stays sharp on a phone's screen.
    textScale_ = std::clamp(float(width) / engine::kCanvasWidth, 0.5f, 3.0f);
    glViewport(0, 0, width, height);
    glUseProgram(program_);
    glUniform2f(scaleUniform_, 2.0f / engine::kCanvasWidth, 2.0f / engine::kCanvasHeight);
    glClearColor(kBackground.r / 255.0f, kBackground.g / 255.0f, kBackground.b / 255.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    for (const engine::DrawCommand& c : list) {
        if (c.color.a == 0) continue;
        if (c.kind == engine::DrawCommand::Kind::Text)
            drawText(c);
        else
            drawSprite(c);
    }
    flush();
}

void WebRenderer::drawSprite(const engine::DrawCommand& c) {
    const WebSpriteAtlas::Sprite* s = atlas_->find(c.sprite);
    // A negative width mirrors too, so together with flipX the two cancel out.
    const bool flipX = c.flipX != (c.w < 0);
    const bool flipY = c.h < 0;
    const float w = std::fabs(c.w), h = std::fabs(c.h);
    if (w <= 0 || h <= 0) return;
    const float rad = c.rotation * float(M_PI) / 180.0f, cr = std::cos(rad), sr = std::sin(rad);
    const float left = c.x - w * 0.5f, top = c.y - h * 0.5f;
    // Takes a point measured from the box's top left and turns it about the centre. With y down,
    // positive degrees turn clockwise: at 90, a point 10 to the right of the centre goes 10 below
    // it.
    auto vertex = [&](float lx, float ly, float u, float v, engine::Color col) {
        const float dx = left + lx - c.x, dy = top + ly - c.y;
        return Vertex{c.x + dx * cr - dy * sr, c.y + dx * sr + dy * cr, u, v, col.r, col.g, col.b, col.a};
    };
    if (!s && atlas_->knows(c.sprite)) return; // not made yet: its emoji are still on their way
    if (!s) {
        // An unknown sprite name shows as a loud magenta box, and is logged once.
        static std::set<std::string> reported;
        if (reported.insert(c.sprite).second) std::fprintf(stderr, "no sprite named \"%s\"\n", c.sprite.c_str());
        use(white_);
        const engine::Color m = engine::Color::rgba(255, 0, 255, 160);
        const Vertex q[4] = {vertex(0, 0, 0, 0, m), vertex(w, 0, 1, 0, m), vertex(w, h, 1, 1, m), vertex(0, h, 0, 1, m)};
        batch_.insert(batch_.end(), {q[0], q[1], q[2], q[0], q[2], q[3]});
        return;
    }
    const float amount = std::clamp(c.fillAmount, 0.0f, 1.0f);
    if (c.fill != engine::FillMethod::None && amount <= 0) return;
    use(s->page);
    // A full radial fill takes the piece path below, slices included; a partial one stretches the
    // whole picture without slices.
    if (c.fill == engine::FillMethod::Radial && amount < 1) {
        drawRadial(c, *s, w, h, flipX);
        return;
    }
    // The visible window, in box units before mirroring. With w 100 and amount 0.25, a horizontal
    // fill keeps 75 to 100 for origin 1 and 0 to 25 otherwise.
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
    const float pw = float(s->pageW), ph = float(s->pageH);
    for (engine::SpritePiece p :
         engine::spritePieces(float(s->pixelW), float(s->pixelH), s->w, s->slice, w, h)) {
        // Clipping comes before mirroring, so a mirrored fill grows from the opposite side: at w
        // 100, a piece from 0 to 25 lands on 75 to 100 under flipX, with its texture edges swapped
        // to match.
        if (!engine::clipPiece(p, cx0, cy0, cx1, cy1)) continue;
        float x0 = p.x0, x1 = p.x1, y0 = p.y0, y1 = p.y1;
        if (flipX) x0 = w - p.x1, x1 = w - p.x0;
        if (flipY) y0 = h - p.y1, y1 = h - p.y0;
        // From sprite pixels to a share of the page: a sprite at px 100 on a page 1000 wide, with
        // u0 20, gives 0.12.
        float u0 = (float(s->px) + p.u0) / pw, u1 = (float(s->px) + p.u1) / pw;
        float v0 = (float(s->py) + p.v0) / ph, v1 = (float(s->py) + p.v1) / ph;
        if (flipX) std::swap(u0, u1);
        if (flipY) std::swap(v0, v1);
        const Vertex q[4] = {vertex(x0, y0, u0, v0, c.color), vertex(x1, y0, u1, v0, c.color),
                             vertex(x1, y1, u1, v1, c.color), vertex(x0, y1, u0, v1, c.color)};
        batch_.insert(batch_.end(), {q[0], q[1], q[2], q[0], q[2], q[3]});
    }
}

// Adds the wedge of a partly filled sprite. The fan's points are measured from the centre and go
// straight into the batch, so they must come three to a triangle. drawSprite has already chosen
// the texture and let through only amounts between 0 and 1.
void WebRenderer::drawRadial(const engine::DrawCommand& c, const WebSpriteAtlas::Sprite& s, float w, float h,
                             bool flip) {
    const float hw = w * 0.5f, hh = h * 0.5f;
    const float rad = c.rotation * float(M_PI) / 180.0f, cr = std::cos(rad), sr = std::sin(rad);
    const float pw = float(s.pageW), ph = float(s.pageH);
    for (auto [lx, ly] : engine::radialFan(w, h, c.fillAmount, c.fillOrigin, c.fillClockwise)) {
        // Across the sprite from 0 to 1: at w 80, lx -40 gives 0 and lx 20 gives 0.75. The clamp
        // stops rounding from reaching a neighbour on the page.
        const float u = (float(s.px) + std::clamp((lx + hw) / w, 0.0f, 1.0f) * float(s.pixelW)) / pw;
        const float v = (float(s.py) + std::clamp((ly + hh) / h, 0.0f, 1.0f) * float(s.pixelH)) / ph;
        // Only after u is taken: the point changes sides but keeps its texel, which mirrors both
        // the picture and the sweep.
        if (flip) lx = -lx;
        batch_.push_back(Vertex{c.x + lx * cr - ly * sr, c.y + lx * sr + ly * cr, u, v, c.color.r, c.color.g,
                                c.color.b, c.color.a});
    }
}

namespace {

// The page's fonts in canvas units at the renderer's text density.

class PageMeasure : public engine::TextMeasure {
  public:
    explicit PageMeasure(float density) : d_(density) {}
    // Measured at the whole pixel size the text is rendered in, then scaled back: at density 2,
    // size 24 is measured at 48 pixels, and a width of 101 becomes 50.5 units.
    float width(const std::string& line, float fontSize, bool bold) override {
        return line.empty() ? 0.0f : float(spice_text_width(line.c_str(), px(fontSize), bold ? 1 : 0)) / d_;
    }
    float lineHeight(float fontSize, bool bold) override {
        return float(spice_text_line_height(px(fontSize), bold ? 1 : 0)) / d_;
    }

  private:
    int px(float size) const { return std::max(1, int(std::lround(size * d_))); }
    float d_;
};

} // namespace

// Fits are kept by text, font, box and density. The reference points into fits_, so it holds until
// a later call finds the map full and clears it.
const engine::FittedText& WebRenderer::fitted(const engine::DrawCommand& c) {
    std::string key = c.text;
    key += '\x1f';
    // Sizes are rounded into the key, fonts to an eighth and boxes to a quarter of a unit: widths
    // 100.0 and 100.1 both give 400 and share one fit.
    key += std::to_string(int(std::lround(c.fontSize * 8))) + (c.bold ? "b" : "r") +
           std::to_string(int(std::lround(c.w * 4))) + "x" + std::to_string(int(std::lround(c.h * 4))) + "f" +
           std::to_string(int(std::lround(c.floorSize * 8))) + "@" +
           std::to_string(int(std::lround(textScale_ * 100)));
    auto it = fits_.find(key);
    if (it != fits_.end()) return it->second;
    if (fits_.size() >= 4 * kTextCapacity) fits_.clear();
    PageMeasure measure(textScale_);
    return fits_[key] = engine::fitText(c.text, c.w, c.h, c.fontSize, c.bold, measure, c.floorSize);
}

// Returns a rendered text's texture, from the cache or drawn now by the page; null when the page
// drew nothing. texts_ and textOrder_ hold the same keys, and an entry's pos points at its own
// key, so a hit moves to the front without a search. The pointer holds until the entry is evicted.
const WebRenderer::TextEntry* WebRenderer::text(const engine::DrawCommand& c, int sizePx, int wrapPx,
                                                int outlinePx) {
    std::string key = c.text;
    key += '\x1f';
    // The text's alpha is left out, since drawText applies it per vertex and a fading text keeps
    // one texture. The outline's alpha is painted into the texture, so it counts.
    key += std::to_string(sizePx) + (c.bold ? "b" : "r") + std::to_string(int(c.align)) + "w" +
           std::to_string(wrapPx) + "c" + std::to_string(c.color.r) + "," + std::to_string(c.color.g) + "," +
           std::to_string(c.color.b);
    if (outlinePx > 0)
        key += "o" + std::to_string(outlinePx) + "," + std::to_string(c.outlineColor.r) + "," +
               std::to_string(c.outlineColor.g) + "," + std::to_string(c.outlineColor.b) + "," +
               std::to_string(c.outlineColor.a);
    auto it = texts_.find(key);
    if (it != texts_.end()) {
        textOrder_.splice(textOrder_.begin(), textOrder_, it->second.pos);
        return &it->second;
    }
    // The pending triangles go first: the upload below changes batchTexture_, and an eviction
    // could delete the texture they use.
    flush();
    TextEntry entry;
    glGenTextures(1, &entry.texture);
    glBindTexture(GL_TEXTURE_2D, entry.texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // WebGL 1 samples textures whose sides are not powers of two only when they are clamped and
    // use no mipmaps.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    const int size = spice_render_text(c.text.c_str(), sizePx, c.bold ? 1 : 0, c.color.r, c.color.g, c.color.b,
                                       int(c.align), wrapPx, c.outlineColor.r, c.outlineColor.g,
                                       c.outlineColor.b, c.outlineColor.a, outlinePx);
    batchTexture_ = 0;
    if (size <= 0) {
        glDeleteTextures(1, &entry.texture);
        return nullptr;
    }
    entry.w = size >> 16, entry.h = size & 0xffff;
    // Makes room before adding, so the cache stays within kTextCapacity. The last key in
    // textOrder_ is the one unused longest.
    while (texts_.size() >= kTextCapacity) {
        auto victim = texts_.find(textOrder_.back());
        glDeleteTextures(1, &victim->second.texture);
        texts_.erase(victim);
        textOrder_.pop_back();
    }
    textOrder_.push_front(key);
    entry.pos = textOrder_.begin();
    return &texts_.emplace(key, entry).first->second;
}

void WebRenderer::drawText(const engine::DrawCommand& c) {
    if (c.text.empty()) return;
    const float d = textScale_;
    // Drawn as fitted into its box: the lines are broken already, so the page only breaks at them.
    engine::DrawCommand f = c;
    const engine::FittedText& fit = fitted(c);
    f.text = fit.text;
    const int sizePx = std::max(1, int(std::lround(fit.fontSize * d)));
    // At density 2 an outline of 1.5 units becomes 3 pixels, and the pad below is (3 + 1) / 2 = 2
    // units.
    const int outlinePx = c.outlineColor.a > 0 ? int(std::lround(c.outlineWidth * d)) : 0;
    const TextEntry* e = text(f, sizePx, 0, outlinePx);
    if (!e) return;
    const float tw = float(e->w) / d, th = float(e->h) / d;
    const float pad = outlinePx > 0 ? float(outlinePx + 1) / d : 0.0f;
    const float x = engine::textLeft(int(c.align), c.x, c.w, tw, pad);
    const float y = c.y - th * 0.5f;
    const float rad = c.rotation * float(M_PI) / 180.0f, cr = std::cos(rad), sr = std::sin(rad);
    // White, because the text's own colour is already in the texture; only its alpha is left to
    // apply.
    const engine::Color col = engine::Color::rgba(255, 255, 255, c.color.a);
    auto vertex = [&](float px, float py, float u, float v) {
        const float dx = px - c.x, dy = py - c.y;
        return Vertex{c.x + dx * cr - dy * sr, c.y + dx * sr + dy * cr, u, v, col.r, col.g, col.b, col.a};
    };
    const float u0 = c.flipX ? 1.0f : 0.0f, u1 = c.flipX ? 0.0f : 1.0f;
    use(e->texture);
    const Vertex q[4] = {vertex(x, y, u0, 0), vertex(x + tw, y, u1, 0), vertex(x + tw, y + th, u1, 1),
                         vertex(x, y + th, u0, 1)};
    batch_.insert(batch_.end(), {q[0], q[1], q[2], q[0], q[2], q[3]});
}

} // namespace host
