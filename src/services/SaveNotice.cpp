/*
 * Polls the preference store on each update and puts up a line when its state changes from the one
 * last seen. show() sets the text and a real-time deadline, and update() hides the panel once that
 * has passed. buildSaveNotice() makes the objects and gives the component its references.
 */
#include "services/SaveNotice.h"

#include "platform/Engine.h"
#include "platform/PreferenceStore.h"
#include "services/DialogFactory.h"

void SaveNotice::show(const std::string& text, double seconds) {
    if (line) line->text = text;
    if (panel) panel->setActive(true);
    // A later call replaces the deadline as well, so a failed save cuts a ten-second start-up line
    // to six seconds.
    hideAt_ = engine::Time::realtime() + seconds;
}

void SaveNotice::update() {
    const double now = engine::Time::realtime();
    engine::PreferenceStore& store = engine::prefs();
    if (failing_ && now >= nextRetry_) {
        // Retried before the state is read, so an immediate success shows in this same update.
        store.retryUnsavedWrites();
        nextRetry_ = now + kRetrySeconds;
    }
    const bool failing = !store.allWritesSaved();
    if (failing != failing_) {
        failing_ = failing;
        nextRetry_ = now + kRetrySeconds;
        const bool full = failing && store.unsavedReason() == "the disk is full";
        show(failing ? (full ? diskFullText : failingText) : recoveredText, kShowSeconds);
    }
    if (panel && panel->activeSelf() && now >= hideAt_) panel->setActive(false);
}

SaveNotice* buildSaveNotice(engine::Engine& e) {
    engine::GameObject* root = e.createObject("SaveNotice");
    e.dontDestroyOnLoad(root);
    // Low on the canvas, clear of the HUD's top bar; it lets every tap through to the game.
    engine::GameObject* panel = e.createObject("SaveNoticePanel", root);
    panel->localPosition = {640, 652};
    panel->size = {1180, 96};
    auto* backing = panel->addComponent<engine::Image>("panel_tooltip");
    backing->tapTarget = false;
    engine::GameObject* text = e.createObject("SaveNoticeText", panel);
    text->size = {1130, 84};
    auto* label = text->addComponent<engine::Text>("", 24, dialogLook().bodyTextColor);
    panel->setActive(false);

    auto* notice = root->addComponent<SaveNotice>();
    notice->panel = engine::Ref<engine::GameObject>(panel);
    notice->line = engine::Ref<engine::Text>(label);
    return notice;
}
