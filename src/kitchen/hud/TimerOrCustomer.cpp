/*
 * Brings one number down by two routes, a coroutine that takes one per second or subtractCustomer
 * calls, and rewrites the label after each step. setTargetIconAndText must come before runClock,
 * which does nothing unless the icon number is 0. At zero the coroutine clears its own state and
 * then reports through uiManager.
 */
#include "kitchen/hud/TimerOrCustomer.h"

#include <string>

#include "kitchen/hud/UiMAnager.h"

void TimerOrCustomer::showTotal() {
    if (textOfTask) textOfTask->text = std::to_string(totalToDecrease);
}

void TimerOrCustomer::setTargetIconAndText(int iconNumber, int total) {
    totalToDecrease = total;
    iconNumberActive = iconNumber;
    if (customerOfTimer && iconNumber >= 0 && iconNumber < int(customerOrTimerSprite.size()))
        customerOfTimer->sprite = customerOrTimerSprite[iconNumber];
    showTotal();
}

void TimerOrCustomer::runClock() {
    if (iconNumberActive != 0) return;
    stopRoutine(clockRoutine);
    clockRoutine = startRoutine(clock());
}

void TimerOrCustomer::resumeClockTime() {
    runClock();
}

engine::Routine TimerOrCustomer::clock() {
    isTimeRunning = true;
    while (true) {
        co_await engine::wait(1);
        totalToDecrease -= 1;
        showTotal();
        if (totalToDecrease < 1) break;
    }
    isTimeRunning = false;
    clockRoutine = 0;
    if (UiMAnager* ui = uiManager.get()) ui->timeEndOfLevel();
}

void TimerOrCustomer::stopTime() {
    if (!isTimeRunning) return;
    isTimeRunning = false;
    stopRoutine(clockRoutine);
    clockRoutine = 0;
}

void TimerOrCustomer::subtractCustomer() {
    // While the clock runs the number means seconds, so a departing customer must not take one
    // off.
    if (isTimeRunning) return;
    totalToDecrease -= 1;
    showTotal();
}

void TimerOrCustomer::addSecondsTime() {
    // Leaves the clock stopped; it ticks again only after runClock.
    stopTime();
    totalToDecrease += timeToAdd;
}

void TimerOrCustomer::decreaseCustomer() {
    totalToDecrease = 4;
}
