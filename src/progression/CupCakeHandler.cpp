/*
 * Runs the cup-cake oven on a RealTimeCountdown. A running countdown means baking; a stopped one,
 * with the started flag set, means a batch is ready. start() restores that state and begins the
 * first batch, update() watches for the end, and collectCupCakes() restarts the countdown and pays
 * out. Pausing and destruction save the countdown, and resuming restores it.
 */
#include "progression/CupCakeHandler.h"

#include "platform/Engine.h"
#include "platform/PreferenceStore.h"
#include "platform/Random.h"
#include "platform/SceneBuilding.h"
#include "platform/Tween.h"
#include "services/SoundManager.h"
#include "services/UI.h"
#include "state/GameConstants.h"
#include "state/GameEconomy.h"

namespace {

void setShown(const engine::Ref<engine::GameObject>& o, bool shown) {
    if (engine::GameObject* object = o.get()) object->setActive(shown);
}

int levelsDone() {
    return engine::prefs().getInt(GameConstants::levelNumber, 0);
}

} // namespace

// The length of 120 * 60 = 7200 seconds is only a first value; start() sets it again from timer,
// which may have been changed by then.
CupCakeHandler::CupCakeHandler()
    : countdown_(GameConstants::isTimerRunningForCupCakeMaker,
                 GameConstants::cupCakeMakerTimeInMiliSecondsToStore, GameConstants::cupCakeMakerTimeToStore,
                 120 * 60) {}

void CupCakeHandler::start() {
    countdown_.setLengthSeconds(timer * 60);
    calculateTimer();
    const bool locked = isLocked();
    if (engine::Image* oven = maker.get()) oven->sprite = locked ? makerSprite : makerUnlockedSprite;
    // Before its cup-cakes can be used the oven still bakes and shows its countdown; only bigger batches
    // wait.
    if (locked) setShown(upgradeButton, false);
    // The first batch starts on the first visit at any level, so a player who got here past level 10 (an
    // older save, say) is not left with an oven that never bakes.
    auto& p = engine::prefs();
    if (p.getInt(GameConstants::isCupCakeMakerStartMAking, 0) == 0) {
        // The started flag and the gift share one transaction, so a later visit finds the flag at
        // 1 and gives nothing again.
        engine::StoreTransaction firstBatch;
        p.setInt(GameConstants::isCupCakeMakerStartMAking, 1);
        engine::service<GameEconomy>().SET_GET_TOTAL_CUPCAKE_OF_GAME(firstGift);
        showStock();
        startCupCakeMaking();
    }
}

void CupCakeHandler::calculateTimer() {
    setShown(timerPart, true);
    setShown(upgradeButton, canUpgradeDelivery());
    showStock();
    // True means the batch is still baking. Otherwise the started flag tells a finished batch from
    // an oven that was never started, which start() then sets going.
    if (countdown_.restore()) {
        setShown(cupCakeAppear, false);
        return;
    }
    if (engine::prefs().getInt(GameConstants::isCupCakeMakerStartMAking, 0) == 1) makeAppearCupCakes();
}

void CupCakeHandler::startCupCakeMaking() {
    countdown_.setLengthSeconds(timer * 60);
    countdown_.start();
    setShown(cupCakeAppear, false);
}

void CupCakeHandler::update() {
    if (!countdown_.isRunning()) return;
    const std::string label = RealTimeCountdown::label(countdown_.remainingSeconds());
    for (auto& t : textForMakerTimer)
        if (engine::Text* text = t.get()) text->text = label;
    // makeAppearCupCakes() stops the countdown, so the next update returns at the top and this
    // runs once per batch.
    if (countdown_.isDue()) makeAppearCupCakes();
}

// The flag is needed because an oven that never started has no running countdown either.
bool CupCakeHandler::isBatchReady() const {
    return !countdown_.isRunning() &&
           engine::prefs().getInt(GameConstants::isCupCakeMakerStartMAking, 0) == 1;
}

// The common end of a batch, whether its time ran out, it was found finished on restore, or gems
// paid for it.
void CupCakeHandler::makeAppearCupCakes() {
    countdown_.stop();
    setShown(cupCakeAppear, true);
    setShown(timerPart, false);
}

void CupCakeHandler::collectCupCakes() {
    // The button answers once per batch.
    if (!isBatchReady()) return;
    GameEconomy& econ = engine::service<GameEconomy>();
    if (SoundManager* s = SoundManager::_instance) s->buttonSound();
    // Without an argument this reads the batch size; buyDeliveryUpgrade() passes an amount to
    // raise it.
    const int batch = econ.SET_GET_DELIVERY_CUPCAKE_OF_GAME();
    engine::StoreTransaction collect;
    // Restarting the countdown makes isBatchReady() false, so a second press is turned away above.
    startCupCakeMaking();
    econ.SET_GET_TOTAL_CUPCAKE_OF_GAME(batch);
    setShown(timerPart, true);
    showStock();
    flyBatch(batch);
}

