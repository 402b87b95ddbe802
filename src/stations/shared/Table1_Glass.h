#pragma once
// The first kitchen's glasses: one juice glass or lassi glass stands in each glass holder for good. A
// pitcher fills it, a customer drinks it, and it comes back empty to be filled again.
#include <string>
#include <vector>

#include "kitchen/ReadyToServeItems.h"
#include "kitchen/tutorial/TutorialTarget.h"

class Table;
class Table1_ReadyToServeItemHolder;

// What the two glasses share; child 0 of a glass is its liquid.
class Table1_Glass : public ReadyToServeItems, public TutorialTarget {
  public:
    // The level controller the glass is served through (any kitchen's).
    engine::Ref<Table> table;
    engine::Ref<Table1_ReadyToServeItemHolder> readyToserveItemHolder;
    engine::Ref<engine::GameObject> positionOfJug;
    bool isFilled = false;
    // The liquid's look per upgrade level.
    std::vector<std::string> fillImages;
    // How far below its full place the liquid starts, so it rises from the bottom of the glass.
    float liquidRise = 0;

    void onServingAction() override;
    void serveOrder() override;
    void upgradeItem() override;

    // A full glass in its holder.
    engine::GameObject* tutorialTapTarget() override;

    engine::GameObject* liquid() const;
    // Sets how full the glass looks, 0 empty to 1 full.
    void setLiquidLevel(float level);

  protected:
    virtual const std::string& upgradeKey() const = 0;
    // The tap: the prompt goes away while `flag` is 1, then the base tap.
    void tapWithPrompt(const std::string& flag);
    // Names, id and price of a glass of this drink.
    void setContents(const std::string& name, int price);
};

class Table1_Juice : public Table1_Glass {
  public:
    ENGINE_CLONEABLE(Table1_Juice)

    void onTap() override;
    void findId() override;

  protected:
    const std::string& upgradeKey() const override;
};

class Table1_LassiGlass : public Table1_Glass {
  public:
    ENGINE_CLONEABLE(Table1_LassiGlass)

    void onTap() override;
    void findId() override;

  protected:
    const std::string& upgradeKey() const override;
};
