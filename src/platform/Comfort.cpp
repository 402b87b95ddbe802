#include "platform/Comfort.h"

namespace engine {

Comfort& comfort() {
    static Comfort settings;
    return settings;
}

} // namespace engine
