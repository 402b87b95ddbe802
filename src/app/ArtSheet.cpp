/*
 * Builds the pages of a sprite catalogue as plain draw lists and can render one of them to a PNG.
 * buildArtSheet chooses a page builder by number: a hand-placed showcase first, then grids of
 * labelled sprites, then scenery, with a header pushed last on top. Page counts are worked out
 * from the recipe table at each call, so new recipes add pages without a change here. Positions
 * are centres on a 1280 x 720 canvas, and commands are pushed back to front. Only writeArtSheetPng
 * touches a renderer.
 */
#include "app/ArtSheet.h"

#include <algorithm>
#include <vector>

#include "art/SpriteRecipes.h"
#include "platform/sdl/SdlRenderer.h"

namespace app {
namespace {

using engine::Color;
using engine::DrawCommand;
using engine::DrawList;

// Ten columns of 128 make up the 1280 width, and five rows of 134 below kTop end at 48 + 670 =
// 718, just inside the 720 height. Changing one of these numbers means checking both sums again.
constexpr int kColumns = 10;
constexpr int kRows = 5;
constexpr float kCellW = 128, kCellH = 134;
constexpr float kTop = 48;
// backgroundPage lays these out two by two; a fifth picture would get its centre at y = 894, off
// the canvas, so a larger value needs a new layout as well.
constexpr int kBackgroundsPerPage = 4;

DrawCommand sprite(const std::string& name, float x, float y, float w, float h, Color c = Color{}) {
    DrawCommand d;
    d.sprite = name;
    d.x = x, d.y = y, d.w = w, d.h = h;
    d.color = c;
    return d;
}

// Sizes the sprite from its recipe times the scale. A name without a native size falls back to 64
// x 64, so a missing recipe still takes up a place on the page instead of failing.
DrawCommand nativeSprite(const std::string& name, float x, float y, float scale = 1) {
    auto size = art::recipeNativeSize(name).value_or(engine::SpriteSize{64, 64});
    return sprite(name, x, y, size.w * scale, size.h * scale);
}

// The defaults, a fully transparent outline of width 0, give plain text; callers that want an
// outline pass both its color and its width.
DrawCommand text(const std::string& s, float x, float y, float w, float h, float size, Color c,
                 Color outline = Color::rgba(0, 0, 0, 0), float outlineWidth = 0) {
    DrawCommand d;
    d.kind = DrawCommand::Kind::Text;
    d.text = s;
    d.x = x, d.y = y, d.w = w, d.h = h;
    d.fontSize = size;
    d.color = c;
    d.outlineColor = outline;
    d.outlineWidth = outlineWidth;
    return d;
}

const Color kWhite = Color::rgba(255, 255, 255);
const Color kBrown = Color::rgba(90, 46, 20);
const Color kOutline = Color::rgba(74, 38, 18);

// The result points at the elements of the recipe table and copies none, so it is valid only as
// long as that table stays unchanged. Table order is kept, which fixes the order on the pages.
std::vector<const art::SpriteRecipe*> gridRecipes() {
    std::vector<const art::SpriteRecipe*> v;
    for (const auto& r : art::allRecipes())
        if (r.kind != art::RecipeKind::Background) v.push_back(&r);
    return v;
}

std::vector<const art::SpriteRecipe*> backgrounds() {
    std::vector<const art::SpriteRecipe*> v;
    for (const auto& r : art::allRecipes())
        if (r.kind == art::RecipeKind::Background) v.push_back(&r);
    return v;
}

// Division rounded up: 50 recipes give (50 + 49) / 50 = 1 page, 51 give 2, and an empty list gives
// 0.
int gridPages() {
    return (int(gridRecipes().size()) + kColumns * kRows - 1) / (kColumns * kRows);
}
// Rounded up in the same way: 4 backgrounds fill one page, and a fifth opens a second.
int backgroundPages() {
    return (int(backgrounds().size()) + kBackgroundsPerPage - 1) / kBackgroundsPerPage;
}

// The page number is zero-based inside and shown from 1. At the default y the 44 high bar covers 2
// to 46, which stays clear of the content that starts at kTop.
void header(DrawList& d, const std::string& title, int page, float y = 24) {
    d.push_back(sprite("panel_hud", 640, y, 1264, 44));
    d.push_back(
        text(title + "   (page " + std::to_string(page + 1) + "/" + std::to_string(artSheetPageCount()) + ")",
             640, y, 1200, 40, 22, kWhite, kOutline, 2));
}

// A customer at the counter with an order, and the stations on the work surface.
void showcaseKitchen(DrawList& d) {
    // The full-canvas picture has to come first, because whatever is pushed before it would be
    // hidden behind it.
    d.push_back(sprite("bg_kitchen_1", 640, 360, 1280, 720));
    d.push_back(nativeSprite("customer_0_body", 150, 330, 0.8f));
    d.push_back(nativeSprite("customer_0_waiting", 150, 220, 0.8f));
    d.push_back(nativeSprite("bubble_order", 250, 120));
    d.push_back(nativeSprite("table1_steak_plate", 210, 100, 0.9f));
    d.push_back(nativeSprite("table1_steak", 210, 96, 0.7f));
    d.push_back(nativeSprite("table1_roti", 280, 100, 0.8f));
    d.push_back(sprite("bar_track", 150, 290, 120, 18));
    // The fill has the same rectangle as the track and is cut by fillAmount rather than by its
    // width, so both ends keep lining up with the track at any amount.
    DrawCommand patience = sprite("bar_fill_green", 150, 290, 120, 18);
    patience.fill = engine::FillMethod::Horizontal;
    patience.fillAmount = 0.7f;
    d.push_back(patience);
    DrawCommand angry = nativeSprite("customer_3_angry", 1130, 220, 0.8f);
    angry.flipX = true; // customers on the right face left
    d.push_back(angry);
    d.push_back(nativeSprite("customer_3_body", 1130, 330, 0.8f));
    // Stations on the work surface.
    d.push_back(nativeSprite("stove_steak_on", 130, 520));
    d.push_back(nativeSprite("steak_cooked", 130, 490, 0.9f));
    d.push_back(nativeSprite("timer_back", 200, 440, 0.6f));
    // Pushed after timer_back at the same centre and scale, so the ring lies over its backing and
    // shows 60 percent of the circle.
    DrawCommand ringFill = nativeSprite("ring_timer_green", 200, 440, 0.6f);
    ringFill.fill = engine::FillMethod::Radial;
    ringFill.fillAmount = 0.6f;
    d.push_back(ringFill);
    d.push_back(nativeSprite("plate_steak", 130, 650));
    d.push_back(nativeSprite("steak_plated", 130, 640, 0.8f));
    d.push_back(nativeSprite("salad_lettuce_plated", 165, 640, 0.7f));
    d.push_back(nativeSprite("stove_tikka", 1150, 520));
    d.push_back(nativeSprite("tikka_burnt", 1150, 490, 0.9f));
    d.push_back(nativeSprite("juice_glass_full", 1180, 410, 0.8f));
    d.push_back(nativeSprite("juice_holder", 1180, 450, 0.8f));
}

void showcaseHud(DrawList& d) {
    d.push_back(sprite("panel_hud", 120, 40, 200, 52));
    d.push_back(nativeSprite("icon_coin", 40, 40, 0.7f));
    d.push_back(text("1,250", 135, 40, 130, 40, 26, kWhite, kOutline, 2));
    d.push_back(sprite("panel_hud", 340, 40, 200, 52));
    d.push_back(nativeSprite("icon_gem", 260, 40, 0.7f));
    d.push_back(text("48", 355, 40, 130, 40, 26, kWhite, kOutline, 2));
    d.push_back(sprite("panel_hud", 940, 40, 220, 52));
    d.push_back(nativeSprite("icon_clock", 860, 40, 0.7f));
    d.push_back(text("01:25", 960, 40, 140, 40, 26, kWhite, kOutline, 2));
    d.push_back(nativeSprite("button_round_orange", 1220, 44, 0.7f));
    d.push_back(nativeSprite("icon_pause", 1220, 42, 0.6f));
}

// Rings at four amounts, the combo ring, bars at three.
void showcaseGauges(DrawList& d) {
    const float fills[] = {0.25f, 0.5f, 0.75f, 1.0f};
    for (int i = 0; i < 4; ++i) {
        // Ring centres fall at 430, 530, 630 and 730, which leaves 860 free for the combo ring.
        float x = 430 + i * 100.0f;
        d.push_back(nativeSprite("ring_track", x, 340, 0.8f));
        DrawCommand r = nativeSprite(i % 2 ? "ring_timer_red" : "ring_timer_green", x, 340, 0.8f);
        r.fill = engine::FillMethod::Radial;
        r.fillAmount = fills[i];
        d.push_back(r);
        // The label is derived from the same number as the ring, so 0.25 prints as 25% and the two
        // cannot drift apart.
        d.push_back(text(std::to_string(int(fills[i] * 100)) + "%", x, 340, 70, 30, 20, kBrown));
    }
    d.push_back(nativeSprite("combo_back", 860, 340, 0.7f));
    DrawCommand combo = nativeSprite("ring_combo", 860, 340, 0.7f);
    combo.fill = engine::FillMethod::Radial;
    combo.fillAmount = 0.4f;
    d.push_back(combo);
    d.push_back(text("x3", 860, 340, 80, 40, 30, kWhite, kOutline, 3));
    const char* bars[] = {"bar_fill_green", "bar_fill_yellow", "bar_fill_red"};
    const float amounts[] = {0.9f, 0.5f, 0.15f};
    for (int i = 0; i < 3; ++i) {
        // Rows 34 apart with bars 28 high leave a gap of 6 between them.
        float y = 410 + i * 34.0f;
        d.push_back(sprite("bar_track", 560, y, 300, 28));
        DrawCommand b = sprite(bars[i], 560, y, 300, 28);
        b.fill = engine::FillMethod::Horizontal;
        b.fillAmount = amounts[i];
        d.push_back(b);
    }
}

// The pay, the buttons, the hand, text sizes and a wrapped tooltip.
void showcaseDialogParts(DrawList& d) {
    d.push_back(nativeSprite("icon_coin", 760, 430, 0.6f));
    d.push_back(text("+320", 830, 430, 110, 40, 30, Color::rgba(255, 214, 74), kOutline, 3));
    d.push_back(nativeSprite("icon_gem", 760, 480, 0.6f));
    d.push_back(text("+5", 830, 480, 110, 40, 30, Color::rgba(140, 220, 255), kOutline, 3));
    // Buttons with labels.
    d.push_back(sprite("button_green", 500, 580, 220, 80));
    d.push_back(text("Next", 500, 574, 200, 60, 32, kWhite, Color::rgba(35, 107, 18), 3));
    d.push_back(sprite("button_orange", 780, 580, 260, 80));
    d.push_back(nativeSprite("icon_video", 690, 574, 0.55f));
    d.push_back(text("x3 Coins", 800, 574, 200, 60, 30, kWhite, Color::rgba(163, 78, 5), 3));
    DrawCommand hand = nativeSprite("tutorial_hand", 860, 640, 0.8f);
    hand.rotation = -20;
    d.push_back(hand);
    // Text sizes, with and without outline.
    const float sizes[] = {20, 28, 40};
    // Outline width grows with the font: sizes 20, 28 and 40 get widths 1, 2 and 3.
    for (int i = 0; i < 3; ++i) {
        d.push_back(text("Spice Street " + std::to_string(int(sizes[i])), 1080, 550 + i * 44.0f, 360, 50,
                         sizes[i], kWhite, kOutline, i + 1.0f));
    }
    // Wrapped, left-aligned text inside a tooltip.
    d.push_back(sprite("panel_tooltip", 1080, 440, 300, 110));
    DrawCommand wrapped = text("Tap the steak, then tap the cooked steak to put it on a plate!", 1080, 440,
                               260, 100, 20, kBrown);
    wrapped.align = engine::TextAlign::Left;
    d.push_back(wrapped);
}

// A dialog over dimmed play, its title and stars.
void showcaseDialog(DrawList& d) {
    // The dimming sheet covers the canvas, so it darkens what was pushed earlier and leaves later
    // commands at full brightness.
    d.push_back(sprite("dim", 640, 360, 1280, 720));
    d.push_back(sprite("panel_dialog", 640, 380, 640, 520));
    d.push_back(nativeSprite("panel_title", 640, 140));
    d.push_back(text("Level Complete!", 640, 134, 340, 60, 34, kWhite, Color::rgba(138, 34, 18), 3));
    d.push_back(nativeSprite("star_big", 520, 230, 0.8f));
    d.push_back(nativeSprite("star_big", 640, 210, 1.0f));
    d.push_back(nativeSprite("star_big_empty", 760, 230, 0.8f));
}

// The order is the layering: kitchen and HUD go first so that the dialog's sheet dims them, while
// gauges and dialog parts come after the panel because they lie on it.
void showcase(DrawList& d) {
    showcaseKitchen(d);
    showcaseHud(d);
    showcaseDialog(d);
    showcaseGauges(d);
    showcaseDialogParts(d);
}

// gridPage counts grid pages from 0, not sheet pages. A page past the end draws nothing, since the
// loop starts beyond its bound.
void grid(DrawList& d, int gridPage) {
    auto recipes = gridRecipes();
    size_t first = size_t(gridPage) * kColumns * kRows;
    for (size_t n = first; n < std::min(recipes.size(), first + kColumns * kRows); ++n) {
        int i = int(n - first);
        // Cell i counts along the rows: i = 13 is column 3 of row 1, so cx = 4 + 64 + 384 = 452
        // and cy = 48 + 67 + 134 = 249.
        float cx = 4 + kCellW * 0.5f + float(i % kColumns) * kCellW;
        float cy = kTop + kCellH * 0.5f + float(i / kColumns) * kCellH;
        d.push_back(sprite("panel_slot", cx, cy, kCellW - 6, kCellH - 6, Color::rgba(255, 255, 255, 200)));
        const art::SpriteRecipe& r = *recipes[n];
        // Shrinks to fit 104 x 100 with the proportions kept, and the 1.0 stops small sprites from
        // being enlarged. A 208 x 100 recipe gets min(0.5, 1, 1) = 0.5 and is drawn 104 x 50.
        float fit = std::min({104.0f / r.w, 100.0f / r.h, 1.0f});
        d.push_back(sprite(r.name, cx, cy - 12, r.w * fit, r.h * fit));
        // The sprite's box ends at most at cy + 38 and the label's box starts at cy + 42, so a
        // name does not run into its picture.
        d.push_back(text(r.name, cx, cy + 54, kCellW - 8, 24, 12, kBrown));
    }
}

void backgroundPage(DrawList& d, int page) {
    auto bgs = backgrounds();
    size_t first = size_t(page) * kBackgroundsPerPage;
    for (size_t n = first; n < std::min(bgs.size(), first + kBackgroundsPerPage); ++n) {
        int i = int(n - first);
        // Centres are 322 and 958 across, 218 and 556 down. The size 624 x 351 keeps the 16:9
        // shape of the full canvas.
        float cx = 322 + float(i % 2) * 636, cy = kTop + 170 + float(i / 2) * 338;
        d.push_back(sprite(bgs[n]->name, cx, cy, 624, 351));
        // The caption lies inside the picture near its lower edge, hence the outline: it must stay
        // readable over any scenery.
        d.push_back(text(bgs[n]->name, cx, cy + 150, 300, 30, 18, kWhite, kOutline, 2));
    }
}

} // namespace

// The showcase always counts, so the result is at least 1 and the clamp in buildArtSheet has a
// valid upper bound even with an empty recipe table.
int artSheetPageCount() {
    return 1 + gridPages() + backgroundPages();
}

DrawList buildArtSheet(int page) {
    DrawList d;
    // Out-of-range pages are pulled to the nearest end instead of being refused: -1 shows the
    // showcase, and a number too high shows the last page.
    page = std::clamp(page, 0, artSheetPageCount() - 1);
    if (page == 0) {
        showcase(d);
        // This header goes to the bottom, at 696, because the showcase has its HUD along the top
        // edge.
        header(d, "Spice Street art sheet: showcase", page, 696);
    } else if (page <= gridPages()) {
        grid(d, page - 1);
        header(d, "Spice Street art sheet: sprites", page);
    } else {
        // Turns the sheet page into a background page counted from 0. With 3 grid pages, sheet
        // page 4 becomes 4 - 1 - 3 = 0.
        backgroundPage(d, page - 1 - gridPages());
        header(d, "Spice Street art sheet: scenery", page);
    }
    return d;
}

// A renderer that cannot be created reports through error directly. The page is clamped by
// buildArtSheet, so a wrong number still writes a picture.
bool writeArtSheetPng(const std::string& path, int page, std::string* error) {
    std::unique_ptr<host::SdlRenderer> r = host::SdlRenderer::createOffscreen(error, /*useSpriteCache=*/true);
    if (!r) return false;
    r->draw(buildArtSheet(page));
    // Collected locally so that the path can be put in front of the reason, and so that a caller
    // who passed no error string is handled in one place.
    std::string why;
    if (!r->savePng(path, &why)) {
        if (error) *error = "cannot write " + path + ": " + why;
        return false;
    }
    return true;
}

} // namespace app
