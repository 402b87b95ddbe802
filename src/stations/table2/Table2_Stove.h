#pragma once
// The second kitchen's stoves: an octopus stove, a lobster stove and a corn stove (for the pasta), each
// cooking one item at a time. The item lies on the stove object itself; there is no glow layer. Nothing
// burns on the kitchen's first level.
#include <string>
#include <vector>

#include "kitchen/Stove.h"

class Table2_StoveManager;

class Table2_Stove : public Stove {
  public:
    ENGINE_CLONEABLE(Table2_Stove)

    // The first level of the kitchen, where nothing burns.
    static constexpr int kTutorialLevel = 21;

    engine::Ref<Table2_StoveManager> stoveManager;
    // The timer's second layer: [0] cooking, [1] burning.
    std::vector<std::string> counterChild1Images;

    void getItem(CookingItem* item) override;

  protected:
    void onTimerLook(int phase) override;
    // The cooked item takes taps again.
    void onCooked(CookingItem* item) override;
    // What every stove does on the refresh: bought or locked by the stored count under `unlockKey`, and
    // no burning on the kitchen's first level.
    void applyPurchase(const std::string& unlockKey);
    int levelNumber() const;
};

class Table2_OctopusStove : public Table2_Stove {
  public:
    ENGINE_CLONEABLE(Table2_OctopusStove)
    bool cooks(const CookingItem& item) const override;
    bool cooksProduct(const std::string& product) const override;
    void setTimes() override;
    void upgradeItems() override;
    void playTutorial() override;
};

class Table2_LobsterStove : public Table2_Stove {
  public:
    ENGINE_CLONEABLE(Table2_LobsterStove)
    bool cooks(const CookingItem& item) const override;
    bool cooksProduct(const std::string& product) const override;
    void setTimes() override;
    void upgradeItems() override;
    void playTutorial() override;
};

class Table2_CornStove : public Table2_Stove {
  public:
    ENGINE_CLONEABLE(Table2_CornStove)
    bool cooks(const CookingItem& item) const override;
    bool cooksProduct(const std::string& product) const override;
    void setTimes() override;
    void upgradeItems() override;
    void playTutorial() override;
};
