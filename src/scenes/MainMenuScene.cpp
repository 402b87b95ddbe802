/*
 * Builds the main menu under one screen node and wires its buttons to two components on that node.
 * buildMainMenu adds both components first, because the builders it then calls store panels and
 * icons in them and capture them in tap handlers. The builders also run in drawing order: street
 * and logo at the back, then play, the settings fan, the dialogs and last the loading screen,
 * which covers the rest. Handlers read the dialog pointers at tap time, so a button may be built
 * before the dialog it opens.
 */
#include "scenes/MainMenuScene.h"

#include <string>
#include <vector>

#include "kitchen/hud/HudTuning.h"
#include "platform/Animation.h"
#include "platform/Effects.h"
#include "platform/Engine.h"
#include "platform/Modal.h"
#include "platform/Random.h"
#include "platform/SceneBuilding.h"
#include "platform/Tween.h"
#include "scenes/Layout.h"
#include "scenes/Scenes.h"
#include "scenes/SettingsDialogs.h"
#include "screens/MainMenu.h"
#include "screens/MainMenuUI.h"
#include "services/DialogFactory.h"
#include "services/NotificationsHandler.h"

using engine::GameObject;
using engine::Vec2;

namespace {

// Returns the node rather than the picture, so that callers can hang a button, a clip or child
// nodes on it. Pictures that carry a button or fill the whole screen pass catchesTaps as true; the
// others keep the default.
GameObject* sprite(GameObject* parent, const std::string& name, const std::string& spriteName, Vec2 at,
                   Vec2 size, bool catchesTaps = false) {
    return engine::makePicture(name, parent, spriteName, at, size, catchesTaps)->gameObject();
}

// The outline is set here for all labels of the menu; a caller that wants none sets the width back
// to 0 afterwards, as the loading tip does.
engine::Text* label(GameObject* parent, const std::string& text, Vec2 at, Vec2 size, float fontSize,
                    engine::Color color = layout::cream) {
    auto* t = engine::makeNode("Text", parent, at, size)->addComponent<engine::Text>(text, fontSize, color);
    t->outlineColor = layout::outline;
    t->outlineWidth = 3;
    return t;
}

// The listener keeps a Ref and tests it at each tap, so a tap does nothing once the screen
// component is gone. The action gets the component as an argument, which is why the lambdas passed
// in need no captures.
template <class Screen, class Action> void onTap(engine::Button* button, Screen* screen, Action action) {
    button->addListener([ref = engine::Ref<Screen>(screen), action] {
        if (ref) action(*ref);
    });
}

// The icon is a child picture of the button, and iconOut hands it back to callers that must reach
// it later, such as the sound and music switches. Leave iconOut null when the icon never changes.
engine::Button* roundButton(GameObject* parent, const std::string& name, const std::string& colour,
                            const std::string& icon, Vec2 at, engine::Image** iconOut = nullptr) {
    GameObject* o =
        sprite(parent, name, "button_round_" + colour, at, {layout::roundButton, layout::roundButton}, true);
    auto* image = engine::makePicture("Icon", o, icon, {0, -2}, {52, 52});
    if (iconOut) *iconOut = image;
    return o->addComponent<engine::Button>();
}

// The clip's name and playOnStart must be the same string, or the clip would not start. The
// amplitude has no common scale: callers pass 0.04 to Pulse but 6 to Wobble, so a number can't be
// carried from one shape to another.
engine::Animation* loopClip(GameObject* o, engine::ClipShape shape, float seconds, float amplitude) {
    auto* a = o->addComponent<engine::Animation>();
    a->addClip({"idle", shape, seconds, amplitude, true});
    a->playOnStart = "idle";
    return a;
}

// Passers-by on the pavement: one at a time, each a different customer, walking either way.
class StreetWalker : public engine::Behaviour {
  public:
    ENGINE_CLONEABLE(StreetWalker)
    engine::Ref<engine::Image> person;
    // The routine waits before it first reads person, so the builder can set that field after
    // adding the component.
    void start() override { startRoutine(walk()); }

