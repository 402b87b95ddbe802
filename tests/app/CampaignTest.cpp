// The campaign bot plays the first session the way a player does: every step is a tap on the canvas.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/CampaignBot.h"
#include "app/GameApp.h"
#include "boosts/BoostTable.h"
#include "platform/PreferenceStore.h"
#include "progression/Level.h"
#include "progression/LevelManager.h"
#include "state/GameConstants.h"
#include "state/GameEconomy.h"
#include "state/PlayerComfort.h"
#include "stations/LevelProgress.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"
#include "upgrades/UpgradeRows.h"

TEST(Campaign, FirstSessionFromTheMenuThroughEveryJobOfLevelOneThroughTaps) {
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
    campaign.passTime = [&app](double seconds) { return app.passTime(seconds); };
    engine::Engine& e = app.engine();
    // Back on the map after the win, the coins fly in from the stone.
    bool flying = false;
    for (int i = 0; i < 15 * 60 * 60 && !campaign.finished(); ++i) {
        app.step(test_support::kFrame);
        campaign.update(e);
        if (LevelManager* map = e.findComponent<LevelManager>())
            for (auto& coin : map->coinsForAnimation)
                flying = flying || coin->activeSelf();
    }
    ASSERT_TRUE(campaign.finished()) << campaign.summary();
    EXPECT_TRUE(flying);
    EXPECT_TRUE(campaign.reachedGoal());
    EXPECT_EQ(campaign.failure(), "");
    // The goal level is done once all three of its jobs are.
    ASSERT_EQ(lines.size(), 3u);
    for (int sub = 1; sub <= 3; ++sub)
        EXPECT_EQ(lines[size_t(sub - 1)].rfind("level 1-" + std::to_string(sub) + ": complete", 0), 0u)
            << lines[size_t(sub - 1)];

    EXPECT_EQ(e.activeSceneName(), "Levels Upgrades");
    auto& p = engine::prefs();
    EXPECT_EQ(p.getInt(GameConstants::levelNumber, 0), 1);
    EXPECT_EQ(p.getInt(GameConstants::spinKey(1), 0), 1);
    // The first-run gift, and a won level costs no energy.
    EXPECT_EQ(p.getInt(GameConstants::totalEnergy, 0), 5);
    // Back on the map: stone 1 shows its stars, stone 2 is next.
    LevelManager* map = e.findComponent<LevelManager>();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->stone(1)->stars(), 3);
    EXPECT_TRUE(map->stone(2)->isNext());
    // With a level done the day's free spin is taken; the first batch of the oven bakes for two hours, so
    // the bot comes back for it once.
    EXPECT_EQ(campaign.freeSpins(), 1);
    EXPECT_EQ(p.getInt(GameConstants::isTimerRunningForSpinWheel, 0), 1);
    EXPECT_EQ(p.getInt(GameConstants::is_first_time_daily_reward, 0), 2);
    EXPECT_GT(campaign.secondsAway(), 0) << "the bot waited for the oven";
    EXPECT_LE(campaign.secondsAway(), 2 * 3600 + 1);
    const int batch = engine::service<GameEconomy>().SET_GET_DELIVERY_CUPCAKE_OF_GAME();
    EXPECT_EQ(campaign.cupCakesCollected(), batch);
    EXPECT_EQ(engine::service<GameEconomy>().SET_GET_TOTAL_CUPCAKE_OF_GAME(), 10 + batch);
    EXPECT_EQ(campaign.summary(),
              "campaign: reached level 1 (3 sub-levels, 0 energy waits, " +
                  std::to_string(p.getInt(GameConstants::keyValue, 0)) + " keys, 1 free spins, " +
                  std::to_string(batch) +
                  " cup-cakes collected, 0 achievements claimed, 0 gifts opened, 0 upgrades, 0 boosts)");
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
    p.setInt(GameConstants::energyDownStatus, 5);    // the bar was last seen full
    p.setInt(GameConstants::totalEnergy, 0);
    p.setInt(GameConstants::hasAgreedWithPrivacy, 1);
    CampaignBot campaign(/*until=*/1, /*seed=*/3);
    ASSERT_TRUE(playCampaign(app, campaign, 1.0 / 30, 40 * 60)) << campaign.summary();
    EXPECT_TRUE(campaign.reachedGoal());
    EXPECT_EQ(campaign.energyWaits(), 1) << campaign.summary();
    EXPECT_EQ(campaign.subLevelsPlayed(), 3);
}

