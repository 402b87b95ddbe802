#pragma once
#include "platform/GameObject.h"

// The first kitchen (build index 2): counter, customers, stations, HUD, dialogs, tutorial and the
// ready-steady-go overlay, wired to its level controller.
void buildKitchen1(engine::GameObject& root);

// The second kitchen (build index 3), the same around its own stations, look and music.
void buildKitchen2(engine::GameObject& root);
// The third kitchen (build index 4), the same frame around the third restaurant's stations.
void buildKitchen3(engine::GameObject& root);
