/*
 * Builds the preference keys that depend on a level, gift, side target or name by joining the
 * header's literals to the argument with nothing in between. The functions keep no state and check
 * no ranges, so a writer and a reader meet at the same entry when they pass the same argument.
 */
#include "state/GameConstants.h"

namespace {
// std::to_string writes plain decimal without leading zeros, which is what stored keys use.
std::string decimal(int n) {
    // A negative number keeps its minus sign, so -1 would end a key in "-1".
    return std::to_string(n);
}
} // namespace

std::string GameConstants::subLevelKey(int level) {
    return levelNumber + subLevels + decimal(level);
}
std::string GameConstants::keyGotKey(int level) {
    return keyGot + decimal(level);
}
std::string GameConstants::keyAddedKey(int level) {
    return keyGot + keyAddedOf + decimal(level);
}
std::string GameConstants::spinKey(int level) {
    return Level + decimal(level) + is_spin;
}
// Differs from spinKey() in the suffix alone; both put the number in the middle.
std::string GameConstants::keyNumberKey(int level) {
    return Level + decimal(level) + key_number;
}
std::string GameConstants::giftOpenKey(int gift) {
    return giftOpenStatus + decimal(gift);
}

std::string GameConstants::unlockItemKey(const std::string& objectName) {
    return unlockItemsStatus + objectName;
}

std::string GameConstants::unlockItemParticlesKey(const std::string& objectName) {
    return unlockItemsStatus + objectName + particles;
}

std::string GameConstants::tutorialLevelKey(int level) {
    return tutorialLevel1Status + decimal(level);
}

std::string GameConstants::sideTargetTutorialKey(int sideTarget) {
    return runtutorialForSideTarget + decimal(sideTarget);
}

std::string GameConstants::levelUpgradeClickedKey(int level) {
    return levelUpgradeClicked + decimal(level);
}

std::string GameConstants::coinsUpgradedKey(const std::string& upgradeKey) {
    return coinsUpgraded + upgradeKey;
}

std::string GameConstants::claimedKey(const std::string& achievementName) {
    return claimed + achievementName;
}

// The order of the arguments is part of the key.
std::string GameConstants::tutorialPairKey(const std::string& first, const std::string& second) {
    return first + second;
}
