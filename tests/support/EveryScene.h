#pragma once
// Each scene of the game as a fresh player on a memory save first sees it, for tests that walk every
// scene: the menu, the map and a level of each kitchen.
#include <gtest/gtest.h>

#include <string>

#include "app/GameApp.h"
#include "platform/PreferenceStore.h"
#include "state/GameConstants.h"

namespace test_support {

struct SceneCase {
    const char* scene;
    int level; // 0: the scene itself, else a kitchen level started from the command line
};
inline const SceneCase kEveryScene[] = {
    {"Main Menu", 0}, {"Levels Upgrades", 0}, {"Kitchen 1", 5}, {"Kitchen 2", 22}, {"Kitchen 3", 42}};

// Starts `app` in the scene, past the first-run privacy notice, and lets it settle for `settle` seconds.
inline void startScene(GameApp& app, const SceneCase& c, double frame, double settle) {
    GameSettings s;
    s.levelFile = std::string(SPICE_SOURCE_DIR) + "/assets/GameData.json";
    s.memoryStore = true;
    s.seedGiven = true;
    s.level = c.level;
    s.subLevel = 1;
    if (!s.level) s.firstScene = c.scene;
    std::string error;
    ASSERT_TRUE(app.start(s, error)) << error;
    engine::prefs().setInt(GameConstants::hasAgreedWithPrivacy, 1);
    for (int i = 0; i < 600 && app.engine().activeSceneName() != c.scene; ++i)
        app.step(frame);
    ASSERT_EQ(app.engine().activeSceneName(), c.scene);
    for (int i = 0; i < int(settle / frame + 0.5); ++i)
        app.step(frame);
}

inline std::string sceneCaseName(const ::testing::TestParamInfo<SceneCase>& i) {
    std::string n = i.param.scene;
    for (char& c : n)
        if (c == ' ') c = '_';
    return n;
}

} // namespace test_support
