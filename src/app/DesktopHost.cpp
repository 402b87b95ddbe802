#include "app/DesktopHost.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>

#include "app/ArtSheet.h"
#include "app/Bot.h"
#include "app/GameApp.h"
#include "app/HeadlessHost.h"
#include "app/IconExport.h"
#include "app/LevelValidator.h"
#include "platform/sdl/SdlAudioOut.h"
#include "platform/sdl/SdlPointer.h"
#include "platform/sdl/SdlRenderer.h"
#include "services/SoundClips.h"

namespace {

struct Window {
    SDL_Window* window = nullptr;
    std::unique_ptr<host::SdlRenderer> renderer;
    bool fullscreen = false;

    // `whileRendererStarts` runs once the sprites can be asked for and before the renderer exists.
    bool open(std::string& error, const std::function<void()>& whileRendererStarts = {}) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            error = std::string("cannot start the video system: ") + SDL_GetError();
            return false;
        }
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // touches arrive once, as touches
        window = SDL_CreateWindow("Spice Street", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!window) {
            error = std::string("cannot open a window: ") + SDL_GetError();
            return false;
        }
        SDL_SetWindowMinimumSize(window, 640, 360);
        setIcon();
        renderer = host::SdlRenderer::prepareForWindow(window, &error, /*useSpriteCache=*/true);
        if (!renderer) return false;
        // Scene loads now wait for their sprites, made by the atlas's workers while frames go on.
        engine::setSpriteSupply(&renderer->atlas());
        if (whileRendererStarts) whileRendererStarts();
        return renderer->startDrawing(&error);
    }

    // The icon the package installs; a game run from a tree without it simply keeps the default one.
    void setIcon() {
        const std::string path = findAssetPath("icons/" + app::iconFileName(128));
        if (path.empty()) return;
        if (SDL_Surface* icon = IMG_Load(path.c_str())) {
            SDL_SetWindowIcon(window, icon);
            SDL_FreeSurface(icon);
        }
    }

    void toggleFullscreen() {
        fullscreen = !fullscreen;
        SDL_SetWindowFullscreen(window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    }

    // The video system is left for SDL_Quit, which comes after the audio system's shutdown has finished.
    ~Window() {
        engine::setSpriteSupply(nullptr);
        renderer.reset();
        if (window) SDL_DestroyWindow(window);
    }
};

// Handles the events every mode shares; returns false when the window is closed.
template <class OnPointer, class OnBack>
bool pumpEvents(Window& w, host::SdlPointer& pointer, OnPointer onPointer, OnBack onBack, engine::Engine* e) {
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) {
        switch (ev.type) {
        case SDL_QUIT: return false;
        case SDL_KEYDOWN:
            if (ev.key.keysym.sym == SDLK_F11 && !ev.key.repeat) w.toggleFullscreen();
            if (ev.key.keysym.sym == SDLK_ESCAPE || ev.key.keysym.sym == SDLK_AC_BACK) onBack(true);
            break;
        case SDL_KEYUP:
            if (ev.key.keysym.sym == SDLK_ESCAPE || ev.key.keysym.sym == SDLK_AC_BACK) onBack(false);
            break;
        case SDL_MOUSEWHEEL:
            if (e) {
                int mx = 0, my = 0;
                SDL_GetMouseState(&mx, &my);
                const engine::Vec2 at = w.renderer->letterbox().toCanvas(float(mx), float(my));
                // Wheel down or right moves on along the map.
                const float notches = float(ev.wheel.y != 0 ? -ev.wheel.y : ev.wheel.x);
                if (engine::Letterbox::onCanvas(at) && notches != 0) e->scrollWheel(at, notches);
            }
            break;
        case SDL_WINDOWEVENT:
            if (ev.window.event == SDL_WINDOWEVENT_FOCUS_LOST || ev.window.event == SDL_WINDOWEVENT_LEAVE)
                if (auto in = pointer.cancel()) onPointer(*in);
            if (e && ev.window.event == SDL_WINDOWEVENT_FOCUS_LOST) e->setApplicationPaused(true);
            if (e && ev.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) e->setApplicationPaused(false);
            break;
        default: {
            int ww = 0, wh = 0;
            SDL_GetWindowSize(w.window, &ww, &wh);
            if (auto in = pointer.translate(ev, w.renderer->letterbox(), ww, wh)) onPointer(*in);
            break;
        }
        }
    }
    return true;
}

double processCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// SPICE_FRAME_REPORT="W,S" (for the frame benchmark): a --bot run lets its level play W seconds, then
// counts S seconds of frames (the process's CPU time, and what each frame drew), prints them and ends.
class FrameReport {
  public:
    FrameReport() {
        const char* v = std::getenv("SPICE_FRAME_REPORT");
        wanted_ = v && std::sscanf(v, "%lf,%lf", &warmup_, &seconds_) == 2 && seconds_ > 0;
    }
    bool wanted() const { return wanted_; }
    // After each drawn frame; true once the report is printed and the run should end.
    bool afterFrame(double realtime, const host::SdlRenderer& renderer) {
        if (startedAt_ < 0) {
            if (realtime < warmup_) return false;
            startedAt_ = realtime;
            cpuAtStart_ = processCpuSeconds();
            return false;
        }
        ++frames_;
        quads_ += renderer.lastFrame().quads;
        calls_ += renderer.lastFrame().calls;
        if (realtime - startedAt_ < seconds_) return false;
        const double cpu = processCpuSeconds() - cpuAtStart_;
        std::fprintf(
            stderr,
            "spice-street: frame report: %ld frames in %.1f s, %.3f ms CPU per frame, %.1f quads and "
            "%.1f draw calls per frame\n",
            frames_, realtime - startedAt_, cpu * 1000 / double(frames_), double(quads_) / double(frames_),
            double(calls_) / double(frames_));
        return true;
    }

