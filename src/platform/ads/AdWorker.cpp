/*
 * Keeps tasks sorted by due time and runs them one by one on a single thread. post() adds to the
 * map under the mutex and wakes run(), which sleeps until the earliest key. A task may post, but
 * must not destroy its worker, since a thread cannot join itself.
 */
#include "platform/ads/AdWorker.h"

namespace engine {

AdWorker::AdWorker() : thread_([this] { run(); }) {}

AdWorker::~AdWorker() {
    {
        // Set under the lock so that run() cannot miss it between its test and its wait.
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void AdWorker::post(double delaySeconds, std::function<void()> task) {
    const auto due = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                        std::chrono::duration<double>(delaySeconds > 0 ? delaySeconds : 0));
    {
        std::lock_guard<std::mutex> lock(mutex_);
        tasks_.emplace(due, std::move(task));
    }
    wake_.notify_all();
}

void AdWorker::run() {
    std::unique_lock<std::mutex> lock(mutex_);
    while (!stopping_) {
        if (tasks_.empty()) {
            wake_.wait(lock);
            continue;
        }
        auto first = tasks_.begin();
        if (Clock::now() < first->first) {
            wake_.wait_until(lock, first->first);
            continue;
        }
        auto task = std::move(first->second);
        tasks_.erase(first);
        // Never run a task under the lock: it may post more.
        lock.unlock();
        if (task) task();
        lock.lock();
    }
}

} // namespace engine
