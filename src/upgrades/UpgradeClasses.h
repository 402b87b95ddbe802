/*
 * Generates the tile classes from three macros, each passing the class name as text to its kitchen
 * base, where it selects the upgrade row; renaming a class therefore means renaming its row. A
 * maker refreshes itself first, because productStep depends on the unlocked state that refresh
 * sets, and then hands the picture for its step to its value tile, which replaces its own pictures
 * and refreshes in turn. The maker's picture list starts as a copy of upgradeOrderImages, which
 * the base has already filled; when that list is empty, the value tile ignores the empty name it
 * receives.
 */
#pragma once
// The 58 upgrade tiles. Each class names its row of the upgrade table; makers and the value of their
// product know each other, so a maker's current product shows on its value tile.
#include <string>
#include <vector>

#include "upgrades/UpgradeItems.h"

// A tile whose behaviour is entirely its row.
#define SPICE_UPGRADE_TILE(Name, Kitchen)                                                                    \
    class Name : public Kitchen {                                                                           \
      public:                                                                                               \
        ENGINE_CLONEABLE(Name)                                                                              \
        Name() : Kitchen(#Name) {}                                                                          \
    };

// A value tile: shows the product its maker makes now.
#define SPICE_VALUE_TILE(Name, Kitchen, ChangePictures)                                                      \
    class Name : public Kitchen {                                                                           \
      public:                                                                                               \
        ENGINE_CLONEABLE(Name)                                                                              \
        Name() : Kitchen(#Name) {}                                                                          \
        void ChangePictures(const std::string& picture) { takeProductPicture(picture); }                   \
    };

// A maker tile: its product pictures by step, pushed into its value tile once a step is bought.
#define SPICE_MAKER_TILE(Name, Kitchen, ValueTile, valueField, picturesField, ChangePictures)              \
    class Name : public Kitchen {                                                                           \
      public:                                                                                               \
        ENGINE_CLONEABLE(Name)                                                                              \
        Name() : Kitchen(#Name), picturesField(upgradeOrderImages) {}                                        \
        engine::Ref<ValueTile> valueField;                                                                  \
        std::vector<std::string> picturesField;                                                             \
        void updateStatusOfUpgrade() override {                                                             \
            Kitchen::updateStatusOfUpgrade();                                                               \
            const int step = productStep();                                                                 \
            if (ValueTile* value = valueField.get(); value && step > 0)                                     \
                value->ChangePictures(pictureAt(picturesField, step));                                      \
        }                                                                                                   \
    };

// A value tile has to stand above its maker, since the maker's inline code calls into the value
// class, and both must be given the same picture method name: the third kitchen's pie pair shares
// changeCupUpgradeImages. As an example, Table1_Juicer_MachineUpgrade at stored step 1 takes entry
// 1 of upgradedGlassImages, the second picture, and passes it to changeGlassUpgradeImages on
// Table1_Glass_CoinsUpgrade. At step 0, while locked, or with no value tile linked, nothing is
// passed and the value tile keeps the pictures it has. The field names are arguments too, so each
// maker can name its link and its list differently.
SPICE_UPGRADE_TILE(Table1_Poori_Upgrade, Table1_Upgrades)
SPICE_UPGRADE_TILE(Table1_Roti_Upgrade, Table1_Upgrades)
SPICE_UPGRADE_TILE(Table1_Salad_LettuceUpgrade, Table1_Upgrades)
SPICE_UPGRADE_TILE(Table1_Salad_TomatoUpgrade, Table1_Upgrades)
SPICE_UPGRADE_TILE(Table1_Sauce_BrownUpgrade, Table1_Upgrades)
SPICE_UPGRADE_TILE(Table1_Sauce_RedUpgrade, Table1_Upgrades)
SPICE_UPGRADE_TILE(Table1_SteakUpgrade, Table1_Upgrades)
SPICE_UPGRADE_TILE(Table1_TikkaUpgrade, Table1_Upgrades)
SPICE_VALUE_TILE(Table1_Cake_CoinsUpgrade, Table1_Upgrades, changeCakeUpgradeImages)
SPICE_VALUE_TILE(Table1_Glass_CoinsUpgrade, Table1_Upgrades, changeGlassUpgradeImages)
SPICE_MAKER_TILE(Table1_Cake_MakerUpgrade, Table1_Upgrades, Table1_Cake_CoinsUpgrade, cakeCoinsUpgrade,
                 upgradedCakeImages, changeCakeUpgradeImages)
SPICE_MAKER_TILE(Table1_Juicer_MachineUpgrade, Table1_Upgrades, Table1_Glass_CoinsUpgrade, glassCoinsUpgrade,
                 upgradedGlassImages, changeGlassUpgradeImages)
SPICE_UPGRADE_TILE(Table1_Steak_PlatesUpgrade, Table1_Upgrades)
SPICE_UPGRADE_TILE(Table1_Steak_StoveUpgrade, Table1_Upgrades)
SPICE_UPGRADE_TILE(Table1_Tikka_PlatesUpgrade, Table1_Upgrades)
SPICE_UPGRADE_TILE(Table1_Tikka_StoveUpgrade, Table1_Upgrades)

SPICE_UPGRADE_TILE(Table2_LobsterUpgrade, Table2_Upgrades)
SPICE_UPGRADE_TILE(Table2_Mince_Upgrade, Table2_Upgrades)
SPICE_UPGRADE_TILE(Table2_OctopusUpgrade, Table2_Upgrades)
SPICE_UPGRADE_TILE(Table2_PastaUpgrade, Table2_Upgrades)
SPICE_UPGRADE_TILE(Table2_Salad_CucumberUpgrade, Table2_Upgrades)
SPICE_UPGRADE_TILE(Table2_Salad_Onion_Upgrade, Table2_Upgrades)
SPICE_UPGRADE_TILE(Table2_Sauce_WhiteUpgrade, Table2_Upgrades)
SPICE_VALUE_TILE(Table2_Glass_CoinsUpgrade, Table2_Upgrades, changeGlassUpgradeImages)
SPICE_VALUE_TILE(Table2_Vegi_Cup_CoinsUpgrade, Table2_Upgrades, changeCupUpgradeImages)
SPICE_UPGRADE_TILE(Table2_Corn_StoveUpgrade, Table2_Upgrades)
SPICE_MAKER_TILE(Table2_JugUpgrade, Table2_Upgrades, Table2_Glass_CoinsUpgrade, glassCoinsUpgrade,
                 upgradedGlassImages, changeGlassUpgradeImages)
SPICE_UPGRADE_TILE(Table2_Lobster_PlatesUpgrade, Table2_Upgrades)
SPICE_UPGRADE_TILE(Table2_Lobster_StoveUpgrade, Table2_Upgrades)
SPICE_UPGRADE_TILE(Table2_Octopus_PlatesUpgrade, Table2_Upgrades)
SPICE_UPGRADE_TILE(Table2_Octopus_StoveUpgrade, Table2_Upgrades)
SPICE_MAKER_TILE(Table2_Vegi_Cup_MakerUpgrade, Table2_Upgrades, Table2_Vegi_Cup_CoinsUpgrade,
                 vegiCupCoinsUpgrade, upgradedCupImages, changeCupUpgradeImages)

SPICE_VALUE_TILE(Table3_Chicken_Upgrade, Table3_Upgrades, changeChickenUpgradeImages)
SPICE_UPGRADE_TILE(Table3_Corn_Upgrade, Table3_Upgrades)
SPICE_UPGRADE_TILE(Table3_Cream_Upgrade, Table3_Upgrades)
SPICE_UPGRADE_TILE(Table3_CupCake_Upgrade, Table3_Upgrades)
SPICE_UPGRADE_TILE(Table3_EmpanadaUpgrade, Table3_Upgrades)
SPICE_UPGRADE_TILE(Table3_GreenSauceUpgrade, Table3_Upgrades)
SPICE_UPGRADE_TILE(Table3_MangoUpgrade, Table3_Upgrades)
SPICE_UPGRADE_TILE(Table3_Pie_Mango_Upgrade, Table3_Upgrades)
SPICE_UPGRADE_TILE(Table3_Pie_Strawberry_Upgrade, Table3_Upgrades)
SPICE_UPGRADE_TILE(Table3_PistaUpgrade, Table3_Upgrades)
SPICE_UPGRADE_TILE(Table3_Red_SauceUpgrade, Table3_Upgrades)
SPICE_UPGRADE_TILE(Table3_SoupUpgrade, Table3_Upgrades)
SPICE_UPGRADE_TILE(Table3_StrawberryUpgrade, Table3_Upgrades)
SPICE_UPGRADE_TILE(Table3_Tomato_Upgrade, Table3_Upgrades)
SPICE_VALUE_TILE(Table3_Glass_CoinsUpgrade, Table3_Upgrades, changeGlassUpgradeImages)
SPICE_VALUE_TILE(Table3_Ice_Cream_CoinsUpgrade, Table3_Upgrades, changeIceCreamUpgradeImages)
SPICE_VALUE_TILE(Table3_Pie_CoinsUpgrade, Table3_Upgrades, changeCupUpgradeImages)
SPICE_MAKER_TILE(Table3_Chicken_SteamerUpgrade, Table3_Upgrades, Table3_Chicken_Upgrade, table3_Chicken_Upgrade,
                 upgradedChickenImages, changeChickenUpgradeImages)
SPICE_UPGRADE_TILE(Table3_Empanada_FryerUpgrade, Table3_Upgrades)
SPICE_UPGRADE_TILE(Table3_Empanada_PlatesUpgrade, Table3_Upgrades)
SPICE_UPGRADE_TILE(Table3_Fish_FryerUpgrade, Table3_Upgrades)
SPICE_MAKER_TILE(Table3_Ice_Cream_MakerUpgrade, Table3_Upgrades, Table3_Ice_Cream_CoinsUpgrade,
                 iceCreamCoinsUpgrade, upgradedCupImages, changeIceCreamUpgradeImages)
SPICE_MAKER_TILE(Table3_JuicerMachineUpgrade, Table3_Upgrades, Table3_Glass_CoinsUpgrade, glassCoinsUpgrade,
                 upgradedGlassImages, changeGlassUpgradeImages)
SPICE_MAKER_TILE(Table3_Pie_MakerUpgrade, Table3_Upgrades, Table3_Pie_CoinsUpgrade, table_3_PieCoinsUpgrade,
                 upgradedPieImages, changeCupUpgradeImages)
SPICE_UPGRADE_TILE(Table3_Soup_PlatesUpgrade, Table3_Upgrades)
SPICE_UPGRADE_TILE(Table3_Soup_StoveUpgrade, Table3_Upgrades)

#undef SPICE_UPGRADE_TILE
#undef SPICE_VALUE_TILE
#undef SPICE_MAKER_TILE
