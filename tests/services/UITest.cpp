// The screen base: dialogs popping open and shut, the shop detour, the back key, the top bar and the
// shared buttons, played through taps and time on dialogs built the way the scenes build them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Animation.h"
#include "platform/AudioOut.h"
#include "platform/Engine.h"
#include "platform/PreferenceStore.h"
#include "services/DialogFactory.h"
#include "services/SoundManager.h"
#include "services/UI.h"
#include "state/GameEconomy.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

using test_support::kFrame;

// Ten silent samples make a clip that can be played; the tests tell clips apart by name alone.
ClipHandle clip(const std::string& name) {
    auto c = std::make_shared<AudioClip>();
    c->name = name;
    c->samples.assign(10, 0);
    return c;
}

// Builds one screen with three dialogs and records sounds instead of playing them. The engine is
// the first member, so it is made before the others and destroyed after them.
struct UITest : ::testing::Test {
    Engine e;
    std::unique_ptr<PreferenceStore> store = makeMemoryStore();
    RecordingAudioOut audio;
    SoundManager sound;
    GameObject* canvas = nullptr;
    UI* ui = nullptr;
    DialogParts exitDialog, shop, warning;
    Button* stayButton = nullptr;

    void SetUp() override {
        // Only raw pointers are handed over here. The store and the recorder stay owned by the
        // fixture, which is why TearDown has to take them back.
        setPrefs(store.get());
        setAudioOut(&audio);
        sound.registerInstance();
        sound.buttons = {clip("button")};
        // Mind the names: the tests expect popDown when a dialog opens and popUp when its cross
        // closes it.
        sound.popUp = {clip("popUp")};
        sound.popDown = {clip("popDown")};
        sound.mainMenuMusic = clip("menuMusic");

        canvas = createObject("Canvas");
        canvas->localPosition = {640, 360};
        ui = createObject("Screen", canvas)->addComponent<UI>();

        exitDialog = DialogFactory::build(canvas, "exitDialogue", "QUIT?");
        DialogFactory::closeWith(exitDialog, ui);
        // The row comes back in the order given, so index 0 is the stay button. The quit button
        // gets no listener here.
        stayButton = DialogFactory::addButtonRow(
            exitDialog, {{"stayButton", "STAY"}, {"quitButton", "QUIT", "red"}}, 120)[0];
        // The listeners outlive SetUp, so they take this reference by copy; capturing the local by
        // reference would leave them with a dead variable.
        Ref<UI> screen(ui);
        stayButton->addListener([screen] { screen->clickOnPlayOn(); });

        shop = DialogFactory::build(canvas, "shopDialogue", "SHOP");
        // The shop's cross gets its own handler instead of closeWith, because closing the shop may
        // also have to bring back the dialog that sent the player there.
        shop.closeButton->addListener([screen] { screen->clickOnCrossButtonOfShop(); });

        warning = DialogFactory::build(canvas, "warningDialogue", "NOT ENOUGH GEMS");
        DialogFactory::closeWith(warning, ui);

        // The screen knows the exit and shop panels as fields. The warning is not among them:
        // tests pass its panel with each call, like a dialog the screen has no special knowledge
        // of.
        ui->exitDialogue = exitDialog.panel;
        ui->shopDialogue = shop.panel;
    }
    // Runs before the members are destroyed, so the global pointers are cleared while the store
    // and recorder still exist.
    void TearDown() override {
        setAudioOut(nullptr);
        setPrefs(nullptr);
    }

    void run(double seconds) {
        // Adding 0.5 rounds to the nearest frame. With frames of 1/60 s, 0.45 s means 27 frames,
        // even if the division comes out a hair below 27.
        const int frames = int(seconds / kFrame + 0.5);
        for (int i = 0; i < frames; ++i)
            e.step(kFrame);
    }
    // Each tap also costs one frame, so an animation it starts is already a frame old when a
    // following run begins.
    void tapOn(GameObject* o) {
        e.tap(o->worldPosition());
        e.step(kFrame);
    }
    // Not the opposite of hidden: a panel switched off with its backdrop still dimming the screen
    // is neither, so a half-closed dialog fails both checks.
    static bool shown(const DialogParts& d) { return d.backdrop->activeSelf() && d.panel->activeSelf(); }
    static bool hidden(const DialogParts& d) { return !d.backdrop->activeSelf() && !d.panel->activeSelf(); }
    // Returns what was played since the last call and forgets it, so each check covers only the
    // steps just before it. A bare call throws away sounds that do not matter.
    std::vector<std::string> sounds() {
        std::vector<std::string> names;
        for (const auto& s : audio.oneShots)
            names.push_back(s.clip);
        audio.oneShots.clear();
        return names;
    }
    int countOf(const std::vector<std::string>& names, const std::string& name) {
        return int(std::count(names.begin(), names.end(), name));
    }
};

