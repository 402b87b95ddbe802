/*
 * Runs a single boost icon: awake works out whether it is open, and each tap then disarms it, arms
 * it, explains the lock or asks BoostsManager for the buy dialog. What differs between boosts
 * comes from the BoostKind row chosen in the constructor. The armed state lives twice, as isBuy on
 * the icon and as a preference key that outlasts the scene, and boostItem and unBoostItem change
 * both together. Arming leaves the stock alone; it is spent when the level starts.
 */
#include "boosts/Boosts.h"

#include <algorithm>

#include "boosts/BoostTable.h"
#include "boosts/BoostsManager.h"
#include "kitchen/tutorial/Tutorial.h"
#include "platform/PreferenceStore.h"
#include "services/SoundManager.h"
#include "state/GameConstants.h"
#include "state/GameEconomy.h"

namespace {

// Locked icons sit greyed out; an unlocked one shows in full colour.
constexpr engine::Color kLockedTint = engine::Color::rgba(150, 150, 150, 200);

// Reads 0 when nothing is stored yet, which is below every unlock number in the table, so a new
// player sees all icons locked.
int progress() {
    return engine::prefs().getInt(GameConstants::levelNumber, 0);
}

} // namespace

// The range check of at() throws for a number without a row; a negative one becomes a huge size_t
// and throws too. The row outlives the icon, so keeping a plain pointer is enough.
Boosts::Boosts(int powerUpNumber) : kind_(&boostKinds().at(size_t(powerUpNumber))) {
    boostNumber = kind_->boostNumber;
    priceOfBoost = kind_->price;
    changeImage = kind_->iconSprite;
    textForStatemt = kind_->statement;
    unlockReqString = kind_->lockedText;
}

// The cases must match the row numbers the subclasses pass to their constructors. An unknown
// number adds nothing and returns nullptr.
Boosts* addBoostIcon(engine::GameObject* object, int powerUpNumber) {
    switch (powerUpNumber) {
    case 0:
        return object->addComponent<NoAngryCustomerBoost>();
    case 1:
        return object->addComponent<SaveBurnBoost>();
    case 2:
        return object->addComponent<InstantCookBoost>();
    case 3:
        return object->addComponent<DoubleCoinsBoost>();
    case 4:
        return object->addComponent<AutoServeCustomerBoost>();
    default:
        return nullptr;
    }
}

// Calls the getter stored in the row on the shared economy, so the value is current and not the
// numberOfBoostsAvailable copy.
int Boosts::stock() const {
    return (engine::service<GameEconomy>().*(kind_->stock))();
}

bool Boosts::isArmed() const {
    return engine::prefs().getInt(kind_->armedKey, 0) == 1;
}

// Child 0 is the tick and child 1 the badge; callers test the result before using it.
engine::GameObject* Boosts::part(int index) const {
    return gameObject()->child(index);
}

