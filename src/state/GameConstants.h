/*
 * Gathers, as static members of one type, the literals the game shares: preference keys, key
 * parts, product ids, player-facing texts and two mutable selection numbers. Whole keys go
 * straight to engine::prefs(), while parts go through the helpers declared at the end, which join
 * them with a number or a name. The arrays copy constants declared above them, so a string has to
 * precede the array that lists it. The members are inline, so all including source files share one
 * instance, which matters for the two numbers that change at run time.
 */
#pragma once
// Every preference key the game reads or writes, plus the few constants shared by all kitchens.
// The keys are a file format: players' stores hold them, so each literal stays exactly as written,
// leading blanks and trailing underscores included.
//
//   engine::prefs().getInt(GameConstants::totalCoins);                 // "TotalCoins"
//   engine::prefs().setInt(GameConstants::keyGotKey(7), 1);            // "GotKeyOfLevel7"
//   GameConstants::sideTargetText[engine::service<GameEconomy>().sideTarget];
#include <array>
#include <string>

// The strings are built during static initialisation, not at compile time. A namespace-scope
// object in a source file that uses one of them while it is being constructed needs this header
// included above its own definition, or the string may not exist yet.
struct GameConstants {
    // There is no per-object state to hold, so a plain declaration such as GameConstants c; is
    // refused at compile time. Use the members as GameConstants::name.
    GameConstants() = delete;

    // ---- stock ----
    static inline const std::string totalCoins = "TotalCoins";
    // The literal cannot be worked out from the member name: coins are stored under plain
    // "TotalCoins", but gems, energy, cup-cakes and candies end in "OfTheGame". Use the members
    // rather than typing a key by pattern, since a key that is off by one letter finds no entry
    // and yields the caller's default.
    static inline const std::string totalGems = "TotalGemsOfTheGame";
    static inline const std::string totalEnergy = "TotalEnergyOfTheGame";
    // The spelling "Resturent" is part of the stored text, here and in subLevels. Changing a
    // letter would leave the old value under the old key and make the new key look unset.
    static inline const std::string keyValue = "KeyValueOfResturent";
    static inline const std::string totalCupCakes = "TotalCupCakesOfTheGame";
    static inline const std::string deliveryOfCupCakes = "deliveryOfCupCakesOfTheGame";
    // The blank before "number" is inside the literal. A copy without it addresses a different
    // entry, so the count would seem to restart at the reader's default while the old number
    // stayed behind.
    static inline const std::string numberOFDeliveryOfCupCakes = " numberOFDeliveryOfCupCakesOfTheGame";
    static inline const std::string totalCandies = "TotalCandiesOfTheGame";
    // This and the next four literals start with "TotalNumberOF", capital F included. The rest
    // does not follow the member names exactly either: this one drops "Cook", and the next one
    // says "Customers" where the member says "Customer".
    static inline const std::string numberOfInstantCookBoosts = "TotalNumberOFInstantBoosts";
    static inline const std::string numberOfCustomerBoosts = "TotalNumberOFCustomersBoosts";
    static inline const std::string numberOfDoubleCoinsBoosts = "TotalNumberOFDoubleCoinsBoosts";
    static inline const std::string numberOfAutoServeCustomerBoosts = "TotalNumberOFAutoServeCustomerBoosts";
    static inline const std::string numberOfNoBurnBoosts = "TotalNumberOFNoBurnBoosts";
    // From here the prefix is "NumberOf", with a small f and no "Total". Both extras also spell
    // "Vailable" in the member and in the literal.
    static inline const std::string numberOfExtraVailableCustomers = "NumberOfExtraVailableCustomers";
    // The unit appears only in the literal, which says seconds; convert before mixing this value
    // with the timer entries below that are named for milliseconds.
    static inline const std::string numberOfExtraVailableTime = "NumberOfExtraVailableTimeInSeconds";
    static inline const std::string numberOfSecondChance = "NumberOfSecondChanceAvailable";

    // ---- boosts armed for the coming level, and their one-time introductions ----
    static inline const std::string noAngryCustomer = "isAutoOnOfCustomer";
    // The member names the mishap that is prevented, but the literal says only "Stove", as the one
    // above says only "Customer". Look for the literal, not the member name, when inspecting a
    // store.
    static inline const std::string noBurnStove = "isAutoOnOfStove";
    static inline const std::string instantCooking = "isInstantCookingOn";
    static inline const std::string doubleCoins = "isDoubleCoinsOn";
    static inline const std::string autoServeCustomers = "autoServeCustomersOn";
    static inline const std::string noBurnBoostFirstUse = "noBurnStoveBoostFirstUse";
    // First-use flags are entries of their own beside the armed flags above: instantCooking is
    // "isInstantCookingOn" and this is "instantCookBoostFirstUse". Clearing an armed flag
    // therefore does not bring its introduction back.
    static inline const std::string instantCookBoostFirstUse = "instantCookBoostFirstUse";
    static inline const std::string noAngryCustomerBoostFirstUse = "noAngryCustomerBoostFirstUse";
    // The literal begins with "no" although the member does not. The flag for double coins below
    // has the same text in both places, so neither form can be assumed.
    static inline const std::string autoServeBoostFirstUse = "noAutoServeBoostFirstUse";
    static inline const std::string doubleCoinsBoostFirstUse = "doubleCoinsBoostFirstUse";

    // ---- level map and flow ----
    static inline const std::string levelNumber = "LevelNumber";
    // Separate from levelNumber above, whose "LevelNumber" is also the opening part of the
    // composed sub-level key. Changing that literal would move not just one entry but the
    // sub-level entry of every level as well.
    static inline const std::string selectedLevelNumber = "selectedLevelNumber";
    static inline const std::string selectedSubLevelNumber = "selectedSubLevelNumber";
    static inline const std::string shouldTargetScreenOn = "shouldTargetScreenOn";
    // The literal adds "Ready" in front of the member name.
    static inline const std::string coinsAndGemsAnimationPlay = "ReadyCoinsAndGemsAnimationPlay";
    // The default matters on a fresh store: with no entry yet, a reader passing 1 gets 1, while a
    // reader passing 0 would report the opposite state for the same player. All readers have to
    // agree on it; the same goes for the music entry below.
    static inline const std::string soundStatus = "SoundStatus"; // read with default 1
    static inline const std::string musicStatus = "MusicStatus"; // read with default 1
    static inline const std::string adsCounter = "AdsCounter";
    static inline const std::string dialogueCounter = "DialogueCounter";

