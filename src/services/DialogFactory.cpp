/*
 * Assembles dialogs as object trees: a backdrop under the given parent, the panel on it, and the
 * ribbon, cross, buttons, texts and icons on the panel. build comes first, as the other calls work
 * on the parts it returns; closeWith then ties the cross to a screen. Positions on the panel are
 * offsets from its centre with y growing downward. Buttons pass through keepInsideTheRim, which
 * counts on a button's label being its first child.
 */
#include "services/DialogFactory.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/Modal.h"
#include "services/UI.h"

namespace {

engine::GameObject* child(engine::GameObject* parent, const std::string& name, engine::Vec2 at,
                          engine::Vec2 size) {
    engine::GameObject* o = engine::createObject(name, parent);
    o->localPosition = at;
    o->size = size;
    return o;
}

// A label that sits on art and lets taps through to it.
engine::Text* label(engine::GameObject* on, const std::string& text, float fontSize, engine::Color color,
                    engine::Color outline) {
    // The label copies the size its object has now, so code that later narrows a button must
    // narrow the label too.
    engine::GameObject* o = child(on, on->name + "Text", {}, on->size);
    auto* t = o->addComponent<engine::Text>(text, fontSize, color);
    t->outlineColor = outline;
    t->outlineWidth = outline.a ? 3.0f : 0.0f;
    return t;
}

} // namespace

const DialogLook& dialogLook() {
    static const DialogLook look;
    return look;
}

DialogParts DialogFactory::build(engine::GameObject* parent, const std::string& name,
                                 const std::string& title, engine::Vec2 panelSize) {
    const DialogLook& look = dialogLook();
    // Both sides must be positive: {600, 0} falls back to the whole default of 560 by 420.
    const engine::Vec2 size = (panelSize.x > 0 && panelSize.y > 0) ? panelSize : look.panelSize;
    DialogParts d;

    // Over the whole canvas wherever the parent sits, and it swallows taps meant for the screen below.
    d.backdrop = engine::createObject(name + "Backdrop", parent);
    d.backdrop->setActive(false);
    d.backdrop->size = look.canvasSize;
    d.backdrop->setWorldPosition(look.canvasSize * 0.5f);
    d.backdrop->addComponent<engine::Image>(look.backdropSprite);

    d.panel = child(d.backdrop, name, {}, size);
    d.panel->setActive(false);
    d.panel->addComponent<engine::Image>(look.panelSprite);

    // Negative, as it lies above the centre: a panel 420 high has its top at -210. The ribbon's
    // centre is then at -210 - 40 + 45 = -205, and the cross of a 560 wide panel sits at (262,
    // -192).
    const float top = -size.y * 0.5f;
    engine::GameObject* ribbon =
        child(d.panel, name + "Title", {0, top - look.titleRise + look.titleSize.y * 0.5f}, look.titleSize);
    ribbon->addComponent<engine::Image>(look.titleSprite)->tapTarget = false;
    d.title = label(ribbon, title, look.titleFontSize, look.titleColor, look.titleOutline);

    const engine::Vec2 corner{size.x * 0.5f - look.closeInset, top + look.closeInset};
    engine::GameObject* cross = child(d.panel, name + "Cross", corner, look.closeSize);
    cross->addComponent<engine::Image>(look.closeSprite);
    d.closeButton = cross->addComponent<engine::Button>();
    engine::GameObject* glyph = child(cross, name + "CrossIcon", {}, look.closeSize * 0.6f);
    glyph->addComponent<engine::Image>(look.closeIcon)->tapTarget = false;
    // The back key closes the dialog as its cross does; a dialog without a cross names its own back button.
    d.backdrop->addComponent<engine::Modal>()->back = d.closeButton;
    return d;
}

void DialogFactory::closeWith(const DialogParts& dialog, UI* ui) {
    if (!dialog.closeButton || !ui) return;
    // The listener checks both when tapped, so a tap does nothing once the screen or panel is
    // gone.
    engine::Ref<UI> screen(ui);
    engine::Ref<engine::GameObject> panel(dialog.panel);
    dialog.closeButton->addListener([screen, panel] {
        if (screen && panel) screen->clickOnCrossOfDialogues(panel.get());
    });
}

