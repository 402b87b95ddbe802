#include "app/HeadlessHost.h"

#include <cstdio>

#include "app/ArtSheet.h"
#include "app/GameApp.h"
#include "platform/sdl/SdlRenderer.h"

namespace {

constexpr double kStep = 1.0 / 60.0;
// A headless run without --seconds still ends: it is for tools and tests, not for play.
constexpr double kDefaultSeconds = 5.0;

bool writeScreenshot(const engine::DrawList& list, const std::string& path) {
    std::string error;
    auto renderer = host::SdlRenderer::createOffscreen(&error);
    if (!renderer) {
        std::fprintf(stderr, "spice-street: cannot render offscreen: %s\n", error.c_str());
        return false;
    }
    renderer->draw(list);
    if (!renderer->savePng(path)) {
        std::fprintf(stderr, "spice-street: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

} // namespace

int runHeadless(const CommandLine& options) {
    if (options.artSheet) {
        if (options.screenshot.empty()) return 0;
        std::string error;
        if (!app::writeArtSheetPng(options.screenshot, options.artSheetPage, &error)) {
            std::fprintf(stderr, "spice-street: %s\n", error.c_str());
            return 1;
        }
        return 0;
    }

    GameApp app;
    GameSettings settings;
    settings.dataDir = options.dataDir;
    settings.levelFile = options.levelFile;
    if (!options.scene.empty()) settings.firstScene = options.scene;
    settings.level = options.level;
    settings.subLevel = options.subLevel;
    settings.seed = options.seed;
    settings.seedGiven = true;  // headless runs are always deterministic; the default seed is 1
    std::string error;
    if (!app.start(settings, error)) {
        std::fprintf(stderr, "spice-street: %s\n", error.c_str());
        return 2;
    }
    if (!app.storeNotice().empty()) std::fprintf(stderr, "spice-street: %s\n", app.storeNotice().c_str());

    engine::Engine& e = app.engine();
    const double seconds = options.seconds >= 0 ? options.seconds : kDefaultSeconds;
    const long frames = long(seconds / kStep + 0.5);
    for (long i = 0; i < frames && !e.quitRequested(); ++i) app.step(kStep);

    if (!options.screenshot.empty() && !writeScreenshot(e.draw(), options.screenshot)) return 1;
    return 0;
}