    // ---- energy refill ----
    static inline const std::string isTimerRunningForEnergy = "isTimerRunningForEnergy";
    // Kept as text, so it has to be read and written with the store's string calls. A 32-bit int
    // of milliseconds ends at 2147483647, which is under 25 days (2147483647 / 86400000 = 24.8),
    // so turning this into an integer entry would limit what it can hold.
    static inline const std::string energyTimeInMiliSecondsToStore = "energyTimeInMiliSecondsToStore"; // text
    // The literal shares hardly a word with the member, whereas spinWheelTimeToStore and
    // cupCakeMakerTimeToStore below are stored under exactly their member names.
    static inline const std::string energyTimeToStore = "SaveSecStatusForEnergy";
    // This flag and the text value declared after it go by nearly the same name, but their
    // literals differ in more than the "is": the flag ends in "ForDifference" and the value in
    // "DorDifference". Deriving one key from the other would miss the entry.
    static inline const std::string isEnergyTimeInMiliSecondsStoreForDifference =
        "isEnergyTimeInMiliSecondsStoreForDifference";
    // Text, read with default "120".
    static inline const std::string energyTimeInMiliSecondsForDifference =
        "energyTimeInMiliSecondsDorDifference";
    static inline const std::string lifeRestoreStatus = "LifeRestoreStatus";
    static inline const std::string energyDownStatus = "EnergyDownStatus";
    static inline const std::string firstTimeGiveAssets = "firstTimeGiveAssets";

    // ---- spin wheel and cup-cake maker ----
    static inline const std::string isTimerRunningForSpinWheel = "isTimerRunningForSpinWheel";
    // The spin wheel, the cup-cake maker and the energy refill have the same three kinds of entry:
    // a running flag, a text for milliseconds and a TimeToStore entry. They share no key, so
    // resetting one timer means clearing its own three and leaves the other two running.
    static inline const std::string spinWheelTimeInMiliSecondsToStore =
        "spinWheelTimeInMiliSecondsToStore"; // text
    static inline const std::string spinWheelTimeToStore = "spinWheelTimeToStore";
    static inline const std::string is_first_time_daily_reward = "is_first_time_daily_reward";
    static inline const std::string isTimerRunningForCupCakeMaker = "isTimerRunningForCupCakeMaker";
    static inline const std::string cupCakeMakerTimeInMiliSecondsToStore =
        "cupCakeMakerTimeInMiliSecondsToStore"; // text
    static inline const std::string cupCakeMakerTimeToStore = "cupCakeMakerTimeToStore";
    // The capital A in "MAking" is in the literal too; "isCupCakeMakerStartMaking" would be a
    // different key.
    static inline const std::string isCupCakeMakerStartMAking = "isCupCakeMakerStartMAking";
    static inline const std::string isCandiesGivenByDefault = "isCandiesGivenByDefault";

    // ---- one-time dialogues ----
    static inline const std::string hasAgreedWithPrivacy = "HasAgreedWithPrivacy";
    static inline const std::string callRateDialogue = "callRateDialogue";
    // The version in which the rate dialogue was answered (liked or not): asked again only in a later one.
    static inline const std::string rateAnsweredVersion = "RateAnsweredVersion";
    // The literal opens with "IS" where the member has "is", and the "_80" is part of the stored
    // key, not a part added by a helper.
    static inline const std::string isComingDialogueShown_80 = "ISComingDialogueShown_80";
    // The member says "Toturial" and the literal "Tutorial". The same split runs through the whole
    // list of tutorial steps further down, so searching for one spelling finds only the code or
    // only the stored keys.
    static inline const std::string upgradeClickedToturial = "isUpgradeClickedTutorialPlayed";

    // ---- parts of composed keys (prefer the helpers below) ----
    static inline const std::string subLevels = "SubLevelsOfResturent";
    // Not a key until a number follows. It is used twice: with the number alone, "GotKeyOfLevel7",
    // and with keyAddedOf in between, "GotKeyOfLevelisAdded of7". An edit here would move both
    // families of entries at once.
    static inline const std::string keyGot = "GotKeyOfLevel";
    // The blank stands between "isAdded" and "of" and there is none at the end, so the level
    // number touches "of": "...isAdded of7", not "...isAdded of 7".
    static inline const std::string keyAddedOf = "isAdded of";
    // Here the number goes in the middle, between this part and is_spin or key_number: level 12
    // gives "level12is_spin" and "level12key_number". The word is lower case, unlike the "Level"
    // inside the other parts.
    static inline const std::string Level = "level";
    static inline const std::string is_spin = "is_spin";
    static inline const std::string key_number = "key_number";
    // "Nmae" is how the stored keys spell it, and the helper's result carries it along.
    static inline const std::string giftOpenStatus = "isThisGiftWithNmaeOpen";
    // The text that follows is an object's name, not a number, so that name becomes part of the
    // player's stored data. Renaming the object makes its unlocked state look unset, because the
    // entry remains under the old name.
    static inline const std::string unlockItemsStatus = "Unlock_Item_Status";
    // A suffix, added after the object name. "Unlock_Item_Status" + "Oven" + "Particles" is the
    // same text that an object called "OvenParticles" would get as its own unlock key, so two
    // objects should not be named that way.
    static inline const std::string particles = "Particles";
    static inline const std::string tutorialLevel1Status = "First_Level_Status";
    // The underscore separates the number, giving "RunTutorialForSideTarget_2".
    // tutorialLevel1Status above has none, and its number follows "Status" directly.
    static inline const std::string runtutorialForSideTarget = "RunTutorialForSideTarget_";
    // Unlike its neighbours, this text belongs to none of the helpers declared below. It is also a
    // different entry from adsCounter, "AdsCounter", so the two counts advance independently.
    static inline const std::string adsCounterGameComplete = "AdsCounterGameComplete";
    static inline const std::string levelUpgradeClicked = "isThisLEvelUpgradeClicked";
    // Put in front of a complete upgrade key, underscores and all: for upgradeTable1Steak the
    // result is "COINS_UPGRADED_UPGRADE_TABLE_1_STEAK_". Renaming an upgrade key would therefore
    // lose two entries, the step and this one.
    static inline const std::string coinsUpgraded = "COINS_UPGRADED_";
    // Followed by an achievement name exactly as listed below, blanks and punctuation included:
    // "Claimed_Good Day!". The counter itself is stored under the bare name, so claiming and
    // counting do not overwrite each other.
    static inline const std::string claimed = "Claimed_";

