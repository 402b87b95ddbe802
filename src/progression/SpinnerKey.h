#pragma once
// The key spinner, shown on a level's first visit: one spin of the key wheel decides which of the
// level's three sub-levels carries its key.
//
//   shown --spin button--> spinning (5 s; the button is off for good) --> result stored, OK pops in
//         --OK--> cheer (chef, text, confetti) --4 s--> shrinks away and hides
//
// The result is stored the moment the wheel stops: "level"+N+"key_number" (0-based sub-level) and
// "level"+N+"is_spin" = 1. The wheel never stops on a sub-level the player already completed.
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Components.h"
#include "platform/Effects.h"

class KeyCollider;

class SpinnerKey : public engine::Behaviour {
  public:
    ENGINE_CLONEABLE(SpinnerKey)

    engine::Ref<engine::GameObject> Parent_obj;
    engine::Ref<engine::GameObject> SpinnerWheel;
    engine::Ref<KeyCollider> keyCollider;
    engine::Ref<engine::Button> okBtn;
    engine::Ref<engine::Button> spin_btn;
    engine::Ref<engine::GameObject> glow_spin_sp;
    engine::Ref<engine::ParticleEffect> congratulations_par;
    engine::Ref<engine::Text> appreciation_txt;
    engine::Ref<engine::Text> statement_txt;
    engine::Ref<engine::GameObject> chef_1;
    engine::Ref<engine::GameObject> chef_2;
    std::vector<std::string> first_key_text;
    std::vector<std::string> second_key_text;
    std::vector<std::string> third_key_text;

    engine::Ref<engine::GameObject> lastCollidedKey;
    int key_nunmber = 0;

    // The wheel: kSegments equal segments, numbered 1, 2, 3, 1, 2, 3 clockwise from the pointer.
    static constexpr int kSegments = 6;
    static constexpr float kSpinSeconds = 5.0f;
    static constexpr float kMinAngle = 1500, kMaxAngle = 2800;
    // The sub-level (1 to 3) under the pointer once the wheel has turned `degrees` clockwise.
    static int resultAt(float degrees);

    void onEnable() override;
    // The spin button: works once per showing.
    void StartSpinging();
    void OnClickOkButton();
    bool isSpinning() const { return spinning_; }

  private:
    engine::Routine spin(float angle);
    engine::Routine closing();
    void pop(engine::GameObject* o);
    bool spinning_ = false;
    bool spun_ = false;
    bool closing_ = false;
};
