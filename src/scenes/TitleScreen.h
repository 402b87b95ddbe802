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

    void start() override;
    void toggleSound();
    void toggleMusic();

private:
    void refreshIcons();
};
