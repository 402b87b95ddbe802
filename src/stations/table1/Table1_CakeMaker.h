#pragma once
// The cake maker: a tap cuts one to three cakes (one per bought step) that go to the cake holders.
#include <string>
#include <vector>

#include "kitchen/Maker.h"

class Table1_CakeMaker : public Maker {
  public:
    ENGINE_CLONEABLE(Table1_CakeMaker)

    // The maker with its cake holders; levels unlock it as a whole.
    engine::Ref<engine::GameObject> station;
    int counterOfCake = 0;
    int limmitOfCutting = 3;
    std::vector<std::string> cakeCuttingAnimation;
    std::vector<std::string> cake1CuttAnimation, cake2CuttAnimation, cake3CuttAnimation;
    engine::RoutineId cuttingRoutine = 0;

    void onTap() override;
    void startMaker() override;
    void upgradeItem() override;

    void setTime();
    engine::Routine cakeCuttAnimation();
    void serveCakeAuto();
    void enableTouch() { isClickable = true; }
    void disableTouch() { isClickable = false; }

  private:
    void finishCutting();
    void handOutCakes();
    void stopCutting();
};
