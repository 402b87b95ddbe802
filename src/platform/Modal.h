#pragma once
// A modal layer: an object that covers the screen below it (a dialog's backdrop, a loading card, an advert,
// a full-screen window) and takes the back key while it is the topmost one shown. Back presses the modal's
// `back` button as a tap would; a modal with no back button (a loading card) swallows the key. So the back
// key closes the dialog on top, as its close button would, and never acts under a dialog; only a screen
// with no modal shown does its own back (home, the exit dialog).
//
//   backdrop->addComponent<engine::Modal>()->back = closeButton;
//   if (engine::takeBackPress() && !engine::pressBackOnTopModal()) goHome();
#include "platform/Components.h"

namespace engine {

class Modal : public Component {
  public:
    ENGINE_CLONEABLE(Modal)
    Ref<Button> back; // none: the key is swallowed while this modal is on top
};

// The shown modal drawn last (the scene's, then the persistent layer's), or null.
Modal* topModal();
// Presses the top modal's back button (when it is shown and interactable); false when no modal is shown.
bool pressBackOnTopModal();
// True in the frame the back key went down, for the first caller only: one press acts once, however many
// screens listen.
bool takeBackPress();
// Every modal below `root`, shown or not, in drawing order.
std::vector<Modal*> modalsBelow(GameObject& root);

} // namespace engine
