#pragma once
// The one owner of all audio: one music track at a time and any number of overlapping effects.
// The player's two switches are read from the preference store on every call.
#include "platform/AudioOut.h"
#include "platform/Behaviour.h"
#include "platform/audio/AudioSource.h"

#include <vector>

class SoundManager : public engine::Behaviour {
  public:
    ENGINE_CLONEABLE(SoundManager)
    // The surviving instance; the first one to register.
    static SoundManager* _instance;

    SoundManager();
    SoundManager(const SoundManager&) = default;
    ~SoundManager() override;

    // As a scene object: the first one registers, takes its clips and survives scene loads; a later
    // duplicate destroys its own object.
    void awake() override;
    void onDestroy() override;
    // Plays what was asked for before its clip was made, once it is (see kLateSoundSeconds).
    void update() override;

    // Clips are synthesized when first wanted. A one-shot asked for before its clip is made plays when it
    // is, if that is within this many seconds; any later it no longer matches what caused it, and is
    // skipped. Music always starts once made; the track before it plays on until then.
    static constexpr double kLateSoundSeconds = 0.25;
    // Music sits under the effects so taps stay audible over it.
    static constexpr float kMusicVolume = 0.6f;

    // Becomes `_instance` unless another instance already is; false means this one is a duplicate
    // whose scene object should be destroyed.
    bool registerInstance();
    // Fills every clip field from the game's synthesized sound bank.
    void assignDefaultClips();

    // Music.
    void playMusic();
    void stopMusic();
    void changeTrack(const engine::ClipHandle& track);

    // The effects source, for scene controls.
    void playSound();
    void stopSound();
    bool isSoundOn() const;

    // Effects: each plays its clip once at `volume` when sound is on.
    void buttonSound(float volume = 1.0f);
    void popUpSound(float volume = 1.0f);
    void popDownSound(float volume = 1.0f);
    void loadOrderSound(float volume = 1.0f);
    void levelCompleteSound(float volume = 1.0f);
    void levelFailSound(float volume = 1.0f);
    void coinsAddSound(float volume = 1.0f);
    void coinsSubtractSound(float volume = 1.0f);
    void coinsCountSound(float volume = 1.0f);
    void coinsThroughSound(float volume = 1.0f);
    void CoinsRewardSound(float volume = 1.0f);
    void sparckleSound(float volume = 1.0f);
    void itemUnlockSound(float volume = 1.0f);
    void upgradeItemSound(float volume = 1.0f);
    void powerUpActiveSound(float volume = 1.0f);
    void comboActiveSound(float volume = 1.0f);
    void maleWaitingSound(float volume = 1.0f);
    void femaleWaitingSound(float volume = 1.0f);
    void maleHappySound(float volume = 1.0f);
    void femaleHappySound(float volume = 1.0f);
    void maleAngrySound(float volume = 1.0f);
    void femaleAngrySound(float volume = 1.0f);
    void wrongPickSound(float volume = 1.0f);
    void orderServeSound(float volume = 1.0f);
    void itemRecieveSound(float volume = 1.0f);
    void itemThrowSound(float volume = 1.0f);
    void itemTapSound(float volume = 1.0f);
    // A tap that does nothing (the wrong plate, food still cooking, nowhere to put it).
    void nopeSound(float volume = 1.0f);
    void itemCookSound(float volume = 1.0f);
    void boilingSound(float volume = 1.0f);
    void grillingSound(float volume = 1.0f);
    void placePlateSound(float volume = 1.0f);
    void trashSound(float volume = 1.0f);
    void pouringSound(float volume = 1.0f);
    void saladMixSound(float volume = 1.0f);
    void machinePressSound(float volume = 1.0f);
    void juiceMakingSound(float volume = 1.0f);
    void steamerSound(float volume = 1.0f);
    void ovenSound(float volume = 1.0f);
    void ovenDoorCloseSound(float volume = 1.0f);
    void ovenDoorOpenSound(float volume = 1.0f);
    void fryingCompleteSound(float volume = 1.0f);
    void spiningSound(float volume = 1.0f);
    void spinStopedSound(float volume = 1.0f);
    void levelButtonAppearSound(float volume = 1.0f);
    void clockSound(float volume = 1.0f);
    void customerEnterSound(float volume = 1.0f);
    void customerLeaveSound(float volume = 1.0f);
    void cakeOrPiePlaceSound(float volume = 1.0f);
    void orderGoingSound(float volume = 1.0f);
    void itemBurntSound(float volume = 1.0f);
    void itemPickSound(float volume = 1.0f);
    void saucePouringSound(float volume = 1.0f);
    void itemPlacedSound(float volume = 1.0f);
    void fryingSound(float volume = 1.0f);

