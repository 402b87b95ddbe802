#pragma once
// The vegetable cup maker: a tap makes one to three cups (one per bought step) while its cutter chops; the
// cups go to the cup holders, and what finds no free holder is lost.
//   idle -> working (timeToMake; the cutter switches frames every 0.5 s) -> copies handed out -> idle
#include <string>
#include <vector>

#include "kitchen/Maker.h"

namespace engine {
class Animation;
class Image;
} // namespace engine

class Table2_Vegi_CupMaker : public Maker {
  public:
    ENGINE_CLONEABLE(Table2_Vegi_CupMaker)

    static constexpr double kCutterFrameSeconds = 0.5;

    // The maker with its cup holders; levels unlock it as a whole.
    engine::Ref<engine::GameObject> station;
    engine::Ref<engine::Animation> animation;
    std::vector<std::string> cutterSprite;
    engine::Ref<engine::Image> cutterImage;
    std::vector<engine::Ref<engine::Image>> cuconuts;
    std::vector<std::string> cocunut0, cocunut1, cocunut2;
    engine::RoutineId cutterRoutine = 0;

    void onTap() override;
    void startMaker() override;
    void upgradeItem() override;

    void setTime();
    engine::Routine startCutting();
    void serveCakeAuto();
    void enableTouch() { isClickable = true; }
    void disableTouch() { isClickable = false; }

  private:
    void finishMaking();
    void stopCutter();
};