using Sounds = std::vector<std::string>;

} // namespace

TEST_F(UITest, ADialogPopsOpenAndItsCrossPopsItShutThenHidesItWithItsBackdrop) {
    ASSERT_TRUE(hidden(warning)) << "dialogs are built hidden";

    ui->showDialogue(warning.panel);
    EXPECT_TRUE(shown(warning));
    EXPECT_EQ(sounds(), (Sounds{"button", "popDown"}));
    // The pop is sampled twice: near its overshoot of about 1.2 at 0.2 s, then at rest after 0.45
    // s in all.
    run(0.2);
    EXPECT_NEAR(warning.panel->localScale.x, 1.2f, 0.03f);
    run(0.25);
    EXPECT_FLOAT_EQ(warning.panel->localScale.x, 1.0f);

    tapOn(warning.closeButton->gameObject());
    EXPECT_EQ(sounds(), (Sounds{"button", "popUp"}));
    // Closing swells the panel in the same way, and panel and backdrop must stay active until the
    // swell is over, or the player would never see it.
    run(0.2);
    EXPECT_TRUE(shown(warning)) << "still popping";
    EXPECT_GT(warning.panel->localScale.x, 1.1f);
    run(0.25);
    EXPECT_TRUE(hidden(warning));
    // The scale is back at 1 although the panel is now hidden, so the swollen size is not left
    // over for the next opening.
    EXPECT_FLOAT_EQ(warning.panel->localScale.x, 1.0f);
}

