// The browser host: the game on the page's canvas, driven by the browser's animation frames. The page
// (web/game.js) loads the fonts, the emoji sheet and the saved records first, then starts this.
//
// Query parameters: ?level=N-S starts in that level; ?bot=N-S plays it with the level bot at the fixed
// step of the headless host (same seed, same result line as `--headless --bot --level N-S`), as fast as
// the page can, and prints the line; &seed=K picks the seed (default 1); &live=1 lets the bot play at
// real speed with every frame drawn (for measuring frame times in a busy kitchen). ?guide=1 is for the
// browser test: the campaign bot decides where to tap from the menu into level 1-1 and on, but only says
// so (spiceStats.wantedTap); the test taps there with a real finger and lets it look again. ?campaign=N
// is for it too: the campaign bot plays from the menu through level N on the page's save, as fast as the
// page can, prints its summary and hands the game to the player where it stopped.
#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "app/Bot.h"
#include "app/CampaignBot.h"
#include "app/GameApp.h"
#include "platform/Catalog.h"
#include "platform/Comfort.h"
#include "platform/Components.h"
#include "platform/Pointer.h"
#include "platform/SpriteSupply.h"
#include "platform/web/WebAudioOut.h"
#include "platform/web/WebEmojiFont.h"
#include "platform/web/WebRenderer.h"
#include "platform/web/WebStore.h"
#include "scenes/Scenes.h"
#include "services/SoundClips.h"

EM_JS(char*, spice_boot_text, (const char* name), {
    const v = spiceHost.bootText(UTF8ToString(name));
    if (v === null || v === undefined) return 0;
    const n = lengthBytesUTF8(v) + 1;
    const p = _malloc(n);
    stringToUTF8(v, p, n);
    return p;
});
EM_JS(int, spice_emoji_width, (), { return spiceHost.emoji.width; });
EM_JS(void, spice_vibrate, (int ms), { spiceHost.vibrate(ms); });
EM_JS(int, spice_emoji_height, (), { return spiceHost.emoji.height; });
EM_JS(void, spice_emoji_copy, (uint8_t* out), { HEAPU8.set(spiceHost.emoji.pixels, out); });
EM_JS(int, spice_audio_rate, (), { return spiceHost.audioRate(); });
EM_JS(void, spice_first_frame, (int sprites, double rasterSeconds), { spiceHost.firstFrame(sprites, rasterSeconds); });
EM_JS(void, spice_frame_time, (double ms, int loading, float smallestText, double gameSeconds),
      { spiceHost.frameTime(ms, loading, smallestText, gameSeconds); });
EM_JS(void, spice_bot_result, (const char* line), { spiceHost.botResult(UTF8ToString(line)); });
EM_JS(void, spice_campaign_result, (const char* line), { spiceHost.campaignResult(UTF8ToString(line)); });
EM_JS(void, spice_quit, (), { spiceHost.quit(); });
EM_JS(void, spice_open_url, (const char* url), { spiceHost.openUrl(UTF8ToString(url)); });
EM_JS(void, spice_scene, (const char* name), { spiceHost.scene(UTF8ToString(name)); });
EM_JS(void, spice_want_tap, (float x, float y), { spiceHost.wantTap(x, y); });
EM_JS(void, spice_fail, (const char* why), { spiceHost.fail(UTF8ToString(why)); });

