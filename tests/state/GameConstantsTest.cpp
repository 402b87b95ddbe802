// Composed keys are a stored format: the literal parts joined with no separator, numbers in plain decimal.
#include <gtest/gtest.h>

#include "state/GameConstants.h"

namespace {

// The expected keys are written out in full, not built from the constants, so editing a constant
// fails here. A changed key would no longer find values saved under the old one, so odd spellings
// and blanks have to stay.
TEST(GameConstantsComposedKeys, JoinPartsWithoutSeparator) {
    using G = GameConstants;
    const struct {
        std::string built;
        const char* expected;
    } cases[] = {
        {G::subLevelKey(7), "LevelNumberSubLevelsOfResturent7"},
        {G::keyGotKey(7), "GotKeyOfLevel7"},
        {G::keyGotKey(10), "GotKeyOfLevel10"},
        {G::keyGotKey(1), "GotKeyOfLevel1"},
        {G::keyAddedKey(3), "GotKeyOfLevelisAdded of3"},
        {G::spinKey(7), "level7is_spin"},
        {G::keyNumberKey(12), "level12key_number"},
        {G::giftOpenKey(2), "isThisGiftWithNmaeOpen2"},
        {G::unlockItemKey("Roti"), "Unlock_Item_StatusRoti"},
        {G::unlockItemParticlesKey("Roti"), "Unlock_Item_StatusRotiParticles"},
        {G::tutorialLevelKey(21), "First_Level_Status21"},
        {G::sideTargetTutorialKey(3), "RunTutorialForSideTarget_3"},
        {G::levelUpgradeClickedKey(40), "isThisLEvelUpgradeClicked40"},
        {G::coinsUpgradedKey(G::upgradeTable1JuicerMachine),
         "COINS_UPGRADED_UPGRADE_TABLE_1_JUICER_MACHINE_"},
        {G::claimedKey(G::Good_Day), "Claimed_Good Day!"},
        {G::tutorialPairKey(G::table1SteakToturial, G::table1SteakStoveToturial),
         "table1SteakTutorialPlayedtable1SteakStoveTutorialPlayed"},
        {G::adsCounterGameComplete, "AdsCounterGameComplete"},
    };
    // Compares text, not addresses, since built is a std::string. For example, spinKey(7) puts the
    // number between two literals and gives "level7is_spin".
    for (const auto& c : cases)
        EXPECT_EQ(c.built, c.expected);
}

} // namespace
