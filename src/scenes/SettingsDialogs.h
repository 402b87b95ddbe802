#pragma once
// The player's language and comfort dialogs, the same in the main menu and in the kitchen. Every choice
// takes effect at once and is stored (state/PlayerComfort.h).
//
//   engine::GameObject* comfort = buildComfortDialog(screen, ui);
//   ui->showDialogue(comfort);
#include "platform/Components.h"
#include "platform/GameObject.h"

class UI;

// Every shipped language by its own name, and the device's own choice. Over a paused kitchen
// (`overAPause`) its cross only hides it, so the dialogs under it stay and the game stays paused.
engine::GameObject* buildLanguageDialog(engine::GameObject* parent, UI* ui, bool overAPause = false);
// Relaxed mode, reduce motion, larger text, and vibration where the device has it; with a language dialog,
// a corner button showing the language in use opens it on top.
engine::GameObject* buildComfortDialog(engine::GameObject* parent, UI* ui, bool overAPause = false,
                                       engine::GameObject* languageDialog = nullptr);
// Keeps `label` showing the code of the language in use ("EN", "DE", "PT"), for the language button.
void showLanguageCodeOn(engine::Text* label);
// The one-time offer of relaxed mode after a sub-level failed three times in a row; it shows over the
// level-failed dialog and its buttons only hide it.
engine::GameObject* buildRelaxedOffer(engine::GameObject* parent);
