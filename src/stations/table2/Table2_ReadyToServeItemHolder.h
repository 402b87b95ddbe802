#pragma once
// The second kitchen's holders. The kitchen's routing tells them apart by kind.
#include "kitchen/ReadyToServeItemHolder.h"

class Table2_ReadyToServeItemHolder : public ReadyToServeItemHolder {
  public:
    ENGINE_CLONEABLE(Table2_ReadyToServeItemHolder)
};

class Table2_Vegi_CupHolder : public Table2_ReadyToServeItemHolder {
  public:
    ENGINE_CLONEABLE(Table2_Vegi_CupHolder)
};