    // Upgraded prices: the trailing underscore belongs to the key.
    static inline const std::string priceOfTable1Steak = "priceOfTable1Steak_";
    // No underscore after "Table1" here, but one in the salad, bread and sauce keys that follow.
    // Both styles occur at all three tables, so a price key cannot be built from a table number
    // and a food name; take the member.
    static inline const std::string priceOfTable1Tikka = "priceOfTable1Tikka_";
    static inline const std::string priceOfTable1_Salad_Tomato = "priceOfTable1_Salad_Tomato_";
    static inline const std::string priceOfTable1_Salad_Lettuce = "priceOfTable1_Salad_Lettuce_";
    static inline const std::string priceOfTable1_Roti = "priceOfTable1_Roti_";
    static inline const std::string priceOfTable1_Poori = "priceOfTable1_Poori_";
    static inline const std::string priceOfTable1_Sauce_Red = "priceOfTable1_Sauce_Red_";
    static inline const std::string priceOfTable1_Sauce_Brown = "priceOfTable1_Sauce_Brown_";
    static inline const std::string priceOfTable1Juice = "priceOfTable1Juice_";
    static inline const std::string priceOfTable1Cake = "priceOfTable1Cake_";
    static inline const std::string priceOfTable2_Salad_Cucumber = "priceOfTable2_Salad_Cucumber_";
    static inline const std::string priceOfTable2_Salad_Onion = "priceOfTable2_Salad_Onion_";
    static inline const std::string priceOfTable2_Mince = "priceOfTable2_Mince_";
    static inline const std::string priceOfTable2_Sauce_White = "priceOfTable2_Sauce_White_";
    static inline const std::string priceOfTable2_Pasta = "priceOfTable2_Pasta_";
    static inline const std::string priceOfTable2_Lobster = "priceOfTable2_Lobster_";
    static inline const std::string priceOfTable2_Octopus = "priceOfTable2_Octopus_";
    // The juice price is written without the inner underscore at each of the three tables,
    // although the other keys of table 2 have it.
    static inline const std::string priceOfTable2Juice = "priceOfTable2Juice_";
    static inline const std::string priceOfTable2_VegiCup = "priceOfTable2_VegiCup_";
    static inline const std::string priceOfTable3_Corn = "priceOfTable3_Corn_";
    static inline const std::string priceOfTable3_PieMango = "priceOfTable3_PieMango_";
    static inline const std::string priceOfTable3_PieStrawberry = "priceOfTable3_PieStrawberry_";
    static inline const std::string priceOfTable3_Cream = "priceOfTable3_Cream_";
    static inline const std::string priceOfTable3_Tomato = "priceOfTable3_Tomato_";
    static inline const std::string priceOfTable3_CupCake = "priceOfTable3_CupCake_";
    static inline const std::string priceOfTable3_Chicken = "priceOfTable3_Chicken_";
    // Red sauce is "_Red_Sauce_" while green sauce, a little further down, is "GreenSauce_" run
    // together. Two entries for similar goods can differ in underscores as well as in the word.
    static inline const std::string priceOfTable3_Red_Sauce = "priceOfTable3_Red_Sauce_";
    static inline const std::string priceOfTable3Juice = "priceOfTable3Juice_";
    static inline const std::string priceOfTable3IceCream = "priceOfTable3IceCream_";
    static inline const std::string priceOfTable3GreenSauce = "priceOfTable3GreenSauce_";
    static inline const std::string priceOfTable3Pista = "priceOfTable3Pista_";
    // Not the same entry as priceOfTable3_PieMango above. Mango and strawberry each have two
    // prices at this table, one with "Pie" and one without, and their product ids are split in the
    // same way.
    static inline const std::string priceOfTable3Mango = "priceOfTable3Mango_";
    static inline const std::string priceOfTable3Strawberry = "priceOfTable3Strawberry_";
    static inline const std::string priceOfTable3_Soup = "priceOfTable3_Soup_";
    static inline const std::string priceOfTable3_Empanada = "priceOfTable3_Empanada_";
    // The closing underscore keeps this apart from the pie fillings: "priceOfTable3_Pie_" is not a
    // prefix of "priceOfTable3_PieMango_", though it would be one without it.
    static inline const std::string priceOfTable3_Pie = "priceOfTable3_Pie_";

