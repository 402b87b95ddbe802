#pragma once
#include "platform/Engine.h"

// Registers every scene of the game by name and build index.
void registerScenes(engine::Engine& engine);

// The long-lived services (economy, catalogue, sound), each on its own surviving object. Every scene
// that can be the first one calls this; later copies destroy themselves.
void addGameServices(engine::GameObject& root);
