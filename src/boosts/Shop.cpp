/*
 * Sells boost packs for gems and keeps the shop's pages, labels and info dialogue in step with the
 * economy. update() notices the panel appearing and runs opened(), which clears the state of the
 * last opening. The button methods each pass their pack to buy(), which looks it up in kRules,
 * pays, adds the units and redraws the labels. Pack is the shared index of kRules, spent_,
 * packButtons, boostersText and packSizeTexts, so these must keep one order.
 */
#include "boosts/Shop.h"

#include "platform/Engine.h"
#include "platform/PreferenceStore.h"
#include "services/SoundManager.h"
#include "services/UI.h"
#include "state/GameEconomy.h"

namespace {

// How a pack changes the economy: its stock, and how many units one purchase adds.
struct PackRule {
    int (*stock)(const GameEconomy&);
    void (*add)(GameEconomy&, int);
    int (*size)(const GameEconomy&);
};

// One economy name fills two slots: called without an argument it reads the stock, called with a
// number it changes it. The lambdas capture nothing, which is what lets them convert to PackRule's
// plain function pointers.
#define SPICE_PACK_RULE(STOCK, SIZE)                                                                         \
    PackRule {                                                                                               \
        [](const GameEconomy& e) { return e.STOCK(); }, [](GameEconomy& e, int n) { e.STOCK(n); },           \
            [](const GameEconomy& e) { return e.SIZE; }                                                      \
    }

// Rows must follow the order of the Pack enum. A swapped pair would still compile, but would take
// the gems for one pack and stock another.
const PackRule kRules[Shop::PackCount] = {
    SPICE_PACK_RULE(SET_GET_TOTAL_BOOST_INSTANT_COOK, instantBoostPack),
    SPICE_PACK_RULE(SET_GET_TOTAL_BOOST_NO_BURN, noBurntBoostPack),
    SPICE_PACK_RULE(SET_GET_TOTAL_BOOST_NO_CUSTOMER_ANGRY, noAngryBoostPack),
    SPICE_PACK_RULE(SET_GET_TOTAL_BOOST_DOUBLE_COINS, doubeleCoinsBoostPack),
    SPICE_PACK_RULE(SET_GET_TOTAL_EXTRA_CUSTOMER, extraCustomerPack),
    SPICE_PACK_RULE(SET_GET_TOTAL_EXTRA_TIME_SECONDS, extraTimePack),
    SPICE_PACK_RULE(SET_GET_TOTAL_BOOST_AUTO_SERVE_CUSTOMER, autoServeBoostPack),
    SPICE_PACK_RULE(SET_GET_TOTAL_SECOND_CHANCE, secondChancePack),
};

#undef SPICE_PACK_RULE

} // namespace

// kRules is read without a range check, so pack must be a real pack and not PackCount.
int Shop::stockOf(Pack pack) {
    return kRules[pack].stock(engine::service<GameEconomy>());
}

int Shop::packSize(Pack pack) {
    return kRules[pack].size(engine::service<GameEconomy>());
}

void Shop::buyInstantBoost(int price) {
    buy(Instant, price);
}
void Shop::buyNoBurntBoost(int price) {
    buy(NoBurnt, price);
}
void Shop::buyNoAngryCustomerBoost(int price) {
    buy(NoAngry, price);
}
void Shop::buydoubleCurrencyBoost(int price) {
    buy(DoubleCoins, price);
}
void Shop::buyAutoServeBoost(int price) {
    buy(AutoServe, price);
}
void Shop::buyExtraCustomerBoost(int price) {
    buy(ExtraCustomers, price);
}
void Shop::buyExtraTimeInSecondsBoost(int price) {
    buy(ExtraTime, price);
}
void Shop::buySecondChanceBoost(int price) {
    buy(SecondChance, price);
}

// A price equal to the balance is enough: with 50 gems, a price of 50 goes through and 51 leads to
// the gem page. That detour returns before the pack is marked spent, so it can be tapped again
// once more gems are there.
void Shop::buy(Pack pack, int price) {
    // A closing shop, or a pack already bought in this opening, takes no more taps.
    if (closing_ || spent_[pack]) return;
    if (SoundManager* s = sound()) s->buttonSound();
    GameEconomy& econ = engine::service<GameEconomy>();
    // Checked now against the gems held now: a video or another purchase may have changed them.
    if (econ.SET_GET_TOTAL_GEMS_OF_GAME() < price) {
        clickOnEnableMode(kGemPage);
        return;
    }
    spent_[pack] = true;
    {
        // The price and the pack land together or not at all.
        engine::StoreTransaction purchase;
        econ.SUBTRACT_TOTAL_GEMS_OF_GAME(price);
        kRules[pack].add(econ, kRules[pack].size(econ));
    }
    if (SoundManager* s = sound()) s->coinsSubtractSound();
    // The button list may be shorter than the pack list or hold empty entries. The sale stands
    // either way, and spent_ refuses a repeat even without a button to disable.
    if (size_t(pack) < packButtons.size() && packButtons[pack]) {
        packButtons[pack]->interactable = false;
        engine::tween::punchScale(packButtons[pack]->gameObject(), engine::Vec3::one(0.15f), 0.3f)
            .ignoreTimeScale();
    }
    showStocks();
    showGems();
    updateBoosterText();
}

