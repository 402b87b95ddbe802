/*
 * Stands in for an advert network inside the game: a load is a timer, an advert is a tree of
 * engine objects, and events come back on a worker thread. The service and its adverts share one
 * Shared block with the timings, the pause setting, the frequency cap and the worker. Each advert
 * also has a state block of atomic flags and handlers, which worker tasks hold by shared_ptr, so a
 * task still finds it after the advert is gone. Objects are touched on the main loop, and handlers
 * are called on the worker, so a handler must not assume it runs on the main thread.
 */
#include "platform/ads/DemoAdService.h"

#include <atomic>
#include <cmath>
#include <mutex>

#include "platform/Components.h"
#include "platform/Engine.h"
#include "platform/ads/AdFrequencyCap.h"
#include "platform/ads/AdSubscribers.h"
#include "platform/ads/AdWorker.h"
#include "platform/ads/DemoAdScreen.h"

namespace engine {

// Adverts hold this by shared_ptr as well, so it and its thread last until both the service and
// its last advert are gone. Worker tasks must not capture it: if a task dropped the last
// reference, the worker's destructor would run on the very thread it has to join.
struct DemoFullAdService::Shared {
    DemoAdTiming timing;
    std::atomic<bool> pauseGame{true};
    std::shared_ptr<AdFrequencyCap> cap; // main loop only
    bool capAllows() const { return !cap || cap->allows(); }
    AdWorker worker; // last member: joined first, before the rest goes
};

namespace {

// Load state and handlers of one banner or interstitial; the worker thread touches only this.
struct AdState {
    std::atomic<bool> loading{false}, loaded{false};
    std::mutex mutex;
    AdEventHandlers handlers;

    void setHandlers(AdEventHandlers h) {
        std::lock_guard<std::mutex> lock(mutex);
        handlers = std::move(h);
    }
    template <class F> void fire(F pick) {
        AdEventHandlers copy;
        {
            // Only the copy is made under the lock. The handlers run after it is released, so one
            // of them may call setHandlers without blocking on the mutex its own thread holds.
            std::lock_guard<std::mutex> lock(mutex);
            copy = handlers;
        }
        pick(copy);
    }
};

void beginLoad(const std::shared_ptr<AdState>& state, AdWorker& worker, double seconds) {
    // One load at a time, and none while a loaded advert still waits to be shown; such a call is
    // dropped and fires no event.
    if (state->loading || state->loaded) return;
    state->loading = true;
    worker.post(seconds, [state] {
        state->loading = false;
        // Set before the event goes out, so a handler that asks isLoaded on a banner already gets
        // true.
        state->loaded = true;
        state->fire([](const AdEventHandlers& h) {
            if (h.loaded) h.loaded();
        });
    });
}

// ---------------------------------------------------------------- banner

struct BannerState : AdState {
    // Starts true, so a loaded banner appears without a call to show; hide before the load lands
    // keeps it off the screen.
    std::atomic<bool> wanted{true};
};

// Shows the strip once the load has landed and while the banner is wanted.
// Whether anything that takes taps on the screen (a button, a counter, a kitchen item) lies under `box`.
bool coversAControl(const GameObject& node, Vec2 centre, Vec2 extent) {
    // An inactive node rules out its whole subtree.
    if (!node.activeSelf()) return false;
    bool takesTaps = false, hasHandler = false;
    for (int i = 0; i < node.componentCount(); ++i) {
        takesTaps = takesTaps || node.componentAt(i)->catchesTaps();
        hasHandler = hasHandler || dynamic_cast<const TapHandler*>(node.componentAt(i));
    }
    // The part that catches taps and the one that handles them may be on different objects, such
    // as an image inside a button, so the direct parent is asked too. Ancestors further up are
    // not.
    if (takesTaps && !hasHandler && node.parent())
        for (int i = 0; i < node.parent()->componentCount(); ++i)
            hasHandler = hasHandler || dynamic_cast<const TapHandler*>(node.parent()->componentAt(i));
    if (takesTaps && hasHandler) {
        // Two boxes overlap when their centres are closer than the sum of their half sizes on both
        // axes. A control 240 wide and a strip 480 wide give 120 + 240 = 360, so centres exactly
        // 360 apart only touch and do not count.
        const WorldTransform w = node.world();
        const Vec2 half{std::fabs(node.size.x * w.scale.x) / 2, std::fabs(node.size.y * w.scale.y) / 2};
        if (std::fabs(w.position.x - centre.x) < half.x + extent.x / 2 &&
            std::fabs(w.position.y - centre.y) < half.y + extent.y / 2)
            return true;
    }
    // Children are searched even when this node is clear of the strip, since they may lie outside
    // its box.
    for (int i = 0; i < node.childCount(); ++i)
        if (coversAControl(*node.child(i), centre, extent)) return true;
    return false;
}

// Shows the strip once loaded and wanted, where it covers no control of the screen under it: at its own
// edge, else at the opposite one, else not at all (a screen that needs both edges gets no banner).
class BannerStripController : public Behaviour {
  public:
    ENGINE_CLONEABLE(BannerStripController)
    std::shared_ptr<BannerState> state;
    Ref<GameObject> strip;
    Vec2 home; // centre at the asked place
    // Screens change under a banner that stays: the place is looked at again this often (real seconds).
    static constexpr double kRecheckSeconds = 0.25;
    void update() override {
        if (!state || !strip) return;
        const bool wanted = state->loaded && state->wanted;
        // nextCheck_ starts at 0, so the first look comes as soon as the banner is wanted. The
        // search walks the whole scene tree, hence the interval; between looks place_ keeps the
        // last answer, and a control that appears may be covered for up to a quarter of a second.
        if (wanted && Engine::get().realtime() >= nextCheck_) {
            nextCheck_ = Engine::get().realtime() + kRecheckSeconds;
            place_ = choosePlace();
        }
        const bool on = wanted && place_ != Place::None;
        if (on)
            gameObject()->localPosition = place_ == Place::Home ? home : Vec2{home.x, kCanvasHeight - home.y};
        if (strip->activeSelf() != on) strip->setActive(on);
    }

