#pragma once
// Draws the draw list on the page's canvas through WebGL: sprites from the atlas pages as batched textured
// triangles (one draw call per run of sprites on the same page), text from the game's fonts shipped with
// the page, rendered by the browser's canvas into textures kept in an LRU.
#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/DrawList.h"
#include "platform/TextFit.h"
#include "platform/web/WebSpriteAtlas.h"

namespace host {

class WebRenderer final : public engine::Renderer {
  public:
    // On the page's canvas (the element the page names "#canvas"); null and a reason when WebGL is missing.
    static std::unique_ptr<WebRenderer> create(float spriteScale, std::string* error);
    ~WebRenderer() override;

    void draw(const engine::DrawList& list) override;
    WebSpriteAtlas& atlas() { return *atlas_; }
    // A text command's lines and size as drawn: fitted into its box, maybe smaller than it asks for.
    const engine::FittedText& fitted(const engine::DrawCommand& c);
    // Text textures kept; drawing more evicts the least recently used.
    static constexpr size_t kTextCapacity = 512;

  private:
    struct Vertex {
        float x, y, u, v;
        uint8_t r, g, b, a;
    };
    struct TextEntry {
        unsigned texture = 0;
        int w = 0, h = 0;
        std::list<std::string>::iterator pos;
    };

    WebRenderer() = default;
    bool init(float spriteScale, std::string* error);
    void drawSprite(const engine::DrawCommand& c);
    void drawRadial(const engine::DrawCommand& c, const WebSpriteAtlas::Sprite& s, float w, float h, bool flip);
    void drawText(const engine::DrawCommand& c);
    const TextEntry* text(const engine::DrawCommand& c, int sizePx, int wrapPx, int outlinePx);
    void use(unsigned texture);
    void flush();

    int context_ = 0;
    unsigned program_ = 0, buffer_ = 0, white_ = 0;
    int scaleUniform_ = -1;
    std::unique_ptr<WebSpriteAtlas> atlas_;
    std::vector<Vertex> batch_;
    unsigned batchTexture_ = 0;
    float textScale_ = 1; // text texture pixels per canvas unit this frame
    std::list<std::string> textOrder_; // most recent first
    std::unordered_map<std::string, TextEntry> texts_;
    std::unordered_map<std::string, engine::FittedText> fits_;
};

} // namespace host
