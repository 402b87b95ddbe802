/*
 * Passes commands down to the makers in list order, skipping empty entries, and passes finished
 * items and glass events up to the table. The table must be assigned before the first of those
 * events arrives.
 */
#include "kitchen/MakerManager.h"

#include "kitchen/Maker.h"
#include "kitchen/Table.h"

void MakerManager::upgradeMakers() {
    for (auto& maker : makers)
        if (maker) maker->upgradeItem();
}

void MakerManager::stopGame() {
    for (auto& maker : makers)
        if (maker) maker->stopGame();
}

void MakerManager::resumeGame() {
    for (auto& maker : makers)
        if (maker) maker->resumeGame();
}

void MakerManager::sendReadyToServeItemOnPosition(engine::GameObject* readytoServeItem) {
    table->sendReadyToServeItemOnPosition(readytoServeItem);
}

void MakerManager::activeInstantMaking() {
    // The flag is read when a making cycle starts, so it takes effect from each maker's next
    // cycle.
    for (auto& maker : makers)
        if (maker) maker->instantMaking = true;
}

void MakerManager::autoServePowerUpisActive() {
    for (auto& maker : makers)
        if (maker) maker->autoServePowerUpisActive();
}

void MakerManager::glassFilled() {
    table->glassFilled();
}

void MakerManager::lassiGlassFilled() {
    table->LassiGlassFilled();
}
