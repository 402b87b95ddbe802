/*
 * Hands out SPICE_VERSION unchanged, as read-only text, through one function call.
 */
#include "state/GameVersion.h"

const char* gameVersion() {
    return SPICE_VERSION;
}