  private:
    enum class Place { Home, Opposite, None };
    // The asked place is tried first on each look, so a strip that moved to the opposite edge
    // returns once its own is free. The opposite place mirrors the height only: a centre at y = 46
    // becomes kCanvasHeight - 46, with x unchanged.
    Place choosePlace() const {
        const GameObject& scene = Engine::get().sceneRoot();
        const Vec2 extent = gameObject()->size;
        if (!coversAControl(scene, home, extent)) return Place::Home;
        if (!coversAControl(scene, {home.x, kCanvasHeight - home.y}, extent)) return Place::Opposite;
        return Place::None;
    }
    double nextCheck_ = 0;
    Place place_ = Place::None;
};

class DemoBanner final : public BannerAd {
  public:
    DemoBanner(std::shared_ptr<DemoFullAdService::Shared> shared, BannerSize size, BannerPlace place)
        : shared_(std::move(shared)), state_(std::make_shared<BannerState>()) {
        const auto b = DemoFullAdService::bannerBox(size, place);
        GameObject* root = createObject("Advert Banner", &Engine::get().persistentRoot());
        root->localPosition = b.centre;
        root->size = b.size;
        // The strip is a child of its own so that hiding it leaves the root, which carries the
        // controller, active.
        GameObject* strip = createObject("Strip", root);
        strip->size = b.size;
        strip->setActive(false);
        // Our banner opens nothing, so taps go through to the game below.
        strip->addComponent<Image>("panel_hud")->tapTarget = false;
        GameObject* icon = createObject("Icon", strip);
        icon->size = {48, 48};
        icon->localPosition = {-b.size.x / 2 + 44, 0};
        icon->addComponent<Image>("icon_coin")->tapTarget = false;
        GameObject* text = createObject("Text", strip);
        text->size = {b.size.x - 120, b.size.y - 12};
        text->localPosition = {24, 0};
        const bool wide = size == BannerSize::Adaptive;
        text->addComponent<Text>(wide ? "Spice Street Specials - fresh dishes every day!"
                                      : "Spice Street Specials",
                                 wide ? 30.0f : 26.0f, Color::rgba(255, 226, 176));
        auto* c = root->addComponent<BannerStripController>();
        c->state = state_;
        c->strip = strip;
        c->home = b.centre;
        root_ = root;
    }
    ~DemoBanner() override {
        state_->wanted = false;
        // The engine may already be gone at shutdown, and the Ref is empty if something else
        // destroyed the root first.
        if (Engine::exists() && root_) Engine::get().destroy(root_.get());
    }
    void setHandlers(AdEventHandlers h) override { state_->setHandlers(std::move(h)); }
    void load() override { beginLoad(state_, shared_->worker, shared_->timing.loadSeconds); }
    void show() override { state_->wanted = true; }
    void hide() override { state_->wanted = false; }
    bool isLoaded() const override { return state_->loaded; }
    bool isShowing() const override { return state_->loaded && state_->wanted; }

