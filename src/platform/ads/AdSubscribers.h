#pragma once
// Thread-safe list of event subscribers. Firing copies the list first, so a handler may subscribe or
// unsubscribe, and any thread may fire while the main loop subscribes.
#include <cstdint>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace engine {

template <class Handlers> class AdSubscribers {
  public:
    uint64_t add(Handlers handlers) {
        std::lock_guard<std::mutex> lock(mutex_);
        const uint64_t id = next_++;
        list_.emplace_back(id, std::make_shared<const Handlers>(std::move(handlers)));
        return id;
    }
    void remove(uint64_t id) {
        std::lock_guard<std::mutex> lock(mutex_);
        std::erase_if(list_, [id](const auto& entry) { return entry.first == id; });
    }
    // Calls `f(handlers)` for every subscriber present when the call began.
    template <class F> void each(F&& f) const {
        std::vector<std::shared_ptr<const Handlers>> copy;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            for (const auto& entry : list_)
                copy.push_back(entry.second);
        }
        for (const auto& h : copy)
            f(*h);
    }
    size_t size() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return list_.size();
    }

  private:
    mutable std::mutex mutex_;
    uint64_t next_ = 1;
    std::vector<std::pair<uint64_t, std::shared_ptr<const Handlers>>> list_;
};

} // namespace engine