  private:
    // One lap of the loop is one crossing: pause, pick a picture, place it beyond one edge, slide
    // it to the other, hide it, turn round. The loop has no exit but an empty person.
    engine::Routine walk() {
        bool toRight = true;
        for (;;) {
            // Leaves the pavement empty for half a second to three seconds between two walkers.
            co_await engine::wait(engine::random().rangeFloat(0.5f, 3.0f));
            GameObject* who = person ? person->gameObject() : nullptr;
            if (!who) co_return;
            // Each lap draws afresh and nothing remembers the last picture, so the same customer
            // can come twice in a row.
            person->sprite = "customer_" + std::to_string(engine::random().range(0, 8));
            // Positions count from the middle of the 1280 wide screen, so its edges are at -640
            // and 640. At 760 a picture 118 wide, reaching 59 to each side, is fully out of view
            // when it appears and when it is hidden.
            const float from = toRight ? -760.0f : 760.0f;
            who->localPosition = {from, who->localPosition.y};
            // A negative x scale mirrors the picture for the walk to the left.
            who->localScale = {toRight ? 1.0f : -1.0f, 1.0f, 1.0f};
            who->setActive(true);
            // The tween and the wait below share this number, so the walker is hidden just as the
            // slide ends. The way is 1520 units long, which gives a pace of about 117 to 169 units
            // a second.
            const float seconds = engine::random().rangeFloat(9.0f, 13.0f);
            engine::tween::moveLocalTo(who, {-from, who->localPosition.y}, seconds);
            co_await engine::wait(seconds);
            who->setActive(false);
            toRight = !toRight;
        }
    }
};

// The scenery that keeps the street alive behind the menu.
void buildStreetLife(GameObject* screen) {
    // A cook in the left window, a steaming pot in the right one.
    GameObject* cook = sprite(screen, "WindowCook", "icon_chef", {-250, 80}, {110, 110});
    loopClip(cook, engine::ClipShape::Wobble, 2.4f, 6);
    GameObject* pot = sprite(screen, "WindowPot", "soup_bowl_tomato", {250, 96}, {120, 96});
    loopClip(pot, engine::ClipShape::Pulse, 1.6f, 0.04f);
    // Five puffs a second living 1.8 seconds keep about nine in the air. They grow from 28 to 76
    // while their alpha falls from 200 to 0, so they thin out instead of vanishing at full
    // strength.
    engine::ParticleSettings steam;
    steam.sprites = {"particle_steam"};
    steam.ratePerSecond = 5;
    steam.lifetime = 1.8f;
    steam.speed = 34;
    steam.spreadDegrees = 18;
    steam.emitRadius = 22;
    steam.startSize = 28;
    steam.endSize = 76;
    steam.startColor = engine::Color::rgba(255, 255, 255, 200);
    steam.endColor = engine::Color::rgba(255, 255, 255, 0);
    steam.playOnAwake = true;
    engine::makeNode("Steam", pot, {0, -30}, {40, 40})->addComponent<engine::ParticleEffect>(steam);

    // Passers-by on the pavement, drawn behind the buttons.
    auto* walker = engine::makeNode("Street", screen, {0, 0})->addComponent<StreetWalker>();
    // The walker's routine runs on the Street node and not on this one, which it switches off
    // between laps. The picture starts hidden and beyond the left edge, so nothing shows before
    // the first lap.
    GameObject* person = sprite(walker->gameObject(), "Passerby", "customer_0", {-760, 180}, {118, 220});
    loopClip(person, engine::ClipShape::Walk, 0.55f, 6);
    person->setActive(false);
    walker->person = person->getComponent<engine::Image>();
}

// The texts and the sparkles are children of the board, not of the logo node, because the clip
// sits on the board and they have to bob along with it.
GameObject* buildLogo(GameObject* screen) {
    GameObject* logo = engine::makeNode("Logo", screen, {0, -150});
    GameObject* board = sprite(logo, "Board", "panel_title", {0, 0}, {760, 190});
    label(board, "Spice Street", {0, -14}, {740, 110}, layout::titleSize, layout::saffron);
    label(board, "three kitchens, one busy street", {0, 58}, {700, 40}, layout::bodySize);
    loopClip(board, engine::ClipShape::Bob, 3.2f, 7);
    // About three sparkles live at once (3 a second for 0.9 seconds). The radius of 330 stays
    // within the board's half width of 380, and they shrink from 34 to 4 as they go out.
    engine::ParticleSettings twinkle;
    twinkle.sprites = {"particle_sparkle"};
    twinkle.ratePerSecond = 3;
    twinkle.lifetime = 0.9f;
    twinkle.speed = 6;
    twinkle.spreadDegrees = 360;
    twinkle.emitRadius = 330;
    twinkle.startSize = 34;
    twinkle.endSize = 4;
    twinkle.spinDegreesPerSecond = 120;
    twinkle.playOnAwake = true;
    engine::makeNode("Twinkles", board, {0, -10}, {10, 10})->addComponent<engine::ParticleEffect>(twinkle);
    return logo;
}

// Everything put into the holder counts as a fan button: the loop near the end hides each child
// and gives it a place by its child index. Add new buttons before that loop, and keep other nodes
// out of the holder.
void buildSettings(GameObject* screen, MainMenuUI* ui) {
    // Shared by the holder and the gear button, so that the folded buttons lie exactly under the
    // gear.
    const Vec2 gear{560, -290};
    // The sub-buttons sit under the gear, folded and hidden, and fan out to its left.
    GameObject* holder = engine::makeNode("settingsButtons", screen, gear);
    ui->settingsButtons = holder;
    engine::Image* soundIcon = nullptr;
    engine::Image* musicIcon = nullptr;
    onTap(roundButton(holder, "SoundButton", "orange", "icon_sound_on", {}, &soundIcon), ui,
          [](MainMenuUI& u) { u.clickOnToggleSound(); });
    onTap(roundButton(holder, "MusicButton", "orange", "icon_music_on", {}, &musicIcon), ui,
          [](MainMenuUI& u) { u.clickOnToggleMusic(); });
    onTap(roundButton(holder, "HelpButton", "blue", "icon_info", {}), ui,
          [](MainMenuUI& u) { u.showClickedDialogue(u.settingDialogue.get()); });
    onTap(roundButton(holder, "MoreGamesButton", "purple", "icon_play", {}), ui,
          [](MainMenuUI& u) { u.clickOnMoreApp(); });
    engine::Image* languageIcon = nullptr;
    onTap(roundButton(holder, "LanguageButton", "blue", "", {}, &languageIcon), ui,
          [](MainMenuUI& u) { u.showClickedDialogue(u.languageDialogue.get()); });
    // This button shows letters instead of a picture. The label therefore goes on the picture's
    // parent, the button itself, since a child of the hidden picture would be hidden with it.
    languageIcon->gameObject()->setActive(false);
    showLanguageCodeOn(label(languageIcon->gameObject()->parent(), "EN", {0, -2}, {70, 50}, 30));
    onTap(roundButton(holder, "ComfortButton", "green", "icon_heart", {}), ui,
          [](MainMenuUI& u) { u.showClickedDialogue(u.comfortDialogue.get()); });
    // Child i and buttonsPosition[i] belong together. The places are relative to the gear: the
    // first button goes 108 to its left and the sixth 648, which is x = -88 on the screen.
    for (int i = 0; i < holder->childCount(); ++i) {
        holder->child(i)->setActive(false);
        ui->buttonsPosition.push_back({-float(i + 1) * 108, 0});
    }
    ui->sound = soundIcon;
    ui->music = musicIcon;
    // Built after the holder, so the gear draws over the folded buttons.
    onTap(roundButton(screen, "SettingsButton", "orange", "icon_settings", gear), ui,
          [](MainMenuUI& u) { u.clickOnSettingsButton(); });
}

void buildDialogs(GameObject* screen, MainMenu* menu, MainMenuUI* ui) {
    // Help: support and the privacy policy.
    DialogParts help = DialogFactory::build(screen, "settingDialogue", "HELP", {560, 400});
    DialogFactory::closeWith(help, ui);
    DialogFactory::addIcon(help, "HelpChef", "icon_chef", {0, -80}, {90, 90});
    DialogFactory::addText(help, "HelpBody", "Questions, ideas or a bug? We read every message.", {0, -6},
                           440, 2);
    auto helpRow = DialogFactory::addButtonRow(
        help, {{"SupportButton", "SUPPORT", "green"}, {"PrivacyButton", "PRIVACY", "blue"}}, 110);
    onTap(helpRow[0], menu, [](MainMenu& m) { m.clickOnConstactSupport(); });
    onTap(helpRow[1], ui, [](MainMenuUI& u) { u.clickOnLinkButtons(MainMenuUI::privacyLink); });
    // Both components hold this same panel, so replacing the dialog means setting both fields.
    ui->settingDialogue = help.panel;
    menu->settingDialogue = help.panel;

    DialogParts support = DialogFactory::build(screen, "contactSupport", "SUPPORT", {560, 400});
    DialogFactory::closeWith(support, ui);
    DialogFactory::addIcon(support, "SupportMail", "icon_mail", {0, -84}, {90, 90});
    DialogFactory::addText(support, "SupportBody",
                           "Our support page answers common questions and takes your message.", {0, -6}, 440,
                           2);
    onTap(DialogFactory::addButton(support, "OpenSupportButton", "OPEN PAGE", {0, 110}), ui,
          [](MainMenuUI& u) { u.clickOnLinkButtons(MainMenuUI::supportLink); });
    // Only the menu component keeps this panel, although its cross and its page button go through
    // ui.
    menu->contactSupport = support.panel;

    DialogParts quit = DialogFactory::build(screen, "exitDialogue", "QUIT GAME?");
    DialogFactory::addIcon(quit, "QuitChef", "icon_chef", {0, -66}, {90, 90});
    DialogFactory::addText(quit, "QuitBody", "Your kitchens will wait for you, chef!", {0, 16}, 440, 2);
    auto quitRow = DialogFactory::addButtonRow(
        quit, {{"QuitButton", "QUIT", "red"}, {"StayButton", "STAY", "green"}}, 110);
    onTap(quitRow[0], ui, [](MainMenuUI& u) { u.clickOnQuitButton(); });
    onTap(quitRow[1], ui, [](MainMenuUI& u) { u.clickOnPlayOn(); });
    // The cross does the same as STAY, so both ways of not quitting run through clickOnPlayOn.
    // That is why this dialog does not use closeWith like the two above.
    quit.closeButton->addListener([ref = engine::Ref<MainMenuUI>(ui)] {
        if (ref) ref->clickOnPlayOn();
    });
    ui->exitDialogue = quit.panel;

    // The consent has no cross: the game starts once it is accepted.
    DialogParts consent = DialogFactory::build(screen, "consentDialogue", "WELCOME, CHEF!", {640, 440});
    consent.closeButton->gameObject()->setActive(false);
    // Nothing to go back to before the policy is accepted: the back key waits on this dialog.
    consent.backdrop->getComponent<engine::Modal>()->back = {};
    DialogFactory::addIcon(consent, "ConsentShield", "icon_check", {0, -104}, {80, 80});
    // Says what this build does: a build without adverts promises none.
    DialogFactory::addText(consent, "ConsentBody",
                           advertsEnabled() ? "Your progress stays on this device. Our adverts may use an advertising "
                                              "ID. Please read and accept our privacy policy to play."
                                            : "Your progress stays on this device. This game shows no adverts and "
                                              "sends nothing about you. Please read and accept our privacy policy "
                                              "to play.",
                           {0, 10}, 580, 4);
    auto consentRow = DialogFactory::addButtonRow(
        consent, {{"PolicyButton", "READ POLICY", "blue"}, {"AcceptButton", "ACCEPT", "green"}}, 130);
    onTap(consentRow[0], ui, [](MainMenuUI& u) { u.clickOnLinkButtons(MainMenuUI::privacyLink); });
    onTap(consentRow[1], menu, [](MainMenu& m) { m.clickOnAcceptButton(); });
    menu->consentDialogue = consent.panel;

    // The language dialog has to exist first: the comfort dialog gets it as an argument, adds a
    // button that opens it and moves it in front of itself. The false means no paused game lies
    // underneath, so closing goes through ui.
    ui->languageDialogue = buildLanguageDialog(screen, ui);
    ui->comfortDialogue = buildComfortDialog(screen, ui, false, ui->languageDialogue.get());
}

// Built complete but switched off at the end. The full-screen picture catches taps, so the menu's
// buttons can't be pressed through it once it is shown.
void buildLoading(GameObject* screen, MainMenu* menu, MainMenuUI* ui) {
    GameObject* loading = sprite(screen, "loadingScreen", "bg_map", {0, 0}, {1280, 720}, true);
    loading->addComponent<engine::Modal>(); // the way is chosen: back waits for the next screen
    GameObject* card = sprite(loading, "LoadingCard", "panel_dialog", {0, 40}, {900, 300});
    GameObject* chef = sprite(card, "LoadingChef", "icon_chef", {0, -150}, {120, 120});
    loopClip(chef, engine::ClipShape::Bounce, 0.7f, 0.12f);
    label(card, "Loading...", {0, -58}, {600, 64}, 44, layout::saffron);
    // The text starts empty, and ui gets it together with the list of tips.
    ui->tipsText = label(card, "", {0, 20}, {800, 90}, 26, layout::cocoa);
    ui->tipsText->outlineWidth = 0;
    ui->Tips = hud_tuning::tips;
    sprite(card, "LoadingTrack", "bar_track", {0, 100}, {640, 40});
    // The bar is 12 units smaller than its track both ways, which leaves a rim of 6 all round.
    // Progress is shown through fillAmount, starting at 0, and not by resizing the picture.
    auto* fill = engine::makePicture("LoadingFill", card, "bar_fill_orange", {0, 100}, {628, 28});
    fill->fillMethod = engine::FillMethod::Horizontal;
    fill->fillAmount = 0;
    menu->fillLoadingImage = fill;
    menu->loadingScreen = loading;
    loading->setActive(false);
}

} // namespace

