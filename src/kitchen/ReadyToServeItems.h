#pragma once
// A ready item a maker produced (juice, lassi, cake, cup, ice cream, pie); it waits in a holder to be served.
#include <string>
#include <vector>

#include "kitchen/OrderServingScript.h"

class Maker;
class Table;

class ReadyToServeItems : public OrderServingScript {
  public:
    ENGINE_CLONEABLE(ReadyToServeItems)

    engine::Ref<Maker> maker;
    std::vector<std::string> upgradeImages, upgradeTableImages;
    // Its look when flying to a customer.
    std::string servingImage;
    int unlockNumber = 0;

    // Under auto serve ready items are no longer tapped.
    void autoServePowerUpisActive() override {
        isAutoServeOn = true;
        isClickable = false;
    }
    virtual void upgradeItem() {}
    virtual void serveOrderAuto() {
        if (isAutoServeOn) serveOrder();
    }

  protected:
    // The double-tap rule of ready items: a second unmatched offer inside the window sends the item to the
    // bin and reports the throw-away through the level controller.
    void throwAwayOnQuickSecondOffer(Table& table);
};
