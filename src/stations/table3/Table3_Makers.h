#pragma once
// The third kitchen's makers. The ice cream maker and the pie maker make one to three items per tap (one
// per bought step) into their holders; the chicken steamer steams one to three chickens into the chicken
// holder; the juicer is never tapped: it starts by itself once the kitchen opens and again every time a
// juice is served. Under instant making they all finish at once.
//
//   idle --tap--> working for timeToMake --> idle, the copies handed to the holders (extras destroyed)
#include <string>
#include <vector>

#include "kitchen/Maker.h"

class CookingItem;

class Table3_Ice_Cream_Maker : public Maker {
  public:
    ENGINE_CLONEABLE(Table3_Ice_Cream_Maker)

    engine::Ref<engine::GameObject> lightInMAker;
    std::vector<std::string> lights;

    void onTap() override;
    void startMaker() override;
    void upgradeItem() override;

    void setTime();
    void serveCakeAuto();
    void enableTouch() { isClickable = true; }
    void disableTouch() { isClickable = false; }

  private:
    void finishMaking();
    void handOutCopies();
};

class Table3_Pie_Maker : public Maker {
  public:
    ENGINE_CLONEABLE(Table3_Pie_Maker)

    void onTap() override;
    void startMaker() override;
    void upgradeItem() override;

    void setTime();
    void serveCakeAuto();
    void enableTouch() { isClickable = true; }
    void disableTouch() { isClickable = false; }

  private:
    void finishMaking();
    void handOutCopies();
};

class Table3_Juicer : public Maker {
  public:
    ENGINE_CLONEABLE(Table3_Juicer)

    // The juicer with its holders; levels unlock it as a whole.
    engine::Ref<engine::GameObject> station;

    void startMaker() override;
    void upgradeItem() override;

    void setTime();

  private:
    void finishMaking();
    bool hasStartedOnce = false;
};

class Table3_Steamer : public Maker {
  public:
    ENGINE_CLONEABLE(Table3_Steamer)

    std::vector<std::string> closeSprite;
    engine::Ref<engine::GameObject> cutterImage;
    engine::Ref<engine::GameObject> frontScrewImage;
    engine::Ref<engine::GameObject> FruitcuttingImage;
    std::vector<std::string> animationOfFruit;
    std::vector<std::string> animationOf0Fruit, animationOf1Fruit, animationOf2Fruit;
    engine::Ref<CookingItem> chicken;
    engine::RoutineId cuttingAnimation = 0;

    void onTap() override;
    void startMaker() override;
    void autoServePowerUpisActive() override {}
    void upgradeItem() override;

    void setTime();
    engine::Routine startCutting();

  private:
    void finishSteaming();
    void stopCutting();
};