engine::Button* DialogFactory::addButton(const DialogParts& dialog, const std::string& name,
                                         const std::string& caption, engine::Vec2 at,
                                         const std::string& colour) {
    const DialogLook& look = dialogLook();
    engine::GameObject* o = child(dialog.panel, name, at, look.buttonSize);
    o->addComponent<engine::Image>("button_" + colour);
    auto* button = o->addComponent<engine::Button>();
    // Must stay the button's first child: the narrowing code reaches it as child(0).
    label(o, caption, look.buttonFontSize, look.buttonTextColor, look.buttonTextOutline);
    keepInsideTheRim(dialog, o);
    return button;
}

// The default 560 by 420 panel with a 26 + 6 edge leaves 496 by 356. A 240 by 88 button can then
// sit up to 128 sideways and 134 up or down from the centre, so one asked at y 150 lands at 134.
void DialogFactory::keepInsideTheRim(const DialogParts& dialog, engine::GameObject* button) {
    const DialogLook& look = dialogLook();
    const float edge = look.panelRim + look.rimMargin;
    const engine::Vec2 room = dialog.panel->size - engine::Vec2{2 * edge, 2 * edge};
    if (room.x <= 0 || room.y <= 0) return;
    if (button->size.x > room.x) {
        button->size.x = room.x;
        if (button->childCount() > 0) button->child(0)->size.x = room.x;
    }
    const engine::Vec2 reach = (room - button->size) * 0.5f;
    button->localPosition.x = std::clamp(button->localPosition.x, -reach.x, reach.x);
    // Only the width was narrowed above, so reach.y can be negative. clamp needs a low bound no
    // greater than its high one, so a button too tall is centred instead.
    button->localPosition.y = reach.y < 0 ? 0 : std::clamp(button->localPosition.y, -reach.y, reach.y);
}

std::vector<engine::Button*> DialogFactory::addButtonRow(const DialogParts& dialog,
                                                         const std::vector<RowButton>& buttons, float y) {
    const DialogLook& look = dialogLook();
    std::vector<engine::Button*> made;
    if (buttons.empty()) return made;
    const float n = float(buttons.size());
    const float room = dialog.panel->size.x - 2 * (look.panelRim + look.rimMargin);
    // Two buttons in a 560 wide panel get (496 - 24) / 2 = 236 each, with a step of 260 and
    // centres at -130 and 130.
    const float width = std::min(look.buttonSize.x, (room - (n - 1) * look.buttonGap) / n);
    const float step = width + look.buttonGap;
    float x = -step * (n - 1) * 0.5f;
    for (const RowButton& entry : buttons) {
        engine::Button* b = addButton(dialog, entry.name, entry.label, {x, y}, entry.colour);
        // addButton placed the button at its full 240 width and so pulled it in to -128 in that
        // example. With the row's width set, the centre goes back to -130, where it now fits.
        engine::GameObject* o = b->gameObject();
        o->size.x = width;
        o->child(0)->size.x = width;
        o->localPosition.x = x;
        keepInsideTheRim(dialog, o);
        made.push_back(b);
        x += step;
    }
    return made;
}

engine::Text* DialogFactory::addText(const DialogParts& dialog, const std::string& name,
                                     const std::string& text, engine::Vec2 at, float width, int lines) {
    const DialogLook& look = dialogLook();
    // The panel art has a rim; keep text inside it.
    const float w = width > 0 ? width : dialog.panel->size.x - 80;
    // Two lines take 26 * 1.4 * 2 = 72.8; a count of zero or less is taken as one.
    const float h = look.bodyFontSize * look.bodyLineHeight * float(lines > 0 ? lines : 1);
    engine::GameObject* o = child(dialog.panel, name, at, {w, h});
    return o->addComponent<engine::Text>(text, look.bodyFontSize, look.bodyTextColor);
}

engine::Image* DialogFactory::addIcon(const DialogParts& dialog, const std::string& name,
                                      const std::string& sprite, engine::Vec2 at, engine::Vec2 size) {
    engine::GameObject* o = child(dialog.panel, name, at, size);
    auto* image = o->addComponent<engine::Image>(sprite);
    image->tapTarget = false;
    // One side left at zero is enough to drop the given size for the sprite's own.
    if (size.x <= 0 || size.y <= 0) image->setNativeSize();
    return image;
}
