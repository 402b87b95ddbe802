#pragma once
// Lays out the level-complete and level-failed dialogs under `parent` and wires them to `gameComplete`
// (its table and screen must already be set). Called by the kitchen HUD builder.
#include "platform/GameObject.h"

class GameComplete;
class Vantor_Rewarded_Canvas;

// Returns the rewarded-video button's canvas of the complete dialog.
Vantor_Rewarded_Canvas* buildResultDialogs(engine::GameObject* parent, GameComplete* gameComplete);
