#pragma once
// The drawing and tapping components: images, text labels and buttons.
#include <functional>
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/DrawList.h"

namespace engine {

// A sprite drawn in its object's box. Catches taps unless tapTarget is off.
class Image : public Component {
public:
    ENGINE_CLONEABLE(Image)
    Image() = default;
    explicit Image(std::string spriteName, Color tint = {}) : sprite(std::move(spriteName)), color(tint) {}

    std::string sprite;
    Color color;
    FillMethod fillMethod = FillMethod::None;
    float fillAmount = 1.0f;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool tapTarget = true;
    bool flipX = false;

    // Sizes the object's box to the sprite's native size.
    void setNativeSize();
    float alpha() const { return color.a / 255.0f; }
    void setAlpha(float a);

    void appendDraw(DrawList& list, const WorldTransform& t, float opacity) const override;
    bool catchesTaps() const override { return enabled && tapTarget; }
    void listSprites(std::vector<std::string>& out) const override {
        if (!sprite.empty()) out.push_back(sprite);
    }
};

// A text label drawn in its object's box, wrapped at the box width.
class Text : public Component {
public:
    ENGINE_CLONEABLE(Text)
    Text() = default;
    explicit Text(std::string value, float size = 28, Color c = {}) : text(std::move(value)), fontSize(size), color(c) {}

    std::string text;
    float fontSize = 28;
    Color color;
    bool bold = true;
    TextAlign align = TextAlign::Center;
    Color outlineColor = Color::rgba(0, 0, 0, 0);
    float outlineWidth = 0;
    bool tapTarget = false;

    float alpha() const { return color.a / 255.0f; }
    void setAlpha(float a);
    void appendDraw(DrawList& list, const WorldTransform& t, float opacity) const override;
    bool catchesTaps() const override { return enabled && tapTarget; }
};

// Calls its handlers when tapped while interactable; gives a short press bounce on real time.
// Handlers that must follow a clone should capture Ref<> handles, not raw pointers.
class Button : public Behaviour, public TapHandler {
public:
    ENGINE_CLONEABLE(Button)
    std::vector<std::function<void()>> onClick;
    bool interactable = true;
    bool pressBounce = true;

    void addListener(std::function<void()> handler) { onClick.push_back(std::move(handler)); }
    void removeAllListeners() { onClick.clear(); }
    void onTap() override;
};

} // namespace engine
