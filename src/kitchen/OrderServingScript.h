#pragma once
// Everything a customer can receive: a plate or a ready item. It knows the catalogue id of what it is now
// and the coins it pays; a tap offers it to the customers.
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/GameObject.h"
#include "platform/Pointer.h"

class OrderServingScript : public engine::Behaviour, public engine::TapHandler, public engine::DragHandler {
  public:
    ENGINE_CLONEABLE(OrderServingScript)

    // Unmatched taps closer together than this throw the servable away.
    static constexpr double kDoubleTapWindowSeconds = 0.5;

    std::vector<std::string> orderNames;
    std::string idOfProduct;
    engine::Ref<engine::GameObject> unlockParticles;
    int priceOfServingItem = 0;
    bool isDrink = false;
    bool isServed = false;
    bool isBinned = false; // thrown away, on its way to the bin
    bool isSentToCustomer = false;
    bool isClickable = true;
    bool byDefaultUnlock = false;
    bool isAutoServeOn = false;
    int doubleTap = 0;

    int PRICE_OF_SERVING_ITEM() const { return priceOfServingItem; }
    void PRICE_OF_SERVING_ITEM(int price) { priceOfServingItem = price; }

    // Serves when clickable, otherwise only the click animation.
    void onTap() override;
    // A drag carries the servable under the finger; let go over the bin, it is thrown away as a second
    // quick tap would; anywhere else it goes back.
    void onDrag(const engine::PointerEvent& event) override;
    void onEndDrag(const engine::PointerEvent& event) override;
    // Ready to hand over: made, shown, not yet on its way anywhere.
    bool isReadyToServe() const;
    virtual void DoActiveItems();
    virtual void resetProductID() { idOfProduct.clear(); }
    virtual void onServingAction() {}
    virtual void autoServePowerUpisActive() { isAutoServeOn = true; }
    virtual void findId() {}
    virtual void serveOrder() {}
    virtual void increaseDoubleTapCounter() {}

    // The half-second window after an unmatched tap; when it ends the count starts again.
    void startDoubleTapWindow();
    void stopDoubleTapWindow();

  protected:
    // The double-tap rule of every concrete servable: counts an unmatched offer and reports whether this
    // one was the second inside the window (the caller then throws the servable away); the window restarts.
    bool countUnmatchedOffer();
    // Plays the trash sound and stops the servable's image from catching taps.
    void prepareForBin();

    engine::RoutineId doubleTapRoutine = 0;
    engine::RoutineId autoServeRoutine = 0;

  private:
    engine::Routine doubleTapWindow();
};
