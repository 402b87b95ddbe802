// A busy first kitchen seen through deuteranopia and protanopia (the frame's pixels through each
// colour-vision matrix): a burnt stove and an angry customer still look different from a cooking stove
// and a calm one, because they differ by shape (the smoke and warning mark, the face), not by tint alone.
// SPICE_SCREENSHOT_DIR=DIR also writes the frame as seen by each.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "kitchen/CookingItem.h"
#include "kitchen/Stove.h"
#include "kitchen/customers/Customer.h"
#include "platform/sdl/SdlRenderer.h"

namespace {

using Matrix = float[3][3];

// Machado, Oliveira and Fernandes (2009), full severity, on linear RGB.
const Matrix kDeuteranopia = {{0.367322f, 0.860646f, -0.227968f},
                              {0.280085f, 0.672501f, 0.047413f},
                              {-0.011820f, 0.042940f, 0.968881f}};
const Matrix kProtanopia = {{0.152286f, 1.052583f, -0.204868f},
                            {0.114503f, 0.786281f, 0.099216f},
                            {-0.003882f, -0.048116f, 1.051998f}};

float linear(uint8_t v) {
    const float c = v / 255.0f;
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

uint8_t encoded(float c) {
    c = std::clamp(c, 0.0f, 1.0f);
    const float v = c <= 0.0031308f ? c * 12.92f : 1.055f * std::pow(c, 1 / 2.4f) - 0.055f;
    return uint8_t(std::lround(v * 255));
}

// The RGBA pixels of the last frame as a colour-blind player sees them.
std::vector<uint8_t> seenAs(const SDL_Surface* frame, const Matrix& m) {
    std::vector<uint8_t> out(size_t(frame->w) * size_t(frame->h) * 4);
    for (int y = 0; y < frame->h; ++y)
        for (int x = 0; x < frame->w; ++x) {
            const uint8_t* p = static_cast<const uint8_t*>(frame->pixels) + y * frame->pitch + x * 4;
            const float r = linear(p[0]), g = linear(p[1]), b = linear(p[2]);
            uint8_t* q = &out[(size_t(y) * size_t(frame->w) + size_t(x)) * 4];
            for (int i = 0; i < 3; ++i)
                q[i] = encoded(m[i][0] * r + m[i][1] * g + m[i][2] * b);
            q[3] = 255;
        }
    return out;
}

struct Box {
    int x0, y0, x1, y1;
};

Box boxOf(const engine::GameObject* o, float grow = 1.0f) {
    const engine::Vec2 c = o->worldPosition();
    const engine::Vec2 half = o->size * 0.5f * grow;
    return {std::max(0, int(c.x - half.x)), std::max(0, int(c.y - half.y)), std::min(1280, int(c.x + half.x)),
            std::min(720, int(c.y + half.y))};
}

// How different two views of the same box are: the share of its pixels that changed clearly (by more
// than a sixth of the full range in some channel).
float changedShare(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, const Box& box) {
    int changed = 0, n = 0;
    for (int y = box.y0; y < box.y1; ++y)
        for (int x = box.x0; x < box.x1; ++x) {
            const size_t i = (size_t(y) * 1280 + size_t(x)) * 4;
            int most = 0;
            for (int k = 0; k < 3; ++k)
                most = std::max(most, std::abs(int(a[i + k]) - int(b[i + k])));
            changed += most > 42 ? 1 : 0;
            ++n;
        }
    return n ? float(changed) / float(n) : 0.0f;
}

void save(const std::vector<uint8_t>& pixels, const std::string& name) {
    const char* dir = std::getenv("SPICE_SCREENSHOT_DIR");
    if (!dir) return;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(pixels.data()), 1280, 720, 32,
                                                        1280 * 4, SDL_PIXELFORMAT_RGBA32);
    IMG_SavePNG(s, (std::string(dir) + "/" + name + ".png").c_str());
    SDL_FreeSurface(s);
}

void run(GameApp& app, double seconds) {
    for (int i = 0; i < int(seconds * 30); ++i)
        app.step(1.0 / 30);
}

} // namespace

TEST(ColourVision, BurntFoodAndAngryCustomersStayApartWithoutRedAndGreen) {
    GameApp app;
    GameSettings settings;
    settings.memoryStore = true;
    settings.seedGiven = true;
    settings.level = 3; // past the first levels' teaching customers, who never grow angry
    settings.subLevel = 2;
    std::string error;
    ASSERT_TRUE(app.start(settings, error)) << error;
    auto renderer = host::SdlRenderer::createOffscreen(&error);
    ASSERT_NE(renderer, nullptr) << error;
    engine::Engine& e = app.engine();
    auto calmCustomer = [&]() -> Customer* {
        for (Customer* c : e.sceneRoot().getComponentsInChildren<Customer>())
            if (c->isWaiting && !c->isAngery && !c->noAngryMode) return c;
        return nullptr;
    };
    for (int i = 0; i < 40 * 30 && !calmCustomer(); ++i)
        app.step(1.0 / 30);
    Customer* customer = calmCustomer();
    ASSERT_NE(customer, nullptr) << "a customer waits, still calm";

    engine::GameObject* steak = e.find("T1_Steak");
    ASSERT_NE(steak, nullptr);
    e.tap(steak->worldPosition());
    run(app, 1);
    Stove* stove = nullptr;
    for (Stove* s : e.sceneRoot().getComponentsInChildren<Stove>())
        if (s->itemOnStove) stove = s;
    ASSERT_NE(stove, nullptr) << "the steak went onto a stove";

    const struct Vision {
        const char* name;
        const Matrix& matrix;
    } visions[] = {{"deuteranopia", kDeuteranopia}, {"protanopia", kProtanopia}};
    renderer->draw(e.draw());
    std::vector<std::vector<uint8_t>> before;
    for (const Vision& v : visions)
        before.push_back(seenAs(renderer->offscreenSurface(), v.matrix));

    auto burnt = [&] {
        CookingItem* food = stove->itemOnStove ? stove->itemOnStove->getComponent<CookingItem>() : nullptr;
        return food && food->isBurnt;
    };
    for (int i = 0; i < 30 * 30 && !burnt(); ++i)
        app.step(1.0 / 30);
    ASSERT_TRUE(burnt()) << "the steak left on the stove burns";
    // Two patience steps a second until the customer is angry.
    for (int i = 0; i < 60 * 30 && customer->isWaiting && !customer->isAngery; ++i) {
        if (i % 15 == 0) customer->timeOfCustomer -= 1;
        app.step(1.0 / 30);
    }
    ASSERT_TRUE(customer->isAngery) << "the customer's patience ran down to anger";
    ASSERT_TRUE(stove->smoke.size() > 2 && stove->smoke[2]->activeInHierarchy()) << "the burnt mark shows";

    renderer->draw(e.draw());
    for (size_t i = 0; i < std::size(visions); ++i) {
        const std::vector<uint8_t> after = seenAs(renderer->offscreenSurface(), visions[i].matrix);
        save(after, std::string("kitchen_") + visions[i].name);
        EXPECT_GT(changedShare(before[i], after, boxOf(stove->gameObject(), 1.6f)), 0.05f)
            << "a burnt stove looks like a cooking one under " << visions[i].name;
        EXPECT_GT(changedShare(before[i], after, boxOf(customer->gameObject())), 0.05f)
            << "an angry customer looks like a calm one under " << visions[i].name;
    }
}
