// A windowed session for the memory benchmark (bench/memory.py): the game from its menu, over the map,
// through the three sub-levels of one level, played by the campaign bot in a window, every frame drawn.
// The earlier levels count as played, so the kitchen is as busy as that level's is. The game's clock is
// simulated and the frames go as fast as they draw (with --draw-every N, one step in N is drawn: every
// screen and dialog still shows, in fewer frames). At the end it prints the peak memory and what the sprite
// atlas and the text cache hold.
//
//   spice_window_session [--level 20] [--data-dir DIR] [--draw-every N]
#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/resource.h>

#include "app/CampaignBot.h"
#include "app/GameApp.h"
#include "platform/PreferenceStore.h"
#include "platform/sdl/SdlRenderer.h"
#include "state/LevelFile.h"
#include "stations/LevelProgress.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr double kLimitSeconds = 3 * 60 * 60;

double peakMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

} // namespace

int main(int argc, char** argv) {
    int level = 20, drawEvery = 1;
    std::string dataDir;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string arg = argv[i];
        if (arg == "--level") level = std::atoi(argv[i + 1]);
        if (arg == "--data-dir") dataDir = argv[i + 1];
        if (arg == "--draw-every") drawEvery = std::max(1, std::atoi(argv[i + 1]));
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "session: cannot start SDL: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window =
        SDL_CreateWindow("session", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720, 0);
    std::string error;
    auto renderer =
        window ? host::SdlRenderer::createForWindow(window, &error, /*useSpriteCache=*/true) : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "session: %s\n", error.empty() ? SDL_GetError() : error.c_str());
        return 1;
    }
    engine::setSpriteSupply(&renderer->atlas());
    int frames = 0;
    bool reached = false;
    {
        GameApp app;
        GameSettings settings;
        settings.dataDir = dataDir;
        settings.seedGiven = true;
        settings.simulatedClock = true;
        if (!app.start(settings, error)) {
            std::fprintf(stderr, "session: %s\n", error.c_str());
            return 2;
        }
        {
            engine::StoreTransaction progress;
            recordEarlierLevelsAsPlayed(*app.levels(), level, 1);
        }
        CampaignBot bot(level, settings.seed);
        bot.passTime = [&app](double seconds) { return app.passTime(seconds); };
        engine::Engine& e = app.engine();
        engine::DrawList list;
        while (!bot.finished() && e.realtime() < kLimitSeconds && !e.quitRequested()) {
            SDL_Event ev;
            while (SDL_PollEvent(&ev)) {
            }
            app.step(kFrame);
            bot.update(e);
            if (++frames % drawEvery != 0) continue;
            e.draw(list);
            renderer->draw(list);
        }
        reached = bot.reachedGoal();
        std::printf("session: level %d %s after %d frames; %s; %zu texts kept (%.1f MiB); peak %.1f MiB\n",
                    level, reached ? "done" : "not done", frames, renderer->atlas().summary().c_str(),
                    renderer->textCount(), double(renderer->textBytes()) / (1 << 20), peakMiB());
    }
    engine::setSpriteSupply(nullptr);
    renderer.reset();
    SDL_DestroyWindow(window);
    SDL_Quit();
    return reached ? 0 : 1;
}
