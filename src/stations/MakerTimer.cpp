#include "stations/MakerTimer.h"

#include "kitchen/KitchenVisuals.h"
#include "platform/Components.h"
#include "platform/Tween.h"

// Shows a maker's timer and fills its ring over `seconds`; the timer pops to `popScale`, settles at
// `settleScale`, and once full shrinks back to its resting size and hides.
void runMakingTimer(engine::GameObject* timer, engine::GameObject* ring, float seconds, float popScale,
                    float settleScale) {
    if (!timer) return;
    engine::tween::kill(timer);
    timer->setActive(true);
    engine::tween::sequence(timer)
        .append(engine::tween::scaleTo(timer, popScale, 0.2f))
        .append(engine::tween::scaleTo(timer, settleScale, 0.2f));
    auto* ringImage = imageOf(ring != timer ? ring : nullptr);
    if (!ringImage) return;
    engine::tween::kill(ring);
    ringImage->fillAmount = 0;
    engine::Ref<engine::GameObject> t(timer);
    engine::tween::fillTo(ringImage, 1, seconds).setEase(engine::Ease::Linear).onComplete([t] {
        if (!t) return;
        engine::tween::kill(t.get());
        engine::tween::scaleTo(t.get(), kMakingTimerRest, 0.1f).onComplete([t] {
            if (t) t->setActive(false);
        });
    });
}