void buildMainMenu(GameObject& root) {
    // Has to come before the lookup of the Ads Manager below, which this call may create.
    addGameServices(root);
    // The node sits in the middle of the 1280 by 720 canvas, so positions inside it count from the
    // centre and y grows downwards: the logo at -150 is in the upper half, play at 205 in the
    // lower.
    GameObject* screen = engine::makeNode("Main Menu", &root, {640, 360});
    auto* menu = screen->addComponent<MainMenu>();
    auto* ui = screen->addComponent<MainMenuUI>();
    screen->addComponent<NotificationsHandler>();
    menu->maineMenuUI = ui;
    ui->mainMenu = menu;
    // Found by name, so the string must match the one in addGameServices, which makes this object
    // only when adverts are on.
    menu->ads = engine::Engine::get().find("Ads Manager");
    sprite(screen, "Background", "bg_menu", {0, 0}, {1280, 720}, true);

    buildStreetLife(screen);
    buildLogo(screen);

    GameObject* play = sprite(screen, "playButton", "button_green", {0, 205}, {300, 104}, true);
    label(play, "Play", {0, -4}, {280, 80}, 48);
    onTap(play->addComponent<engine::Button>(), menu, [](MainMenu& m) { m.clickOnPlayButton(); });
    loopClip(play, engine::ClipShape::Pulse, 1.1f, 0.05f);
    menu->playButton = play;

    buildSettings(screen, ui);
    buildDialogs(screen, menu, ui);
    buildLoading(screen, menu, ui);
}
