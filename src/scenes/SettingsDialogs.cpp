/*
 * Builds the language, comfort and relaxed mode dialogs. The settings live outside the dialogs,
 * and a tap only writes the new value there; on each update two small behaviours read the values
 * back and set the button pictures and texts. No tap handler changes its button's look itself, so
 * a setting changed elsewhere shows up here too. Dialogs over a paused game close through
 * hideWith, which touches nothing but the dialog, and the others close through ui.
 */
#include "scenes/SettingsDialogs.h"

#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Catalog.h"
#include "platform/Comfort.h"
#include "platform/Components.h"
#include "platform/Engine.h"
#include "platform/PreferenceStore.h"
#include "services/DialogFactory.h"
#include "services/SoundManager.h"
#include "services/UI.h"
#include "state/PlayerComfort.h"

namespace {

// Keeps a dialog's buttons showing the settings as they are: the chosen one green, the others blue, and
// each switch saying ON or OFF.
class SettingsView : public engine::Behaviour {
  public:
    ENGINE_CLONEABLE(SettingsView)
    struct Choice {
        engine::Ref<engine::Image> art;
        engine::Ref<engine::Text> label;
        // Called on every update without a check, so it must be set, cheap and free of side
        // effects.
        std::function<bool()> isOn;
        // Endings of sprite names: "green" becomes "button_green".
        std::string onColour, offColour;
        bool switchLabel = false; // ON/OFF
    };
    std::vector<Choice> choices;

    // Picture and label are tested separately, so a choice that lacks one of them still updates
    // the other.
    void update() override {
        for (const Choice& c : choices) {
            const bool on = c.isOn();
            if (auto* art = c.art.get()) art->sprite = "button_" + (on ? c.onColour : c.offColour);
            if (auto* label = c.label.get(); label && c.switchLabel) label->text = on ? "ON" : "OFF";
        }
    }
};

// Writes the current language into a label again on each update, so a change of language shows
// without rebuilding the screen.
class LanguageBadge : public engine::Behaviour {
  public:
    ENGINE_CLONEABLE(LanguageBadge)
    engine::Ref<engine::Text> label;
    // True shows the language's own name, false the first two letters of its code in capitals.
    bool fullName = false;
    void awake() override { update(); }
    void update() override {
        auto* t = label.get();
        // Builders set the label only after adding the component, so an early call may find none.
        if (!t) return;
        if (fullName) {
            t->text = engine::currentLanguage().name;
            return;
        }
        // Cuts off a region: a code such as "pt-BR" would show as "PT".
        std::string code = engine::currentLanguage().code.substr(0, 2);
        // toupper is undefined for negative values, which a plain char can hold, hence the cast.
        for (char& c : code)
            c = char(std::toupper(static_cast<unsigned char>(c)));
        t->text = code;
    }
};

constexpr float kLineHeight = 1.3f; // box height per font size and line

// Stays silent when no sound manager exists.
void clickSound() {
    if (SoundManager* s = SoundManager::_instance) s->buttonSound();
}

// Relies on the button's text being its first child; gives null when there is no child or it
// carries no text.
engine::Text* labelOf(engine::Button* b) {
    engine::GameObject* o = b->gameObject();
    return o->childCount() > 0 ? o->child(0)->getComponent<engine::Text>() : nullptr;
}

void onTap(engine::Button* b, std::function<void()> action) {
    b->addListener(std::move(action));
}

// Hides the dialog and leaves the screen (and a paused game) as it was.
void hideWith(engine::Button* b, engine::GameObject* panel) {
    if (!b) return;
    // The dialog is held through a Ref and tested at the tap; the click sounds either way.
    b->addListener([p = engine::Ref<engine::GameObject>(panel)] {
        clickSound();
        if (p) UI::setDialogueShown(p.get(), false);
    });
}

} // namespace

// A null label is ignored. The badge sits on the label's own object and lives as long as it does.
void showLanguageCodeOn(engine::Text* label) {
    if (!label) return;
    label->gameObject()->addComponent<LanguageBadge>()->label = label;
}