namespace {

constexpr double kStep = 1.0 / 60.0;
constexpr double kBotLimitSeconds = 30 * 60;
// Time each frame may spend making sprites and sounds: more while a scene waits for its sprites (its
// loading screen is showing), little while one plays.
constexpr double kLoadingBudget = 0.030, kPlayingBudget = 0.004, kSoundBudget = 0.003;
// Time per animation frame the fast bot spends stepping the game.
constexpr double kBotSliceMs = 14;
// Until the first screen is up, a frame may run that many milliseconds of its load's steps, each that long.
constexpr double kFirstScreenSliceMs = 50, kFirstScreenStep = 0.001;
// Sprites are drawn from textures made at this many pixels per canvas unit at most; text always at the
// screen's own density.
constexpr float kMaxSpriteScale = 1.5f;

std::string bootText(const char* name) {
    char* p = spice_boot_text(name);
    if (!p) return "";
    std::string s(p);
    std::free(p);
    return s;
}

struct WebGame {
    GameApp app;
    std::unique_ptr<host::WebRenderer> renderer;
    std::unique_ptr<engine::WebAudioOut> audio;
    engine::ImmediateSpriteSupply immediate;
    std::unique_ptr<Bot> bot;
    bool liveBot = false;
    std::unique_ptr<CampaignBot> guide;
    std::unique_ptr<CampaignBot> campaign;
    bool guideWaits = false; // a tap was asked for and the test has not made it yet
    std::string scene;
    engine::DrawList list;
    double last = 0;
    bool firstFrameShown = false;
    bool stopped = false;
    // The page cannot be played (turned upright, hidden, out of focus): the game stands still, drawn, until
    // the player taps to go on.
    bool held = false;
};

WebGame* game = nullptr;

void frame() {
    WebGame& g = *game;
    if (g.stopped) return;
    engine::Engine& e = g.app.engine();
    const double started = emscripten_get_now();
    if (g.campaign) {
        while (!g.campaign->finished() && emscripten_get_now() - started < kBotSliceMs) {
            g.app.step(kStep);
            g.campaign->update(e);
        }
        if (g.campaign->finished()) {
            const std::string line =
                g.campaign->failure().empty() ? g.campaign->summary() : "campaign failed: " + g.campaign->failure();
            std::printf("%s\n", line.c_str());
            spice_campaign_result(line.c_str());
            g.campaign.reset();
        }
    } else if (g.bot && !g.liveBot) {
        // As fast as the page allows, at the headless host's fixed step.
        while (!g.bot->finished() && emscripten_get_now() - started < kBotSliceMs) {
            if (e.realtime() >= kBotLimitSeconds) {
                g.bot->giveUp(e);
                break;
            }
            g.app.step(kStep);
            g.bot->update(e);
        }
    } else if (!g.held) {
        const double dt = g.bot ? kStep : std::min(0.1, (started - g.last) / 1000.0);
        g.app.step(dt);
        // The first screen's load (request, build, then the swap once its sprites are placed) runs its
        // steps back to back rather than one an animation frame apart: a visit that has its sprites kept
        // shows the screen in the first frame that can.
        for (int i = 0; !g.bot && i < 3 && !g.app.firstSceneLoaded() &&
                        emscripten_get_now() - started < kFirstScreenSliceMs;
             ++i) {
            g.renderer->atlas().pump(kLoadingBudget);
            g.app.step(kFirstScreenStep);
        }
        if (g.bot && !g.bot->finished()) g.bot->update(e);
        if (g.guide && !g.guideWaits) g.guide->update(e);
    }
    if (e.activeSceneName() != g.scene) {
        g.scene = e.activeSceneName();
        spice_scene(g.scene.c_str());
    }
    g.last = started;
    if (g.bot && g.bot->finished() && !g.stopped) {
        const std::string line = g.bot->result().line();
        std::printf("%s\n", line.c_str());
        spice_bot_result(line.c_str());
        g.bot.reset();
    }
    const bool loading = g.renderer->atlas().pump(kPlayingBudget) > 0;
    if (loading) g.renderer->atlas().pump(kLoadingBudget - kPlayingBudget);
    // Sounds are made once the first screen is up: its frames are the ones a player waits for.
    if (g.audio && g.firstFrameShown) makeWantedClips(kSoundBudget);
    e.draw(g.list);
    g.renderer->draw(g.list);
    if (!g.firstFrameShown && g.app.firstSceneLoaded()) {
        g.firstFrameShown = true;
        spice_first_frame(int(g.renderer->atlas().readyCount()), g.renderer->atlas().rasterSeconds());
    }
    // The smallest text drawn, in canvas units, for the phone-size measure.
    float smallestText = 0;
    for (const engine::DrawCommand& c : g.list)
        if (c.kind == engine::DrawCommand::Kind::Text && c.color.a > 0 && !c.text.empty()) {
            const float drawn = g.renderer->fitted(c).fontSize;
            if (smallestText == 0 || drawn < smallestText) smallestText = drawn;
        }
    spice_frame_time(emscripten_get_now() - started, loading ? 1 : 0, smallestText, e.time());
    if (e.quitRequested()) {
        g.stopped = true;
        spice_quit();
    }
}

// The sheet the page holds now (spiceHost.emoji), handed to the emoji font.
bool takeEmojiSheet(std::string* error) {
    const int w = spice_emoji_width(), h = spice_emoji_height();
    std::vector<uint8_t> pixels(size_t(std::max(w, 0)) * size_t(std::max(h, 0)) * 4);
    if (!pixels.empty()) spice_emoji_copy(pixels.data());
    return host::addEmojiSheet(std::move(pixels), w, h, bootText("emojiIndex"), bootText("emojiLast") == "1",
                               error);
}

bool parseLevel(const std::string& text, int& level, int& sub) {
    return std::sscanf(text.c_str(), "%d-%d", &level, &sub) == 2 && level > 0 && sub >= 1 && sub <= 3;
}

} // namespace

