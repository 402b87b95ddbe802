#include "scenes/UpgradeTiles.h"

#include "platform/Components.h"
#include "platform/Effects.h"
#include "platform/SceneBuilding.h"
#include "scenes/Layout.h"
#include "upgrades/UpgradeItems.h"
#include "upgrades/UpgradeItemsManager.h"
#include "upgrades/UpgradeRows.h"

namespace upgrade_tiles {

namespace {

engine::Text* label(engine::GameObject* parent, const std::string& name, const std::string& text, engine::Vec2 at,
                    engine::Vec2 size, float fontSize, engine::Color color) {
    auto* t = engine::makeNode(name, parent, at, size)->addComponent<engine::Text>(text, fontSize, color);
    t->outlineColor = layout::outline;
    t->outlineWidth = 3;
    return t;
}

} // namespace

UpgradeItems* build(engine::GameObject* parent, const UpgradeRow& row, engine::Vec2 at,
                    UpgradeItemsManager* manager) {
    using engine::Vec2;
    engine::GameObject* card = engine::makeNode(std::string(row.className) + "Card", parent, at, cardSize);
    // Wired while hidden, so the tile wakes with every part in place.
    card->setActive(false);
    card->addComponent<engine::Image>("panel_light")->tapTarget = false;
    // Room for a long name on two lines, and for a long word reaching a little into the gaps between cards.
    label(card, "Name", row.nameOfItem, {0, -95}, {212, 60}, 24, layout::cream);

    // The tile: its picture catches the tap that opens the upgrade dialog.
    engine::GameObject* object = engine::makeNode(row.className, card, {0, -10}, {110, 110});
    object->addComponent<engine::Image>(row.tilePicture());
    object->addComponent<engine::Button>();
    UpgradeItems* tile = row.create(object);
    tile->upgradeItemsManager = manager;
    tile->pictureFit = 110;

    // First child: the badge corner; its last child is the recommendation marker.
    engine::GameObject* badges = engine::makeNode("Badges", object, {0, 0}, {});
    engine::makePicture("Recommended", badges, "badge_recommended", {72, -36}, {54, 54})->gameObject()->setActive(
        false);

    // The picture is fitted into 110 units, maybe slimmer; its taps are taken over all of them (an
    // invisible pad after the badges, which the tile finds as its first child).
    engine::makeNode(std::string(row.className) + "TapPad", object, {}, {110, 110})->addComponent<engine::Image>();

    engine::GameObject* price = engine::makeNode("Price", object, {0, 96}, {160, 88});
    price->addComponent<engine::Image>("button_orange");
    auto* priceButton = price->addComponent<engine::Button>();
    engine::Ref<UpgradeItems> ref(tile);
    priceButton->addListener([ref] {
        if (ref) ref->clickOnUpgrade();
    });
    engine::makePicture("Coin", price, "icon_coin", {-48, 0}, {44, 44});
    tile->coinsInfoText = label(price, "Coins", "", {16, 0}, {104, 60}, 28, layout::cream);
    tile->priceInfo = price;

    // A locked tile still answers a tap: it tells the level that unlocks it.
    engine::GameObject* box = engine::makeNode("Box", card, {0, 2}, {170, 140});
    box->addComponent<engine::Image>("panel_dark");
    box->addComponent<engine::Button>()->addListener([ref] {
        if (ref) ref->clickOnUpgrade();
    });
    engine::makePicture("Lock", box, "icon_lock", {0, -20}, {80, 80});
    tile->lockLevelText = label(box, "Level", "", {0, 45}, {160, 40}, 26, layout::saffron);
    box->setActive(false);
    tile->boxImage = box;

    engine::GameObject* finished = engine::makePicture("Finished", card, "icon_check", {0, 90}, {76, 76})->gameObject();
    finished->setActive(false);
    tile->finishUpgradeImage = finished;

    engine::ParticleSettings sparkle;
    sparkle.sprites = {"particle_star", "particle_confetti"};
    sparkle.loop = false;
    sparkle.burst = 24;
    sparkle.ratePerSecond = 0;
    sparkle.speed = 220;
    sparkle.spreadDegrees = 180;
    sparkle.gravity = {0, 300};
    sparkle.lifetime = 0.9f;
    tile->congrats_par = engine::makeNode("Sparkle", card, {0, -20})->addComponent<engine::ParticleEffect>(sparkle);

    if (manager) manager->upgradeItems.push_back(tile);
    card->setActive(true);
    return tile;
}

} // namespace upgrade_tiles
