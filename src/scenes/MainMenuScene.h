#pragma once
#include "platform/GameObject.h"

// "Main Menu": the street with the restaurant, the logo, play, the settings fan-out, the consent, help,
// support and quit dialogs and the loading screen, wired to one MainMenu and one MainMenuUI.
void buildMainMenu(engine::GameObject& root);
