#pragma once
// The first screen: the game's name over the street, with the sound and music switches.
#include "platform/Behaviour.h"
#include "platform/Components.h"

class TitleScreen : public engine::Behaviour {
public:
    ENGINE_CLONEABLE(TitleScreen)
    engine::Ref<engine::Image> soundIcon;
    engine::Ref<engine::Image> musicIcon;
    engine::Ref<engine::GameObject> logo;
    engine::Ref<engine::GameObject> playButton;

    void start() override;
    void toggleSound();
    void toggleMusic();
    // To the level list.
    void play();

private:
    void refreshIcons();
    bool leaving_ = false;
};
