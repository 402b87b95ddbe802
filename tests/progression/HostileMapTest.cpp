// The map over a save edited to hostile values, under the sanitizers: it opens and plays on as with the
// nearest sound value, never with a negative key count, a wrapped one, or an energy stock stuck for ever.
#include <climits>
#include <functional>

#include "MapFixture.h"
#include "progression/EnergyHandler.h"
#include "state/GameEconomy.h"
#include "state/Progress.h"

using engine::PreferenceStore;

namespace {

struct HostileMap_ : MapFixture {};

// Gives a sound save with both energy values at 5. Each arrange calls it first and then overwrites
// single values, so the hostile ones must be written after it.
void withEnergy(PreferenceStore& p) {
    p.setInt(GameConstants::firstTimeGiveAssets, 1);
    p.setInt(GameConstants::energyDownStatus, 5);
    p.setInt(GameConstants::totalEnergy, 5);
}

} // namespace

TEST_F(HostileMap_, HostileKeysEnergyAndProgressReadAsTheNearestSoundValue) {
    struct Case {
        const char* what;
        std::function<void(PreferenceStore&)> arrange;
        std::function<void(HostileMap_&)> check;
    };
    const Case cases[] = {
        {"keys held -5: the first level still opens and spins for its key",
         [](PreferenceStore& p) {
             withEnergy(p);
             p.setInt(GameConstants::keyValue, -5);
         },
         [](HostileMap_& t) {
             EXPECT_TRUE(t.stone(1)->isOpen);
             // The shown wheel proves that the tap got past the key check with -5 stored.
             t.tapOn(t.stone(1)->gameObject());
             EXPECT_TRUE(shown(t.map()->KeyWheelSpinner));
         }},
        {"keys held INT_MIN",
         [](PreferenceStore& p) {
             withEnergy(p);
             p.setInt(GameConstants::keyValue, INT_MIN);
         },
         [](HostileMap_& t) { EXPECT_TRUE(t.stone(1)->isOpen); }},
        {"keys held INT_MAX and a key to count: no wrap",
         [](PreferenceStore& p) {
             withEnergy(p);
             p.setInt(GameConstants::levelNumber, 2);
             // Level 2 has earned a key that is not yet counted. Adding it to INT_MAX with a plain
             // increment would overflow a signed int.
             p.setInt(GameConstants::keyValue, INT_MAX);
             p.setInt(GameConstants::keyGotKey(2), 1);
         },
         [](HostileMap_&) {
             EXPECT_EQ(engine::prefs().getInt(GameConstants::keyAddedKey(2), 0), 1);
             // The count stops at one key for each level instead of staying at INT_MAX or turning
             // negative.
             EXPECT_EQ(progress::keys(), engine::service<GameEconomy>().levelCount());
         }},
        {"energy INT_MIN: the stock starts again from nothing and refills",
         [](PreferenceStore& p) {
             withEnergy(p);
             p.setInt(GameConstants::totalEnergy, INT_MIN);
         },
         [](HostileMap_& t) {
             EnergyHandler* energy = t.app().engine().findComponent<EnergyHandler>();
             // ASSERT_NE returns from this lambda only, so the loop still goes on to the next
             // case.
             ASSERT_NE(energy, nullptr);
             EXPECT_EQ(energy->energy(), 0);
             // Zero energy alone is not enough: without a running countdown the stock would never
             // grow again.
             EXPECT_TRUE(energy->isCountdownRunning());
         }},
        {"progress INT_MAX: every level is done, none beyond the last",
         [](PreferenceStore& p) {
             withEnergy(p);
             p.setInt(GameConstants::levelNumber, INT_MAX);
         },
         [](HostileMap_& t) {
             // Both the progress accessor and the map's own count must clamp the stored INT_MAX to
             // the last level.
             EXPECT_EQ(progress::levelNumber(), engine::service<GameEconomy>().levelCount());
             EXPECT_EQ(t.map()->levelsDone, engine::service<GameEconomy>().levelCount());
         }},
    };
    // One capture spans the whole loop and its text is dropped at the end. GoogleTest allows a
    // single stderr capture at a time, so nothing run inside may start another.
    testing::internal::CaptureStderr();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        startMap(c.arrange);
        c.check(*this);
    }
    testing::internal::GetCapturedStderr();
}