    // Upgraded cook, burn and production times in seconds.
    static inline const std::string timerOfTable1CookingPattyStove = "timerOfTable1CookingPattyStove_";
    // Stoves have two entries, one for cooking and one for burning, so code that resets or copies
    // a stove's times has to treat both. Juicers, the jug, the cake maker and the cup makers have
    // a single time and no burning entry.
    static inline const std::string timerOfTable1BurningPattyStove = "timerOfTable1BurningPattyStove_";
    static inline const std::string timerOfTable1CookingTikkaStove = "timerOfTable1CookingTikkaStove_";
    static inline const std::string timerOfTable1BurningTikkaStove = "timerOfTable1BurningTikkaStove_";
    static inline const std::string timerOfTable1JuicerMachine = "timerOfTable1JuicerMachine_";
    static inline const std::string timerOfTable1CakeMaker = "timerOfTable1CakeMaker_";
    static inline const std::string timerOfTable2_Vegi_CupMaker = "timerOfTable2_Vegi_CupMaker_";
    static inline const std::string timerOfTable2Jug = "timerOfTable2Jug_";
    static inline const std::string timerOfTable2CookingLobsterStove = "timerOfTable2CookingLobsterStove_";
    static inline const std::string timerOfTable2BurningLobsterStove = "timerOfTable2BurningLobsterStove_";
    static inline const std::string timerOfTable2CookingCornStove = "timerOfTable2CookingCornStove_";
    static inline const std::string timerOfTable2BurningCornStove = "timerOfTable2BurningCornStove_";
    static inline const std::string timerOfTable2CookingOctopusStove = "timerOfTable2CookingOctopusStove_";
    static inline const std::string timerOfTable2BurningOctopusStove = "timerOfTable2BurningOctopusStove_";
    static inline const std::string timerOfTable3Juicer = "timerOfTable3Juicer_";
    static inline const std::string timerOfTable3IceCream = "timerOfTable3IceCream_";
    static inline const std::string timerOfTable3CookingSoupStove = "timerOfTable3CookingSoupStove_";
    static inline const std::string timerOfTable3_Pie_CupMaker = "timerOfTable3_Pie_CupMaker_";
    // The other half of timerOfTable3CookingSoupStove, with the pie maker's entry declared between
    // the two.
    static inline const std::string timerOfTable3BurningSoupStove = "timerOfTable3BurningSoupStove_";
    // The fryers pair differently from the stoves: the burning key is marked, but its partner is
    // plain timerOfTable3EmpanadaFryer, with no "Cooking" in it. The fish fryer follows the same
    // pattern.
    static inline const std::string timerOfTable3BurningEmpanadaFryer = "timerOfTable3BurningEmpanadaFryer_";
    static inline const std::string timerOfTable3BurningFishFryer = "timerOfTable3BurningFishFryer_";
    static inline const std::string timerOfTable3EmpanadaFryer = "timerOfTable3EmpanadaFryer_";
    static inline const std::string timerOfTable3FishFryer = "timerOfTable3FishFryer_";
    // The steamer has one time only; there is no burning key for chicken.
    static inline const std::string timerOfTable3ChickenSteamer = "timerOfTable3ChickenSteamer_";

    // Upgrade steps of every station (0 = not bought).
    static inline const std::string upgradeTable1Steak = "UPGRADE_TABLE_1_STEAK_";
    static inline const std::string upgradeTable1Tikka = "UPGRADE_TABLE_1_TIKKA_";
    // The member says steak but the literal says "PATTY", the word the stove timers above use too.
    // The food and plate entries for the same dish say "STEAK", so the dish's keys cannot be found
    // by one word.
    static inline const std::string unlockTable1SteakStoves = "UNLOCK_TABLE_1_PATTY_STOVE_";
    static inline const std::string unlockTable1TikkaStoves = "UNLOCK_TABLE_1_TIKKA_STOVE_";
    // This and the next three literals, up to poori, carry no table number, although the matching
    // price keys say "Table1". Adding the number for uniformity would make players' bought steps
    // read as 0.
    static inline const std::string upgradeTableSaladTomato = "UPGRADE_TABLE_SALAD_TOMATO_";
    static inline const std::string upgradeTableSaladLettuce = "UPGRADE_TABLE_SALAD_LETTUCE_";
    static inline const std::string upgradeTableRoti = "UPGRADE_TABLE_ROTI_";
    static inline const std::string upgradeTablePoori = "UPGRADE_TABLE_POORI_";
    static inline const std::string upgradeTable1SauceRed = "UPGRADE_TABLE_1_SAUCE_RED_";
    static inline const std::string upgradeTable1SauceBrown = "UPGRADE_TABLE_1_SAUCE_BROWN_";
    static inline const std::string upgradeTable1JuicerMachine = "UPGRADE_TABLE_1_JUICER_MACHINE_";
    static inline const std::string upgradeTable1CakeMaker = "UPGRADE_TABLE_1_CAKE_MAKER_";
    // A dish can hold three independent step counts: the food, its stoves and its plates. For
    // steak they are "UPGRADE_TABLE_1_STEAK_", "UNLOCK_TABLE_1_PATTY_STOVE_" and this one, and
    // raising one does not change the others.
    static inline const std::string unlockTable1SteakPlates = "UNLOCK_TABLE_1_STEAK_PLATES_";
    static inline const std::string unlockTable1TikkaPlates = "UNLOCK_TABLE_1_TIKKA_PLATES_";
    static inline const std::string upgradeTable2SaladCucumber = "UPGRADE_TABLE_2_SALAD_CUCUMBER_";
    static inline const std::string upgradeTable2SaladOnion = "UPGRADE_TABLE_2_SALAD_ONION_";
    static inline const std::string upgradeTable2Mince = "UPGRADE_TABLE_2_MINCE_";
    static inline const std::string upgradeTable2SauceWhite = "UPGRADE_TABLE_2_SAUCE_WHITE_";
    static inline const std::string upgradeTable2Pasta = "UPGRADE_TABLE_2_PASTA_";
    static inline const std::string upgradeTable2Lobster = "UPGRADE_TABLE_2_LOBSTER_";
    static inline const std::string upgradeTable2Octopus = "UPGRADE_TABLE_2_OCTOPUS_";
    static inline const std::string upgradeTable2Jug = "UPGRADE_TABLE_2_JUG_";
    static inline const std::string upgradeTable2VegiCupMaker = "UPGRADE_TABLE_2_VEGI_CUP_MAKER_";
    static inline const std::string unlockTable2LobsterStoves = "UNLOCK_TABLE_2_LOBSTER_STOVE_";
    // Corn has a stove entry at this table but no upgrade or plate entry beside it, unlike lobster
    // and octopus, which have all three.
    static inline const std::string unlockTable2CornStoves = "UNLOCK_TABLE_2_CORN_STOVE_";
    static inline const std::string unlockTable2OctopusStoves = "UNLOCK_TABLE_2_OCTOPUS_STOVE_";
    static inline const std::string unlockTable2LobsterPlates = "UNLOCK_TABLE_2_LOBSTER_PLATES_";
    static inline const std::string unlockTable2OctopusPlates = "UNLOCK_TABLE_2_OCTOPUS_PLATES_";
    static inline const std::string upgradeTable3Cream = "UPGRADE_TABLE_3_CREAM_";
    static inline const std::string upgradeTable3PieMango = "UPGRADE_TABLE_3_PIE_MANGO_";
    static inline const std::string upgradeTable3PieStrawberry = "UPGRADE_TABLE_3_PIE_STRAWBERRY_";
    static inline const std::string upgradeTable3Corn = "UPGRADE_TABLE_3_CORN_";
    static inline const std::string upgradeTable3Tomato = "UPGRADE_TABLE_3_TOMATO_";
    // "Cupcake" has a small second c here, in contrast to priceOfTable3_CupCake and table3CupCake,
    // so the member names differ by one letter's case.
    static inline const std::string upgradeTable3Cupcake = "UPGRADE_TABLE_3_CUPCAKE_";
    static inline const std::string upgradeTable3Chicken = "UPGRADE_TABLE_3_CHICKEN_";
    static inline const std::string upgradeTable3JuicerMachine = "UPGRADE_TABLE_3_JUICER_MACHINE_";
    static inline const std::string upgradeTable3IceCreamMaker = "UPGRADE_TABLE_3_ICE_CREAM_MAKER_";
    // The empanada entries are not kept together: plates are here, while the food step and the
    // fryers are declared further down. Check all three when changing what belongs to that dish.
    static inline const std::string unlockTable3EmpanadaPlates = "UNLOCK_TABLE_3_EMPANADA_PLATES_";
    static inline const std::string unlockTable3SoupStoves = "UNLOCK_TABLE_3_SOUP_STOVE_";
    static inline const std::string upgradeTable3Soup = "UPGRADE_TABLE_3_SOUP_";
    static inline const std::string unlockTable3SoupPlates = "UNLOCK_TABLE_3_SOUP_PLATES_";
    static inline const std::string upgradeTable3Empanada = "UPGRADE_TABLE_3_EMPANADA_";
    static inline const std::string unlockTable3EmpanadaFryers = "UNLOCK_TABLE_3_EMPANADA_FRYER_";
    static inline const std::string unlockTable3FishFryers = "UNLOCK_TABLE_3_FISH_FRYER_";
    static inline const std::string upgradeTable3ChickenSteamer = "UPGRADE_TABLE_3_CHICKEN_STEAMER_";
    static inline const std::string upgradeTable3GreenSauce = "UPGRADE_TABLE_3_GREEN_SAUCE_";
    static inline const std::string upgradeTable3RedSauce = "UPGRADE_TABLE_3_RED_SAUCE_";
    // The maker's step is separate from the steps for the cream, mango and strawberry that go with
    // pies, which are declared at the start of the table 3 group.
    static inline const std::string upgradeTable3PieMaker = "UPGRADE_TABLE_3_PIE_MAKER_";
    static inline const std::string upgradeTable3Pista = "UPGRADE_TABLE_3_PISTA_";
    static inline const std::string upgradeTable3Mango = "UPGRADE_TABLE_3_MANGO_";
    static inline const std::string upgradeTable3Strawberry = "UPGRADE_TABLE_3_STRAWBERRY_";

