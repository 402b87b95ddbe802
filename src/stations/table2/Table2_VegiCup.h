#pragma once
// The second kitchen's drinks and cups: juice glasses that stay in their holders for good and are refilled
// by the jug, and the vegetable cup, the cup maker's template whose copies wait in cup holders until served.
// Both follow the first kitchen's glass and cake life cycles with this kitchen's names, prices and keys.
#include <string>

#include "stations/shared/Table1_Cake.h"
#include "stations/shared/Table1_Glass.h"

class Table2_Juice : public Table1_Juice {
  public:
    ENGINE_CLONEABLE(Table2_Juice)

    void onTap() override;
    void findId() override;

  protected:
    const std::string& upgradeKey() const override;
};

class Table2_VegiCup : public Table1_Cake {
  public:
    ENGINE_CLONEABLE(Table2_VegiCup)

    void onTap() override;
    void findId() override;
    void upgradeItem() override;
};
