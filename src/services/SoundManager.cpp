/*
 * Turns game events into sound by picking clips from the game's bank and playing them through one
 * effects source and one music source. Effect calls pass the player's switch in playClip, then
 * playWhenMade plays a finished clip at once or queues the request and asks for the clip to be
 * made first. Music goes from changeTrack through playMusic to startMusic, which may wait in the
 * same way. Each update() then releases what has become ready, so queued sounds depend on it being
 * called regularly. awake() must run, or assignDefaultClips be called, before the effect methods
 * have anything to play.
 */
#include "services/SoundManager.h"

#include "platform/Engine.h"

#include "platform/PreferenceStore.h"
#include "platform/Random.h"
#include "services/SoundClips.h"

namespace {
// The main menu's switches write these; 1 is on, anything else off, and never written reads as on.
const char* const kSoundStatusKey = "SoundStatus";
const char* const kMusicStatusKey = "MusicStatus";
} // namespace

// Null until a manager registers, and null again once that one is destroyed, so callers of sound()
// must check it. The pointer does not own the object.
SoundManager* SoundManager::_instance = nullptr;

SoundManager::SoundManager() {
    musicAudioSource.volume = kMusicVolume;
}

// Clears the pointer only when it is this object, so a destroyed duplicate leaves the survivor
// registered. onDestroy does the same; whichever runs first wins and the other finds nothing to
// do.
SoundManager::~SoundManager() {
    if (_instance == this) _instance = nullptr;
}

void SoundManager::awake() {
    // Comes before everything else, so a duplicate neither survives scene loads nor takes clips
    // nor queues synthesis.
    if (!registerInstance()) {
        engine::Engine::get().destroy(gameObject());
        return;
    }
    engine::Engine::get().dontDestroyOnLoad(gameObject());
    // An empty button list stands for "no clips assigned yet"; a manager that already has buttons
    // keeps all its clip fields as they are.
    if (buttons.empty()) assignDefaultClips();
    // Without a device nothing is heard, so nothing is made. With one, the effects are made in the
    // background in table order, the menu's first; each track when it is first played.
    if (engine::audioOut().hasDevice()) makeEveryEffect();
}

namespace {
// Clock for the age of waiting requests. With no engine it stays at 0.0, so every age is 0 and
// requests wait for their clip without expiring.
double now() {
    return engine::Engine::exists() ? engine::Time::realtime() : 0.0;
}
} // namespace

void SoundManager::update() {
    // A null clip counts as ready here, so clearing the track during a wait ends the wait instead
    // of leaving the flag set for good.
    if (musicWaiting_ && (!musicAudioSource.clip || musicAudioSource.clip->ready())) {
        musicWaiting_ = false;
        musicAudioSource.play();
    }
    if (waiting_.empty()) return;
    const double t = now();
    std::vector<Waiting> still;
    for (Waiting& w : waiting_) {
        // Age is tested before readiness, so a clip finished too late is still dropped. Asked for
        // at 10.0 s, it plays if found ready at 10.2 s (age 0.2) but is skipped at 10.3 s (age
        // 0.3); exactly 0.25 still counts as in time.
        if (t - w.askedAt > kLateSoundSeconds) continue;
        if (w.clip->ready())
            soundAudioSource.playOneShot(w.clip, w.volume);
        else
            still.push_back(std::move(w));
    }
    // Requests not ready yet keep their order for the next frame; those played or expired are
    // gone.
    waiting_ = std::move(still);
}

// Does not look at the player's sound switch; playClip does that first. A null clip, a missing
// device or a disabled effects source drops the request before anything is synthesized or queued.
void SoundManager::playWhenMade(const engine::ClipHandle& clip, float volume) {
    if (!clip || !engine::audioOut().hasDevice() || !soundAudioSource.enabled()) return;
    if (clip->ready()) {
        soundAudioSource.playOneShot(clip, volume);
        return;
    }
    // Jumps ahead of the backlog awake() queued, since the request expires after
    // kLateSoundSeconds. Asking twice before the clip is ready queues two entries, and both play.
    makeClip(clip, /*soon=*/true);
    waiting_.push_back({clip, volume, now()});
}

