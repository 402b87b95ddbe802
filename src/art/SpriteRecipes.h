#pragma once
// The one table of every sprite the game draws: how each is built from emoji and procedural shapes.
// Pure data; the host's sprite atlas rasterizes it once at start-up.
//
// Naming scheme (snake_case, lower case):
//   UI           panel_*, button_<colour>, button_round_<colour>, icon_*, boost_*, ring_*, bar_*, bubble_*,
//                timer_*, combo_*, star_*, map_*, pixel_white, dim
//   people       customer_<n>_body, customer_<n>_waiting / _happy / _angry (the face image that sits on the
//                body), customer_<n> (body and waiting face together), n = 0..kCustomerCount-1
//   food         <item>_<state>[_up1|_up2]: state raw, cooked, burnt or plated (the look on a plate); the
//                suffix is the upgrade level (none = level 0). Add-ons: <item> on the shelf, <item>_plated
//                on a plate. Drinks: <drink>_glass_empty, <drink>_liquid, <drink>_glass_full, <drink>_jug.
//   stations     stove_<kind>[_on][_up1|_up2], plate_<dish>, <maker>, <holder>, dustbin
//   products     the product id in lower case (e.g. "table1_steak_plate", "table2_octopus_palte"); use
//                productSpriteName() to get it from the id
//   scenery      bg_kitchen_1..3, bg_menu, bg_map
//   particles    particle_*
//   tutorial     tutorial_hand
#include <optional>
#include <string>
#include <vector>

#include "platform/SpriteRecipe.h"
#include "platform/SpriteSizes.h"

namespace art {

// allRecipes() and findRecipe(), declared with the format, read this table.

constexpr int kCustomerCount = 8;

std::optional<engine::SpriteSize> recipeNativeSize(const std::string& name);
// Registers recipeNativeSize with engine::setSpriteSizeLookup.
void registerSpriteSizes();

// The sprite of a product id of the catalogue ("TABLE1_STEAK" -> "table1_steak").
std::string productSpriteName(const std::string& productId);
// Every product id that has a picture, in catalogue order.
const std::vector<std::string>& productIds();

const char* recipeKindName(RecipeKind kind);

} // namespace art
