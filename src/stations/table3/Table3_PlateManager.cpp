#include "stations/table3/Table3_PlateManager.h"

#include <algorithm>

#include "kitchen/CookingItem.h"
#include "kitchen/Stove.h"
#include "platform/Engine.h"
#include "state/GameConstants.h"
#include "stations/table3/Table3_Plate.h"

namespace {

Table3_EmpanadaPlate* freeEmpanadaPlate(Plate* plate) {
    auto* empanadaPlate = dynamic_cast<Table3_EmpanadaPlate*>(plate);
    return empanadaPlate && empanadaPlate->takesMainItem() ? empanadaPlate : nullptr;
}

} // namespace

int Table3_PlateManager::freeEmpanadaPlates() const {
    int count = 0;
    for (auto& plate : plates)
        if (freeEmpanadaPlate(plate.get())) ++count;
    return count;
}

// One fried empanada fills up to the fryer's level + 1 free plates; with none free it stays in the fryer.
void Table3_PlateManager::placeEmpanadaInPlate(CookingItem* Empanada) {
    if (!Empanada) return;
    const int free = freeEmpanadaPlates();
    if (free == 0) return;
    const Stove* fryer = Empanada->occupiesStove.get();
    const int copies = std::min(free, (fryer ? fryer->unlockedNumber : 0) + 1);
    makeCopiesOfEmpanadaAndSendToPlates(Empanada, copies);
    engine::destroy(Empanada->gameObject());
}

// The copies keep the fryer they came from: the first one placed frees it (and stops its burn countdown)
// before the tapped empanada goes.
void Table3_PlateManager::makeCopiesOfEmpanadaAndSendToPlates(CookingItem* empanada, int numberOFCopies) {
    for (int i = 0; i < numberOFCopies; ++i) {
        engine::GameObject* copy = engine::instantiate(*empanada->gameObject(), gameObject());
        copy->setWorldPosition(gameObject()->worldPosition());
        empanadas.push_back(copy);
    }
    for (auto& ref : plates) {
        if (empanadas.empty()) break;
        Table3_EmpanadaPlate* plate = freeEmpanadaPlate(ref.get());
        if (!plate) continue;
        engine::GameObject* next = empanadas.front().get();
        empanadas.erase(empanadas.begin());
        auto* copy = next ? next->getComponent<CookingItem>() : nullptr;
        if (!copy) continue;
        sendPlacementPrompt(
            {{41, "T3_A1", &GameConstants::table3EmpanadaToturial}, {48, "T3_A2"}, {55, "T3_A3"}});
        plate->placeMainItemInPlate(copy);
    }
    // Every copy found a plate: they were made for the plates counted free.
    for (auto& left : empanadas)
        if (left) engine::destroy(left.get());
    empanadas.clear();
}
