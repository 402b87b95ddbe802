// The campaign bot plays the first session the way a player does: every step is a tap on the canvas.
#include <gtest/gtest.h>

#include "app/CampaignBot.h"
#include "app/GameApp.h"
#include "platform/PreferenceStore.h"
#include "progression/Level.h"
#include "progression/LevelManager.h"
#include "state/GameConstants.h"

TEST(Campaign, FirstSessionFromTheMenuToAStarOnTheMapThroughTaps) {
    GameApp app;
    GameSettings settings;
    settings.memoryStore = true;
    settings.seedGiven = true;
    settings.simulatedClock = true; // as in a headless run: energy refills in stepped time
    std::string error;
    ASSERT_TRUE(app.start(settings, error)) << error;
    CampaignBot campaign(/*until=*/1, /*seed=*/3);
    std::vector<std::string> lines;
    campaign.onSubLevel = [&](const std::string& line) { lines.push_back(line); };
    ASSERT_TRUE(playCampaign(app, campaign, 1.0 / 60, 15 * 60)) << campaign.summary();
    EXPECT_TRUE(campaign.reachedGoal());
    EXPECT_EQ(campaign.failure(), "");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].rfind("level 1-1: complete", 0), 0u) << lines[0];

    engine::Engine& e = app.engine();
    EXPECT_EQ(e.activeSceneName(), "Levels Upgrades");
    auto& p = engine::prefs();
    EXPECT_EQ(p.getInt(GameConstants::levelNumber, 0), 1);
    EXPECT_EQ(p.getInt(GameConstants::spinKey(1), 0), 1);
    // The first-run gift, and a won level costs no energy.
    EXPECT_EQ(p.getInt(GameConstants::totalEnergy, 0), 5);
    // Back on the map: stone 1 shows its star, stone 2 is next, and the coins fly in from the stone.
    LevelManager* map = e.findComponent<LevelManager>();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->stone(1)->stars(), 1);
    EXPECT_TRUE(map->stone(2)->isNext());
    bool flying = false;
    for (int i = 0; i < 120 && !flying; ++i) {
        app.step(1.0 / 60);
        for (auto& coin : map->coinsForAnimation) flying = flying || coin->activeSelf();
    }
    EXPECT_TRUE(flying);
    EXPECT_EQ(campaign.summary(), "campaign: reached level 1 (1 sub-levels, 0 energy waits, " +
                                      std::to_string(p.getInt(GameConstants::keyValue, 0)) + " keys)");
}

TEST(Campaign, WithNoEnergyItWaitsForTheRefillAndPlaysOn) {
    GameApp app;
    GameSettings settings;
    settings.memoryStore = true;
    settings.seedGiven = true;
    settings.simulatedClock = true;
    std::string error;
    ASSERT_TRUE(app.start(settings, error)) << error;
    auto& p = engine::prefs();
    p.setInt(GameConstants::firstTimeGiveAssets, 1); // the gift was spent long ago
    p.setInt(GameConstants::totalEnergy, 0);
    p.setInt(GameConstants::hasAgreedWithPrivacy, 1);
    CampaignBot campaign(/*until=*/1, /*seed=*/3);
    ASSERT_TRUE(playCampaign(app, campaign, 1.0 / 30, 40 * 60)) << campaign.summary();
    EXPECT_TRUE(campaign.reachedGoal());
    EXPECT_EQ(campaign.energyWaits(), 1);
    EXPECT_EQ(campaign.subLevelsPlayed(), 1);
}
