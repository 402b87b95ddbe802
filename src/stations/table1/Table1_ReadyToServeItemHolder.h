#pragma once
// The first kitchen's holders. The kitchen's routing tells them apart by kind.
#include "kitchen/ReadyToServeItemHolder.h"

class Table1_ReadyToServeItemHolder : public ReadyToServeItemHolder {
  public:
    ENGINE_CLONEABLE(Table1_ReadyToServeItemHolder)
};

class Tabl1_CakeHolder : public Table1_ReadyToServeItemHolder {
  public:
    ENGINE_CLONEABLE(Tabl1_CakeHolder)
};
