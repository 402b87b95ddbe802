// The target screen built for the selected sub-level: caption, stars, key marker, target and sentence.
#include "MapFixture.h"
#include "state/GameEconomy.h"

namespace {
struct TargetScreen_ : MapFixture {
    void showFor(int coins, int dishes, int thumbs, int time, int side) {
        GameEconomy* econ = GameEconomy::instance;
        econ->initializeData(2, 2);
        econ->targetCoins = coins;
        econ->targetDishes = dishes;
        econ->targetThumbsUp = thumbs;
        econ->targetTime = time;
        econ->sideTarget = side;
        ui()->showTargetScreen();
        run(0.5);
    }
};
} // namespace

TEST_F(TargetScreen_, TellsTheTargetInOneSentence) {
    startMap();
    struct Case {
        int coins, dishes, thumbs, time, side;
        const char* sentence;
        const char* number;
        int icon; // 0 coins, 1 dishes, 2 thumbs up
        bool clock, sideShown;
    };
    const Case cases[] = {
        {150, 0, 0, 90, 2, "Earn 150 coins in 90 seconds, No Item should BURN!", "150", 0, true, true},
        {0, 12, 0, 0, 0, "Serve 12 dishes.", "12", 1, false, false},
        {150, 0, 0, 90, 0, "Earn 150 coins in 90 seconds, ", "150", 0, true, false},
        {0, 0, 8, 0, 1, "Get 8 thumbs up.No Customer should get ANGRY!", "8", 2, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sentence);
        showFor(c.coins, c.dishes, c.thumbs, c.time, c.side);
        EXPECT_EQ(ui()->notificationText->text, c.sentence);
        EXPECT_EQ(ui()->targetText->text, c.number);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(ui()->targetedIcons[size_t(i)]->activeSelf(), i == c.icon);
        EXPECT_EQ(ui()->timer->activeSelf(), c.clock);
        EXPECT_EQ(ui()->sideTarget->activeSelf(), c.sideShown);
        EXPECT_EQ(ui()->textForLevelNumber->text, "LEVEL 2 - 2");
    }
}

TEST_F(TargetScreen_, ShowsOnlyThisLevelsKeyAndPutsThePlayButtonBack) {
    startMap();
    auto& p = engine::prefs();
    p.setInt(GameConstants::keyNumberKey(4), 0);
    p.setInt(GameConstants::keyNumberKey(5), 2);
    const engine::Vec2 home = ui()->playButton->localPosition;
    for (auto [level, sub, keyAt] : {std::tuple{4, 1, 0}, std::tuple{5, 2, 2}}) {
        SCOPED_TRACE(level);
        GameConstants::current_level_number_orun = level;
        GameEconomy::instance->initializeData(level, sub);
        ui()->playButton->localPosition = {123, 45}; // as an upgrade offer for an earlier level left it
        ui()->showTargetScreen();
        run(0.5);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(ui()->keysOnLevelTarget[size_t(i)]->activeSelf(), i == keyAt) << i;
        EXPECT_EQ(GameEconomy::instance->targetKeys, keyAt == sub - 1 ? 1 : 0);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(ui()->levelCounterStars[size_t(i)]->find("Inner")->activeSelf(), i < sub) << i;
        EXPECT_FLOAT_EQ(ui()->fillerOfLevelCounter->fillAmount, float(sub - 1) * 0.5f);
        EXPECT_EQ(ui()->playButton->localPosition.x, home.x);
        EXPECT_FALSE(ui()->upgradeButton->activeSelf());
    }
}