// Between levels the campaign spends like a player, through the target screen: the upgrade window when
// its button's mark shows something affordable, and a boost offered free the first time it opens.
TEST(Campaign, BetweenLevelsItBuysUpgradesAndArmsBoostsThroughTaps) {
    GameApp app;
    GameSettings settings;
    settings.memoryStore = true;
    settings.seedGiven = true;
    settings.simulatedClock = true;
    std::string error;
    ASSERT_TRUE(app.start(settings, error)) << error;
    auto& p = engine::prefs();
    p.setInt(GameConstants::firstTimeGiveAssets, 1);
    p.setInt(GameConstants::hasAgreedWithPrivacy, 1);
    p.setInt(GameConstants::totalEnergy, 5);
    // Levels 1 to 9 played, with their keys.
    recordEarlierLevelsAsPlayed(*engine::service<GameEconomy>().orderData, 10, 1);
    p.setInt(GameConstants::keyValue, 9);
    for (int n = 1; n <= 9; ++n)
        p.setInt(GameConstants::spinKey(n), 1);
    p.setInt(GameConstants::totalCoins, 3000);
    const BoostKind& instant = boostKinds()[2]; // opens after progress 8
    ASSERT_EQ(p.getInt(instant.firstUseKey, 0), 0);

    CampaignBot campaign(/*until=*/10, /*seed=*/5);
    std::vector<std::string> economy;
    campaign.onEconomy = [&](const std::string& line) { economy.push_back(line); };
    ASSERT_TRUE(playCampaign(app, campaign, 1.0 / 60, 40 * 60)) << campaign.summary();
    EXPECT_TRUE(campaign.reachedGoal());
    EXPECT_GE(campaign.upgradesBought(), 2);
    int owned = 0;
    for (const UpgradeRow& row : upgradeRows())
        owned += p.getInt(row.key, 0);
    EXPECT_EQ(owned, campaign.upgradesBought()) << "every purchase tapped was a step bought";
    EXPECT_EQ(campaign.boostsUsed(), 1) << "the free instant cooking, used up on the level it opened";
    EXPECT_EQ(p.getInt(instant.firstUseKey, 0), 1);
    EXPECT_EQ((engine::service<GameEconomy>().*(instant.stock))(), 0);
    EXPECT_EQ(p.getInt(instant.armedKey, 0), 0);
    EXPECT_NE(campaign.summary().find(std::to_string(owned) + " upgrades, 1 boosts)"), std::string::npos)
        << campaign.summary();
    // The economy can be read from the output: one line per purchase, the bank after every sub-level.
    int boughtLines = 0, bankLines = 0;
    for (const std::string& line : economy) {
        boughtLines += line.rfind("bought ", 0) == 0 && line.find(" coins") != std::string::npos ? 1 : 0;
        bankLines += line.rfind("bank after 10-", 0) == 0 ? 1 : 0;
    }
    EXPECT_EQ(boughtLines, owned);
    EXPECT_EQ(bankLines, campaign.subLevelsPlayed());
    ASSERT_FALSE(economy.empty());
    const std::string last = economy.back();
    EXPECT_EQ(last.rfind("bank after 10-3: coins ", 0), 0u) << last;
    EXPECT_NE(last.find(", upgrades " + std::to_string(owned) + " of 114"), std::string::npos) << last;
}

// A sub-level nobody can win: after the third failure in a row the game offers relaxed mode over the
// result. The campaign turns it down and plays on in the game as designed instead of waiting under it.
TEST(Campaign, TurnsDownTheRelaxedOfferAndPlaysOn) {
    const test_support::TempDir temp("campaign-relaxed");
    std::ifstream in(std::string(SPICE_SOURCE_DIR) + "/assets/GameData.json");
    std::stringstream text;
    text << in.rdbuf();
    // The file's first target is that of 1-1.
    const std::string file = (temp.path() / "GameData.json").string();
    std::ofstream(file) << std::regex_replace(text.str(), std::regex("\"Coins\": \\d+"), "\"Coins\": 99999",
                                              std::regex_constants::format_first_only);
    GameApp app;
    GameSettings settings;
    settings.memoryStore = true;
    settings.seedGiven = true;
    settings.simulatedClock = true;
    settings.levelFile = file;
    std::string error;
    ASSERT_TRUE(app.start(settings, error)) << error;
    auto& p = engine::prefs();
    p.setInt(GameConstants::hasAgreedWithPrivacy, 1);
    CampaignBot campaign(/*until=*/1, /*seed=*/3);
    std::vector<std::string> lines;
    campaign.onSubLevel = [&](const std::string& line) { lines.push_back(line); };
    campaign.passTime = [&app](double seconds) { return app.passTime(seconds); };
    for (int i = 0; i < 30 * 60 * 30 && lines.size() < 4 && !campaign.finished(); ++i) {
        app.step(1.0 / 30);
        campaign.update(app.engine());
    }
    EXPECT_FALSE(campaign.reachedGoal());
    ASSERT_GE(lines.size(), 4u) << "played on after the offer";
    for (const std::string& line : lines)
        EXPECT_EQ(line.rfind("level 1-1: failed", 0), 0u) << line;
    EXPECT_EQ(p.getInt(comfort_keys::relaxedOffered, 0), 1);
    EXPECT_FALSE(PlayerComfort::relaxed());
}