    // Tutorial steps already shown (0 = not yet).
    static inline const std::string table1TikkaToturial = "table1TikkaTutorialPlayed";
    // Each entry covers one step, so steak has its own flags for the food, the stove and the
    // plate. Resetting a dish's tutorial means clearing every one of them; clearing only this
    // would leave the other steps marked as shown.
    static inline const std::string table1SteakToturial = "table1SteakTutorialPlayed";
    static inline const std::string table1TikkaStoveToturial = "table1TikkaStoveTutorialPlayed";
    static inline const std::string isTable1Toturial = "isTable1TutorialPlayed";
    static inline const std::string isTable2DrinkToturial = "isTable2DrinkTutorialPlayed";
    static inline const std::string isCakeClickToturial = "isCakeClickTutorialPlayed";
    static inline const std::string isCakePlateToturial = "isCakePlateTutorialPlayed";
    static inline const std::string table2OctopusToturial = "table2OctopusTutorialPlayed";
    static inline const std::string table2LobsterToturial = "table2LobsterTutorialPlayed";
    static inline const std::string table2OctopusStoveToturial = "table2OctopusStoveTutorialPlayed";
    // The literal says "Mice", whereas the product id for the same table is "TABLE2_MINCE".
    static inline const std::string table2MiceClickedToturial = "table2MiceClickedTutorialPlayed";
    static inline const std::string table2LobsterStoveToturial = "table2LobsterStoveTutorialPlayed";
    static inline const std::string table1SteakStoveToturial = "table1SteakStoveTutorialPlayed";
    static inline const std::string table1RotiToturial = "table1RotiTutorialPlayed";
    static inline const std::string table1PooriToturial = "table1PooriTutorialPlayed";
    static inline const std::string table1TikkaPlateToturial = "table1TikkaPlateTutorialPlayed";
    static inline const std::string table1SteakPlateToturial = "table1SteakPlateTutorialPlayed";
    static inline const std::string table2OctopusPlateToturial = "table2OctopusPlateTutorialPlayed";
    static inline const std::string table2LobsterPlateToturial = "table2LobsterPlateTutorialPlayed";
    // The literal starts "istable1" with a small t, but "isTable1TutorialPlayed" above has a
    // capital one, and the cucumber step below has no "is" at all. These prefixes follow no rule
    // that code could rely on.
    static inline const std::string istable1VegiTomatoToturial = "istable1VegiTomatoTutorialPlayed";
    static inline const std::string table1VegiCucumberToturial = "table1VegiCucumberTutorialPlayed";
    static inline const std::string istable1SauceBrownToturial = "istable1SauceBrownTutorialPlayed";
    // The text says table 1, while the white sauce product is table2SauceWhite. Selecting steps by
    // the table number in the key would put this one in the wrong group.
    static inline const std::string istable1SauceWhiteToturial = "istable1SauceWhiteTutorialPlayed";
    static inline const std::string isTable2VegiMakerClickedToturial =
        "isTable2VegiMakerClickedTutorialPlayed";
    static inline const std::string table2VegiCupClickedToturial = "table2VegiCupClickedTutorialPlayed";
    static inline const std::string isTable2OctopusTomatoToturial = "isTable2OctopusTomatoTutorialPlayed";
    static inline const std::string isTable2OctopusCucumberToturial = "isTable2OctopusCucumberTutorialPlayed";
    // A different step from isTable2OctopusCucumberToturial just above; only "Tray" in the middle
    // tells the two keys apart.
    static inline const std::string isTable2OctopusCucumberTrayToturial =
        "isTable2OctopusCucumberTrayTutorialPlayed";
    static inline const std::string isTable2LobsterSauceToturial = "isTable2LobsterSauceTutorialPlayed";
    static inline const std::string isTable2LobsterSaladToturial = "isTable2LobsterSaladTutorialPlayed";
    static inline const std::string isTable2FriedCornToturial = "isTable2FriedCornTutorialPlayed";
    static inline const std::string table3EmpanadaToturial = "table3EmpanadaTutorialPlayed";
    static inline const std::string table3EmpanadaStoveToturial = "table3EmpanadaStoveTutorialPlayed";
    static inline const std::string table3EmpanadaPlateToturial = "table3EmpanadaPlateTutorialPlayed";
    static inline const std::string isTable3EmpanadaGreenSauceToturial =
        "isTable3EmpanadaGreenSauceTutorialPlayed";
    static inline const std::string isTable3EmpanadaRedSauceToturial =
        "isTable3EmpanadaRedSauceTutorialPlayed";
    static inline const std::string isTable3DrinkToturial = "isTable3DrinkTutorialPlayed";
    static inline const std::string table3SteamerClickToturial = "table3SteamerClickTutorialPlayed";
    static inline const std::string table3ChickenClickToturial = "table3ChickenClickTutorialPlayed";
    // The soup steps spell it "Soop" in both member and literal, but the product ids, prices and
    // timers say "Soup". A search for either word misses the other half.
    static inline const std::string table3SoopClickToturial = "table3SoopClickTutorialPlayed";
    static inline const std::string table3CookedSoopClickToturial = "table3CookedSoopClickTutorialPlayed";
    static inline const std::string table3SoopBowlClickToturial = "table3SoopBowlClickTutorialPlayed";
    static inline const std::string table3CornClickToturial = "table3CornClickTutorialPlayed";
    static inline const std::string table3TomatoClickToturial = "table3TomatoClickTutorialPlayed";
    static inline const std::string isTable3IceCreamClickedToturial = "isTable3IceCreamClickedTutorialPlayed";
    // Easily confused with the entry above: "isTable3IceCreamClicked..." and
    // "table3IceCreamClicked..." are two separate flags. Writing one in place of the other marks
    // the wrong step as shown, and the intended one will still read 0.
    static inline const std::string table3IceCreamClickedToturial = "table3IceCreamClickedTutorialPlayed";
    static inline const std::string isTable3IceCreamPistaClickedToturial =
        "isTable3IceCreamPistaClickedTutorialPlayed";
    static inline const std::string isTable3IceCreamMangoClickedToturial =
        "isTable3IceCreamMangoClickedTutorialPlayed";
    static inline const std::string isTable3IceCreamStrawberryClickedToturial =
        "isTable3IceCreamStrawberryClickedTutorialPlayed";
    static inline const std::string isTable3BhattiClickedToturial = "isTable3BhattiClickedTutorialPlayed";
    static inline const std::string table3PieCupClickedToturial = "table3PieCupClickedTutorialPlayed";
    static inline const std::string isTable3PieCreamClickedToturial = "isTable3PieCreamClickedTutorialPlayed";
    static inline const std::string isTable3PieMangoClickedToturial = "isTable3PieMangoClickedTutorialPlayed";
    static inline const std::string isTable3PieStrawberryClickedToturial =
        "isTable3PieStrawberryClickedTutorialPlayed";

