#pragma once
// The video-only advertising service: adverts are named placements that are either ready or not.
#include <functional>
#include <string>

namespace engine {

// Values as the service reports them; only Finished means the player watched to the end.
enum class VideoShowResult { Failed = 0, Skipped = 1, Finished = 2 };

class VideoAdService {
  public:
    virtual ~VideoAdService() = default;
    virtual void initialize(const std::string& gameId, bool testMode) = 0;
    virtual bool isReady(const std::string& placement) const = 0;
    // Plays the placement when ready (otherwise reports Failed). `onFinished` may be empty. Callers should
    // not rely on the thread it arrives on.
    virtual void show(const std::string& placement, std::function<void(VideoShowResult)> onFinished) = 0;
};

} // namespace engine
