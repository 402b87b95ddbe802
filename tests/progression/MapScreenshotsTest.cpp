// Pictures of the map for a look by eye (store listing, reviews); not part of the normal run:
//   SPICE_SHOTS=/tmp/shots build/test/spice_tests --gtest_also_run_disabled_tests --gtest_filter='MapShots*'
#include <cstdlib>

#include "MapFixture.h"
#include "platform/sdl/SdlRenderer.h"

namespace {
struct MapShots : MapFixture {
    void shoot(const std::string& name) {
        const char* dir = std::getenv("SPICE_SHOTS");
        auto renderer = host::SdlRenderer::createOffscreen();
        ASSERT_TRUE(renderer);
        renderer->draw(app().engine().draw());
        ASSERT_TRUE(renderer->savePng(std::string(dir ? dir : "/tmp") + "/" + name + ".png"));
    }
    void progress(engine::PreferenceStore& p, int done) {
        p.setInt(GameConstants::totalEnergy, 5);
        p.setInt(GameConstants::levelNumber, done);
        p.setInt(GameConstants::keyValue, done);
        for (int n = 1; n <= done; ++n) {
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
    tapOn(stone(10)->gameObject(), 1.5);
    tapOn(map()->KeyWheelSpinner->getComponent<SpinnerKey>()->spin_btn->gameObject(), 1.5);
    shoot("key_spinner_mid_spin");
    restart();
    startMap([&](engine::PreferenceStore& p) {
        progress(p, 19);
        p.setInt(GameConstants::keyValue, 5); // short of stone 16's gate
    });
    run(1.0);
    shoot("map_end");
    map()->changeScrollValue(16);
    run(0.2);
    tapOn(stone(16)->gameObject(), 1.0);
    shoot("locked_stone_dialog");
    restart();
    startMap([&](engine::PreferenceStore& p) { progress(p, 4); });
    tapOn(stone(4)->gameObject(), 1.0);
    shoot("target_screen");
}
