// A boost the player cannot use yet says which boost it is and from which level it can be used: on the
// target screen's locked slot and on its pack in the shop.
#include "MapFixture.h"
#include "boosts/Boosts.h"
#include "boosts/BoostsManager.h"
#include "boosts/Shop.h"
#include "platform/Components.h"

namespace {

struct LockedBoosts : MapFixture {
    // Three levels done, the target screen of a replay open.
    void openEarly() {
        startMap([](engine::PreferenceStore& p) {
            returningPlayer(p);
            p.setInt(GameConstants::selectedLevelNumber, 3);
            p.setInt(GameConstants::selectedSubLevelNumber, 2);
            p.setInt(GameConstants::shouldTargetScreenOn, 1);
        });
        run(0.5);
    }
    std::string textOf(const std::string& name) const {
        const engine::GameObject* o = find(name);
        return o && o->getComponent<engine::Text>() ? o->getComponent<engine::Text>()->text : "";
    }
};

} // namespace

TEST_F(LockedBoosts, TheLockedSlotAndTheShopNameTheBoostAndTheLevelItOpensAt) {
    openEarly();
    ASSERT_TRUE(shown(ui()->targetScreen));
    BoostsManager* boosts = BoostsManager::of(*ui());
    ASSERT_NE(boosts, nullptr);
    tapOn(boosts->boosts[4]->gameObject(), 0.8); // auto serve, opens at level 20
    EXPECT_EQ(boosts->informationOfunlockItem->text, "Auto Serve unlocks at Level 20");

    ui()->clickOnShopButton();
    run(0.6);
    engine::GameObject* card = find("Pack6"); // the auto-serve pack
    ASSERT_NE(card, nullptr);
    engine::GameObject* note = card->findDeep("OpensAt");
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(shown(note));
    EXPECT_EQ(note->getComponent<engine::Text>()->text, "From Lv 20");
    tapOn(card->findDeep("Info"), 0.6);
    EXPECT_NE(textOf("ShopInfoText").find("Usable from Level 20"), std::string::npos)
        << textOf("ShopInfoText");

    // Once the slot is open the card says nothing more about it.
    engine::prefs().setInt(GameConstants::levelNumber, 19);
    run(0.1);
    EXPECT_FALSE(shown(note));
}