// With overAPause the cross only hides the panel; otherwise it closes through ui.
engine::GameObject* buildLanguageDialog(engine::GameObject* parent, UI* ui, bool overAPause) {
    DialogParts d = DialogFactory::build(parent, "languageDialogue", "LANGUAGE", {620, 470});
    if (overAPause)
        hideWith(d.closeButton, d.panel);
    else
        DialogFactory::closeWith(d, ui);
    auto* view = d.panel->addComponent<SettingsView>();
    const std::vector<engine::Language>& all = engine::shippedLanguages();
    // Rows clear of the title ribbon, a little apart from each other.
    const float top = -140, rowStep = 90, columnX = 140;
    // The device's choice first, then every language by its own name.
    for (size_t i = 0; i <= all.size(); ++i) {
        // Entry 0 is the automatic choice and entry i is language i - 1, which is why the loop
        // runs up to and including all.size().
        const bool device = i == 0;
        const std::string code = device ? "" : all[i - 1].code;
        const std::string caption = device ? "AUTOMATIC" : all[i - 1].name;
        // Two columns filled row by row: entry 0 at (-140, -140), entry 1 at (140, -140), entry 2
        // at (-140, -50). The halving is done in whole numbers, so both entries of a pair share a
        // row.
        const engine::Vec2 at{i % 2 == 0 ? -columnX : columnX, top + rowStep * float(i / 2)};
        engine::Button* b = DialogFactory::addButton(d, "Language_" + (device ? std::string("auto") : code),
                                                     caption, at, "blue");
        // The columns are 280 apart, so a width of 260 leaves a gap of 20. Only the widths change
        // here.
        b->gameObject()->size.x = 260;
        b->gameObject()->child(0)->size.x = 236;
        // The code is captured by value because the loop's string is gone by the time of the tap.
        onTap(b, [code] {
            clickSound();
            PlayerComfort::chooseLanguage(code);
        });
        view->choices.push_back({b->gameObject()->getComponent<engine::Image>(), labelOf(b),
                                 [code] {
                                     // Reads the stored choice, not the language in use, so that
                                     // automatic can be told apart from a language picked by hand.
                                     // If the stored code finds no language, the button with the
                                     // empty code is the green one.
                                     const std::string stored =
                                         engine::prefs().getString(comfort_keys::language);
                                     return engine::findLanguage(stored)
                                                ? engine::findLanguage(stored)->code == code
                                                : code.empty();
                                 },
                                 "green", "blue"});
    }
    return d.panel;
}