    // ---- achievement counters (the names are also the keys) ----
    static inline const std::string Nonstop_Cooking_Chef = "Nonstop Cooking Chef";
    // These literals match, one for one, the keys that AchievmentAndMissionHandler declares for
    // its counters. They are written out in both places, so a change to one side alone would make
    // the two read and write different entries.
    static inline const std::string Out_of_Coins = "Out of Coins";
    static inline const std::string Good_Day = "Good Day!";
    static inline const std::string Being_Lazy = "Being Lazy";
    static inline const std::string Customers_Satisfaction = "Customers Satisfaction";
    static inline const std::string Bonus_Customer = "Bonus Customer";
    // Reading this key straight from the store leaves out what a running level has tallied. With 5
    // stored and 2 tallied, AchievmentAndMissionHandler::FOOD_ON_FIRE() returns 7 but
    // engine::prefs() still gives 5 until storeTallies() has run.
    static inline const std::string Food_on_Fire = "Food on Fire";
    static inline const std::string Rewarded_Chef = "Rewarded Chef";
    static inline const std::string Hot_Summer_Cold_Winter = "Hot Summer/Cold Winter";
    static inline const std::string Famous_Restaurant_in_Town = "Famous Restaurant in Town";
    static inline const std::string Popular_Restaurant = "Popular Restaurant";
    static inline const std::string Delicious_Crabs = "Delicious Crabs";
    // Holds copies of the strings above, in declaration order, at indices 0 to 11. The size is
    // written by hand: a thirteenth name without raising it does not compile, but raising it
    // without adding a name compiles and leaves an empty string at the end, which would then be
    // used as a key.
    static inline const std::array<std::string, 12> achievementNames = {Nonstop_Cooking_Chef,
                                                                        Out_of_Coins,
                                                                        Good_Day,
                                                                        Being_Lazy,
                                                                        Customers_Satisfaction,
                                                                        Bonus_Customer,
                                                                        Food_on_Fire,
                                                                        Rewarded_Chef,
                                                                        Hot_Summer_Cold_Winter,
                                                                        Famous_Restaurant_in_Town,
                                                                        Popular_Restaurant,
                                                                        Delicious_Crabs};

