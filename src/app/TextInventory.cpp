/*
 * Gathers the text labels and modal layers of a loaded scene by walking its object trees, and
 * prints the texts as a gettext template. Both gatherers visit the scene root and then the
 * persistent root. The listing runs a fresh game for each scene, merges equal strings across
 * scenes, and prints only after the last scene has been read.
 */
#include "app/TextInventory.h"

#include <cstdio>
#include <map>

#include "app/GameApp.h"
#include "platform/Components.h"
#include "platform/Modal.h"
#include "services/UI.h"

namespace {

// The topmost ancestor is left out, as it has no parent: root > Canvas > Panel > Label gives
// "Canvas/Panel/Label".
std::string pathOf(const engine::GameObject& o) {
    std::string path = o.name;
    for (const engine::GameObject* p = o.parent(); p && p->parent(); p = p->parent())
        path = p->name + "/" + path;
    return path;
}

void collect(const engine::GameObject& o, const std::string& scene, std::vector<SceneText>& out) {
    for (const engine::Text* t : o.getComponents<engine::Text>())
        if (!t->text.empty()) out.push_back({t->text, scene + ": " + pathOf(o)});
    for (const auto& child : o.children())
        collect(*child, scene, out);
}

std::string poQuoted(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') out += '\\';
        if (c == '\n') {
            out += "\\n";
            continue;
        }
        out += c;
    }
    return out + "\"";
}

} // namespace

std::vector<SceneText> textsOfScene(engine::Engine& engine) {
    std::vector<SceneText> out;
    collect(engine.sceneRoot(), engine.activeSceneName(), out);
    collect(engine.persistentRoot(), engine.activeSceneName(), out);
    return out;
}

std::vector<engine::GameObject*> dialogsOfScene(engine::Engine& engine) {
    std::vector<engine::GameObject*> out;
    for (engine::GameObject* root : {&engine.sceneRoot(), &engine.persistentRoot()})
        for (engine::Modal* modal : engine::modalsBelow(*root))
            out.push_back(modal->gameObject());
    return out;
}

void showDialogAtRest(engine::GameObject* layer, bool shown) {
    layer->setActive(shown);
    if (!shown) return;
    // A layer shows only if its ancestors are active too. Hiding returns earlier, so ancestors
    // switched on here stay on.
    for (engine::GameObject* up = layer->parent(); up && up->parent(); up = up->parent())
        up->setActive(true);
    layer->opacity = 1;
    for (int i = 0; i < layer->childCount(); ++i) {
        engine::GameObject* part = layer->child(i);
        part->setActive(true);
        part->opacity = 1;
        // A dialog closed before rests at scale 0; the shop rests larger than the other dialogs.
        const float rest = part->name == "shopDialogue" ? UI::kShopRestingScale : 1.0f;
        // Other parts keep a nonzero scale they already have; the shop's is always reset.
        if (part->name == "shopDialogue" || part->localScale.x == 0) part->localScale = {rest, rest, 1};
    }
}

int listTexts() {
    std::map<std::string, std::vector<std::string>> places;
    // The map sorts by text, so this keeps the order in which texts were first met.
    std::vector<std::string> order;
    for (const char* scene : {"Main Menu", "Levels Upgrades", "Kitchen 1", "Kitchen 2", "Kitchen 3"}) {
        GameApp app;
        GameSettings settings;
        settings.memoryStore = true;
        settings.seedGiven = true;
        settings.firstScene = scene;
        std::string error;
        if (!app.start(settings, error)) {
            std::fprintf(stderr, "spice-street: %s\n", error.c_str());
            return 2;
        }
        // 120 steps of 1/30 s give the scene 4 seconds of game time before its texts are read.
        for (int i = 0; i < 120; ++i)
            app.step(1.0 / 30);
        for (const SceneText& t : textsOfScene(app.engine())) {
            auto& where = places[t.text];
            // Must run before the push below, while an empty list still marks a new text. At most
            // three places are kept per text.
            if (where.empty()) order.push_back(t.text);
            if (where.size() < 3) where.push_back(t.where);
        }
    }
    std::printf("msgid \"\"\nmsgstr \"\"\n\"Content-Type: text/plain; charset=UTF-8\\n\"\n\n");
    for (const std::string& text : order) {
        for (const std::string& w : places[text])
            std::printf("#. %s\n", w.c_str());
        std::printf("msgid %s\nmsgstr \"\"\n\n", poQuoted(text).c_str());
    }
    return 0;
}
