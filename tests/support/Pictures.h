#pragma once
// Where the picture generators write (the store listing and a look by eye): the disabled tests that
// tools/pictures.sh runs, into $SPICE_PICTURES_DIR (/tmp when unset).
#include <cstdlib>
#include <string>

namespace test_support {

inline std::string picturePath(const std::string& name) {
    const char* dir = std::getenv("SPICE_PICTURES_DIR");
    return std::string(dir && *dir ? dir : "/tmp") + "/" + name + ".png";
}

} // namespace test_support
