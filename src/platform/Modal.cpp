#include "platform/Modal.h"

#include "platform/Engine.h"

namespace engine {

namespace {

void collect(GameObject& node, bool shownOnly, std::vector<Modal*>& out) {
    if (shownOnly && !node.activeSelf()) return;
    if (auto* m = node.getComponent<Modal>()) out.push_back(m);
    for (int i = 0; i < node.childCount(); ++i)
        collect(*node.child(i), shownOnly, out);
}

} // namespace

std::vector<Modal*> modalsBelow(GameObject& root) {
    std::vector<Modal*> out;
    collect(root, false, out);
    return out;
}

Modal* topModal() {
    Engine& e = Engine::get();
    std::vector<Modal*> shown;
    collect(e.sceneRoot(), true, shown);
    collect(e.persistentRoot(), true, shown);
    return shown.empty() ? nullptr : shown.back();
}

bool pressBackOnTopModal() {
    Modal* top = topModal();
    if (!top) return false;
    Button* b = top->back.get();
    if (b && b->enabled && b->gameObject()->activeInHierarchy()) b->onTap();
    return true;
}

bool takeBackPress() {
    // Kept in the engine it was taken in: a new engine (a test's next game, perhaps at the same address)
    // starts with no press taken.
    Engine& e = Engine::get();
    if (!e.getKeyDown(Key::Back)) return false;
    if (e.backPressTakenInFrame == e.frameCount()) return false;
    e.backPressTakenInFrame = e.frameCount();
    return true;
}

} // namespace engine
