#pragma once
// The texts a scene can show and the dialogs it can open, found by walking its objects (hidden ones too):
// the translators' list of strings and the fit test's list of dialogs come from here.
#include <string>
#include <vector>

#include "platform/Engine.h"

struct SceneText {
    std::string text;  // as the code writes it (English)
    std::string where; // the scene and the object path, for the translator's note
};

// Every non-empty text label under the scene and persistent roots, in tree order.
std::vector<SceneText> textsOfScene(engine::Engine& engine);
// Every dialog: a backdrop named "...Backdrop" holding its panel (the dialog factory's and the shop's).
std::vector<engine::GameObject*> dialogsOfScene(engine::Engine& engine);
// Shows a dialog's backdrop and panel at rest (full size), or hides both again.
void showDialogAtRest(engine::GameObject* backdrop, bool shown);

// --list-texts: loads every scene and prints a gettext template (.pot) of their texts to stdout.
int listTexts();
