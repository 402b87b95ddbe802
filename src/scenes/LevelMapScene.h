#pragma once
#include "platform/GameObject.h"

// Builds the "Levels Upgrades" scene: the scrolling level map with its stones, the key spinner, the
// target screen and the information dialogs.
void buildLevelMap(engine::GameObject& root);