OpenedSave openSave(const GameSettings&) {
    OpenedSave save;
    const std::string records = bootText("records");
    save.store = engine::WebStore::open(records, bootText("storage") == "yes", save.notice);
    return save;
}

extern "C" {

EMSCRIPTEN_KEEPALIVE void spice_pointer(int kind, float x, float y) {
    if (!game || game->bot || game->campaign || game->held) return;
    engine::PointerInput in{engine::PointerInput::Kind(kind), engine::Vec2{x, y}};
    game->app.engine().pointer(in);
}

EMSCRIPTEN_KEEPALIVE void spice_guide_continue() {
    if (game) game->guideWaits = false;
}

// What the game holds under a key of its store (the browser test reads progress back after a reload).
EMSCRIPTEN_KEEPALIVE int spice_pref_int(const char* key) { return engine::prefs().getInt(key, -1); }

EMSCRIPTEN_KEEPALIVE void spice_back(int down) {
    if (game && !game->bot) game->app.engine().setKeyHeld(engine::Key::Back, down != 0);
}

EMSCRIPTEN_KEEPALIVE void spice_wheel(float x, float y, float notches) {
    if (game && !game->bot) game->app.engine().scrollWheel(engine::Vec2{x, y}, notches);
}

EMSCRIPTEN_KEEPALIVE void spice_visible(int visible) {
    if (!game) return;
    game->app.engine().setApplicationPaused(visible == 0);
    // The frames stop while hidden: the first one back must not make up for the time away.
    game->last = emscripten_get_now();
}

// The texts of the last frame drawn, one a line: the size they are drawn at (fitted into their box) and
// their middle, in canvas units, each followed by a tab, then the text; and whether this build shows
// adverts (the browser test reads the consent against it).
EMSCRIPTEN_KEEPALIVE const char* spice_shown_texts() {
    static std::string texts;
    texts.clear();
    if (!game || !game->renderer) return "";
    for (const engine::DrawCommand& c : game->list)
        if (c.kind == engine::DrawCommand::Kind::Text && c.color.a > 0 && !c.text.empty()) {
            char size[64];
            std::snprintf(size, sizeof size, "%.1f\t%.0f\t%.0f\t", double(game->renderer->fitted(c).fontSize),
                          double(c.x), double(c.y));
            texts += size + c.text + "\n";
        }
    return texts.c_str();
}

EMSCRIPTEN_KEEPALIVE int spice_adverts() { return advertsEnabled() ? 1 : 0; }

// Sprites placed from the browser's storage (which = 0) and rasterized here (1) so far, and those made
// but not yet handed to storage (2).
EMSCRIPTEN_KEEPALIVE int spice_sprite_counts(int which) {
    if (!game || !game->renderer) return 0;
    const host::WebSpriteAtlas& atlas = game->renderer->atlas();
    return int(which == 0 ? atlas.fromStorage() : which == 1 ? atlas.made() : atlas.waitingToKeep());
}

namespace {

// Every place that takes taps on screen now: a handler's own box and those of the tap-catching objects
// below it (a tap on any of them reaches it), in canvas units, as JSON lines {"n","x","y","w","h","b"}
// (x, y the middle) with b = 1 for buttons and dialog controls.
void tapAreas(const engine::GameObject& node, float opacity, std::string& out) {
    if (!node.activeSelf()) return;
    opacity *= node.opacity;
    if (opacity <= 0) return;
    engine::TapHandler* handler = nullptr;
    bool button = false;
    for (int i = 0; i < node.componentCount() && !handler; ++i) {
        handler = dynamic_cast<engine::TapHandler*>(node.componentAt(i));
        if (auto* b = dynamic_cast<engine::Button*>(node.componentAt(i)); b && handler) {
            if (!b->interactable || !b->enabled) handler = nullptr;
            button = true;
        }
    }
    if (handler) {
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        std::function<void(const engine::GameObject&, bool)> grow = [&](const engine::GameObject& o,
                                                                        bool top) {
            if (!o.activeSelf()) return;
            bool catches = false;
            for (int i = 0; i < o.componentCount(); ++i) {
                // Below another handler, a tap is that one's.
                if (!top && dynamic_cast<engine::TapHandler*>(o.componentAt(i))) return;
                catches = catches || o.componentAt(i)->catchesTaps();
            }
            if (catches) {
                const engine::WorldTransform t = o.world();
                const float hw = std::fabs(o.size.x * t.scale.x) * 0.5f;
                const float hh = std::fabs(o.size.y * t.scale.y) * 0.5f;
                x0 = std::min(x0, t.position.x - hw), x1 = std::max(x1, t.position.x + hw);
                y0 = std::min(y0, t.position.y - hh), y1 = std::max(y1, t.position.y + hh);
            }
            for (int i = 0; i < o.childCount(); ++i) grow(*o.child(i), false);
        };
        grow(node, true);
        const float cx = (x0 + x1) * 0.5f, cy = (y0 + y1) * 0.5f;
        if (x1 > x0 && cx >= 0 && cx <= engine::kCanvasWidth && cy >= 0 && cy <= engine::kCanvasHeight) {
            char line[128];
            std::snprintf(line, sizeof line, "\",\"x\":%.1f,\"y\":%.1f,\"w\":%.1f,\"h\":%.1f,\"b\":%d}\n",
                          double(cx), double(cy), double(x1 - x0), double(y1 - y0), button ? 1 : 0);
            out += "{\"n\":\"";
            for (char ch : node.name)
                if (ch != '"' && ch != '\\' && uint8_t(ch) >= 0x20) out += ch;
            out += line;
        }
    }
    for (int i = 0; i < node.childCount(); ++i) tapAreas(*node.child(i), opacity, out);
}

} // namespace

EMSCRIPTEN_KEEPALIVE const char* spice_tap_areas() {
    static std::string out;
    out.clear();
    if (!game) return "";
    tapAreas(game->app.engine().sceneRoot(), 1, out);
    tapAreas(game->app.engine().persistentRoot(), 1, out);
    return out.c_str();
}

// The rest of the emoji arrived (the page holds them as it held the first sheet).
EMSCRIPTEN_KEEPALIVE void spice_emoji_arrived() {
    std::string error;
    if (!takeEmojiSheet(&error)) spice_fail(error.c_str());
}

// The page holds the game while it cannot be played and lets it go on at the player's tap.
EMSCRIPTEN_KEEPALIVE void spice_hold(int held) {
    if (!game || game->bot || game->held == (held != 0)) return;
    game->held = held != 0;
    if (game->held) game->app.engine().pointerCancel();
    // No step while held, and the first one after must not make up for the time held.
    game->last = emscripten_get_now();
}

EMSCRIPTEN_KEEPALIVE const float* spice_audio_render(int frames) {
    static std::vector<float> silence;
    if (!game || !game->audio) {
        silence.assign(size_t(frames) * 2, 0.0f);
        return silence.data();
    }
    return game->audio->render(frames);
}

} // extern "C"