void SoundManager::startMusic() {
    const engine::ClipHandle& clip = musicAudioSource.clip;
    if (clip && !clip->ready()) {
        // Without a device the clip would not be made, so no wait is started that update() would
        // check every frame.
        if (!engine::audioOut().hasDevice()) return;
        makeClip(clip, /*soon=*/true);
        musicWaiting_ = true;
        return;
    }
    // Cancels a wait left by an earlier track. If changeTrack swaps an unfinished track for a
    // ready one, a flag still set would make update() call play() a second time.
    musicWaiting_ = false;
    musicAudioSource.play();
}

void SoundManager::onDestroy() {
    if (_instance == this) _instance = nullptr;
}

// Calling this again on the registered instance is harmless and returns true, so a manager
// registered before awake() is not taken for a duplicate.
bool SoundManager::registerInstance() {
    if (_instance && _instance != this) return false;
    _instance = this;
    return true;
}

// Copies handles only; nothing is synthesized here. The strings must match the bank's field names
// letter for letter, odd spellings included: an unknown name gives an empty list or a null clip,
// and the matching sound method then stays silent without any error.
void SoundManager::assignDefaultClips() {
    const SoundBank& bank = soundBank();
    gamePlayMusic = bank.gamePlayMusic;
    mainMenuMusic = bank.mainMenuMusic;
    levelSelectionMusic = bank.levelSelectionMusic;
    buttons = bank.list("buttons");
    popUp = bank.list("popUp");
    popDown = bank.list("popDown");
    levelComplete = bank.list("levelComplete");
    levelFail = bank.list("levelFail");
    coinsAdd = bank.list("coinsAdd");
    coinsSubtract = bank.list("coinsSubtract");
    sparckles = bank.list("sparckles");
    itemUnlock = bank.list("itemUnlock");
    maleWaiting = bank.list("maleWaiting");
    femaleWaiting = bank.list("femaleWaiting");
    maleHappy = bank.list("maleHappy");
    femaleHappy = bank.list("femaleHappy");
    maleAngry = bank.list("maleAngry");
    femaleAngry = bank.list("femaleAngry");
    trash = bank.list("trash");
    clock = bank.list("clock");
    customerEnter = bank.list("customerEnter");
    customerLeave = bank.list("customerLeave");
    itemPlaced = bank.list("itemPlaced");
    coinsCount = bank.clip("coinsCount");
    coinsThrough = bank.clip("coinsThrough");
    coins_reward = bank.clip("coins_reward");
    upgradeItem = bank.clip("upgradeItem");
    powerUpActive = bank.clip("powerUpActive");
    comboActive = bank.clip("comboActive");
    wrongPick = bank.clip("wrongPick");
    orderServe = bank.clip("orderServe");
    itemRecieve = bank.clip("itemRecieve");
    itemThrow = bank.clip("itemThrow");
    itemTap = bank.clip("itemTap");
    nope = bank.clip("nope");
    itemCook = bank.clip("itemCook");
    boiling = bank.clip("boiling");
    grilling = bank.clip("grilling");
    placePlate = bank.clip("placePlate");
    pouring = bank.clip("pouring");
    mixSalad = bank.clip("mixSalad");
    machinePress = bank.clip("machinePress");
    juiceMaking = bank.clip("juiceMaking");
    steamer = bank.clip("steamer");
    oven = bank.clip("oven");
    ovenDoorClose = bank.clip("ovenDoorClose");
    ovenDoorOpen = bank.clip("ovenDoorOpen");
    fryingComplete = bank.clip("fryingComplete");
    spining = bank.clip("spining");
    spinStoped = bank.clip("spinStoped");
    levelButtonAppear = bank.clip("levelButtonAppear");
    cakeOrPiePlace = bank.clip("cakeOrPiePlace");
    orderGoing = bank.clip("orderGoing");
    itemBurnt = bank.clip("itemBurnt");
    itemPick = bank.clip("itemPick");
    saucePouring = bank.clip("saucePouring");
    frying = bank.clip("frying");
}

