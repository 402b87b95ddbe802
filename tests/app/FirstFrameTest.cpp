// A screenshot shows the first scene loaded, however short the run: a scene load takes a few frames, and a
// picture of the frames before it is an empty canvas.
#include <gtest/gtest.h>

#include <SDL2/SDL_image.h>

#include <filesystem>
#include <set>
#include <string>
#include <unistd.h>

#include "app/CommandLine.h"
#include "app/HeadlessHost.h"

namespace fs = std::filesystem;

TEST(Screenshot, AZeroSecondRunShowsTheFirstSceneLoaded) {
    const fs::path dir = fs::temp_directory_path() / ("spice-first-frame-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string shot = (dir / "menu.png").string();
    ParseResult parsed =
        parseCommandLine({"--headless", "--seconds", "0", "--screenshot", shot, "--data-dir", dir.string()});
    ASSERT_TRUE(parsed.options) << parsed.error;
    ASSERT_EQ(runHeadless(*parsed.options), 0);
    SDL_Surface* loaded = IMG_Load(shot.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    SDL_Surface* png = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    // An empty canvas is one flat colour; the menu is a busy picture.
    std::set<uint32_t> colours;
    for (int y = 0; y < png->h; y += 4)
        for (int x = 0; x < png->w; x += 4)
            colours.insert(*reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(png->pixels) +
                                                             y * png->pitch + x * 4));
    EXPECT_GT(colours.size(), 500u);
    SDL_FreeSurface(png);
    fs::remove_all(dir);
}
