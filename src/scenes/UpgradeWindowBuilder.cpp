/*
 * Builds the upgrade screen: a hidden root with the manager and the UpgradeWindows component, one
 * window of paged tiles for each of three kitchens, and three dialogs shared by them. Each builder
 * stores the objects it makes in UpgradeWindows or the UI, and the buttons call back into
 * UpgradeWindows through a Ref. The tiles of all kitchens are also gathered in one list, which
 * linkMakers searches by class name once the last window is built. The two components are created
 * and connected before the first tile, because tiles and windows register with them as they are
 * made.
 */
#include "scenes/UpgradeWindowBuilder.h"

#include <string>
#include <vector>

#include "platform/Components.h"
#include "platform/Modal.h"
#include "platform/SceneBuilding.h"
#include "scenes/Layout.h"
#include "scenes/UpgradeTiles.h"
#include "services/DialogFactory.h"
#include "services/UI.h"
#include "upgrades/UpgradeClasses.h"
#include "upgrades/UpgradeItemsManager.h"
#include "upgrades/UpgradeRows.h"
#include "upgrades/UpgradeWindows.h"

namespace {

using engine::GameObject;
using engine::Vec2;

// Ten tiles a page, in two rows of five, with arrows on both sides when a kitchen has more.
constexpr int kColumns = 5;
// With kColumns this sets the page size, 5 x 2 = 10, and the grid below is centred from the same
// numbers.
constexpr int kRows = 2;
constexpr float kGap = 16;
// Distance from the window's top edge to the top of the first row of cards.
constexpr float kGridTop = 100;
// Indexed by kitchen number, so the order must follow UpgradeRow's tableNumber, and another
// kitchen needs a title here as well as a longer loop in buildUpgradeWindows.
const char* const kKitchenTitles[] = {"SPICE GRILL UPGRADES", "SEASIDE BISTRO UPGRADES",
                                      "FIESTA CAFE UPGRADES"};

// With outlined false the Text keeps its own default outline settings; the dialogs use that for
// their dark labels.
engine::Text* label(GameObject* parent, const std::string& name, const std::string& text, Vec2 at, Vec2 size,
                    float fontSize, engine::Color color = layout::cream, bool outlined = true) {
    auto* t = engine::makeNode(name, parent, at, size)->addComponent<engine::Text>(text, fontSize, color);
    if (outlined) {
        t->outlineColor = layout::outline;
        t->outlineWidth = 3;
    }
    return t;
}

// The colour completes a sprite name, so "blue" loads button_round_blue. The button comes back
// without a listener, which the caller adds.
engine::Button* roundButton(GameObject* parent, const std::string& name, const std::string& colour,
                            const std::string& icon, Vec2 at) {
    GameObject* o = engine::makeNode(name, parent, at, {layout::roundButton, layout::roundButton});
    o->addComponent<engine::Image>("button_round_" + colour);
    engine::makePicture("Icon", o, icon, {0, 0}, {52, 52});
    return o->addComponent<engine::Button>();
}

// The cast is unchecked: Tile and className must name the same class, or the pointer is used as
// the wrong type. Wrapping in std::string compares the characters, where two plain C strings would
// compare addresses. Null means no such tile was built.
template <class Tile> Tile* tileNamed(const std::vector<UpgradeItems*>& tiles, const char* className) {
    for (UpgradeItems* t : tiles)
        if (std::string(t->row().className) == className) return static_cast<Tile*>(t);
    return nullptr;
}

// Makers show their current product on the tile that sells that product's value.
void linkMakers(const std::vector<UpgradeItems*>& t) {
    // The same pattern repeats for each maker: if its tile is not in the list the pair is skipped,
    // and if only the partner is absent the maker's pointer is set to null. Both tiles of a pair
    // belong to the same table.
    if (auto* m = tileNamed<Table1_Juicer_MachineUpgrade>(t, "Table1_Juicer_MachineUpgrade"))
        m->glassCoinsUpgrade = tileNamed<Table1_Glass_CoinsUpgrade>(t, "Table1_Glass_CoinsUpgrade");
    if (auto* m = tileNamed<Table1_Cake_MakerUpgrade>(t, "Table1_Cake_MakerUpgrade"))
        m->cakeCoinsUpgrade = tileNamed<Table1_Cake_CoinsUpgrade>(t, "Table1_Cake_CoinsUpgrade");
    if (auto* m = tileNamed<Table2_JugUpgrade>(t, "Table2_JugUpgrade"))
        m->glassCoinsUpgrade = tileNamed<Table2_Glass_CoinsUpgrade>(t, "Table2_Glass_CoinsUpgrade");
    if (auto* m = tileNamed<Table2_Vegi_Cup_MakerUpgrade>(t, "Table2_Vegi_Cup_MakerUpgrade"))
        m->vegiCupCoinsUpgrade = tileNamed<Table2_Vegi_Cup_CoinsUpgrade>(t, "Table2_Vegi_Cup_CoinsUpgrade");
    if (auto* m = tileNamed<Table3_JuicerMachineUpgrade>(t, "Table3_JuicerMachineUpgrade"))
        m->glassCoinsUpgrade = tileNamed<Table3_Glass_CoinsUpgrade>(t, "Table3_Glass_CoinsUpgrade");
    if (auto* m = tileNamed<Table3_Ice_Cream_MakerUpgrade>(t, "Table3_Ice_Cream_MakerUpgrade"))
        m->iceCreamCoinsUpgrade =
            tileNamed<Table3_Ice_Cream_CoinsUpgrade>(t, "Table3_Ice_Cream_CoinsUpgrade");
    if (auto* m = tileNamed<Table3_Pie_MakerUpgrade>(t, "Table3_Pie_MakerUpgrade"))
        m->table_3_PieCoinsUpgrade = tileNamed<Table3_Pie_CoinsUpgrade>(t, "Table3_Pie_CoinsUpgrade");
    if (auto* m = tileNamed<Table3_Chicken_SteamerUpgrade>(t, "Table3_Chicken_SteamerUpgrade"))
        m->table3_Chicken_Upgrade = tileNamed<Table3_Chicken_Upgrade>(t, "Table3_Chicken_Upgrade");
}

// Stations first, then dishes, then the values of the makers' products: the order a player reads them.
std::vector<const UpgradeRow*> rowsOfKitchen(int kitchen) {
    // Holds pointers to the entries of upgradeRows(), not copies, so those entries must stay in
    // place while the windows are built.
    std::vector<const UpgradeRow*> rows;
    // One pass over the table per group keeps the table's own order inside each group. Rows listed
    // as dish, station A, product, station B come out as station A, station B, dish, product.
    for (int pass = 0; pass < 3; ++pass)
        for (const UpgradeRow& row : upgradeRows()) {
            if (row.tableNumber != kitchen) continue;
            // isStation() is asked first, so a station lands in group 0 whatever its kind.
            // Anything that is neither a station nor a DishPrice row falls into group 2.
            const int group = row.isStation() ? 0 : row.kind == UpgradeKind::DishPrice ? 1 : 2;
            if (group == pass) rows.push_back(&row);
        }
    return rows;
}

// Needs a non-null ui and a kitchen from 0 to 2. Tiles are appended to the caller's list, which
// runs on across the kitchens.
void buildWindow(GameObject* root, int kitchen, UpgradeWindows& windows, UpgradeItemsManager* manager, UI* ui,
                 std::vector<UpgradeItems*>& tiles) {
    GameObject* window =
        engine::makeNode("UpgradeWindow" + std::to_string(kitchen), root, {640, 360}, {1280, 720});
    window->addComponent<engine::Image>("dim");
    GameObject* content = engine::makeNode("Content", window, {0, 0}, {1260, 710});
    content->addComponent<engine::Image>("panel_dialog");
    GameObject* ribbon = engine::makeNode("Title", content, {0, -318}, {620, 86});
    ribbon->addComponent<engine::Image>("panel_title")->tapTarget = false;
    label(ribbon, "Text", kKitchenTitles[kitchen], {0, 0}, {600, 80}, 34);

    // The player's coins and gems, kept up to date by the screen's counters.
    GameObject* coins = engine::makeNode("Coins", content, {-460, -298}, {190, 60});
    coins->addComponent<engine::Image>("panel_dark")->tapTarget = false;
    // Every window adds its own icon and count to the UI's lists, so after three kitchens the
    // screen has three coin counters and three gem counters more to keep up to date.
    ui->coinsForShowOnBar.push_back(engine::makePicture("Icon", coins, "icon_coin", {-66, 0}, {50, 50}));
    ui->textForCoins.push_back(label(coins, "Count", "0", {20, 0}, {130, 50}, 28));
    GameObject* gems = engine::makeNode("Gems", content, {460, -298}, {190, 60});
    gems->addComponent<engine::Image>("panel_dark")->tapTarget = false;
    ui->gemsForShowOnBar.push_back(engine::makePicture("Icon", gems, "icon_gem", {-66, 0}, {50, 50}));
    ui->textForGems.push_back(label(gems, "Count", "0", {20, 0}, {130, 50}, 28));

    const std::vector<const UpgradeRow*> rows = rowsOfKitchen(kitchen);
    const int perPage = kColumns * kRows;
    // Rounds up: 13 rows give (13 + 9) / 10 = 2 pages, 10 rows give 1, and an empty kitchen gives
    // 0 pages and no arrows.
    const int pageCount = (int(rows.size()) + perPage - 1) / perPage;
    std::vector<GameObject*> pages;
    const Vec2 card = upgrade_tiles::cardSize;
    // Centre of the first column. The grid is 5 x 200 + 4 x 16 = 1064 wide, so it starts at -532
    // and the first card's centre is at -432.
    const float left = -(kColumns * card.x + (kColumns - 1) * kGap) * 0.5f + card.x * 0.5f;
    // Centre of the first row, counted from the window's top edge at -360: -360 + 100 + 125 =
    // -135.
    const float top = -360 + kGridTop + card.y * 0.5f;
    for (int p = 0; p < pageCount; ++p) {
        GameObject* page = engine::makeNode("Page" + std::to_string(p), content, {0, 0}, {});
        pages.push_back(page);
        // The second condition ends the last page early: with 13 rows, page 1 stops after three
        // cards.
        for (int i = 0; i < perPage && p * perPage + i < int(rows.size()); ++i) {
            // Cards fill a row from left to right before the next one starts. Card 7 is in column
            // 2 of row 1, at x -432 + 2 x 216 = 0 and y -135 + 266 = 131.
            const Vec2 at{left + (i % kColumns) * (card.x + kGap), top + (i / kColumns) * (card.y + kGap)};
            // The tile also adds itself to the manager's list inside build; this second list
            // exists for linkMakers.
            tiles.push_back(upgrade_tiles::build(page, *rows[size_t(p * perPage + i)], at, manager));
        }
        // One page is shown at a time, starting with the first. Tiles on the other pages wake when
        // their page is first shown.
        page->setActive(p == 0);
    }
    if (pageCount > 1) {
        // Page arrows: a shared index that both arrows turn.
        auto current = std::make_shared<int>(0);
        std::vector<engine::Ref<GameObject>> refs(pages.begin(), pages.end());
        // Each arrow's listener holds its own copy of this lambda, but the copies share the index
        // through the shared pointer; a plain int would let the two arrows drift apart. Nothing
        // here resets it, so the window keeps its page when it is hidden and shown again.
        auto turn = [refs, current](int by) {
            const int count = int(refs.size());
            // The old page must be hidden before the index moves on. Adding count keeps the sum
            // from going negative: from page 0 of 2, a step of -1 gives (0 - 1 + 2) % 2 = 1, so
            // the arrows wrap around at both ends.
            refs[size_t(*current)]->setActive(false);
            *current = (*current + by + count) % count;
            refs[size_t(*current)]->setActive(true);
        };
        roundButton(content, "PreviousPage", "blue", "icon_back", {-548, 10})->addListener([turn] {
            turn(-1);
        });
        // The arrows are centred 16 units outside the grid's side edges, which lie at 532.
        roundButton(content, "NextPage", "blue", "icon_next", {548, 10})->addListener([turn] { turn(1); });
    }

    // Low and a little slimmer: clear of the tiles above and inside the window's rim.
    GameObject* buttonHolder = engine::makeNode("Buttons", content, {0, 290}, {});
    // addButton wants a DialogParts, so a bare node stands in for the dialog and the other parts
    // stay null.
    DialogParts holder{nullptr, buttonHolder, nullptr, nullptr};
    engine::Ref<UpgradeWindows> w(&windows);
    engine::Button* onward = DialogFactory::addButton(holder, "ContinueButton", "CONTINUE", {0, 0});
    // Slims the drawn button to 72 units, while the tap area below is still asked to be 88 high.
    onward->gameObject()->size.y = 72;
    engine::padTapArea(onward->gameObject(), {0, 88});
    onward->addListener([w] {
        if (w) w->clickOnContineuButton();
    });
    window->addComponent<engine::Modal>()->back = onward; // the window's one way out
    window->setActive(false);
    // Windows are added in the order the kitchens are built, 0, 1, 2, so that order must not
    // change if the list is read by kitchen number.
    windows.upgradeWindows.push_back(window);
}

void buildBuyDialogue(GameObject* dialogs, UpgradeWindows& w) {
    DialogParts d = DialogFactory::build(dialogs, "UpgradeItemDialogue", "UPGRADE", {640, 470});
    w.upgradeItemDialogue = d.panel;
    // The heading itself is handed over, so the text UPGRADE is just a start value that can be
    // replaced by an item's name.
    w.nameOfUpgrade = d.title;
    engine::Ref<UpgradeWindows> self(&w);
    d.closeButton->addListener([self] {
        if (self) self->clickOnCrossButtonOfUpgradeDialogue();
    });
    // The count part: how many stoves, plates or units, before and after.
    GameObject* count = engine::makeNode("Quantity", d.panel, {0, -96}, {520, 120});
    // This part and the look part below take up the same place and size in the panel, so only one
    // of them should be shown at a time; the look part starts hidden.
    w.quatityInformationPart = count;
    for (int i = 0; i < 2; ++i) {
        const float x = i == 0 ? -140.0f : 140.0f;
        // Slot 0, on the left, is the state before the purchase and slot 1 the state after it,
        // with the arrow between them. The look and value parts use the same order.
        w.quantityImageOfDialogue[size_t(i)] =
            engine::makePicture("Picture" + std::to_string(i), count, "", {x - 40, 0}, {96, 96});
        w.textQuantityOfDialogue[size_t(i)] =
            label(count, "Count" + std::to_string(i), "", {x + 50, 0}, {90, 50}, 34, layout::cocoa, false);
    }
    engine::makePicture("Arrow", count, "icon_next", {0, 0}, {56, 56});
    // The look part: a dish's picture before and after, for tiles that add no station.
    GameObject* look = engine::makeNode("Look", d.panel, {0, -96}, {520, 120});
    w.lookInformationPart = look;
    for (int i = 0; i < 2; ++i)
        w.lookImageOfDialogue[size_t(i)] = engine::makePicture("Picture" + std::to_string(i), look, "",
                                                               {i == 0 ? -120.0f : 120.0f, 0}, {110, 110});
    engine::makePicture("Arrow", look, "icon_next", {0, 0}, {56, 56});
    look->setActive(false);
    // The value part: the price or the time, before and after.
    GameObject* value = engine::makeNode("Advantage", d.panel, {0, 20}, {520, 90});
    w.advantageInformationPart = value;
    for (int i = 0; i < 2; ++i) {
        const float x = i == 0 ? -140.0f : 140.0f;
        // The icon starts as a coin and is handed over as well, since the value may be a time
        // instead of a price.
        w.advatageImageOfDialogue[size_t(i)] =
            engine::makePicture("Icon" + std::to_string(i), value, "icon_coin", {x - 50, 0}, {56, 56});
        w.textAdvantageOfDialogue[size_t(i)] =
            label(value, "Value" + std::to_string(i), "", {x + 30, 0}, {110, 50}, 34, layout::cocoa, false);
    }
    engine::makePicture("Arrow", value, "icon_next", {0, 0}, {48, 48});
    // The price, and how far the coins fall short.
    GameObject* price = engine::makeNode("Price", d.panel, {0, 92}, {300, 60});
    engine::makePicture("Coin", price, "icon_coin", {-70, 0}, {52, 52});
    // textOfInformation is one list shared by two dialogs: 0 to 2 are the price, the coins held
    // and the gems to add here, 3 to 6 belong to the out of currency dialog. Renumbering one means
    // checking the other.
    w.textOfInformation[0] = label(price, "Price", "", {30, 0}, {160, 56}, 36, layout::cocoa, false);
    GameObject* shortPart = engine::makeNode("Short", d.panel, {0, 136}, {560, 40});
    // Read from left to right this is one sentence, such as "You have 80 coins, add 5" and a gem,
    // put together from fixed labels and two changing numbers. It stays hidden until it is
    // switched on.
    w.dialogueInformationPart = shortPart;
    label(shortPart, "Have", "You have", {-170, 0}, {130, 36}, 24, layout::cocoa, false);
    w.textOfInformation[1] = label(shortPart, "Coins", "", {-75, 0}, {80, 36}, 26, layout::chili, false);
    label(shortPart, "Or", "coins, add", {40, 0}, {150, 36}, 24, layout::cocoa, false);
    w.textOfInformation[2] = label(shortPart, "Gems", "", {165, 0}, {70, 36}, 26, layout::chili, false);
    engine::makePicture("Gem", shortPart, "icon_gem", {215, 0}, {36, 36});
    shortPart->setActive(false);
    DialogFactory::addButton(d, "BuyButton", "BUY", {0, 196})->addListener([self] {
        if (self) self->clickOnBuyUpgradeButton();
    });
}

void buildOutOfCurrency(GameObject* dialogs, UpgradeWindows& w) {
    DialogParts d = DialogFactory::build(dialogs, "OutOfCurrencyDialogue", "NOT ENOUGH COINS", {600, 420});
    w.outOfCurrencyDialogue = d.panel;
    engine::Ref<UpgradeWindows> self(&w);
    engine::Ref<GameObject> panel(d.panel);
    // The close method takes the panel to close, so the listener carries a Ref to the panel as
    // well as one to the windows.
    d.closeButton->addListener([self, panel] {
        if (self) self->closeDialogueOfUpgradeDialogue(panel.get());
    });
    DialogFactory::addText(d, "Caption", "Price / your coins", {0, -118}, 400, 1);
    DialogFactory::addIcon(d, "Coins", "icon_coin", {-130, -68}, {72, 72});
    // Slots 3 and 4 set the price against the coins held; 5 and 6 below are the two halves of the
    // mixed payment, coins and then gems.
    w.textOfInformation[3] = label(d.panel, "Price", "", {-30, -68}, {130, 56}, 36, layout::cocoa, false);
    w.textOfInformation[4] = label(d.panel, "Held", "", {85, -68}, {130, 56}, 36, layout::chili, false);
    DialogFactory::addText(d, "Offer", "Pay with all your coins plus gems:", {0, -4}, 520, 1);
    GameObject* pay = engine::makeNode("Pay", d.panel, {0, 56}, {420, 60});
    engine::makePicture("Coin", pay, "icon_coin", {-150, 0}, {48, 48});
    w.textOfInformation[5] = label(pay, "Coins", "", {-80, 0}, {110, 50}, 32, layout::cocoa, false);
    label(pay, "Plus", "+", {0, 0}, {40, 50}, 34, layout::cocoa, false);
    engine::makePicture("Gem", pay, "icon_gem", {60, 0}, {48, 48});
    w.textOfInformation[6] = label(pay, "Gems", "", {130, 0}, {110, 50}, 32, layout::cocoa, false);
    DialogFactory::addButton(d, "BuyWithGemsButton", "BUY", {0, 150}, "purple")->addListener([self] {
        if (self) self->clickOnBuyUpgradeFromOutOfCurrencyButton();
    });
}

void buildLockedInfo(GameObject* dialogs, UpgradeWindows& w) {
    DialogParts d = DialogFactory::build(dialogs, "UpgradeInfoDialogue", "LOCKED", {520, 340});
    w.infoDialogue = d.panel;
    engine::Ref<GameObject> panel(d.panel);
    engine::Ref<UpgradeWindows> self(&w);
    // One closure serves both the cross and OK, so the two cannot come to differ. It raises
    // shouldParentOff before the close call, which the out of currency dialog makes without
    // touching that flag.
    auto close = [self, panel] {
        if (self) {
            self->shouldParentOff = true;
            self->closeDialogueOfUpgradeDialogue(panel.get());
        }
    };
    d.closeButton->addListener(close);
    DialogFactory::addIcon(d, "Lock", "icon_lock", {0, -50}, {90, 90});
    w.infoDialogueText = DialogFactory::addText(d, "Text", "", {0, 30}, 440, 1);
    DialogFactory::addButton(d, "OkButton", "OK", {0, 112})->addListener(close);
}

} // namespace

