#include "scenes/Scenes.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/Components.h"
#include "platform/SceneBuilding.h"
#include "platform/ads/DemoAdService.h"
#include "platform/ads/DemoVideoAdService.h"
#include "scenes/EnergyBar.h"
#include "scenes/ShopDialog.h"
#include "scenes/KitchenScenes.h"
#include "scenes/Layout.h"
#include "scenes/LevelListScreen.h"
#include "scenes/MainMenuScene.h"
#include "screens/SoundManager.h"
#include "screens/UI.h"
#include "screens/ads/AdsManager.h"
#include "screens/ads/VantorAds.h"
#include "state/GameEconomy.h"
#include "state/LevelFile.h"
#include "state/ProductsGame.h"

using engine::GameObject;
using engine::Vec2;

namespace {

GameObject* sprite(GameObject* parent, const std::string& name, const std::string& spriteName, Vec2 at,
                   Vec2 size, bool catchesTaps = false) {
    return engine::makePicture(name, parent, spriteName, at, size, catchesTaps)->gameObject();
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

void buildLevelList(GameObject& root) {
    addGameServices(root);
    auto* screen = engine::createObject("Levels Upgrades", &root);
    screen->localPosition = {640, 360};
    auto* list = screen->addComponent<LevelListScreen>();
    sprite(screen, "Background", "bg_map", {0, 0}, {1280, 720}, true);

    auto* header = sprite(screen, "Header", "panel_title", {0, -292}, {560, 96});
    label(header, "Choose a level", {0, -6}, {520, 70}, layout::headingSize);

    // Coins and gems on the top bar.
    auto counter = [&](const std::string& icon, Vec2 at) {
        auto* bar = sprite(screen, icon + " bar", "panel_hud", at, {200, 56});
        sprite(bar, "Icon", icon, {-82, 0}, {56, 56});
        return label(bar, "0", {14, 0}, {150, 44}, layout::bodySize)->getComponent<engine::Text>();
    };
    list->coinsText = counter("icon_coin", {-500, -292});
    list->gemsText = counter("icon_gem", {-280, -292});

    auto* home = sprite(screen, "Home", "button_round_orange", {560, -292},
                        {layout::roundButton, layout::roundButton}, true);
    sprite(home, "Icon", "icon_home", {0, 0}, {52, 52});
    home->addComponent<engine::Button>()->addListener([listRef = engine::Ref<LevelListScreen>(list)] {
        if (listRef) listRef->goHome();
    });

    // The economy may not be awake yet when this is the first scene; the checked level file is.
    int levels = GameEconomy::instance ? GameEconomy::instance->levelCount() : 0;
    if (!GameEconomy::instance && GameEconomy::preparsedLevelFile)
        levels = GameEconomy::preparsedLevelFile->levelCount();
    // The stones sit on the meadow's winding path, evenly spaced along its length.
    const auto pathY = [](float x) { return 330 + 150 * std::sin(x * 0.006f) + 40 * std::sin(x * 0.017f); };
    std::vector<Vec2> along; // the path sampled every canvas unit of x, with its running length
    std::vector<float> length;
    for (float x = 70, run = 0; x <= 1210; x += 1) {
        if (!along.empty()) run += (Vec2{x, pathY(x)} - along.back()).length();
        along.push_back({x, pathY(x)});
        length.push_back(run);
    }
    const int shown = std::min(levels, 20);
    for (int i = 0; i < levels; ++i) {
        const float target = shown > 1 ? length.back() * float(i % 20) / float(shown - 1) : 0;
        size_t k = 0;
        while (k + 1 < length.size() && length[k] < target)
            ++k;
        const float x = along[k].x - 640, y = along[k].y - 360;
        auto* stone = sprite(screen, "Level " + std::to_string(i + 1), "map_node", {x, y}, {72, 72}, true);
        LevelListScreen::Tile tile;
        tile.stone = stone->getComponent<engine::Image>();
        tile.number = label(stone, "", {0, -3}, {70, 50}, 30)->getComponent<engine::Text>();
        for (int s = 0; s < 3; ++s)
            tile.stars.push_back(sprite(stone, "Star", "icon_star_empty",
                                        {float(s - 1) * 21, 38 - (s == 1 ? 4.0f : 0.0f)}, {22, 22})
                                     ->getComponent<engine::Image>());
        tile.button = stone->addComponent<engine::Button>();
        tile.button->addListener([listRef = engine::Ref<LevelListScreen>(list), level = i + 1] {
            if (listRef) listRef->selectLevel(level);
        });
        list->tiles.push_back(std::move(tile));
    }

    // Energy on the top bar; its dialogs above the stones.
    auto* ui = screen->addComponent<UI>();
    // The back key goes home, as the home button does.
    ui->onBackWithoutExitDialogue = [listRef = engine::Ref<LevelListScreen>(list)] {
        if (listRef) listRef->goHome();
    };
    GameObject* dialogs = engine::createObject("Dialogs", screen);
    list->energy = buildEnergy(screen, screen, {-500, -222}, dialogs, ui).handler;
    ui->textForGems = {list->gemsText};
    ui->textForCoins = {list->coinsText};
    auto* shopButton = sprite(screen, "ShopButton", "button_round_green", {450, -292},
                              {layout::roundButton, layout::roundButton}, true);
    sprite(shopButton, "Icon", "icon_shop", {0, -2}, {52, 52});
    shopButton->addComponent<engine::Button>()->addListener([uiRef = engine::Ref<UI>(ui)] {
        if (uiRef) uiRef->clickOnShopButton();
    });
    buildShop(screen, dialogs, ui);
    dialogs->setSiblingIndex(screen->childCount() - 1);

    auto* loading = sprite(screen, "Loading", "dim", {0, 0}, {1280, 720}, true);
    loading->setActive(false);
    label(loading, "Heading to the kitchen...", {0, -40}, {800, 60}, layout::headingSize);
    sprite(loading, "Track", "bar_track", {0, 40}, {520, 40});
    auto* fill = sprite(loading, "Fill", "bar_fill_green", {0, 40}, {508, 30});
    auto* fillImage = fill->getComponent<engine::Image>();
    fillImage->fillMethod = engine::FillMethod::Horizontal;
    fillImage->fillAmount = 0;
    list->loadingScreen = loading;
    list->loadingFill = fillImage;
}

} // namespace

namespace {
bool advertsEnabled = false;
}

void setAdvertsEnabled(bool enabled) {
    advertsEnabled = enabled;
}

void addGameServices(GameObject& root) {
    if (advertsEnabled) {
        auto* ads = engine::createObject("Ads Manager", &root);
        ads->addComponent<VantorAds>();
        auto* manager = ads->addComponent<AdsManager>();
        manager->fullService = std::make_unique<engine::DemoFullAdService>();
        manager->videoService = std::make_unique<engine::DemoVideoAdService>();
    }
    engine::createObject("GameEconomy", &root)->addComponent<GameEconomy>();
    engine::createObject("ProductsGame", &root)->addComponent<ProductsGame>();
    engine::createObject("SoundManager", &root)->addComponent<SoundManager>();
}

void registerScenes(engine::Engine& e) {
    e.registerScene({"Main Menu", 0, buildMainMenu});
    e.registerScene({"Levels Upgrades", 1, buildLevelList});
    e.registerScene({"Kitchen 1", 2, buildKitchen1});
}