    engine::AudioSource soundAudioSource{engine::AudioSource::Kind::Effects};
    engine::AudioSource musicAudioSource{engine::AudioSource::Kind::Music};

    std::vector<engine::ClipHandle> gamePlayMusic; // by kitchen number
    engine::ClipHandle mainMenuMusic;
    engine::ClipHandle levelSelectionMusic;

    // Effect clips: lists play a random entry, single clips always the same.
    std::vector<engine::ClipHandle> buttons;
    std::vector<engine::ClipHandle> popUp;
    std::vector<engine::ClipHandle> popDown;
    std::vector<engine::ClipHandle> levelComplete;
    std::vector<engine::ClipHandle> levelFail;
    std::vector<engine::ClipHandle> coinsAdd;
    std::vector<engine::ClipHandle> coinsSubtract;
    std::vector<engine::ClipHandle> sparckles;
    std::vector<engine::ClipHandle> itemUnlock;
    std::vector<engine::ClipHandle> maleWaiting;
    std::vector<engine::ClipHandle> femaleWaiting;
    std::vector<engine::ClipHandle> maleHappy;
    std::vector<engine::ClipHandle> femaleHappy;
    std::vector<engine::ClipHandle> maleAngry;
    std::vector<engine::ClipHandle> femaleAngry;
    std::vector<engine::ClipHandle> trash;
    std::vector<engine::ClipHandle> clock;
    std::vector<engine::ClipHandle> customerEnter;
    std::vector<engine::ClipHandle> customerLeave;
    std::vector<engine::ClipHandle> itemPlaced;
    engine::ClipHandle coinsCount;
    engine::ClipHandle coinsThrough;
    engine::ClipHandle coins_reward;
    engine::ClipHandle upgradeItem;
    engine::ClipHandle powerUpActive;
    engine::ClipHandle comboActive;
    engine::ClipHandle wrongPick;
    engine::ClipHandle orderServe;
    engine::ClipHandle itemRecieve;
    engine::ClipHandle itemThrow;
    engine::ClipHandle itemTap;
    engine::ClipHandle nope;
    engine::ClipHandle itemCook;
    engine::ClipHandle boiling;
    engine::ClipHandle grilling;
    engine::ClipHandle placePlate;
    engine::ClipHandle pouring;
    engine::ClipHandle mixSalad;
    engine::ClipHandle machinePress;
    engine::ClipHandle juiceMaking;
    engine::ClipHandle steamer;
    engine::ClipHandle oven;
    engine::ClipHandle ovenDoorClose;
    engine::ClipHandle ovenDoorOpen;
    engine::ClipHandle fryingComplete;
    engine::ClipHandle spining;
    engine::ClipHandle spinStoped;
    engine::ClipHandle levelButtonAppear;
    engine::ClipHandle cakeOrPiePlace;
    engine::ClipHandle orderGoing;
    engine::ClipHandle itemBurnt;
    engine::ClipHandle itemPick;
    engine::ClipHandle saucePouring;
    engine::ClipHandle frying;

  private:
    struct Waiting {
        engine::ClipHandle clip;
        float volume;
        double askedAt;
    };
    void playRandom(const std::vector<engine::ClipHandle>& clips, float volume);
    void playClip(const engine::ClipHandle& clip, float volume);
    // Plays now if made; otherwise has it made first and keeps the request.
    void playWhenMade(const engine::ClipHandle& clip, float volume);
    void startMusic();

    std::vector<Waiting> waiting_;
    bool musicWaiting_ = false;
};

// The game's sound for every layer above: the surviving SoundManager, or null while none has woken (tools
// and tests without one stay silent).
inline SoundManager* sound() {
    return SoundManager::_instance;
}