UpgradeWindows* buildUpgradeWindows(GameObject* parent, UI* ui, GameObject* targetScreen) {
    GameObject* root = engine::makeNode("UpgradeWindows", parent, {0, 0}, {});
    // Hidden before anything is added, so no component or tile wakes while the screen is half
    // wired. It is still hidden on return, and the caller gets the component rather than the root.
    root->setActive(false);
    auto* manager = root->addComponent<UpgradeItemsManager>();
    auto* windows = root->addComponent<UpgradeWindows>();
    windows->ui = ui;
    windows->upgradeItemsManager = manager;
    windows->targetScreen = targetScreen;
    // Runs after the manager is set but before any tile exists, so it cannot count on finding
    // tiles in the manager's list.
    windows->listenToTiles();
    std::vector<UpgradeItems*> tiles;
    for (int kitchen = 0; kitchen < 3; ++kitchen)
        buildWindow(root, kitchen, *windows, manager, ui, tiles);
    // Has to wait until the loop is done, since a maker can only be linked to a tile that is
    // already in the list.
    linkMakers(tiles);
    // The dialogs hang beside the windows, not inside one, so a single set serves all three
    // kitchens.
    GameObject* dialogs = engine::makeNode("UpgradeDialogs", root, {0, 0}, {});
    buildBuyDialogue(dialogs, *windows);
    buildOutOfCurrency(dialogs, *windows);
    buildLockedInfo(dialogs, *windows);
    return windows;
}
