#pragma once
// A background thread that runs tasks after a real-time delay. The local advert services deliver their
// events from here, so the game meets the same off-main-thread callbacks a networked service gives it.
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

namespace engine {

class AdWorker {
  public:
    AdWorker();
    ~AdWorker(); // drops tasks not yet due and joins the thread
    AdWorker(const AdWorker&) = delete;
    AdWorker& operator=(const AdWorker&) = delete;

    void post(double delaySeconds, std::function<void()> task);

  private:
    void run();

    using Clock = std::chrono::steady_clock;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::multimap<Clock::time_point, std::function<void()>> tasks_;
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace engine