// Only for show: the stock has already grown, so leaving early here loses no cup-cakes. The copies
// hang on the parent of cupCakeAppear, because that object itself is hidden by now and serves only
// as the starting point.
void CupCakeHandler::flyBatch(int count) {
    engine::GameObject* target = cupCakeForCollection.get();
    engine::GameObject* from = cupCakeAppear.get();
    if (!target || !from || !from->parent()) return;
    engine::Ref<engine::GameObject> targetRef(target);
    for (int i = 0; i < count; ++i) {
        engine::Image* copy =
            engine::makePicture("Flying CupCake", from->parent(), cupCakeForCloning, {}, {80, 80});
        engine::GameObject* o = copy->gameObject();
        o->setWorldPosition(from->worldPosition());
        o->localScale = engine::Vec3::one(0.4f);
        // Each copy gets its own flight time, 1 to 4 seconds, so they land one after another.
        const float seconds = engine::random().rangeFloat(1.0f, 4.0f);
        // The flight outlasts this call, so the callback holds references and checks them instead
        // of keeping plain pointers.
        engine::Ref<engine::GameObject> self(o);
        engine::tween::moveTo(o, target->worldPosition(), seconds)
            .setEase(engine::Ease::InOutQuad)
            .ignoreTimeScale()
            .onComplete([self, targetRef] {
                if (auto* gone = self.get()) engine::destroy(gone);
                if (auto* t = targetRef.get()) {
                    // A bump as each one lands, back to the badge's own size.
                    engine::tween::sequence(t)
                        .append(engine::tween::scaleTo(t, 1.15f, 0.2f))
                        .append(engine::tween::scaleTo(t, 1.0f, 0.2f));
                }
            });
    }
}

bool CupCakeHandler::buyInstantDelivery() {
    GameEconomy& econ = engine::service<GameEconomy>();
    // Checked before anything is written: 7 gems against a price of 8 return false with the batch
    // still baking.
    if (!isBaking() || econ.SET_GET_TOTAL_GEMS_OF_GAME() < priceOfInstantDelivery) return false;
    engine::StoreTransaction purchase;
    econ.SUBTRACT_TOTAL_GEMS_OF_GAME(priceOfInstantDelivery);
    makeAppearCupCakes();
    if (UI* screen = ui.get()) screen->showGems();
    return true;
}

bool CupCakeHandler::canUpgradeDelivery() const {
    const GameEconomy& econ = engine::service<GameEconomy>();
    // After 14 upgrades the fifteenth is still on offer; at 15 the offer ends.
    return !isLocked() && econ.SET_GET_NUMBER_OF_DELIVERY_CUPCAKE() < maxDeliveryUpgrades;
}

bool CupCakeHandler::isLocked() const {
    // Inclusive: 10 levels done is still locked, 11 is not.
    return levelsDone() <= lockedUpToLevel;
}

bool CupCakeHandler::buyDeliveryUpgrade() {
    GameEconomy& econ = engine::service<GameEconomy>();
    if (!canUpgradeDelivery() || econ.SET_GET_TOTAL_GEMS_OF_GAME() < priceOfUpgradeMaker) return false;
    engine::StoreTransaction purchase;
    econ.SUBTRACT_TOTAL_GEMS_OF_GAME(priceOfUpgradeMaker);
    econ.SET_GET_DELIVERY_CUPCAKE_OF_GAME(deliveryUpgradeStep);
    // Counts the purchase before the button is refreshed below, so the last upgrade hides it.
    econ.SET_GET_NUMBER_OF_DELIVERY_CUPCAKE(1);
    setShown(upgradeButton, canUpgradeDelivery());
    if (UI* screen = ui.get()) screen->showGems();
    return true;
}

void CupCakeHandler::showStock() {
    if (engine::Text* text = cupCakeText.get())
        text->text = std::to_string(engine::service<GameEconomy>().SET_GET_TOTAL_CUPCAKE_OF_GAME());
}

void CupCakeHandler::cupCakeMakerValuesOnApllicationQuit() {
    countdown_.save();
}

// Time went on during the pause, so resuming restores the countdown and may find the batch ready.
void CupCakeHandler::onApplicationPause(bool paused) {
    if (paused)
        cupCakeMakerValuesOnApllicationQuit();
    else
        calculateTimer();
}

void CupCakeHandler::onDestroy() {
    cupCakeMakerValuesOnApllicationQuit();
}
