// Every tutorial step of the three kitchens names what it points at: the prompt over the octopus says
// octopus, the one over a cooked drum stick says cooked. What a highlighted thing is comes from the picture
// the scene draws for it, so a prompt wired to the wrong object or worded for another dish fails here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <string>

#include "app/GameApp.h"
#include "kitchen/tutorial/Tutorial.h"
#include "kitchen/tutorial/TutorialSteps.h"
#include "platform/Components.h"
#include "support/EveryScene.h"

namespace {

// The cast to unsigned char matters because std::tolower is undefined for negative values other
// than EOF, which a plain char can hold.
std::string lower(std::string s) {
    for (char& c : s)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The picture of a highlighted thing, and the word a prompt about it must contain.
const std::map<std::string, std::string> kWordForPicture = {
    {"steak_raw", "drum stick"},
    {"stove_steak", "cooked drum stick"},
    {"plate_steak", "plate"},
    {"tikka_raw", "fish"},
    {"stove_tikka", "cooked fish"},
    {"plate_tikka", "plate"},
    {"cake_slice", "cake"},
    {"juice_glass_empty", "glass"},
    {"roti", "roti"},
    {"poori", "poori"},
    {"salad_lettuce", "lettuce"},
    {"salad_tomato", "tomato"},
    {"sauce_brown", "brown sauce"},
    {"sauce_red", "red sauce"},
    {"octopus_raw", "octopus"},
    {"stove_octopus", "cooked octopus"},
    {"plate_octopus", "plate"},
    {"lobster_raw", "lobster"},
    {"stove_lobster", "cooked lobster"},
    {"plate_lobster", "plate"},
    {"vegi_cup_maker", "cup maker"},
    {"vegi_cup", "cup"},
    {"juice2_glass_empty", "glass"},
    {"cucumber", "cucumber"},
    {"cucumber_tray", "cucumber"},
    {"sauce_white", "white sauce"},
    {"onion", "onion"},
    {"pasta_raw", "pasta"},
    {"mince", "mince"},
    {"stove_corn", "corn"},
    {"empanada_raw", "empanada"},
    {"fryer_empanada_on", "fried empanada"},
    {"plate_empanada", "plate"},
    {"juice3_glass_full", "glass"},
    {"chicken_steamer", "steamer"},
    {"soup_mixture", "soup"},
    {"chicken_cooked", "chicken"},
    {"stove_soup_on", "cooked soup"},
    {"soup_bowl_empty", "bowl"},
    {"sauce_green", "green sauce"},
    {"sauce_salsa", "red sauce"},
    {"corn_raw", "corn"},
    {"tomato_raw", "tomato"},
    {"topping_pista", "pista"},
    {"topping_mango", "mango"},
    {"topping_strawberry", "strawberr"},
    {"topping_cream", "cream"},
    {"topping_pie_mango", "mango"},
    {"topping_pie_strawberry", "strawberr"},
    {"ice_cream_maker", "ice cream"},
    {"ice_cream", "ice cream"},
    {"pie_maker", "pie"},
    {"pie", "pie"},
};

// Looks at the object's own image first and then at its direct children in order, taking the first
// image found; deeper descendants are not searched. With no image it returns an empty string,
// which is not a key of the word table, so the caller's lookup fails the test.
std::string pictureOf(const engine::GameObject* o) {
    if (const auto* image = o->getComponent<engine::Image>()) return image->sprite;
    for (int i = 0; i < o->childCount(); ++i)
        if (const auto* image = o->child(i)->getComponent<engine::Image>()) return image->sprite;
    return "";
}

// Pairs a scene with the prefix that its tutorial ids must carry.
struct Kitchen {
    const char* prefix; // the ids it teaches
    test_support::SceneCase scene;
};

} // namespace

TEST(TutorialPromptNames, EveryStepOfEveryKitchenNamesWhatItHighlights) {
    const auto& scenes = test_support::kEveryScene;
    // The scenes are picked by position, so reordering kEveryScene would pair a prefix with the
    // wrong kitchen, and the id check below would report it.
    for (const Kitchen k :
         {Kitchen{"T1_", scenes[2]}, Kitchen{"T2_", scenes[3]}, Kitchen{"T3_", scenes[4]}}) {
        SCOPED_TRACE(k.prefix);
        // Each kitchen gets its own app, and the Tutorial service is fetched only after that app's
        // scene has started.
        GameApp app;
        test_support::startScene(app, k.scene, 1.0 / 30, 0.1);
        const Tutorial* tutorial = engine::Service<Tutorial>::installed();
        ASSERT_NE(tutorial, nullptr);
        int checked = 0;
        ASSERT_NE(tutorial->kitchenSteps, nullptr);
        for (const auto& [id, steps] : *tutorial->kitchenSteps) {
            // rfind with position 0 can match only at the start: "T1_" in an id beginning "T1_"
            // gives 0, and anything else gives npos.
            EXPECT_EQ(id.rfind(k.prefix, 0), 0u) << id << " is taught in another kitchen";
            for (const TutorialStep& step : steps) {
                SCOPED_TRACE(id + " " + step.key);
                // The cast turns a negative number into a huge one, so this one comparison rejects
                // both ends of the range before the index is used.
                ASSERT_LT(size_t(step.objectNumber), tutorial->objectsForTutorial.size());
                const engine::GameObject* object =
                    tutorial->objectsForTutorial[size_t(step.objectNumber)].get();
                ASSERT_NE(object, nullptr) << "object " << step.objectNumber << " is not in the kitchen";
                const auto word = kWordForPicture.find(pictureOf(object));
                // A picture missing from the table is a failure, not a skip, so a tutorial step
                // that shows a new picture needs an entry there too.
                ASSERT_NE(word, kWordForPicture.end()) << pictureOf(object);
                const std::string shown = tutorial->shownPrompt(step);
                // Only the prompt is lowered, so words in the table must be lower case. The match
                // is on a substring: "strawberr" accepts both "strawberry" and "strawberries",
                // while "cooked fish" refuses a prompt that says only "fish".
                EXPECT_NE(lower(shown).find(word->second), std::string::npos)
                    << "\"" << shown << "\" points at " << object->name;
                // Unlike the word check, this one looks at the prompt as shown, so its capital
                // letter and spacing count.
                EXPECT_EQ(shown.rfind("Tap on ", 0), 0u) << shown;
                ++checked;
            }
        }
        // Without this, an empty step table would pass, since the loops above would check nothing.
        // At least 11 steps are needed.
        EXPECT_GT(checked, 10) << "the kitchen teaches its dishes";
    }
}