void SoundManager::playMusic() {
    if (engine::prefs().getInt(kMusicStatusKey, 1) != 1) return;
    // stopMusic disables the source, so it has to be enabled again before playback starts.
    musicAudioSource.setEnabled(true);
    startMusic();
}

void SoundManager::stopMusic() {
    // Without this, update() would still call play() once the awaited track was made.
    musicWaiting_ = false;
    musicAudioSource.setEnabled(false);
}

void SoundManager::changeTrack(const engine::ClipHandle& track) {
    // The track is stored even when music is switched off, so a later playMusic() starts the
    // latest one chosen.
    musicAudioSource.clip = track;
    playMusic();
}

void SoundManager::playSound() {
    // Enables the source only if the player's switch is on; stopSound below disables it
    // regardless. Neither writes the preference, and while the source is disabled playWhenMade
    // drops new requests.
    if (isSoundOn()) soundAudioSource.setEnabled(true);
}

void SoundManager::stopSound() {
    soundAudioSource.setEnabled(false);
}

bool SoundManager::isSoundOn() const {
    return engine::prefs().getInt(kSoundStatusKey, 1) == 1;
}

void SoundManager::playRandom(const std::vector<engine::ClipHandle>& clips, float volume) {
    // Leaves before drawing, so a silent call uses up no random number, and an empty list never
    // reaches the indexing below.
    if (clips.empty() || !isSoundOn()) return;
    // The index must stay below the size, so this relies on the upper bound being excluded: a list
    // of one has to give 0.
    const int pick = engine::random().range(0, int(clips.size()));
    playClip(clips[size_t(pick)], volume);
}

void SoundManager::playClip(const engine::ClipHandle& clip, float volume) {
    if (!isSoundOn()) return;
    playWhenMade(clip, volume);
}

void SoundManager::buttonSound(float volume) {
    playRandom(buttons, volume);
}
void SoundManager::popUpSound(float volume) {
    playRandom(popUp, volume);
}
void SoundManager::popDownSound(float volume) {
    playRandom(popDown, volume);
}
// A customer's new order always sounds the same, whatever the dialogs use.
void SoundManager::loadOrderSound(float volume) {
    // front() on an empty list is undefined, hence the check.
    if (!popUp.empty()) playClip(popUp.front(), volume);
}

void SoundManager::levelCompleteSound(float volume) {
    playRandom(levelComplete, volume);
}
void SoundManager::levelFailSound(float volume) {
    playRandom(levelFail, volume);
}
void SoundManager::coinsAddSound(float volume) {
    playRandom(coinsAdd, volume);
}
void SoundManager::coinsSubtractSound(float volume) {
    playRandom(coinsSubtract, volume);
}
void SoundManager::coinsCountSound(float volume) {
    playClip(coinsCount, volume);
}
void SoundManager::coinsThroughSound(float volume) {
    playClip(coinsThrough, volume);
}
// The spin wheel's prize is heard even with effects switched off.
void SoundManager::CoinsRewardSound(float volume) {
    // Skips playClip, and with it the switch, but stopSound() still silences it because
    // playWhenMade checks the source.
    playWhenMade(coins_reward, volume);
}

