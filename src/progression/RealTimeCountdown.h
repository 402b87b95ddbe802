#pragma once
// A countdown on the wall clock that carries on while the game is closed, kept in the store as three keys:
// a running flag, the instant of the last save and the whole seconds that were left at that instant.
// It holds one due instant and derives everything from it, so the label never drifts and a save and
// restore loses no fraction of a second:
//
//   RealTimeCountdown wheel{keys::running, keys::instant, keys::seconds, 24 * 3600};
//   wheel.start();                        // a day from now
//   wheel.remainingSeconds();             // 86400, 86399 a second later, ... 0 when due
//   RealTimeCountdown::label(3725);       // "1:02:05"
//
// A clock set back never makes the wait longer than the full length.
#include <cstdint>
#include <string>

class RealTimeCountdown {
  public:
    RealTimeCountdown(std::string runningKey, std::string instantKey, std::string secondsKey,
                      int lengthSeconds);

    // Starts a full wait from now and stores it.
    void start();
    // Reads the stored wait; false when none is running.
    bool restore();
    // Writes the instant and the seconds left, only while running.
    void save() const;
    // Ends the wait (the stored flag becomes 0).
    void stop();

    bool isRunning() const { return running_; }
    // Whole seconds left, rounded up; 0 once due.
    int remainingSeconds() const;
    bool isDue() const { return running_ && remainingSeconds() == 0; }
    int lengthSeconds() const { return lengthSeconds_; }
    void setLengthSeconds(int seconds) { lengthSeconds_ = seconds; }

    // The one clock format of every timer: "23:59:59", and "49:40" below an hour.
    static std::string label(int seconds);

  private:
    std::string runningKey_, instantKey_, secondsKey_;
    int lengthSeconds_;
    bool running_ = false;
    int64_t dueMilliseconds_ = 0;
};