void Shop::showStocks() {
    // Stops at the shorter of the two lists, so with five labels only the first five packs are
    // shown.
    for (int i = 0; i < PackCount && size_t(i) < boostersText.size(); ++i) {
        if (boostersText[size_t(i)]) boostersText[size_t(i)]->text = std::to_string(stockOf(Pack(i)));
    }
}

void Shop::showGems() {
    if (ui) ui->showGems();
    if (gemsText)
        gemsText->text = std::to_string(engine::service<GameEconomy>().SET_GET_TOTAL_GEMS_OF_GAME());
}

void Shop::updateBoosterText() {
    if (ui) ui->updateBoosterText();
}

void Shop::clickOnEnableMode(int mode) {
    if (SoundManager* s = sound()) s->buttonSound();
    showPage(mode);
}

// Activates the page whose index equals mode and hides the others; a mode outside the list hides
// them all.
void Shop::showPage(int mode) {
    for (size_t i = 0; i < gemsAndCoins.size(); ++i) {
        const bool selected = int(i) == mode;
        if (i < coinsAndGemsImages.size() && coinsAndGemsImages[i] && whiteAndBlackSprites.size() >= 2)
            coinsAndGemsImages[i]->sprite = whiteAndBlackSprites[selected ? 0 : 1];
        if (gemsAndCoins[i]) gemsAndCoins[i]->setActive(selected);
    }
}

void Shop::clickOnBoostInfo(const std::string& info) {
    if (infoText) infoText->text = info;
    if (SoundManager* s = sound()) {
        s->buttonSound();
        s->popUpSound();
    }
    engine::GameObject* dialogue = infoDialogue.get();
    if (!dialogue) return;
    UI::setDialogueShown(dialogue, true);
    // Unscaled: in a kitchen the shop sits over a paused game.
    UI::popScale(dialogue, UI::kPopPeak, 1.0f, UI::kPopSeconds).ignoreTimeScale();
}

void Shop::clickOnOKbutton() {
    if (SoundManager* s = sound()) {
        s->buttonSound();
        s->popUpSound();
    }
    engine::GameObject* dialogue = infoDialogue.get();
    if (!dialogue) return;
    // The dialogue is hidden in the callback and not here, so that it stays visible for its pop.
    // The callback outlives this call, hence the Ref instead of the raw pointer.
    engine::Ref<engine::GameObject> closing(dialogue);
    UI::popScale(dialogue, UI::kPopPeak, 1.0f, UI::kPopSeconds, [closing] {
        UI::setDialogueShown(closing.get(), false);
    }).ignoreTimeScale();
}

void Shop::rewardOnRewardedVideo() {
    engine::service<GameEconomy>().SET_GET_TOTAL_GEMS_OF_GAME(kGemsPerVideo);
    showGems();
    if (SoundManager* s = sound()) s->coinsAddSound();
}

void Shop::clickOnCross() {
    if (closing_) return;
    // Holds until opened() clears it, so a second tap on the cross does not ask the screen to
    // close again.
    closing_ = true;
    if (ui) ui->clickOnCrossButtonOfShop();
}

// Every opening starts fresh: stocks and gems as they are now, every pack on sale again.
void Shop::opened() {
    closing_ = false;
    spent_.assign(PackCount, false);
    for (const auto& b : packButtons)
        if (b) b->interactable = true;
    // Not on the main menu, where the boost stocks mean nothing yet.
    if (engine::Engine::get().activeSceneName() != "Main Menu") showStocks();
    for (int i = 0; i < PackCount && size_t(i) < packSizeTexts.size(); ++i)
        if (packSizeTexts[size_t(i)])
            packSizeTexts[size_t(i)]->text = "x" + std::to_string(packSize(Pack(i)));
    showGems();
}

// Compares with the previous update, so opened() runs once per appearance and not on each frame.
// wasShown_ starts false, so a shop already visible at the first update counts as an opening too.
void Shop::update() {
    const bool shown = shopDialogue && shopDialogue->activeInHierarchy();
    if (shown && !wasShown_) opened();
    wasShown_ = shown;
}
