#pragma once
// The HUD's limit counter: in a clock level the seconds left, ticking once per game second; in a customer
// level the customers still to come. The clock runs on scaled time, so an open dialog freezes it.
//
//   timer->setTargetIconAndText(0, 90);   // clock level of 90 s, shows 90
//   timer->runClock();                    // ticks down; at 0 it tells the HUD the time is up
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Components.h"

class UiMAnager;

class TimerOrCustomer : public engine::Behaviour {
  public:
    ENGINE_CLONEABLE(TimerOrCustomer)

    engine::Ref<UiMAnager> uiManager;
    engine::Ref<engine::Text> textOfTask;
    engine::Ref<engine::Image> customerOfTimer;
    // Entry 0 clock, entry 1 customer.
    std::vector<std::string> customerOrTimerSprite;
    engine::RoutineId clockRoutine = 0;
    bool isTimeRunning = false;
    int iconNumberActive = 0; // 0 clock level, 1 customer level
    int totalToDecrease = 0;  // seconds or customers left
    int timeToAdd = 40;       // seconds the extra-time offer adds

    void setTargetIconAndText(int iconNumber, int total);
    void runClock();
    void resumeClockTime();
    void stopTime();
    void subtractCustomer();
    void addSecondsTime();
    void decreaseCustomer();

  private:
    engine::Routine clock();
    void showTotal();
};
