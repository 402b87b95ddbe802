#pragma once
// The ready-steady-go overlay of a kitchen: the scene opens paused under it, and its last word starts play.
#include "platform/Behaviour.h"
#include "platform/Components.h"

class Table;

class GetSetGo : public engine::Behaviour {
public:
    ENGINE_CLONEABLE(GetSetGo)
    engine::Ref<Table> table;
    engine::Ref<engine::GameObject> word;  // the big word in the middle
    engine::Ref<engine::Text> wordText;
    engine::Ref<engine::GameObject> backdrop;

    // Seconds each word stays up, on real time (the kitchen is paused until Go).
    static constexpr float kWordSeconds = 0.75f;

    void start() override;
    // Ends the overlay: time runs again and the level starts.
    void RESUME();

private:
    engine::Routine countdown();
};