    // ---- product ids ----
    static inline const std::string table1SteakPlate = "TABLE1_STEAK_PLATE";
    // The plate and the food served on it are two products, "TABLE1_TIKKA_PLATE" and
    // "TABLE1_TIKKA". Compare whole ids: a test for the beginning of the text would take the plate
    // for the food.
    static inline const std::string table1TikkaPlate = "TABLE1_TIKKA_PLATE";
    static inline const std::string table1Steak = "TABLE1_STEAK";
    static inline const std::string table1Tikka = "TABLE1_TIKKA";
    static inline const std::string table1Poori = "TABLE1_POORI";
    static inline const std::string table1Roti = "TABLE1_ROTI";
    // The table 1 salads are cucumber and tomato here, but tomato and lettuce in the price and
    // upgrade keys. Going from a product to its price therefore needs an explicit mapping, not a
    // name built from the id.
    static inline const std::string table1Cucumber = "TABLE1_CUCUMBER";
    static inline const std::string table1Tomato = "TABLE1_TOMATO";
    static inline const std::string table1RedSauce = "TABLE1_RED_SAUCE";
    static inline const std::string table1BrownSauce = "TABLE1_BROWN_SAUCE";
    static inline const std::string table1Juice = "TABLE1_JUICE";
    static inline const std::string table1Cake = "TABLE1_CAKE";

    static inline const std::string table2Cucumber = "TABLE2_CUCUMBER";
    static inline const std::string table2Mince = "TABLE2_MINCE";
    static inline const std::string table2Onion = "TABLE2_ONION";
    // The member puts "Sauce" before the colour and the literal puts it after. The sauces of
    // tables 1 and 3 have the colour first in both.
    static inline const std::string table2SauceWhite = "TABLE2_WHITE_SAUCE";
    static inline const std::string table2Pasta = "TABLE2_PASTA";
    static inline const std::string table2Lobster = "TABLE2_LOBSTER";
    static inline const std::string table2Octopus = "TABLE2_OCTOPUS";
    static inline const std::string table2VegiCup = "TABLE2_VEGI_CUP";
    static inline const std::string table2Juice = "TABLE2_JUICE";
    // Both table 2 plate ids end in "PALTE", while the plates of tables 1 and 3 end in "PLATE".
    // Code that recognises plates by their ending would have to accept both forms; comparing with
    // the constants avoids that.
    static inline const std::string table2OcopusPlate = "TABLE2_OCTOPUS_PALTE";
    static inline const std::string table2LobsterPlate = "TABLE2_LOBSTER_PALTE";

    static inline const std::string table3Juice = "TABLE3_JUICE";
    static inline const std::string table3Soup = "TABLE3_SOUP";
    static inline const std::string table3Empanada = "TABLE3_EMPANADA";
    static inline const std::string table3GreenSauce = "TABLE3_GREEN_SAUCE";
    static inline const std::string table3RedSauce = "TABLE3_RED_SAUCE";
    static inline const std::string table3Chicken = "TABLE3_CHICKEN";
    static inline const std::string table3Corn = "TABLE3_CORN";
    static inline const std::string table3CupCake = "TABLE3_CUPCAKE";
    static inline const std::string table3Tomato = "TABLE3_TOMATO";
    // Shorter than the ids of the pie fillings, "TABLE3_PIE_MANGO" and "TABLE3_PIE_STRAWBERRY",
    // and a prefix of both, so match it as a whole.
    static inline const std::string table3Pie = "TABLE3_PIE";
    static inline const std::string table3IceCream = "TABLE3_ICE_CREAM";
    static inline const std::string table3Pista = "TABLE3_PISTA";
    // A separate product from table3PieMango below, just as table3Strawberry is from
    // table3PieStrawberry.
    static inline const std::string table3Mango = "TABLE3_MANGO";
    static inline const std::string table3Strawberry = "TABLE3_STRAWBERRY";
    static inline const std::string table3SoupPlate = "TABLE3_SOUP_PLATE";
    static inline const std::string table3EmpanadaPlate = "TABLE3_EMPANADA_PLATE";
    static inline const std::string table3Cream = "TABLE3_CREAM";
    static inline const std::string table3PieMango = "TABLE3_PIE_MANGO";
    static inline const std::string table3PieStrawberry = "TABLE3_PIE_STRAWBERRY";

    // Lists the twelve ids of this table in declaration order. A new product has to be added both
    // as a constant and here, with the size raised to match; an id left out of the list compiles
    // without complaint and is skipped by any loop over it.
    static inline const std::array<std::string, 12> table1ProductIds = {
        table1SteakPlate, table1TikkaPlate, table1Steak,    table1Tikka,      table1Poori, table1Roti,
        table1Cucumber,   table1Tomato,     table1RedSauce, table1BrownSauce, table1Juice, table1Cake};
    // The same product kind has no fixed position across the three lists: the plates are at 0 and
    // 1 for table 1, at 9 and 10 here, and at 14 and 15 for table 3. An index is valid only for
    // its own array.
    static inline const std::array<std::string, 11> table2ProductIds = {
        table2Cucumber, table2Mince,   table2Onion, table2SauceWhite,  table2Pasta,       table2Lobster,
        table2Octopus,  table2VegiCup, table2Juice, table2OcopusPlate, table2LobsterPlate};
    // The longest of the three lists, so a loop shared between tables has to take its bound from
    // size(): index 18 is the last one here but lies past the end of the other two.
    static inline const std::array<std::string, 19> table3ProductIds = {
        table3Juice,         table3Soup,  table3Empanada, table3GreenSauce,   table3RedSauce,
        table3Chicken,       table3Corn,  table3CupCake,  table3Tomato,       table3Pie,
        table3IceCream,      table3Pista, table3Mango,    table3Strawberry,   table3SoupPlate,
        table3EmpanadaPlate, table3Cream, table3PieMango, table3PieStrawberry};

