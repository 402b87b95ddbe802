#pragma once
#include "platform/Engine.h"

// Registers every scene of the game by name and build index.
void registerScenes(engine::Engine& engine);

// The long-lived services (economy, catalogue, sound), each on its own surviving object. Every scene
// that can be the first one calls this; later copies destroy themselves.
void addGameServices(engine::GameObject& root);

// Whether the services include the advertising facade with our local demo adverts. The windowed game
// shows them; tools, tests and the bot run without (an advert pauses play until it is closed).
void setAdvertsEnabled(bool enabled);
bool advertsEnabled();
