#pragma once
// The game's version as the package and the build name it ("0.9.1").
const char* gameVersion();