    // ---- texts shown to the player ----
    // Second-chance dialogue, by the mishap that failed the side target.
    static inline const std::array<std::string, 3> secondChanceString = {
        "You have made customer Arngry!", "You have burned something!", "You have trashed something!"};
    // Indexed by a sub-level's side-target number (0 = none).
    static inline const std::array<std::string, 4> sideTargetText = {
        "", "No Customer should get ANGRY!", "No Item should BURN!", "Don't DISPOSE any item!"};
    // Tutorial prompts by step number.
    static inline const std::array<std::string, 38> tutorialText = {"Tap on Drum Stick.",
                                                                    "Tap on cooked Drum Stick.",
                                                                    "Tap on plate.",
                                                                    "Tap on Fish.",
                                                                    "Tap on cooked Fish.",
                                                                    "Tap on Lassi.",
                                                                    "Tap on Soop.",
                                                                    "Tap on Roti.",
                                                                    "Tap on Poori.",
                                                                    "Tap on salad.",
                                                                    "Tap on sauce.",
                                                                    "Tap on dough.",
                                                                    "Tap on mince.",
                                                                    "Tap on shashik.",
                                                                    "Tap on cooked shashlik.",
                                                                    "Tap on coconut cutter.",
                                                                    "Tap on coconut",
                                                                    "Tap on glass",
                                                                    "Tap on sauce katori",
                                                                    "Tap on fried corn",
                                                                    "Tap on Nachos.",
                                                                    "Tap on fried Nachos",
                                                                    "Tap on cutter",
                                                                    "Tap on milk",
                                                                    "Tap on Mangoes",
                                                                    "Tap on milk shake",
                                                                    "Tap on lemons",
                                                                    "Tap on Red Sauce",
                                                                    "Tap on Pasta",
                                                                    "Tap on Bowl",
                                                                    "Tap on Oven",
                                                                    "Tap on Shrimps",
                                                                    "Tap on Pista scoop",
                                                                    "Tap on Blueberries",
                                                                    "Tap on Kulfa scoop",
                                                                    "Tap on corn",
                                                                    "Tap on Strawberries.",
                                                                    "Tap on Strawberries scoop"};

    // Levels whose first sub-level runs the kitchen tutorial.
    static constexpr std::array<int, 3> levelNumberForTutorial = {1, 21, 41};

    // The level and sub-level last tapped on the map; the key spinner and the target screen read them.
    static inline int current_level_number_orun = 1;
    // Kept in memory only: this and the level number start at 1 in every process and are not the
    // stored selectedLevelNumber and selectedSubLevelNumber. They are plain ints shared by the
    // whole program, with no locking, so keep them to one thread. Set both for each tap, or the
    // sub-level of an earlier tap is paired with the new level.
    static inline int current_sub_level_orun = 1;

    // ---- composed keys: parts joined with no separator, numbers in plain decimal ----
    static std::string subLevelKey(int level);                       // "LevelNumberSubLevelsOfResturent" + N
    // The number is neither padded nor separated: level 7 gives "GotKeyOfLevel7" and level 12
    // "GotKeyOfLevel12". Padding it to "07" would address another entry.
    static std::string keyGotKey(int level);                         // "GotKeyOfLevel" + N
    // For level 7 this is "GotKeyOfLevelisAdded of7", an entry apart from keyGotKey(7), so a level
    // has two flags to keep in step.
    static std::string keyAddedKey(int level);                       // "GotKeyOfLevelisAdded of" + N
    // For level 21 this is "level21is_spin"; the letters after the number end it, so levels 2 and
    // 21 cannot be confused.
    static std::string spinKey(int level);                           // "level" + N + "is_spin"
    static std::string keyNumberKey(int level);                      // "level" + N + "key_number"
    // Takes a gift number, not a level: gift 3 gives "isThisGiftWithNmaeOpen3".
    static std::string giftOpenKey(int gift);                        // "isThisGiftWithNmaeOpen" + G
    static std::string unlockItemKey(const std::string& objectName); // "Unlock_Item_Status" + name
    // The result for "Oven" is "Unlock_Item_StatusOvenParticles", stored beside the plain unlock
    // entry of the same object, so the two can be set at different moments.
    static std::string unlockItemParticlesKey(const std::string& objectName); // ... + name + "Particles"
    // Despite "First_Level" in the text, the number varies. For the levels in
    // levelNumberForTutorial the keys end in 1, 21 and 41, one entry for each kitchen tutorial.
    static std::string tutorialLevelKey(int level);                           // "First_Level_Status" + N
    // sideTargetText shows the numbering: 1 is angry customers, 2 burning, 3 disposing.
    // secondChanceString has no entry for 0, so its text for the same mishap is one place lower:
    // target 2 is at index 1.
    static std::string sideTargetTutorialKey(int sideTarget);           // "RunTutorialForSideTarget_" + T
    static std::string levelUpgradeClickedKey(int level);               // "isThisLEvelUpgradeClicked" + N
    static std::string coinsUpgradedKey(const std::string& upgradeKey); // "COINS_UPGRADED_" + upgrade key
    // The value is text, so test it by comparing with "True", capital T included, not by reading a
    // number.
    static std::string claimedKey(const std::string& achievementName);  // "Claimed_" + name (text "True")
    // Takes two text parts instead of a number. With nothing put between them, different pairs can
    // give the same key, as "ab" + "c" and "a" + "bc" do, so choose parts whose boundary stays
    // clear.
    static std::string tutorialPairKey(const std::string& first, const std::string& second);
};
