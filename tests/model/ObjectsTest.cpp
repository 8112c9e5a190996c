/*
 * Runs a table of ages through the Objects overloads that turn months into a level, a life stage
 * and a suffix. The same age goes in as a bare level, an owned row and a whole dragon, and the
 * overloads must agree on level and stage. The suffix overloads that take something other than a
 * stage answer with a constant.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "model/Objects.h"
#include "model/ProductData.h"
#include "startup/AppDelegate.h"
#include "store/DBFighterInfo.h"
#include "store/DBMyProduct.h"
#include "store/StoreTestSupport.h"

namespace {

// The row is built in memory and not inserted, so unusual ages and unknown kinds can be tried
// freely.
DBMyProduct Aged(int months, int productId = 2358) {
    DBMyProduct owned = DBMyProduct::Create();
    owned.productid = productId;
    owned.my_level = months;
    return owned;
}

TEST(ObjectsTest, MonthsGiveLevelStageAndSuffix) {
    store_test::StoreFolder folder;
    engine::Application::SetVersionOverride("1.5");
    engine::GameObject::Create("AppDelegate")->AddComponent<AppDelegate>();
    // The level is months / 12 cut towards zero, so -13 gives -1, where rounding down would give
    // -2. The rows sit on both sides of each stage change, such as 35 and 36.
    const struct {
        int months;
        int level;
        Age stage;
        std::string suffix;
    } cases[] = {
        {-13, -1, Age_Baby, "b"}, {0, 0, Age_Baby, "b"}, {6, 0, Age_Baby, "b"},   {11, 0, Age_Baby, "b"},
        {12, 1, Age_A, "a"},      {35, 2, Age_A, "a"},   {36, 3, Age_B, "b"},     {59, 4, Age_B, "b"},
        {60, 5, Age_C, "c"},      {83, 6, Age_C, "c"},   {84, 7, Age_D, "d"},     {107, 8, Age_D, "d"},
        {108, 9, Age_E, "e"},     {500, 41, Age_E, "e"},
    };
    for (const auto& c : cases) {
        const DBMyProduct owned = Aged(c.months);
        EXPECT_EQ(Objects::ProductLevel(owned), c.level) << c.months;
        EXPECT_EQ(Objects::ProductAgeLevel(c.level, nullptr), c.stage) << c.months;
        EXPECT_EQ(Objects::ProductAgeLevel(owned, nullptr), c.stage) << c.months;
        EXPECT_EQ(Objects::ProductAgeLevel(owned), c.stage) << c.months;
        EXPECT_EQ(Objects::ProductAgeSuffix(c.stage), c.suffix) << c.months;
        // The kind plays no part, not even one the catalogue lacks.
        EXPECT_EQ(Objects::ProductAgeLevel(Aged(c.months, 99999)), c.stage) << c.months;
        EXPECT_EQ(Objects::ProductAgeLevel(owned, DBFighterInfo::GetFighterInfo(2361)), c.stage) << c.months;
        // The overloads that take an age never looked at it.
        EXPECT_EQ(Objects::ProductAgeSuffix(owned), "b") << c.months;
        EXPECT_EQ(Objects::ProductAgeSuffix(c.level, nullptr), "b") << c.months;

        ProductData dragon;
        dragon.myProduct = owned;
        EXPECT_EQ(Objects::ProductLevel(dragon), c.level) << c.months;
        EXPECT_EQ(Objects::ProductAgeLevel(dragon), c.stage) << c.months;
    }
    // Plain integers do not reach the overload for stages, so even 6 gives the constant.
    for (int label : {0, 6, -1, 100}) EXPECT_EQ(Objects::ProductAgeSuffix(label), "b") << label;

    // With no months to read, the level counts as 0 and the stage is the youngest.
    const ProductData opponent;  // no owned row
    EXPECT_EQ(Objects::ProductLevel(opponent), 0);
    EXPECT_EQ(Objects::ProductAgeLevel(opponent), Age_Baby);
}

}  // namespace