void SoundManager::sparckleSound(float volume) {
    playRandom(sparckles, volume);
}
void SoundManager::itemUnlockSound(float volume) {
    playRandom(itemUnlock, volume);
}
void SoundManager::upgradeItemSound(float volume) {
    playClip(upgradeItem, volume);
}
void SoundManager::powerUpActiveSound(float volume) {
    playClip(powerUpActive, volume);
}
void SoundManager::comboActiveSound(float volume) {
    playClip(comboActive, volume);
}
void SoundManager::maleWaitingSound(float volume) {
    playRandom(maleWaiting, volume);
}
void SoundManager::femaleWaitingSound(float volume) {
    playRandom(femaleWaiting, volume);
}
void SoundManager::maleHappySound(float volume) {
    playRandom(maleHappy, volume);
}
void SoundManager::femaleHappySound(float volume) {
    playRandom(femaleHappy, volume);
}
void SoundManager::maleAngrySound(float volume) {
    playRandom(maleAngry, volume);
}
void SoundManager::femaleAngrySound(float volume) {
    playRandom(femaleAngry, volume);
}
void SoundManager::wrongPickSound(float volume) {
    playClip(wrongPick, volume);
}
void SoundManager::orderServeSound(float volume) {
    playClip(orderServe, volume);
}
void SoundManager::itemRecieveSound(float volume) {
    playClip(itemRecieve, volume);
}
void SoundManager::itemThrowSound(float volume) {
    playClip(itemThrow, volume);
}
void SoundManager::itemTapSound(float volume) {
    playClip(itemTap, volume);
}
void SoundManager::nopeSound(float volume) {
    playClip(nope, volume);
}
void SoundManager::itemCookSound(float volume) {
    playClip(itemCook, volume);
}
// A one-shot like the rest: one call plays the clip through once, and a caller wanting it to go on
// must call again.
void SoundManager::boilingSound(float volume) {
    playClip(boiling, volume);
}
void SoundManager::grillingSound(float volume) {
    playClip(grilling, volume);
}
void SoundManager::placePlateSound(float volume) {
    playClip(placePlate, volume);
}
void SoundManager::trashSound(float volume) {
    playRandom(trash, volume);
}
void SoundManager::pouringSound(float volume) {
    playClip(pouring, volume);
}
void SoundManager::saladMixSound(float volume) {
    playClip(mixSalad, volume);
}
void SoundManager::machinePressSound(float volume) {
    playClip(machinePress, volume);
}
void SoundManager::juiceMakingSound(float volume) {
    playClip(juiceMaking, volume);
}
void SoundManager::steamerSound(float volume) {
    playClip(steamer, volume);
}
void SoundManager::ovenSound(float volume) {
    playClip(oven, volume);
}
void SoundManager::ovenDoorCloseSound(float volume) {
    playClip(ovenDoorClose, volume);
}
void SoundManager::ovenDoorOpenSound(float volume) {
    playClip(ovenDoorOpen, volume);
}
void SoundManager::fryingCompleteSound(float volume) {
    playClip(fryingComplete, volume);
}
void SoundManager::spiningSound(float volume) {
    playClip(spining, volume);
}
// Does not end spiningSound; the two clips can overlap.
void SoundManager::spinStopedSound(float volume) {
    playClip(spinStoped, volume);
}
void SoundManager::levelButtonAppearSound(float volume) {
    playClip(levelButtonAppear, volume);
}
void SoundManager::clockSound(float volume) {
    playRandom(clock, volume);
}
void SoundManager::customerEnterSound(float volume) {
    playRandom(customerEnter, volume);
}
void SoundManager::customerLeaveSound(float volume) {
    playRandom(customerLeave, volume);
}
void SoundManager::cakeOrPiePlaceSound(float volume) {
    playClip(cakeOrPiePlace, volume);
}
void SoundManager::orderGoingSound(float volume) {
    playClip(orderGoing, volume);
}
void SoundManager::itemBurntSound(float volume) {
    playClip(itemBurnt, volume);
}
void SoundManager::itemPickSound(float volume) {
    playClip(itemPick, volume);
}
void SoundManager::saucePouringSound(float volume) {
    playClip(saucePouring, volume);
}
// Draws from a list, so repeated placings can vary, unlike the single-clip effects around it.
void SoundManager::itemPlacedSound(float volume) {
    playRandom(itemPlaced, volume);
}
void SoundManager::fryingSound(float volume) {
    playClip(frying, volume);
}
