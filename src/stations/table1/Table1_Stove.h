#pragma once
// The first kitchen's stoves: a steak grill and a tikka grill, each cooking one item at a time. An item on
// the stove lies under `parent`, the stove glows (`oilLayer`) while it cooks, and the timer over it shows
// the cooking and then the burning countdown.
#include <string>
#include <vector>

#include "kitchen/Stove.h"

class Table1_StoveManager;

class Table1_Stove : public Stove {
  public:
    ENGINE_CLONEABLE(Table1_Stove)

    engine::Ref<Table1_StoveManager> stoveManager;
    engine::Ref<engine::GameObject> oilLayer;
    engine::Ref<engine::GameObject> parent;
    // The timer's second layer: [0] cooking, [1] burning.
    std::vector<std::string> counterChild1Images;
    // The stove's own look and its glow per bought step (0, 1, 2), so a better stove looks better.
    std::vector<std::string> stoveLooks, glowLooks;

    void getItem(CookingItem* item) override;
    void doFreeStoves() override;

  protected:
    void onTimerLook(int phase) override;
    // What both stoves do on the refresh: bought or locked by the stored count under `unlockKey`, the
    // look of that step, and no burning on the first level.
    void applyPurchase(const std::string& unlockKey);
    int levelNumber() const;
};

class Table1_SteakStove : public Table1_Stove {
  public:
    ENGINE_CLONEABLE(Table1_SteakStove)

    bool cooks(const CookingItem& item) const override;
    bool cooksProduct(const std::string& product) const override;

    void setTimes() override;
    void upgradeItems() override;
    void playTutorial() override;
};

class Table1_TikkaStove : public Table1_Stove {
  public:
    ENGINE_CLONEABLE(Table1_TikkaStove)

    bool cooks(const CookingItem& item) const override;
    bool cooksProduct(const std::string& product) const override;

    void setTimes() override;
    void upgradeItems() override;
    void playTutorial() override;
};
