#include "scenes/Scenes.h"

#include "platform/Components.h"
#include "scenes/Layout.h"
#include "scenes/TitleScreen.h"
#include "screens/SoundManager.h"
#include "state/GameEconomy.h"
#include "state/ProductsGame.h"

using engine::GameObject;
using engine::Vec2;

namespace {

GameObject* sprite(GameObject* parent, const std::string& name, const std::string& spriteName, Vec2 at, Vec2 size,
                   bool catchesTaps = false) {
    auto* o = engine::createObject(name, parent);
    o->localPosition = at;
    o->size = size;
    auto* img = o->addComponent<engine::Image>(spriteName);
    img->tapTarget = catchesTaps;
    return o;
}

GameObject* label(GameObject* parent, const std::string& text, Vec2 at, Vec2 size, float fontSize,
                  engine::Color color = layout::cream) {
    auto* o = engine::createObject("Text", parent);
    o->localPosition = at;
    o->size = size;
    auto* t = o->addComponent<engine::Text>(text, fontSize, color);
    t->outlineColor = layout::outline;
    t->outlineWidth = 3;
    return o;
}

void buildMainMenu(GameObject& root) {
    addGameServices(root);
    auto* screen = engine::createObject("Main Menu", &root);
    screen->localPosition = {640, 360};
    auto* title = screen->addComponent<TitleScreen>();
    sprite(screen, "Background", "bg_menu", {0, 0}, {1280, 720}, true);

    auto* logo = engine::createObject("Logo", screen);
    logo->localPosition = {0, -150};
    sprite(logo, "Board", "panel_title", {0, 0}, {760, 190});
    label(logo, "Spice Street", {0, -14}, {740, 110}, layout::titleSize, layout::saffron);
    label(logo, "three kitchens, one busy street", {0, 58}, {700, 40}, layout::bodySize);
    title->logo = logo;

    auto addToggle = [&](const std::string& name, Vec2 at, auto onTap) {
        auto* b = sprite(screen, name, "button_round_orange", at, {layout::roundButton, layout::roundButton}, true);
        auto* icon = sprite(b, "Icon", "icon_sound_on", {0, 0}, {52, 52});
        auto* button = b->addComponent<engine::Button>();
        engine::Ref<TitleScreen> screenRef(title);
        button->addListener([screenRef, onTap] {
            if (screenRef) onTap(*screenRef);
        });
        return icon->getComponent<engine::Image>();
    };
    title->soundIcon = addToggle("Sound", {520, -290}, [](TitleScreen& s) { s.toggleSound(); });
    title->musicIcon = addToggle("Music", {410, -290}, [](TitleScreen& s) { s.toggleMusic(); });
}

} // namespace

void addGameServices(GameObject& root) {
    engine::createObject("GameEconomy", &root)->addComponent<GameEconomy>();
    engine::createObject("ProductsGame", &root)->addComponent<ProductsGame>();
    engine::createObject("SoundManager", &root)->addComponent<SoundManager>();
}

void registerScenes(engine::Engine& e) { e.registerScene({"Main Menu", 0, buildMainMenu}); }
