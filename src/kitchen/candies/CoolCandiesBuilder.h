#pragma once
// Lays out the kitchen's cup-cake and candy buttons under `hud` (drawn in canvas coordinates) and wires
// them to one CoolCandiesManager, which it gives to `table`. Flying cup-cakes and candies are placed under
// `flyingParent`, so they keep flying when a dialog hides the HUD.
#include "platform/GameObject.h"

class Table;
class CoolCandiesManager;

CoolCandiesManager* buildCoolCandies(engine::GameObject& hud, engine::GameObject& flyingParent, Table* table);
