#pragma once
// The third kitchen's plates in search order; a fried empanada is copied onto as many free empanada plates
// as its fryer's level allows.
#include <vector>

#include "kitchen/PlateManager.h"
#include "platform/GameObject.h"

class Table3_PlateManager : public PlateManager {
  public:
    ENGINE_CLONEABLE(Table3_PlateManager)

    std::vector<engine::Ref<engine::GameObject>> empanadas;

    void placeEmpanadaInPlate(CookingItem* Empanada) override;
    void makeCopiesOfEmpanadaAndSendToPlates(CookingItem* empanada, int numberOFCopies);

  private:
    int freeEmpanadaPlates() const;
};