// The icon is first shown: the first-use introduction happens now, not when the scene was built.
void Boosts::awake() {
    if (auto* button = gameObject()->getComponent<engine::Button>()) {
        // The listener holds a Ref and tests it, so a tap does nothing once the icon is gone.
        engine::Ref<Boosts> self(this);
        button->addListener([self] {
            if (self) self->clickOnBoost();
        });
    }
    numberOfBoostsAvailable = stock();
    if (auto* label = textForNumberOfBoosts.get())
        label->text = numberOfBoostsAvailable > 0 ? std::to_string(numberOfBoostsAvailable) : "+";
    auto* image = gameObject()->getComponent<engine::Image>();
    // Progress equal to the unlock number is enough: 9 opens instant cook, 8 does not.
    unlocked = progress() >= kind_->unlockedFromProgress;
    if (unlocked) {
        // The key is written at once, so the introduction does not repeat on a later visit.
        // isFirstTry stays on this icon and makes the buy dialog offer the boost for free.
        if (engine::prefs().getInt(kind_->firstUseKey, 0) == 0) {
            engine::prefs().setInt(kind_->firstUseKey, 1);
            isFirstTry = true;
            engine::service<Tutorial>().MoveHandOnPositionAndClick(gameObject());
        }
        if (image) {
            image->color = engine::Color::rgba(255, 255, 255);
            image->sprite = changeImage;
        }
        if (engine::GameObject* badge = part(1)) badge->setActive(true);
    } else {
        if (image) {
            image->color = kLockedTint;
            image->sprite = "boost_locked";
        }
        if (engine::GameObject* badge = part(1)) badge->setActive(false);
    }
    // An armed boost carried over from an earlier visit shows armed, and one already running stays so.
    isBuy = isBuy || isArmed();
    // Must follow the branch above, which switches the badge on for an unlocked icon; an armed one
    // shows the tick in its place.
    if (isBuy && unlocked) {
        if (engine::GameObject* tick = part(0)) tick->setActive(true);
        if (engine::GameObject* badge = part(1)) badge->setActive(false);
    }
    priceOfBoost = kind_->price;
    // The screen may have asked before the icon knew whether it is open.
    if (!recommendedFor_.empty()) showRecomendIfNeeded(recommendedFor_);
}

void Boosts::updateBoosts() {
    numberOfBoostsAvailable = stock();
    if (auto* label = textForNumberOfBoosts.get()) label->text = std::to_string(numberOfBoostsAvailable);
}

// The order of the tests matters: a tap on an armed icon disarms it whatever its stock, and the
// lock is checked before the stock so that a locked boost cannot be armed. The stock is refreshed
// first, because the third test relies on it.
void Boosts::clickOnBoost() {
    if (auto* sound = SoundManager::_instance) sound->buttonSound();
    engine::service<Tutorial>().offTutorial();
    updateBoosts();
    BoostsManager* manager = boostsManager.get();
    if (isBuy) {
        unBoostItem();
    } else if (!unlocked) {
        if (manager) manager->showInformation(unlockReqString);
    } else if (numberOfBoostsAvailable > 0) {
        boostItem();
    } else if (manager) {
        manager->clickOnBoosts(this, isFirstTry);
    }
}

// Stores the key that activeAnyPowerUpAvailable looks for at level start. BoostsManager calls this
// after a purchase as well, so a bought boost is armed without another tap.
void Boosts::boostItem() {
    engine::prefs().setInt(kind_->armedKey, 1);
    isBuy = true;
    if (engine::GameObject* tick = part(0)) tick->setActive(true);
    if (engine::GameObject* badge = part(1)) badge->setActive(false);
}

// Nothing is refunded, since arming took nothing from the stock; clearing the key is what keeps
// the level start from spending one.
void Boosts::unBoostItem() {
    numberOfBoostsAvailable = stock();
    engine::prefs().setInt(kind_->armedKey, 0);
    isBuy = false;
    if (auto* label = textForNumberOfBoosts.get()) label->text = std::to_string(numberOfBoostsAvailable);
    if (engine::GameObject* tick = part(0)) tick->setActive(false);
    if (engine::GameObject* badge = part(1)) badge->setActive(true);
}

// Leaves the armed key alone: activeAnyPowerUpAvailable has cleared it by the time the boost runs.
void Boosts::boostItemUnderUse() {
    if (auto* button = gameObject()->getComponent<engine::Button>()) button->interactable = false;
    isBuy = true;
    if (engine::GameObject* tick = part(0)) tick->setActive(true);
    if (engine::GameObject* badge = part(1)) badge->setActive(false);
}

void Boosts::showRecomendIfNeeded(const std::string& levelText) {
    // Stored before the marker is looked at, so awake can repeat the request once it has set
    // unlocked.
    recommendedFor_ = levelText;
    engine::GameObject* marker = Recomended.get();
    if (!marker) return;
    // A boost the player cannot arm yet recommends nothing.
    marker->setActive(unlocked && std::find(recomendedLevels.begin(), recomendedLevels.end(), levelText) !=
                                      recomendedLevels.end());
}
