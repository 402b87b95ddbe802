#pragma once
// The third kitchen's stoves. The empanada fryer fries one empanada at a time; its bought step is also how
// many extra plates one fried empanada fills. The fish fryer is a second fryer with its own keys that no
// dish routes food to. The soup stove cooks in two stages and never burns:
//
//   empty --mixture--> mixture cooking --> mixture cooked --add-in--> add-in cooking --> soup cooked
//     ^   (still free: isMixtureAdded)    (isMixtureCooked)   (not free)                     |
//     +-------------------------------- doFreeStoves (the soup went to a bowl) --------------+
#include <functional>
#include <string>
#include <vector>

#include "kitchen/Stove.h"

class Table3_StoveManager;

class Table3_Stove : public Stove {
  public:
    ENGINE_CLONEABLE(Table3_Stove)

    // The kitchen's first level, where nothing burns.
    static constexpr int kTutorialLevel = 41;

    engine::Ref<Table3_StoveManager> stoveManager;
    // The timer's second layer: [0] cooking, [1] burning.
    std::vector<std::string> counterChild1Images;

    void getItem(CookingItem* item) override;

  protected:
    void onTimerLook(int phase) override;
    int levelNumber() const;
};

// What the two fryers share: the item fries under `parentOfITem`, the cooked one fills plates.
class Table3_Fryer : public Table3_Stove {
  public:
    engine::Ref<engine::GameObject> parentOfITem;
    engine::Ref<engine::GameObject> oilLayer;

    void getItem(CookingItem* item) override;
    void playTutorial() override;

  protected:
    // The bought step under `key` is the fryer's level; its looks follow it. Fryers never lock.
    void applyLevel(const std::string& key, const std::vector<std::string>& fryerLooks,
                    const std::vector<std::string>& oilLooks);
    void setFryerTimes(int cookSeconds, int burnSeconds);
};

class Table3_EmpanadaFryer : public Table3_Fryer {
  public:
    ENGINE_CLONEABLE(Table3_EmpanadaFryer)

    std::vector<std::string> oilLayerSprites;
    std::vector<std::string> fryerImages;

    bool cooks(const CookingItem& item) const override;
    void setTimes() override;
    void upgradeItems() override;
};

class Table3_FishFryer : public Table3_Fryer {
  public:
    ENGINE_CLONEABLE(Table3_FishFryer)

    std::vector<std::string> upgradeImages;
    std::vector<std::string> lightImages;

    void setTimes() override;
    void upgradeItems() override;
};

class Table3_SoupStove : public Table3_Stove {
  public:
    ENGINE_CLONEABLE(Table3_SoupStove)

    // Stoves and bowls of soup show once the player has got past this level.
    static constexpr int kShownAfterLevel = 41;

    bool isMixtureAdded = false;
    bool isMixtureCooked = false;
    engine::Ref<engine::GameObject> parent;

    bool cooks(const CookingItem& item) const override;
    void getItem(CookingItem* item) override;
    void setTimes() override;
    void upgradeItems() override;
    void playTutorial() override;
    void doFreeStoves() override;

    // Free, bought, with a cooked mixture on it: ready for one add-in.
    bool canAdOnAdded() const;
    // Cooks a chicken, corn or tomato into the mixture on the stove.
    void addAdonInSoup(CookingItem* adOn);

  private:
    void startStage(CookingItem* soup, void (Table3_SoupStove::*done)(engine::Ref<CookingItem>));
    void runStage(CookingItem* soup, std::function<void()> done);
    void mixtureCooked(engine::Ref<CookingItem> soup);
    void soupCooked(engine::Ref<CookingItem> soup);
    void finishStage();
};