TEST_F(UITest, ClosingTheShopReturnsToTheDialogThatOpenedItButNotWhenOpenedFromTheShopButton) {
    struct Case {
        const char* how;
        bool fromDialog;
        int crossTaps;
    } cases[] = {
        {"from the warning dialog", true, 1},
        {"from the warning dialog, cross tapped twice", true, 2},
        {"from the shop button", false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        if (c.fromDialog) {
            ui->openShopDialogue(warning.panel);
            ui->clickOnCrossOfDialogues(warning.panel); // the warning gets out of the way while shopping
        } else {
            ui->clickOnShopButton();
        }
        // Long enough for both movements that run together in the dialog cases: the shop opening
        // and the warning closing.
        run(0.45);
        EXPECT_TRUE(shown(shop));
        EXPECT_TRUE(hidden(warning));
        EXPECT_FLOAT_EQ(shop.panel->localScale.x, 1.7f) << "the shop rests larger than other dialogs";
        // Drops the opening sounds, so the count below holds only what the cross taps cause.
        sounds();

        for (int i = 0; i < c.crossTaps; ++i)
            tapOn(shop.closeButton->gameObject());
        run(0.45);
        EXPECT_TRUE(hidden(shop));
        const Sounds heard = sounds();
        if (c.fromDialog) {
            EXPECT_TRUE(shown(warning));
            // Each cross tap plays one popDown and the reopened warning plays one more: two taps
            // give three, not four, so the warning was reopened once.
            EXPECT_EQ(countOf(heard, "popDown"), c.crossTaps + 1)
                << "the reopened dialog pops with its sound";
            // The warning starts only when the shop has finished closing, so after the first 0.45
            // s it is still in mid-pop and needs another 0.45 s to come to rest.
            EXPECT_GT(warning.panel->localScale.x, 1.0f) << "popping";
            run(0.45);
            EXPECT_FLOAT_EQ(warning.panel->localScale.x, 1.0f);
            EXPECT_FALSE(ui->lastDialogueOpened) << "the way back is used once";
        } else {
            EXPECT_TRUE(hidden(warning));
            EXPECT_EQ(countOf(heard, "popDown"), c.crossTaps);
        }
        // Puts the next case back at the start. In the shop button case the warning is already
        // hidden, and closing it again must leave it so.
        ui->clickOnCrossOfDialogues(warning.panel);
        run(0.45);
        ASSERT_TRUE(hidden(warning));
    }
}

// One press, one step back: the dialog on top closes as its close button would (the shop's detour brings
// back the dialog that opened it), and only with no dialog open does the screen open its exit dialog.
TEST_F(UITest, TheBackKeyClosesTheTopDialogAsItsCloseButtonWouldAndOnlyThenOpensTheExitDialog) {
    auto press = [&] {
        e.setKeyHeld(Key::Back, true);
        run(1.0); // held for a second: still one press
        e.setKeyHeld(Key::Back, false);
        run(0.5);
    };
    press();
    EXPECT_TRUE(shown(exitDialog));
    EXPECT_TRUE(ui->isEscapPressed);
    EXPECT_EQ(countOf(sounds(), "popDown"), 1) << "held for a second, opened once";
    press();
    EXPECT_TRUE(hidden(exitDialog)) << "back closes the exit dialog as its cross does";

    ui->showDialogue(warning.panel);
    // The shop was built before the warning and would lie under it. Moving it last makes it the
    // top dialog, the one the first press has to close.
    shop.backdrop->setAsLastSibling(); // the shop draws over the dialog that sends the player there
    ui->openShopDialogue(warning.panel);
    run(0.5);
    ASSERT_TRUE(shown(shop));
    // Three presses undo the stack one level at a time: the shop gives way to the warning, the
    // warning to the bare screen, and the last one opens the exit dialog.
    press();
    EXPECT_TRUE(hidden(shop));
    EXPECT_TRUE(shown(warning)) << "the shop's way back";
    EXPECT_TRUE(hidden(exitDialog)) << "never acts under a dialog";
    press();
    EXPECT_TRUE(hidden(warning));
    EXPECT_TRUE(hidden(exitDialog));
    press();
    EXPECT_TRUE(shown(exitDialog)) << "with nothing open, the screen's own back";
}

TEST_F(UITest, TheTopBarAnimatesEveryIconAndWritesTheSameTotalIntoEachCounter) {
    auto* economy = createObject("GameEconomy")->addComponent<GameEconomy>();
    // The screen is never handed the economy, so the totals can only reach it through the
    // installed service. Checking this first keeps a missing service from looking like a fault in
    // the bar.
    ASSERT_EQ(engine::Service<GameEconomy>::installed(), economy);
    economy->SET_GET_TOTAL_COINS_OF_GAME(250);
    economy->SET_GET_TOTAL_GEMS_OF_GAME(12);

    // The animation sits on the same object as the image, because the screen holds only the image
    // and has to find the animation through it.
    auto icon = [&](const std::string& name) {
        GameObject* o = createObject(name, canvas);
        auto* image = o->addComponent<Image>("icon_coin");
        o->addComponent<Animation>()->addClip({"pop", ClipShape::Pulse, 0.5f, 0.2f, false});
        return image;
    };
    auto counter = [&](const std::string& name) {
        return createObject(name, canvas)->addComponent<Text>("0");
    };
    ui->coinsForShowOnBar = {icon("coins1"), icon("coins2")};
    ui->textForCoins = {counter("coinsText1"), counter("coinsText2")};
    ui->gemsForShowOnBar = {icon("gems1"), icon("gems2"), icon("gems3")};
    ui->textForGems = {counter("gemsText1"), counter("gemsText2")}; // one counter short

    // With three gem icons but two gem counters, neither list may set the length for the other:
    // all three icons must play and both texts must read 12.
    ui->showCoins();
    ui->showGems();
    for (const auto& i : ui->coinsForShowOnBar)
        EXPECT_TRUE(i->gameObject()->getComponent<Animation>()->isPlaying()) << i->gameObject()->name;
    for (const auto& i : ui->gemsForShowOnBar)
        EXPECT_TRUE(i->gameObject()->getComponent<Animation>()->isPlaying()) << i->gameObject()->name;
    for (const auto& t : ui->textForCoins)
        EXPECT_EQ(t->text, "250");
    for (const auto& t : ui->textForGems)
        EXPECT_EQ(t->text, "12");

    // Takes 300 from 250. The result must reach the counters as -50, not held at zero.
    economy->SUBTRACT_TOTAL_COINS_OF_GAME(300);
    ui->showCoins();
    for (const auto& t : ui->textForCoins)
        EXPECT_EQ(t->text, "-50") << "the bar shows the stock as it is";
}

TEST_F(UITest, SharedButtonsPlayTheirSoundAndDoTheirOneThing) {
    ui->clickOnLinkButtons("https://example.org/spice-street");
    ui->clickOnLinkButtons("javascript:alert(1)");
    ui->clickOnLinkButtons("file:///etc/passwd");
    // Three clicks, three button sounds, but one opened address: the sound is played even when the
    // link is refused.
    EXPECT_EQ(e.openedUrls, (std::vector<std::string>{"https://example.org/spice-street"}))
        << "only web addresses leave the game";
    EXPECT_EQ(sounds(), (Sounds{"button", "button", "button"}));

    ui->clickOnHomeButton();
    EXPECT_EQ(audio.music, "menuMusic");
    EXPECT_EQ(sounds(), (Sounds{"button"}));
    ui->clickOnHomeButton();
    EXPECT_EQ(sounds(), (Sounds{"button"})) << "effects still play after the home button";

    ui->clickOnPrivacyButton();
    ui->clickOnGetFreeCoins();
    EXPECT_EQ(sounds(), (Sounds{"button", "button"}));

    // Checked just before the quit button, so the request seen afterwards cannot come from one of
    // the buttons pressed earlier.
    EXPECT_FALSE(e.quitRequested());
    ui->clickOnQuitButton();
    EXPECT_EQ(sounds(), (Sounds{"button"}));
    EXPECT_TRUE(e.quitRequested());
}

TEST_F(UITest, DoOffObjectsHidesTheButtonAfterThreeTenthsOfASecond) {
    GameObject* button = createObject("playButton", canvas);
    ui->startRoutine(ui->doOffObjects(button));
    // The two runs close in on the delay: still shown at 0.25 s, gone at 0.35 s.
    run(0.25);
    EXPECT_TRUE(button->activeSelf());
    run(0.1);
    EXPECT_FALSE(button->activeSelf());

    GameObject* gone = createObject("goneButton", canvas);
    ui->startRoutine(ui->doOffObjects(gone));
    destroy(gone);
    run(0.5); // the button went first: nothing to hide, nothing touched
}

TEST_F(UITest, AnOpenDialogTakesEveryTapAwayFromTheScreenBelowIt) {
    GameObject* behind = createObject("mapButton", canvas);
    // Created last, the button would otherwise lie above the dialogs and take the taps itself.
    behind->setAsFirstSibling(); // the screen lies under every dialog
    behind->size = {300, 300};
    behind->addComponent<Image>("button_green");
    int behindTaps = 0;
    behind->addComponent<Button>()->addListener([&] { ++behindTaps; });

    // A control tap: without it, a button that never reacts would pass the rest of the test.
    tapOn(behind);
    EXPECT_EQ(behindTaps, 1);

    ui->showDialogue(warning.panel);
    run(0.45);
    tapOn(behind);   // lands on the panel
    e.tap({40, 40}); // lands on the dimmed backdrop only
    e.step(kFrame);
    EXPECT_EQ(behindTaps, 1);
    EXPECT_TRUE(shown(warning));

    EXPECT_EQ(warning.title->text, "NOT ENOUGH GEMS");
    GameObject* cross = warning.closeButton->gameObject();
    EXPECT_GE(cross->size.x, 64.0f);
    EXPECT_GE(cross->size.y, 64.0f);
    // The right size is not enough: another part of the dialog lying over the cross would take the
    // tap, so the hit test must return the cross itself.
    EXPECT_EQ(e.hitTest(cross->worldPosition()), cross) << "the cross is on top of the ribbon and panel";
}

TEST_F(UITest, AButtonRowFitsInsideItsPanelWithoutOverlapping) {
    const DialogParts narrow = DialogFactory::build(canvas, "narrowDialogue", "PICK", {500, 400});
    const auto row = DialogFactory::addButtonRow(
        narrow, {{"a", "ONE"}, {"b", "TWO", "blue"}, {"c", "THREE", "orange"}}, 100);
    ASSERT_EQ(row.size(), 3u);
    // Starts at the panel's left edge, -250 for a width of 500. A 140 wide button centred at -150
    // spans -220 to -80 and passes; the next must then begin to the right of -80. Buttons that
    // just touch fail.
    float lastRight = -narrow.panel->size.x / 2;
    for (Button* b : row) {
        const GameObject* o = b->gameObject();
        const float left = o->localPosition.x - o->size.x / 2, right = o->localPosition.x + o->size.x / 2;
        EXPECT_GT(left, lastRight) << o->name;
        EXPECT_GE(o->size.y, 64.0f) << "still a thumb-sized target";
        lastRight = right;
    }
    EXPECT_LT(lastRight, narrow.panel->size.x / 2);
    // The colour given for the second button ends up in its sprite name.
    EXPECT_EQ(row[1]->gameObject()->getComponent<Image>()->sprite, "button_blue");
}