  private:
    std::shared_ptr<DemoFullAdService::Shared> shared_;
    std::shared_ptr<BannerState> state_;
    Ref<GameObject> root_;
};

// ---------------------------------------------------------------- interstitial

class DemoInterstitial final : public InterstitialAd {
  public:
    explicit DemoInterstitial(std::shared_ptr<DemoFullAdService::Shared> shared)
        : shared_(std::move(shared)), state_(std::make_shared<AdState>()) {}
    void setHandlers(AdEventHandlers h) override { state_->setHandlers(std::move(h)); }
    void load() override { beginLoad(state_, shared_->worker, shared_->timing.loadSeconds); }
    // A capped player gets no fill, as from a real network: the loaded advert waits for a later show.
    bool isLoaded() const override { return state_->loaded && shared_->capAllows(); }
    void show() override {
        // A show refused by the cap or by another advert on screen leaves loaded set, so the same
        // advert can be shown later without a new load.
        if (!isLoaded() || findDemoAdScreen()) return;
        state_->loaded = false;
        // The gap counts from the moment the advert opens, not from when it is closed.
        if (shared_->cap) shared_->cap->recordShown();
        DemoAdScreenOptions o;
        o.kind = DemoAdKind::Interstitial;
        o.countdownSeconds = shared_->timing.interstitialCountdown;
        // Copied now, so a later configure affects the next advert and not the one on screen.
        o.pauseGame = shared_->pauseGame;
        // The placeholder may outlive this interstitial (it is replaced while on screen) or the service.
        std::weak_ptr<DemoFullAdService::Shared> weak = shared_;
        // Runs on the main loop when the player closes the screen and passes the event on to the
        // worker. If the service and its adverts are gone by then, the lock fails and no closed
        // event is sent. The task takes only the state, not s.
        o.onClosed = [weak, state = state_](bool) {
            if (auto s = weak.lock())
                s->worker.post(0, [state] {
                    state->fire([](const AdEventHandlers& h) {
                        if (h.closed) h.closed();
                    });
                });
        };
        openDemoAdScreen(std::move(o));
        // Opening the screen neither completes nor closes it, so this event is posted ahead of the
        // closed one.
        shared_->worker.post(0, [state = state_] {
            state->fire([](const AdEventHandlers& h) {
                if (h.opening) h.opening();
            });
        });
    }

  private:
    std::shared_ptr<DemoFullAdService::Shared> shared_;
    std::shared_ptr<AdState> state_;
};

// ---------------------------------------------------------------- rewarded video

struct RewardedState {
    std::atomic<bool> loading{false}, loaded{false};
    AdSubscribers<RewardedVideoHandlers> subscribers;
};

class DemoRewardedVideo final : public RewardedVideoAd {
  public:
    explicit DemoRewardedVideo(std::shared_ptr<DemoFullAdService::Shared> shared)
        : shared_(std::move(shared)), state_(std::make_shared<RewardedState>()) {}
    SubscriptionId subscribe(RewardedVideoHandlers h) override {
        return state_->subscribers.add(std::move(h));
    }
    void unsubscribe(SubscriptionId id) override { state_->subscribers.remove(id); }
    void load(const std::string&, bool) override {
        // Both arguments are ignored. Subscribers that call load while an advert is loading or
        // waiting share that one load and its single event.
        if (state_->loading || state_->loaded) return;
        state_->loading = true;
        shared_->worker.post(shared_->timing.loadSeconds, [state = state_] {
            state->loading = false;
            state->loaded = true;
            state->subscribers.each([](const RewardedVideoHandlers& h) {
                if (h.loaded) h.loaded();
            });
        });
    }
    bool isLoaded() const override { return state_->loaded; }
    void show() override {
        if (!state_->loaded || findDemoAdScreen()) return;
        // An advert is used up by being shown, even if the player skips it; the next one needs a
        // new load.
        state_->loaded = false;
        DemoAdScreenOptions o;
        o.kind = DemoAdKind::Rewarded;
        o.countdownSeconds = shared_->timing.rewardedCountdown;
        o.pauseGame = shared_->pauseGame;
        std::weak_ptr<DemoFullAdService::Shared> weak = shared_;
        // The controller calls this when the countdown runs out, not when the screen closes, so
        // the reward is posted ahead of the closed event. A player who skips never gets here and
        // causes only the closed event.
        o.onCompleted = [weak, state = state_] {
            if (auto s = weak.lock())
                s->worker.post(0, [state] {
                    const AdReward reward{"reward", 1};
                    state->subscribers.each([&](const RewardedVideoHandlers& h) {
                        if (h.rewarded) h.rewarded(reward);
                    });
                });
        };
        // The watched-to-end flag is dropped: subscribers tell a full watch from a skip by whether
        // a reward came before.
        o.onClosed = [weak, state = state_](bool) {
            if (auto s = weak.lock())
                s->worker.post(0, [state] {
                    state->subscribers.each([](const RewardedVideoHandlers& h) {
                        if (h.closed) h.closed();
                    });
                });
        };
        openDemoAdScreen(std::move(o));
        // Both events go out in one task, so each subscriber gets opening and then started before
        // the next subscriber is called.
        shared_->worker.post(0, [state = state_] {
            state->subscribers.each([](const RewardedVideoHandlers& h) {
                if (h.opening) h.opening();
                if (h.started) h.started();
            });
        });
    }