// The language button is left out when languageDialog is null. Otherwise that dialog must already
// stand under its backdrop, which is moved to the end of its siblings here.
engine::GameObject* buildComfortDialog(engine::GameObject* parent, UI* ui, bool overAPause,
                                       engine::GameObject* languageDialog) {
    DialogParts d = DialogFactory::build(parent, "comfortDialogue", "COMFORT", {640, 470});
    if (overAPause)
        hideWith(d.closeButton, d.panel);
    else
        DialogFactory::closeWith(d, ui);
    auto* view = d.panel->addComponent<SettingsView>();
    if (languageDialog) {
        // Under the switches: the language in use by its own name; it opens the language dialog.
        engine::Button* b = DialogFactory::addButton(d, "comfortLanguageButton", "English", {0, 172}, "blue");
        b->gameObject()->size = {320, 64};
        b->gameObject()->child(0)->size = {300, 64};
        // Replaces the "English" given above with the name of the current language.
        auto* badge = b->gameObject()->addComponent<LanguageBadge>();
        badge->label = labelOf(b);
        badge->fullName = true;
        b->addListener([l = engine::Ref<engine::GameObject>(languageDialog)] {
            clickSound();
            if (l) UI::setDialogueShown(l.get(), true);
        });
        // It opens over this dialog, so it draws after it.
        if (engine::GameObject* backdrop = languageDialog->parent())
            backdrop->setSiblingIndex(backdrop->parent()->childCount() - 1);
    }
    // One line of the dialog. A new switch needs only another entry in rows, with isOn reading the
    // setting and set storing the new value.
    struct Row {
        std::string name, title, hint;
        std::function<bool()> isOn;
        std::function<void(bool)> set;
    };
    std::vector<Row> rows = {
        {"Relaxed", "Relaxed mode", "More patience, more time. Same goals.",
         [] { return PlayerComfort::relaxed(); }, [](bool on) { PlayerComfort::setRelaxed(on); }},
        {"ReduceMotion", "Reduce motion", "No bouncing, pulsing or shaking.",
         [] { return engine::comfort().reduceMotion; }, [](bool on) { PlayerComfort::setReduceMotion(on); }},
        {"LargerText", "Larger text", "Every text a quarter larger.",
         [] { return engine::comfort().largerText; }, [](bool on) { PlayerComfort::setLargerText(on); }},
    };
    // The switch appears only where the system can vibrate, so there are three or four rows.
    if (PlayerComfort::system().canVibrate)
        rows.push_back({"Vibration", "Vibration", "A little buzz when something needs you.",
                        [] { return PlayerComfort::vibration(); },
                        [](bool on) { PlayerComfort::setVibration(on); }});
    // Three rows sit at -130, -26 and 78, four at -160, -80, 0 and 80. Either way the last switch,
    // 72 high, ends at 116 or above, clear of the language button that begins at 140.
    const float top = rows.size() > 3 ? -160 : -130, step = rows.size() > 3 ? 80 : 104;
    for (size_t i = 0; i < rows.size(); ++i) {
        const Row& r = rows[i];
        const float y = top + step * float(i);
        // Title and hint side by side with the switch; their boxes are as tall as their own lines.
        engine::Text* title = DialogFactory::addText(d, r.name + "Title", r.title, {-90, y - 20}, 380);
        title->align = engine::TextAlign::Left;
        title->fontSize = 28;
        // The font size was changed after the box was made, so its height is set again: 28 * 1.3 =
        // 36.4 here, and 26 for the hint.
        title->gameObject()->size.y = 28 * kLineHeight;
        engine::Text* hint = DialogFactory::addText(d, r.name + "Hint", r.hint, {-90, y + 18}, 380);
        hint->align = engine::TextAlign::Left;
        hint->fontSize = 20;
        hint->gameObject()->size.y = 20 * kLineHeight;
        // "OFF" and grey are only the starting look; SettingsView sets the real state on its next
        // update.
        engine::Button* b = DialogFactory::addButton(d, r.name + "Switch", "OFF", {200, y}, "grey");
        b->gameObject()->size = {150, 72};
        b->gameObject()->child(0)->size = {130, 72};
        // Comes after the resize, so that it works with the final size.
        DialogFactory::keepInsideTheRim(d, b->gameObject());
        // Asks for the state at the tap and stores the opposite. Both functions are copied into
        // the listener, as rows ends with this call.
        onTap(b, [isOn = r.isOn, set = r.set] {
            clickSound();
            set(!isOn());
        });
        view->choices.push_back(
            {b->gameObject()->getComponent<engine::Image>(), labelOf(b), r.isOn, "green", "grey", true});
    }
    return d.panel;
}

// Takes no ui: the cross and both buttons close it with hideWith, which leaves the screen below as
// it was.
engine::GameObject* buildRelaxedOffer(engine::GameObject* parent) {
    DialogParts d = DialogFactory::build(parent, "relaxedOfferDialogue", "TAKE IT EASY?", {600, 420});
    hideWith(d.closeButton, d.panel);
    DialogFactory::addIcon(d, "RelaxedHeart", "icon_heart", {0, -92}, {80, 80});
    DialogFactory::addText(
        d, "RelaxedBody",
        "This one is tricky! Relaxed mode gives customers more patience and you more time. "
        "Goals and rewards stay the same.",
        {0, 0}, 500, 3);
    auto row = DialogFactory::addButtonRow(
        d, {{"RelaxedNo", "NO, THANKS", "blue"}, {"RelaxedYes", "TURN ON", "green"}}, 120);
    hideWith(row[0], d.panel);
    // This button has two listeners, one to store the setting and one to hide the panel. The click
    // sound comes from hideWith, so none is played here.
    row[1]->addListener([] { PlayerComfort::setRelaxed(true); });
    hideWith(row[1], d.panel);
    return d.panel;
}