  private:
    bool wanted_ = false;
    double warmup_ = 0, seconds_ = 0;
    double startedAt_ = -1, cpuAtStart_ = 0;
    long frames_ = 0, quads_ = 0, calls_ = 0;
};

int runArtSheet(const CommandLine& options) {
    Window w;
    std::string error;
    if (!w.open(error)) {
        std::fprintf(stderr, "spice-street: %s\n", error.c_str());
        return 1;
    }
    int page = std::clamp(options.artSheetPage, 0, app::artSheetPageCount() - 1);
    engine::DrawList list = app::buildArtSheet(page);
    bool running = true;
    host::SdlPointer pointer;
    while (running) {
        running = pumpEvents(
            w, pointer,
            [&](const engine::PointerInput& in) {
                if (in.kind != engine::PointerInput::Kind::Up) return;
                page = (page + 1) % app::artSheetPageCount();
                list = app::buildArtSheet(page);
            },
            [&](bool down) { running = running && !down; }, nullptr);
        w.renderer->draw(list);
        SDL_Delay(16);
    }
    return 0;
}

} // namespace

int runDesktop(const CommandLine& options) {
    // The validation is a tool: it never needs a window.
    if (options.validateLevels) return runHeadless(options);
    // So is the campaign: it plays for hours of game time on the headless clock.
    if (options.bot && options.campaign) return runHeadless(options);
    if (options.bot && options.level <= 0) {
        std::fprintf(stderr, "spice-street: --bot needs --level N-S\n");
        return 2;
    }
    if (SDL_Init(0) != 0) {
        std::fprintf(stderr, "spice-street: cannot start SDL: %s\n", SDL_GetError());
        return 1;
    }
    struct SdlQuit {
        engine::AudioSystemShutdown audio;
        ~SdlQuit() {
            audio.wait();
            SDL_Quit();
        }
    } quitAtEnd;
    if (options.artSheet) return runArtSheet(options);

    GameApp app;
    if (!startForHost(app, gameSettingsFrom(options, /*headless=*/false))) return 2;

    std::unique_ptr<engine::AudioOut> audio = engine::makeDesktopAudioOut();
    app.setAudio(audio.get());
    Window w;
    std::string error;
    // A scene load builds the frame after it is asked for and then names its sprites: two steps, and the
    // atlas's workers make the first scene's sprites while the renderer starts (the slowest part of opening).
    const auto firstSceneAsksForSprites = [&] {
        app.step(0);
        app.step(0);
    };
    if (!w.open(error, firstSceneAsksForSprites)) {
        std::fprintf(stderr, "spice-street: %s\n", error.c_str());
        return 1;
    }
    // Silent for the whole run: the audio system can go now, while the game plays.
    if (!engine::isAudioDevice(audio.get())) quitAtEnd.audio.begin(nullptr);

    engine::Engine& e = app.engine();
    // The desktop's own browser; false (the game then shows the address) where none can open it.
    e.urlOpener = [](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; };
    engine::DrawList list;
    const bool reportStartup = startupReportWanted();
    Uint64 last = SDL_GetPerformanceCounter();
    const double frequency = double(SDL_GetPerformanceFrequency());
    bool running = true;
    host::SdlPointer pointer;
    // With --bot the bot plays; the window shows its result for a moment, then the run ends with it.
    std::unique_ptr<Bot> bot = options.bot ? std::make_unique<Bot>(options.seed) : nullptr;
    constexpr double kBotLimitSeconds = 30 * 60, kResultShownSeconds = 2;
    double decidedAt = -1;
    FrameReport frameReport;
    double levelShownAt = -1;
    while (running && !e.quitRequested()) {
        running = pumpEvents(
            w, pointer, [&](const engine::PointerInput& in) { e.pointer(in); },
            [&](bool down) { e.setKeyHeld(engine::Key::Back, down); }, &e);
        const Uint64 now = SDL_GetPerformanceCounter();
        // A long stall (window dragged, machine asleep) must not fast-forward the kitchen.
        const double dt = std::min(0.1, double(now - last) / frequency);
        last = now;
        app.step(dt);
        if (bot) {
            bot->update(e);
            if (bot->finished() && decidedAt < 0) decidedAt = e.realtime();
            if (!bot->finished() && e.realtime() >= kBotLimitSeconds) {
                bot->giveUp(e);
                break;
            }
            if (decidedAt >= 0 && e.realtime() - decidedAt >= kResultShownSeconds) break;
        }
        e.draw(list);
        w.renderer->draw(list);
        if (bot && frameReport.wanted() && app.firstSceneLoaded()) {
            if (levelShownAt < 0) levelShownAt = e.realtime();
            if (frameReport.afterFrame(e.realtime() - levelShownAt, *w.renderer)) break;
        }
        if (reportStartup && !bot && app.firstSceneLoaded()) {
            std::fprintf(stderr,
                         "spice-street: start-up report: first scene drawn; %s; %d sound clips synthesized\n",
                         w.renderer->atlas().summary().c_str(), synthesizedClipCount());
            break;
        }
    }
    app.setAudio(nullptr);
    quitAtEnd.audio.begin(std::move(audio));
    if (reportStartup && bot)
        std::fprintf(stderr, "spice-street: start-up report: after the bot's level; %s\n",
                     w.renderer->atlas().summary().c_str());
    if (bot) {
        std::printf("%s\n", bot->result().line().c_str());
        return bot->result().decided && bot->result().complete ? 0 : 1;
    }
    return 0;
}
