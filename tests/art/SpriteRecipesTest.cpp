/*
 * Checks the sprite recipe table as data, then the lookups built on it. The first tests walk every
 * recipe for a usable name, size and layers, and follow the links from one recipe to another. The
 * next ones go the other way, from product ids and fixed sprite names to recipes, since a string
 * that matches no recipe only shows up at run time. The last one registers the sizes with the
 * engine, reads them back and clears the lookup again.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <set>

#include "art/SpriteRecipes.h"
#include "platform/SpriteSizes.h"

namespace {

// The first character must be a lower-case letter; digits and underscores may follow, so "a1_b"
// passes while "", "1a" and "_a" fail. The casts matter because the cctype functions are undefined
// for negative char values.
bool isSnakeCase(const std::string& s) {
    if (s.empty() || !std::islower(static_cast<unsigned char>(s[0]))) return false;
    for (char c : s)
        if (!(std::islower(static_cast<unsigned char>(c)) || std::isdigit(static_cast<unsigned char>(c)) ||
              c == '_'))
            return false;
    return true;
}

TEST(SpriteRecipes, NamesAreUniqueSnakeCaseWithASizeAndSomethingToDraw) {
    std::set<std::string> seen;
    for (const auto& r : art::allRecipes()) {
        SCOPED_TRACE(r.name);
        EXPECT_TRUE(isSnakeCase(r.name));
        EXPECT_TRUE(seen.insert(r.name).second) << "duplicate name";
        EXPECT_GT(r.w, 0);
        EXPECT_GT(r.h, 0);
        EXPECT_FALSE(r.layers.empty());
        // The slice is taken from both opposite edges, so twice its width must fit the shorter
        // side: a 40 by 24 recipe may have a slice of 12 but not 13.
        EXPECT_LE(r.slice * 2, std::min(r.w, r.h));
    }
}

TEST(SpriteRecipes, EveryReferencedRecipeExistsAndEveryEmojiLayerHasText) {
    for (const auto& r : art::allRecipes()) {
        for (const auto& l : r.layers) {
            // The emoji field serves two purposes: in a Recipe layer it holds the name of another
            // recipe, in an Emoji layer the text to draw.
            if (l.shape == art::Shape::Recipe) {
                EXPECT_NE(art::findRecipe(l.emoji), nullptr) << r.name << " -> " << l.emoji;
            }
            if (l.shape == art::Shape::Emoji) {
                EXPECT_FALSE(l.emoji.empty()) << r.name;
            }
        }
    }
}

TEST(SpriteRecipes, EveryProductIdOfTheCatalogueHasAPicture) {
    // A pinned count, so adding or dropping a product id means changing this number too.
    EXPECT_EQ(art::productIds().size(), 42u);
    for (const std::string& id : art::productIds())
        EXPECT_NE(art::findRecipe(art::productSpriteName(id)), nullptr) << id;
    // The sprite name keeps the id's own spelling in lower case, so correcting the spelling on one
    // side alone would break the match.
    EXPECT_EQ(art::productSpriteName("TABLE2_OCTOPUS_PALTE"), "table2_octopus_palte");
}

TEST(SpriteRecipes, TheSpritesTheGameNamesExist) {
    const char* names[] = {"panel_dialog",
                           "panel_dark",
                           "panel_hud",
                           "button_green",
                           "button_grey",
                           "button_round_red",
                           "icon_coin",
                           "icon_gem",
                           "icon_star_empty",
                           "icon_thumbs_up",
                           "icon_pause",
                           "icon_close",
                           "ring_timer",
                           "ring_track",
                           "bar_track",
                           "bar_fill_red",
                           "bubble_order",
                           "tutorial_hand",
                           "pixel_white",
                           "dim",
                           "customer_7_angry",
                           "customer_0_happy",
                           "customer_3_body",
                           "steak_burnt_up2",
                           "tikka_plated",
                           "plate_steak",
                           "juice_glass_full",
                           "lassi_jug",
                           "stove_steak_on_up1",
                           "dustbin",
                           "bg_kitchen_3",
                           "particle_steam",
                           "pie_cream_mango_strawberry"};
    for (const char* n : names)
        EXPECT_NE(art::findRecipe(n), nullptr) << n;
    EXPECT_EQ(art::findRecipe("no_such_sprite"), nullptr);
}

TEST(SpriteRecipes, NativeSizesReachTheEngineOnceRegistered) {
    art::registerSpriteSizes();
    auto size = engine::spriteNativeSize("bg_kitchen_1");
    ASSERT_TRUE(size.has_value());
    EXPECT_EQ(size->w, 1280);
    EXPECT_EQ(size->h, 720);
    EXPECT_FALSE(engine::spriteNativeSize("no_such_sprite").has_value());
    // The lookup is shared by the whole process; an empty one keeps these sizes from reaching
    // later tests.
    engine::setSpriteSizeLookup({});
}

} // namespace
