// Pictures of the map for a look by eye (store listing, reviews); not part of the normal run:
//   tools/pictures.sh DIR
#include <cstdlib>

#include "MapFixture.h"
#include "boosts/BoostTable.h"
#include "boosts/Boosts.h"
#include "boosts/BoostsManager.h"
#include "platform/sdl/SdlRenderer.h"
#include "state/GameEconomy.h"
#include "support/Pictures.h"
#include "upgrades/UpgradeItems.h"
#include "upgrades/UpgradeItemsManager.h"
#include "upgrades/UpgradeRows.h"
#include "upgrades/UpgradeWindows.h"

namespace {
// Brings the map into chosen states and saves what the engine draws as PNG files. Each test writes
// a player's progress into the store, starts the map, taps its way to a screen and takes a picture
// there, so the order of the taps decides what each picture shows. The tests carry the DISABLED_
// prefix, so GoogleTest skips them unless disabled tests are asked for. The checks mostly guard
// the way to a screen; the look of the pictures is left to the eye.
struct MapShots : MapFixture {
    void shoot(const std::string& name) {
        // Each picture gets an offscreen renderer of its own, so nothing drawn for one can carry
        // over to the next.
        auto renderer = host::SdlRenderer::createOffscreen();
        ASSERT_TRUE(renderer);
        renderer->draw(app().engine().draw());
        ASSERT_TRUE(renderer->savePng(test_support::picturePath(name)));
    }
    // Taps the stone until its target screen is up, spinning for the key on a first visit.
    void openTargetScreen(int level) {
        // Each round looks at what is on screen and takes one step from there, so the same loop
        // serves a first visit, with its key spin, and a later one. Forty rounds are the limit,
        // and the check after the loop reports a screen that never came.
        for (int i = 0; i < 40 && !shown(ui()->targetScreen); ++i) {
            auto* spinner =
                map()->KeyWheelSpinner ? map()->KeyWheelSpinner->getComponent<SpinnerKey>() : nullptr;
            if (spinner && shown(map()->KeyWheelSpinner)) {
                // A spin button that is not interactable is passed over, and the round just lets
                // time go by.
                if (spinner->spin_btn && spinner->spin_btn->interactable)
                    tapOn(spinner->spin_btn->gameObject(), 1.0);
                // Checked afresh after the spin tap, so one round may both spin and confirm.
                if (spinner->okBtn && shown(spinner->okBtn->gameObject()))
                    tapOn(spinner->okBtn->gameObject(), 1.0);
                run(0.5);
            } else {
                tapOn(stone(level)->gameObject(), 1.5);
            }
        }
        ASSERT_TRUE(shown(ui()->targetScreen));
    }
    // Writes done finished levels with one key for each and their key spins used. With done at 0
    // the loop writes nothing and the first stone is next.
    void progress(engine::PreferenceStore& p, int done) {
        p.setInt(GameConstants::totalEnergy, 5);
        p.setInt(GameConstants::levelNumber, done);
        p.setInt(GameConstants::keyValue, done);
        for (int n = 1; n <= done; ++n) {
            // Varies the finished sublevels within 1 to 3 without chance: n = 1 gives 1 + 7 % 3 =
            // 2, n = 2 gives 3, n = 3 gives 1, and so on in turn, so the pictures come out the
            // same on each run.
            p.setInt(GameConstants::subLevelKey(n), 1 + (n * 7) % 3);
            p.setInt(GameConstants::spinKey(n), 1);
        }
    }
};
} // namespace

TEST_F(MapShots, DISABLED_Pictures) {
    startMap([&](engine::PreferenceStore& p) { progress(p, 0); });
    run(1.0);
    shoot("map_start");
    restart();
    startMap([&](engine::PreferenceStore& p) { progress(p, 9); });
    run(1.0);
    shoot("map_middle");
    // Nine levels are done, so stone 10 has its key spin ahead and the tap brings up the spinner
    // used on the next line.
    tapOn(stone(10)->gameObject(), 1.5);
    // The settle time is short enough to catch the wheel while it still turns.
    tapOn(map()->KeyWheelSpinner->getComponent<SpinnerKey>()->spin_btn->gameObject(), 1.5);
    shoot("key_spinner_mid_spin");
    restart();
    startMap([&](engine::PreferenceStore& p) {
        progress(p, 19);
        // Replaces the 19 keys that progress() has just written, so it has to come after it.
        p.setInt(GameConstants::keyValue, 5); // short of stone 16's gate
    });
    run(1.0);
    shoot("map_end");
    // With 19 levels done the map rests further on, so stone 16 is brought into view before it is
    // tapped.
    map()->changeScrollValue(16);
    run(0.2);
    tapOn(stone(16)->gameObject(), 1.0);
    shoot("locked_stone_dialog");
    restart();
    startMap([&](engine::PreferenceStore& p) { progress(p, 4); });
    // The key spin of stone 4 is among those marked as used, so a single tap opens its target
    // screen.
    tapOn(stone(4)->gameObject(), 1.0);
    shoot("target_screen");
}

