#pragma once
// Builds the game's dialogs the same way everywhere: a dimmed full-screen backdrop that swallows taps, a
// panel on it with a title ribbon and a close cross, and helpers for buttons, texts and icons on the panel.
// Every size and colour is in DialogLook, so a restyle happens in one place.
//
//   DialogParts d = DialogFactory::build(canvas, "settingsDialogue", "SETTINGS");
//   DialogFactory::addButton(d, "okButton", "OK", {0, 130})->addListener([ui] { ... });
//   auto row = DialogFactory::addButtonRow(d, {{"stayButton", "STAY"}, {"quitButton", "QUIT", "red"}}, 130);
//   DialogFactory::closeWith(d, ui);          // the cross calls ui->clickOnCrossOfDialogues(d.panel)
//   ui->showDialogue(d.panel);                // the dialog is built hidden
#include <string>
#include <vector>

#include "platform/Components.h"
#include "platform/DrawList.h"
#include "platform/Math.h"

class UI;

// The look every dialog shares.
struct DialogLook {
    engine::Vec2 canvasSize{1280, 720};
    std::string backdropSprite = "dim";

    std::string panelSprite = "panel_dialog";
    engine::Vec2 panelSize{560, 420};
    // The panel art's rim (its border and lighter edge) ends this far inside the panel's box; buttons keep
    // a margin more inside it.
    float panelRim = 26;
    float rimMargin = 6;

    std::string titleSprite = "panel_title";
    engine::Vec2 titleSize{420, 90};
    float titleRise = 40; // how far the ribbon's top rises above the panel's top edge
    float titleFontSize = 34;
    engine::Color titleColor = engine::Color::rgba(255, 255, 255);
    engine::Color titleOutline = engine::Color::rgba(122, 30, 14);

    std::string closeSprite = "button_round_red";
    std::string closeIcon = "icon_close";
    engine::Vec2 closeSize{88, 88}; // a thumb's width on a phone
    float closeInset = 18; // the cross sits on the panel's top-right corner, this far inside it

    engine::Vec2 buttonSize{240, 88};
    float buttonGap = 24; // between the buttons of a row
    float buttonFontSize = 30;
    engine::Color buttonTextColor = engine::Color::rgba(255, 255, 255);
    engine::Color buttonTextOutline = engine::Color::rgba(60, 32, 14, 200);

    float bodyFontSize = 26;
    engine::Color bodyTextColor = engine::Color::rgba(92, 52, 24);
    float bodyLineHeight = 1.4f; // box height per font size, per line
};

const DialogLook& dialogLook();

struct DialogParts {
    engine::GameObject* backdrop = nullptr;
    engine::GameObject* panel = nullptr; // the dialog: what showDialogue and the cross are given
    engine::Text* title = nullptr;
    engine::Button* closeButton = nullptr;
};

class DialogFactory {
  public:
    // A hidden dialog under `parent`: backdrop "<name>Backdrop" over the whole canvas, panel `name` on it.
    // A zero `panelSize` takes the look's.
    static DialogParts build(engine::GameObject* parent, const std::string& name, const std::string& title,
                             engine::Vec2 panelSize = {});
    // The cross closes the dialog through the screen, with its sound and pop.
    static void closeWith(const DialogParts& dialog, UI* ui);

    // Colour names of the button art: "green", "orange", "blue", "red", "purple", "grey". A button never
    // hangs over the panel's rim: one asked too near an edge is moved inside it (and narrowed if wider).
    static engine::Button* addButton(const DialogParts& dialog, const std::string& name,
                                     const std::string& label, engine::Vec2 at,
                                     const std::string& colour = "green");
    struct RowButton {
        std::string name, label, colour = "green";
    };
    // Buttons side by side, centred on the panel at height `y`; they shrink to fit inside a narrow panel's
    // rim.
    static std::vector<engine::Button*> addButtonRow(const DialogParts& dialog,
                                                     const std::vector<RowButton>& buttons, float y);
    // A body text, wrapped at `width` (the panel's inner width when 0), over `lines` lines.
    static engine::Text* addText(const DialogParts& dialog, const std::string& name, const std::string& text,
                                 engine::Vec2 at, float width = 0, int lines = 1);
    // Moves (and narrows) a button of the dialog until it sits inside the panel's rim; for buttons a builder
    // sizes or places itself after adding them.
    static void keepInsideTheRim(const DialogParts& dialog, engine::GameObject* button);
    // An image at its sprite's native size, or at `size` when given.
    static engine::Image* addIcon(const DialogParts& dialog, const std::string& name,
                                  const std::string& sprite, engine::Vec2 at, engine::Vec2 size = {});
};
