#pragma once
#include "platform/GameObject.h"
#include "stations/Kitchens.h"

// A kitchen's scene: the backdrop, its level controller and customers, its own stations, then the HUD,
// dialogs, boosts, candies, tutorial and the ready-steady-go overlay every kitchen shares.
void buildKitchenScene(engine::GameObject& root, const KitchenDesign& design);
