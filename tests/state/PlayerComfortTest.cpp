// The player's language and comfort choices: the system's wishes until the player picks, each pick stored
// and back after a restart, --lang shown without being stored, and the relaxed offer once after three
// failures of the same sub-level in a row.
#include <gtest/gtest.h>

#include <memory>

#include "platform/Catalog.h"
#include "platform/Comfort.h"
#include "platform/PreferenceStore.h"
#include "state/PlayerComfort.h"

namespace {

struct PlayerComfortTest : ::testing::Test {
    std::unique_ptr<engine::PreferenceStore> store = engine::makeMemoryStore();
    std::string shippedFolder = engine::languageFolder();

    void SetUp() override {
        engine::setPrefs(store.get());
        engine::setLanguageFolder(std::string(SPICE_SOURCE_DIR) + "/assets/lang");
    }
    void TearDown() override {
        engine::useLanguage("en");
        engine::comfort() = engine::Comfort{};
        engine::setLanguageFolder(shippedFolder);
        engine::setPrefs(nullptr);
    }
    // A restart: what is shown is forgotten and read again from the store.
    void restart(const SystemPreferences& system, const std::string& forced = "") {
        engine::useLanguage("en");
        engine::comfort() = engine::Comfort{};
        std::string error;
        ASSERT_TRUE(PlayerComfort::applyAtStart(system, forced, &error)) << error;
    }
};

} // namespace

TEST_F(PlayerComfortTest, TheSystemDecidesUntilThePlayerPicksAndPicksSurviveARestart) {
    const SystemPreferences german{{"de_DE.UTF-8"}, /*reducedMotion=*/true};
    restart(german);
    EXPECT_EQ(engine::currentLanguage().code, "de");
    EXPECT_TRUE(engine::comfort().reduceMotion);
    EXPECT_FALSE(engine::comfort().largerText);
    EXPECT_FALSE(PlayerComfort::relaxed());

    ASSERT_TRUE(PlayerComfort::chooseLanguage("fr"));
    PlayerComfort::setReduceMotion(false);
    PlayerComfort::setLargerText(true);
    PlayerComfort::setRelaxed(true);
    EXPECT_EQ(engine::localized("Play"), "Jouer") << "a pick shows at once";
    EXPECT_EQ(engine::comfort().textScale(), engine::Comfort::kLargerTextScale);

    restart(german);
    EXPECT_EQ(engine::currentLanguage().code, "fr");
    EXPECT_FALSE(engine::comfort().reduceMotion) << "the player's no beats the system's yes";
    EXPECT_TRUE(engine::comfort().largerText);
    EXPECT_EQ(PlayerComfort::patienceFactor(), 1.5f);
    EXPECT_EQ(PlayerComfort::clockFactor(), 1.25f);

    restart(german, "it");
    EXPECT_EQ(engine::currentLanguage().code, "it") << "--lang shows its language";
    restart(german);
    EXPECT_EQ(engine::currentLanguage().code, "fr") << "and does not store it";

    ASSERT_TRUE(PlayerComfort::chooseLanguage(""));
    EXPECT_EQ(engine::currentLanguage().code, "de") << "the device's choice again";
    restart(SystemPreferences{{"pt-BR"}});
    EXPECT_EQ(engine::currentLanguage().code, "pt_BR");
}

TEST_F(PlayerComfortTest, RelaxedModeIsOfferedOnceAfterThreeFailuresOfOneSubLevelInARow) {
    const struct {
        int level, subLevel;
        bool won, offered;
    } runs[] = {
        {4, 2, false, false}, {4, 2, false, false}, {4, 3, false, false}, // another sub-level starts over
        {4, 3, false, false}, {4, 3, true, false},                        // a win starts over
        {4, 3, false, false}, {4, 3, false, false}, {4, 3, false, true},  // the third in a row
        {4, 3, false, false}, {4, 3, false, false}, {4, 3, false, false}, // once only
    };
    for (const auto& r : runs) {
        if (r.won) {
            PlayerComfort::noteCompletion();
            continue;
        }
        EXPECT_EQ(PlayerComfort::noteFailure(r.level, r.subLevel), r.offered);
    }
}

TEST_F(PlayerComfortTest, NoOfferWhileRelaxedModeIsOn) {
    PlayerComfort::setRelaxed(true);
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(PlayerComfort::noteFailure(7, 1));
}
