#pragma once
// Attaches energy to a scene: the top bar's energy pill (a tap opens the energy dialog), the energy
// dialog with its countdown, gem refill and +1 video, and the low-energy message, all wired to one
// EnergyHandler on `host` (an object that stays shown while the scene runs, so its countdown ticks).
//
//   EnergyParts energy = buildEnergy(screen, topBar, {380, -292}, dialogs, ui);
//   if (!energy.handler->canPlay()) energy.handler->showLowEnergy();
#include "platform/GameObject.h"
#include "platform/Math.h"

class EnergyHandler;
class UI;

struct EnergyParts {
    EnergyHandler* handler = nullptr;
    engine::GameObject* bar = nullptr;
    engine::GameObject* dialogue = nullptr;
    engine::GameObject* lowEnergyDialogue = nullptr;
};

// The dialogs go under `dialogParent`, which should be drawn above the rest of the scene.
EnergyParts buildEnergy(engine::GameObject* host, engine::GameObject* barParent, engine::Vec2 barAt,
                        engine::GameObject* dialogParent, UI* ui);
