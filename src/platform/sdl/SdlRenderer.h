#pragma once
// engine::Renderer over an SDL_Renderer: sprites from the atlas (rotation, flip, tint, nine-slice, the three
// fill modes) and cached text with wrap, alignment and outline. The 1280 x 720 canvas is letterboxed into
// the window; the offscreen variant draws into a memory surface with no video device at all.
#include <SDL2/SDL.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/DrawList.h"
#include "platform/Letterbox.h"
#include "platform/TextFit.h"
#include "platform/sdl/SpriteAtlas.h"

namespace host {

class TextCache;

class SdlRenderer : public engine::Renderer {
  public:
    // Draws into the window (accelerated when possible, software otherwise), with sprites made at the
    // window's pixel density. With `useSpriteCache` made sprites are kept in the user's cache directory.
    static std::unique_ptr<SdlRenderer> createForWindow(SDL_Window* window, std::string* error = nullptr,
                                                        bool useSpriteCache = false);
    // The same in two steps. Starting the GPU context is the slowest part of opening a window, so the first
    // scene's sprites can be made meanwhile: prepareForWindow starts the atlas at the window's pixel density
    // and draws nothing; startDrawing creates the renderer, and made sprites become textures from then on.
    static std::unique_ptr<SdlRenderer> prepareForWindow(SDL_Window* window, std::string* error = nullptr,
                                                         bool useSpriteCache = false);
    bool startDrawing(std::string* error = nullptr);
    // Draws into a 1280 x 720 RGBA surface; needs no window and no video driver. With `batched` it draws as
    // it does on an accelerated renderer: sprites on shared pages, each run of one page's sprites in one
    // call.
    static std::unique_ptr<SdlRenderer> createOffscreen(std::string* error = nullptr,
                                                        bool useSpriteCache = false, bool batched = false);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // One whole frame: clears, draws the list back to front, and presents it in a window. Sprites of the
    // list that are not made yet are made first (in parallel), so the frame waits rather than shows a gap.
    // An accelerated renderer gets the sprites as textured triangles, one call for each run of sprites on
    // one page; the software renderer (whose pixels the reference pictures are) copies sprite by sprite.
    void draw(const engine::DrawList& list) override;
    struct FrameStats {
        int quads = 0; // textured rectangles (a radial fill counts its triangles as halves)
        int calls = 0; // drawing calls handed to SDL
    };
    const FrameStats& lastFrame() const { return lastFrame_; }
    // The rendered texts kept for later frames, and the bytes of their pixels.
    size_t textCount() const;
    size_t textBytes() const;
    // The last frame as a PNG file. False, with the reason in `why`, unless every byte reached the file.
    bool savePng(const std::string& path, std::string* why = nullptr) const;
    // Where the canvas sits in the window now, to map mouse and touch positions onto it.
    engine::Letterbox letterbox() const;
    // Colour of the canvas under the first command (the bars around it are always dark).
    void setBackground(engine::Color c) { background_ = c; }

    // Every text of the frames drawn while recording, as fitted into its box (for the fit test).
    struct ShownText {
        std::string text;
        float boxW = 0, boxH = 0, fontSize = 0, fittedSize = 0;
        bool fits = true;
    };
    void recordTexts(bool on) {
        recording_ = on;
        shown_.clear();
    }
    const std::vector<ShownText>& shownTexts() const { return shown_; }
    // How a text command sits in its box with this renderer's fonts, as it would be drawn.
    const engine::FittedText& fitted(const engine::DrawCommand& c);

    SDL_Renderer* sdlRenderer() const { return renderer_; }
    SDL_Surface* offscreenSurface() const { return surface_; } // nullptr for a window
    SpriteAtlas& atlas() { return *atlas_; }
    const SpriteAtlas& atlas() const { return *atlas_; }

  private:
    SdlRenderer() = default;
    bool prepare(float density, bool useSpriteCache, std::string* error);
    bool attach(SDL_Renderer* renderer, bool batched, std::string* error);
    void clearFrame();
    void drawSprite(const engine::DrawCommand& c);
    void copySprite(const engine::DrawCommand& c, const SpriteAtlas::Sprite& s, float w, float h, bool flipX,
                    bool flipY, float amount);
    void batchSprite(const engine::DrawCommand& c, const SpriteAtlas::Sprite& s, float w, float h, bool flipX,
                     bool flipY, float amount);
    void flushBatch();
    void drawRadial(const engine::DrawCommand& c, const SpriteAtlas::Sprite& s, float w, float h, bool flip);
    void drawText(const engine::DrawCommand& c);
    void drawMissing(const engine::DrawCommand& c);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr; // offscreen target
    std::unique_ptr<SpriteAtlas> atlas_;
    std::unique_ptr<TextCache> text_;
    float density_ = 1; // output pixels per canvas unit
    bool batched_ = false;
    SDL_Texture* batchTexture_ = nullptr;
    bool batchOpaque_ = false;      // the batch covers what is under it: drawn without blending
    std::vector<SDL_Vertex> batch_; // triangles, three vertices each
    FrameStats frame_, lastFrame_;
    engine::Color background_ = engine::Color::rgba(58, 32, 18);
    bool ttfStarted_ = false;
    std::unordered_map<std::string, engine::FittedText> fits_;
    bool recording_ = false;
    std::vector<ShownText> shown_;
};

} // namespace host
