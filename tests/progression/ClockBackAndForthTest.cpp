// Clocks that cannot be gamed: a start with the clock set back a day, then one at the true time, never
// makes the daily wheel or the cup-cake oven ready sooner than the wait they started (the clock behind the
// latest time seen counts as that time).
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "progression/CountdownClock.h"
#include "progression/CupCakeHandler.h"
#include "progression/RewardsBuilder.h"
#include "progression/RewardsFixture.h"
#include "progression/SpinWheel.h"
#include "state/GameConstants.h"

namespace {

struct ClockBackAndForth : RewardsFixture {
    SpinWheel* wheel = nullptr;
    CupCakeHandler* oven = nullptr;
    void open() {
        openGame([this] {
            wheel = buildSpinWheel(*dialogs, ui);
            oven = buildCupCakeOven(*screen, *dialogs, ui, {400, 600});
        });
        run(SpinWheel::popUpRestSeconds + 0.1);
    }
};

constexpr int64_t kDay = 24 * 3600 * 1000LL;
constexpr int64_t kHour = 3600 * 1000LL;

} // namespace

TEST_F(ClockBackAndForth, NeitherTheWheelNorTheOvenIsReadySoonerForAClockSetBackAndForth) {
    struct Countdown {
        const char* name;
        std::function<int(ClockBackAndForth&)> secondsLeft;
        int length;
    };
    const Countdown countdowns[] = {
        {"the daily wheel", [](ClockBackAndForth& t) { return t.wheel->cooldown().remainingSeconds(); },
         24 * 3600},
        {"the cup-cake oven", [](ClockBackAndForth& t) { return t.oven->remainingSeconds(); }, 2 * 3600},
    };
    store->setInt(GameConstants::levelNumber, SpinWheel::popsUpFromLevelsDone);
    open();
    dice.pushInt(0);
    tapOn(wheel->spinButton->gameObject()); // the day's free spin: the wheel's day starts
    run(SpinWheel::turnSeconds + SpinWheel::stopPauseSeconds + 1);
    tapOn(wheel->collectButton->gameObject());
    run(SpinWheel::closeDelaySeconds + 0.5);
    // Each wait's due instant, and the latest true time the game has seen.
    int64_t latest = clock.nowMilliseconds();
    std::vector<int64_t> due;
    for (const Countdown& c : countdowns) {
        EXPECT_GT(c.secondsLeft(*this), c.length - 60) << c.name << " has just started";
        due.push_back(latest + int64_t(c.secondsLeft(*this)) * 1000);
    }
    const int64_t started = latest;

    struct Visit {
        const char* what;
        int64_t at; // from the start of both waits
    };
    const Visit visits[] = {
        {"the clock set back a day", -kDay},
        {"the true time, an hour later", kHour},
        {"set back again, a week", -7 * kDay},
        {"the true time, just before the oven is due", due[1] - started - 5000},
    };
    for (const Visit& v : visits) {
        SCOPED_TRACE(v.what);
        closeGame();
        clock.set(started + v.at);
        open();
        latest = std::max(latest, clock.nowMilliseconds());
        for (size_t i = 0; i < due.size(); ++i)
            EXPECT_GE(countdowns[i].secondsLeft(*this), (due[i] - latest) / 1000) << countdowns[i].name;
    }
    EXPECT_GT(oven->remainingSeconds(), 0) << "the oven's two hours are not over yet";
    closeGame();
    clock.set(due[1]);
    open();
    EXPECT_EQ(oven->remainingSeconds(), 0) << "and it is ready on time";
}
