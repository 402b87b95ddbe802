// Gift boxes open by themselves at their key counts and leave their level stones on the path.
#include "progression/Gift.h"
#include "art/SpriteRecipes.h"
#include "platform/SceneBuilding.h"
#include "platform/sdl/SdlRenderer.h"
#include "progression/RewardsBuilder.h"
#include "progression/RewardsFixture.h"
#include "state/GameConstants.h"
#include "support/Pictures.h"

namespace {

// Puts one gift box and its level stones on the fixture's screen and checks when it opens and
// where the stones end up. open() rebuilds the manager, box and stones, while the key count and
// the opened mark stay in `store` between visits. A test sets the keys, then calls
// updateGiftStatus() to make the box react, and runs frames if the opening show has to finish.
struct Gifts : RewardsFixture {
    GiftManager* manager = nullptr;
    std::vector<engine::GameObject*> stones;
    std::vector<engine::Vec2> places = {{300, 400}, {420, 380}};
    int revealed = 0;
    void open() {
        openGame([this] {
            manager = engine::createObject("Gifts", screen)->addComponent<GiftManager>();
            // Pointers from the previous visit belong to a closed game; kept, they would come
            // first and the new box would be handed four stones.
            stones.clear();
            for (int i = 0; i < 2; ++i)
                stones.push_back(engine::makeNode("Level " + std::to_string(21 + i), screen, {}, {72, 72}));
            // Box 1 opens at 5 keys; stones[i] ends at places[i], so both lists need the same
            // length and order.
            Gift* gift = buildGiftBox(*screen, {640, 200}, 1, 5, stones, places);
            // Only counts, and the count is not reset by open(), so it adds up over all visits.
            gift->revealLevel = [this](engine::GameObject*, int) { ++revealed; };
            manager->gift = {gift};
        });
    }
    Gift* gift() const { return manager->gift[0].get(); }
};

} // namespace

TEST_F(Gifts, ABoxOpensOnceAtItsKeyCountAndLaterVisitsFindItsStonesInPlace) {
    struct Visit {
        int keys;
        const char* label; // the box's counter while it is closed
        bool boxShown;
    };
    // The order matters because the visits share one store: 5 keys opens the box for the first
    // time, and 9 finds it already opened. A null label means no counter is checked.
    const Visit visits[] = {{0, "0/5", true}, {3, "3/5", true}, {5, nullptr, false}, {9, nullptr, false}};
    for (const auto& v : visits) {
        store->setInt(GameConstants::keyValue, v.keys);
        open();
        manager->updateGiftStatus();
        if (v.label) {
            EXPECT_EQ(gift()->keysText->text, v.label);
            EXPECT_FALSE(stones[0]->activeSelf()) << "the stones wait inside";
        } else if (v.keys == 5) {
            EXPECT_TRUE(gift()->isOpening()) << "the first time it opens with a show";
            // Lets the show finish before the stones are measured. The visit with 9 keys runs no
            // frames here, so its stones must be in place as soon as updateGiftStatus() returns.
            run(3);
        }
        EXPECT_EQ(gift()->gameObject()->activeSelf(), v.boxShown) << v.keys;
        if (!v.boxShown) {
            EXPECT_FALSE(gift()->isOpening()) << "later visits need no show";
            for (size_t i = 0; i < stones.size(); ++i) {
                EXPECT_TRUE(stones[i]->activeSelf());
                EXPECT_NEAR(stones[i]->worldPosition().x, places[i].x, 0.01);
                EXPECT_NEAR(stones[i]->worldPosition().y, places[i].y, 0.01);
            }
        }
        EXPECT_EQ(store->getInt(GameConstants::keyValue), v.keys) << "keys are never spent";
        closeGame();
    }
    EXPECT_EQ(store->getInt(GameConstants::giftOpenKey(1)), 1);
    // Two stones on the visits with 5 and 9 keys make 4; those with 0 and 3 keys add none.
    EXPECT_EQ(revealed, 4) << "each stone revealed on each of the two open visits";
}

// Writes a picture of a box halfway through its opening on the map (tools/pictures.sh).
TEST_F(Gifts, DISABLED_ScreenshotOfABoxOpening) {
    art::registerSpriteSizes();
    openGame([this] {
        engine::Image* map = engine::makePicture("Map", screen, "bg_map", {640, 360}, {1280, 720});
        map->gameObject()->setSiblingIndex(0);
        manager = engine::createObject("Gifts", screen)->addComponent<GiftManager>();
        stones.clear();
        // Replaces the fixture's two places, since this box holds three stones.
        places = {{470, 330}, {640, 420}, {810, 330}};
        for (int i = 0; i < 3; ++i) {
            engine::GameObject* stone =
                engine::makePicture("Level", screen, "map_node", {}, {72, 72})->gameObject();
            auto* number =
                engine::createObject("Number", stone)->addComponent<engine::Text>(std::to_string(21 + i), 30);
            number->gameObject()->size = {70, 50};
            stones.push_back(stone);
        }
        manager->gift = {buildGiftBox(*screen, {640, 250}, 1, 5, stones, places)};
    });
    store->setInt(GameConstants::keyValue, 5);
    manager->updateGiftStatus();
    // Stops partway through the show; the 3 seconds used in the test above would leave the box
    // already hidden.
    run(0.95);
    std::string error;
    auto renderer = host::SdlRenderer::createOffscreen(&error);
    ASSERT_NE(renderer, nullptr) << error;
    renderer->draw(e.draw());
    EXPECT_TRUE(renderer->savePng(test_support::picturePath("gift_opening")));
}