// The target screen with boosts armed, the upgrade window with locked, recommended and finished tiles,
// the buy dialog and the out-of-currency dialog.
TEST_F(MapShots, DISABLED_UpgradesAndBoosts) {
    startMap([&](engine::PreferenceStore& p) {
        progress(p, 17);
        p.setInt(GameConstants::upgradeClickedToturial, 1);
        for (const BoostKind& kind : boostKinds())
            p.setInt(kind.firstUseKey, 1);
        // The row is used without a null check, so the name has to match one in the upgrade table.
        p.setInt(findUpgradeRow("Table1_Steak_StoveUpgrade")->key, 2);
        p.setInt(findUpgradeRow("Table1_Steak_PlatesUpgrade")->key, 2);
        p.setInt(findUpgradeRow("Table1_SteakUpgrade")->key, 1);
    });
    GameEconomy& econ = engine::service<GameEconomy>();
    econ.SET_GET_TOTAL_COINS_OF_GAME(1450);
    econ.SET_GET_TOTAL_GEMS_OF_GAME(60);
    econ.SET_GET_TOTAL_BOOST_INSTANT_COOK(2);
    econ.SET_GET_TOTAL_BOOST_NO_BURN(1);
    econ.SET_GET_TOTAL_BOOST_DOUBLE_COINS(3);
    // The totals were changed after the scene was built, so the labels are brought up to date
    // before any picture.
    ui()->showCoins();
    ui()->showGems();
    map()->changeScrollValue(18);
    run(0.3);
    // Stone 18 is the first not yet done and its key spin is unused, so the helper goes through
    // the spinner first.
    openTargetScreen(18);
    BoostsManager* boosts = BoostsManager::of(*ui());
    tapOn(boosts->boosts[2]->gameObject(), 0.3);
    tapOn(boosts->boosts[3]->gameObject(), 0.6);
    shoot("target_screen_boosts_armed");
    tapOn(boosts->boosts[4]->gameObject(), 0.8);
    shoot("boost_locked_message");
    // The message is closed before the next boost is tapped, since a tap goes to whatever is drawn
    // on top.
    tapOn(app().engine().find("BoostLockedDialogue")->findDeep("OkButton"), 0.8);
    tapOn(boosts->boosts[0]->gameObject(), 0.8);
    shoot("boost_buy_dialog");
    tapOn(app().engine().find("BoostDialogueCross"), 0.8);
    tapOn(ui()->upgradeButton.get(), 0.6);
    shoot("upgrade_window_table1_late");

    // Earlier in the game: some tiles still locked, some recommended, the steak grill and plates done.
    restart();
    startMap([&](engine::PreferenceStore& p) {
        progress(p, 6);
        p.setInt(GameConstants::upgradeClickedToturial, 1);
        p.setInt(findUpgradeRow("Table1_Steak_StoveUpgrade")->key, 2);
        p.setInt(findUpgradeRow("Table1_Steak_PlatesUpgrade")->key, 2);
        p.setInt(findUpgradeRow("Table1_SteakUpgrade")->key, 1);
    });
    // Asked for anew after restart(), because econ was taken from the game that has ended.
    engine::service<GameEconomy>().SET_GET_TOTAL_COINS_OF_GAME(1450);
    engine::service<GameEconomy>().SET_GET_TOTAL_GEMS_OF_GAME(60);
    ui()->showCoins();
    ui()->showGems();
    openTargetScreen(7);
    tapOn(ui()->upgradeButton.get(), 0.6);
    shoot("upgrade_window_table1");
    tapOn(ui()->upgradeScreen->upgradeWindows[0]->findDeep("NextPage"), 0.3);
    shoot("upgrade_window_table1_more");
    tapOn(ui()->upgradeScreen->upgradeWindows[0]->findDeep("PreviousPage"), 0.3);
    UpgradeWindows* windows = ui()->upgradeScreen.get();
    // Finds a tile by the class name in its row and gives null when none matches. It goes through
    // the manager's whole list, so tiles on pages not in view are found too.
    auto tile = [&](const char* name) -> UpgradeItems* {
        for (const auto& t : windows->upgradeItemsManager->upgradeItems)
            if (t && std::string(t->row().className) == name) return t.get();
        return nullptr;
    };
    UpgradeItems* steak = tile("Table1_SteakUpgrade");
    // A tile on another page is not active and cannot be tapped, so the pages are turned until its
    // price shows, four turns at the most.
    for (int turn = 0; turn < 4 && !shown(steak->priceInfo); ++turn)
        tapOn(windows->upgradeWindows[0]->findDeep("NextPage"), 0.3);
    shoot("upgrade_window_table1_page2");
    tapOn(steak->priceInfo.get(), 0.8);
    shoot("upgrade_buy_dialog_short");
    tapOn(windows->upgradeItemDialogue->findDeep("BuyButton"), 0.8);
    shoot("upgrade_out_of_currency");
    tapOn(windows->outOfCurrencyDialogue->findDeep("OutOfCurrencyDialogueCross"), 0.8);
    // Goes back a page, since the tiles tapped next are not on the steak tile's page.
    tapOn(windows->upgradeWindows[0]->findDeep("PreviousPage"), 0.3);
    tapOn(tile("Table1_Tikka_StoveUpgrade")->priceInfo.get(), 0.8);
    shoot("upgrade_buy_dialog_station");
    tapOn(windows->upgradeItemDialogue->findDeep("UpgradeItemDialogueCross"), 0.8);
    tapOn(tile("Table1_Roti_Upgrade")->priceInfo.get(), 0.8);
    shoot("upgrade_buy_dialog_dish");
}

// The achievements page with entries ready to claim, in progress and claimed.
TEST_F(MapShots, DISABLED_Achievements) {
    startMap([&](engine::PreferenceStore& p) {
        progress(p, 6);
        // These counters are stored under plain text keys, which have to match letter for letter.
        p.setInt("Food on Fire", 10);
        p.setInt("Being Lazy", 10);
        p.setInt("Out of Coins", 2);
    });
    run(1.0);
    tapOn(app().engine().find("AchievementsButton"), 1.0);
    shoot("achievements");
}
