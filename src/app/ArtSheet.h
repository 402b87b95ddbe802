#pragma once
// The developer's art sheet: every sprite of the recipe table laid out with its name, plus a showcase page
// of the HUD and dialog pieces put together, so the whole look can be reviewed at a glance.
#include <string>

#include "platform/DrawList.h"

namespace app {

int artSheetPageCount();
// Page 0 is the showcase; the others are grids of sprites, backgrounds last.
engine::DrawList buildArtSheet(int page);
// Renders a page offscreen and writes it as a 1280 x 720 PNG. False (and a reason) on failure.
bool writeArtSheetPng(const std::string& path, int page, std::string* error = nullptr);

} // namespace app