  private:
    std::shared_ptr<DemoFullAdService::Shared> shared_;
    std::shared_ptr<RewardedState> state_;
};

} // namespace

DemoFullAdService::DemoFullAdService(DemoAdTiming timing) : shared_(std::make_shared<Shared>()) {
    shared_->timing = timing;
    rewarded_ = std::make_unique<DemoRewardedVideo>(shared_);
}

DemoFullAdService::~DemoFullAdService() = default;

void DemoFullAdService::configure(const FullAdServiceOptions& options) {
    shared_->pauseGame = options.pauseGameWhileShowing;
}

void DemoFullAdService::start(const std::string&, std::function<void()> onStarted) {
    // The callback runs on the worker thread, a tenth of a second later. Adverts can be created
    // and loaded without waiting for it.
    if (onStarted) shared_->worker.post(0.1, std::move(onStarted));
}

std::unique_ptr<BannerAd> DemoFullAdService::createBanner(const std::string&, BannerSize size,
                                                          BannerPlace place) {
    return std::make_unique<DemoBanner>(shared_, size, place);
}

std::unique_ptr<InterstitialAd> DemoFullAdService::createInterstitial(const std::string&) {
    return std::make_unique<DemoInterstitial>(shared_);
}

RewardedVideoAd& DemoFullAdService::rewardedVideo() {
    return *rewarded_;
}

// Takes effect at once for interstitials that already exist, since they read the cap through
// Shared; null lifts the limit. Banners and rewarded videos do not consult it.
void DemoFullAdService::setFrequencyCap(std::shared_ptr<AdFrequencyCap> cap) {
    shared_->cap = std::move(cap);
}

// Returns the centre and size in canvas units, with y growing downwards. An adaptive banner spans
// the full width flush with its edge, so at the top its centre is at y = 40. A fixed one keeps a
// margin of 8: at the top left its centre is at x = 8 + 240 = 248 and y = 8 + 38 = 46.
DemoFullAdService::Box DemoFullAdService::bannerBox(BannerSize size, BannerPlace place) {
    const bool adaptive = size == BannerSize::Adaptive;
    const Vec2 extent = adaptive ? Vec2{kCanvasWidth, 80} : Vec2{480, 76};
    constexpr float margin = 8;
    const bool top = place == BannerPlace::Top || place == BannerPlace::TopLeft ||
                     place == BannerPlace::TopCenter || place == BannerPlace::TopRight;
    // Places that are neither left nor right keep this centre, and so does each adaptive banner,
    // whose width leaves no room to move.
    float x = kCanvasWidth / 2;
    if (!adaptive && (place == BannerPlace::TopLeft || place == BannerPlace::BottomLeft))
        x = margin + extent.x / 2;
    if (!adaptive && (place == BannerPlace::TopRight || place == BannerPlace::BottomRight))
        x = kCanvasWidth - margin - extent.x / 2;
    const float edge = adaptive ? 0 : margin;
    const float y = top ? edge + extent.y / 2 : kCanvasHeight - edge - extent.y / 2;
    return {{x, y}, extent};
}

} // namespace engine
