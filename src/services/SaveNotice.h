#pragma once
// A short line over every scene about the save: what start-up found (a save moved aside, one that cannot
// be written), when saving starts failing during play, and when it works again. While writes fail it
// retries them every few seconds, so a freed disk is noticed even while the player writes nothing.
//
//   SaveNotice* notice = buildSaveNotice(engine);    // on the surviving objects, hidden
//   notice->show(startUpLine, SaveNotice::kStartUpSeconds);
#include <string>

#include "platform/Behaviour.h"
#include "platform/Components.h"

class SaveNotice : public engine::Behaviour {
  public:
    ENGINE_CLONEABLE(SaveNotice)

    static constexpr double kStartUpSeconds = 10;
    static constexpr double kShowSeconds = 6;
    static constexpr double kRetrySeconds = 5;
    static inline const std::string failingText =
        "Your progress could not be saved just now. The game keeps trying.";
    static inline const std::string diskFullText = "Your progress could not be saved just now: the disk is "
                                                   "full. Free some space; the game keeps trying.";
    static inline const std::string recoveredText = "Your progress is being saved again.";

    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::Text> line;

    // Shows `text` for `seconds` of real time, in place of what was shown.
    void show(const std::string& text, double seconds);
    void update() override;

  private:
    bool failing_ = false;
    double hideAt_ = 0;
    double nextRetry_ = 0;
};

namespace engine {
class Engine;
}

SaveNotice* buildSaveNotice(engine::Engine& engine);
