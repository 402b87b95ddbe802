#pragma once
// The first kitchen's holders: cake holders keep one cake until it is served; juice and lassi holders keep
// their glass for good and ask for it to be refilled.
#include <string>

#include "kitchen/ReadyToServeItemHolder.h"

class Table1_ReadyToServeItemHolderManager;
class Table1_Glass;
class Table1_Juice;
class Table1_LassiGlass;

class Table1_ReadyToServeItemHolder : public ReadyToServeItemHolder {
  public:
    ENGINE_CLONEABLE(Table1_ReadyToServeItemHolder)

    engine::Ref<Table1_ReadyToServeItemHolderManager> readyToServeItemHolderManager;

    // Asks for `glass` to be filled (through the holder manager and the level controller).
    virtual void fillGlass(Table1_Glass* glass);
    // Where the held thing rests: the resting place when the scene gives one, else the holder itself.
    engine::GameObject* restingPlace() const;
};

class Tabl1_CakeHolder : public Table1_ReadyToServeItemHolder {
  public:
    ENGINE_CLONEABLE(Tabl1_CakeHolder)

    bool holds(const ReadyToServeItems& item) const override;

    void placeItemOnPosition(ReadyToServeItems* item) override;
    void upgradeHolders() override;
};

// What the two glass holders share: shown with their glass once the drink's maker is bought.
class Table1_GlassHolder : public Table1_ReadyToServeItemHolder {
  public:
    void placeItemOnPosition(ReadyToServeItems* item) override;
    void autoServePowerUpisActive() override;
    // The glass stays in its holder for good, so a full one nobody took yet is offered again too.
    void serveItemInHolders() override;
    void upgradeHolders() override;

    virtual Table1_Glass* heldGlass() const = 0;

  protected:
    virtual const std::string& upgradeKey() const = 0;
};

class Table1_SoupHolder : public Table1_GlassHolder {
  public:
    ENGINE_CLONEABLE(Table1_SoupHolder)

    engine::Ref<Table1_Juice> glass;

    Table1_Glass* heldGlass() const override;

  protected:
    const std::string& upgradeKey() const override;
};

class Table1_LassiHolder : public Table1_GlassHolder {
  public:
    ENGINE_CLONEABLE(Table1_LassiHolder)

    engine::Ref<Table1_LassiGlass> glass;

    Table1_Glass* heldGlass() const override;

  protected:
    const std::string& upgradeKey() const override;
};