int main() {
    std::string error;
    if (!takeEmojiSheet(&error)) {
        spice_fail(error.c_str());
        return 1;
    }
    GameSettings settings;
    const std::string botLevel = bootText("bot"), level = bootText("level"), seed = bootText("seed");
    const int campaignUntil = std::atoi(bootText("campaign").c_str());
    const bool botRun = !botLevel.empty();
    if (!parseLevel(botRun ? botLevel : level, settings.level, settings.subLevel) &&
        (botRun || !level.empty())) {
        spice_fail(("not a level: " + (botRun ? botLevel : level) + " (give it as N-S, like 1-1)").c_str());
        return 1;
    }
    settings.seed = seed.empty() ? 1 : std::strtoull(seed.c_str(), nullptr, 10);
    // A bot run is the headless host's run in a page: its seed, its fixed clock, and a save of its own
    // that never touches the player's.
    settings.seedGiven = botRun || !seed.empty();
    settings.simulatedClock = botRun;
    settings.memoryStore = botRun;
    // The campaign's clock follows its steps, so its waits for energy or the oven cost no real time.
    if (campaignUntil > 0) settings.seedGiven = settings.simulatedClock = true;
    if (!botRun) {
        std::stringstream languages(bootText("languages"));
        for (std::string l; std::getline(languages, l, ',');)
            settings.system.locales.push_back(l);
        settings.system.reducedMotion = bootText("reducedMotion") == "1";
        settings.system.canVibrate = bootText("vibrate") == "1";
        if (settings.system.canVibrate) engine::setVibrator([](int ms) { spice_vibrate(ms); });
    }
    if (engine::findLanguage(bootText("lang")))
        settings.language = engine::findLanguage(bootText("lang"))->code;

    game = new WebGame();
    game->liveBot = bootText("live") == "1";
    game->app.engine().urlOpener = [](const std::string& url) {
        spice_open_url(url.c_str());
        return true; // the page opens it in a new tab, or the browser says why not
    };
    if (!botRun) synthesizeOnCallerThread();
    if (!game->app.start(settings, error)) {
        spice_fail(error.c_str());
        return 1;
    }
    if (!game->app.storeNotice().empty())
        std::fprintf(stderr, "spice-street: %s\n", game->app.storeNotice().c_str());
    game->renderer = host::WebRenderer::create(
        std::clamp(float(emscripten_get_device_pixel_ratio()), 1.0f, kMaxSpriteScale), &error);
    if (!game->renderer) {
        spice_fail(error.c_str());
        return 1;
    }
    if (botRun) {
        // As the headless host: no sound, and scenes never wait for pictures (frames draw what they need).
        engine::setSpriteSupply(&game->immediate);
        game->bot = std::make_unique<Bot>(settings.seed);
    } else {
        engine::setSpriteSupply(&game->renderer->atlas());
        game->audio = std::make_unique<engine::WebAudioOut>(spice_audio_rate(), 2);
        game->app.setAudio(game->audio.get());
        if (campaignUntil > 0) {
            game->campaign = std::make_unique<CampaignBot>(campaignUntil, settings.seed);
            game->campaign->passTime = [](double seconds) { return game->app.passTime(seconds); };
        } else if (bootText("guide") == "1") {
            game->guide = std::make_unique<CampaignBot>(1, settings.seed);
            game->guide->tapper = [](engine::Vec2 p) {
                game->guideWaits = true;
                spice_want_tap(p.x, p.y);
            };
        }
    }
    game->last = emscripten_get_now();
    emscripten_set_main_loop(frame, 0, 0);
    return 0;
}
