/*
 * Pours through the shared jug code with its own tilt, upgrade key and making time, which instant
 * making sets to 1.
 */
#include "stations/table2/Table2_Jug.h"

#include "state/GameConstants.h"
#include "state/GameEconomy.h"
#include "stations/table2/Table2_VegiCup.h"

void Table2_Jug::setTime() {
    timeToMake = instantMaking ? 1 : engine::service<GameEconomy>().TIMER_OF_TABLE_2_JUG();
}

void Table2_Jug::jugFillGlass(Table2_Juice* glass) {
    pourInto(glass, kTilt);
}

const std::string& Table2_Jug::upgradeKey() const {
    return GameConstants::upgradeTable2Jug;
}
