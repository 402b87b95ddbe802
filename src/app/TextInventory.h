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
// Every layer that covers the screen (a dialog's backdrop with its panel, a loading card, a full-screen
// window, the shop), shown or not, in drawing order.
std::vector<engine::GameObject*> dialogsOfScene(engine::Engine& engine);
// Shows such a layer at rest (everything on it, full size, whatever hid it), or hides it again.
void showDialogAtRest(engine::GameObject* layer, bool shown);

// --list-texts: loads every scene and prints a gettext template (.pot) of their texts to stdout.
int listTexts();
