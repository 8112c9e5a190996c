/*
 * Turns an owned dragon's my_level into a level and the level into an age stage, and gives the
 * letter for a stage. The ProductAgeLevel overloads that take a row or a ProductData pass on to
 * the one that takes a plain level, so the thresholds sit in one place.
 */
#include "model/Objects.h"

#include "model/ProductData.h"
#include "store/Constants.h"
#include "store/DBFighterInfo.h"
#include "store/DBMyProduct.h"

// Whole-number division drops the rest: if divideValue were 10, a my_level of 29 would give level
// 2.
int Objects::ProductLevel(const DBMyProduct& myProduct) { return myProduct.my_level / Constants::divideValue; }

int Objects::ProductLevel(const ProductData& productData) {
    return productData.myProduct ? ProductLevel(*productData.myProduct) : 0;
}

// Stages A to D span two levels each: 3 and 4 give Age_B, while 9 and above give Age_E.
Age Objects::ProductAgeLevel(int level, const DBFighterInfo*) {
    if (level <= 0) return Age_Baby;
    if (level <= 2) return Age_A;
    if (level <= 4) return Age_B;
    if (level <= 6) return Age_C;
    if (level <= 8) return Age_D;
    return Age_E;
}

Age Objects::ProductAgeLevel(const DBMyProduct& myProduct, const DBFighterInfo* fighterInfo) {
    return ProductAgeLevel(ProductLevel(myProduct), fighterInfo);
}

Age Objects::ProductAgeLevel(const DBMyProduct& myProduct) {
    return ProductAgeLevel(myProduct, DBFighterInfo::GetFighterInfo(myProduct.productid));
}

Age Objects::ProductAgeLevel(const ProductData& productData) {
    return productData.myProduct ? ProductAgeLevel(*productData.myProduct) : Age_Baby;
}

std::string Objects::ProductAgeSuffix(int ageLabel) {
    switch (ageLabel) {
        case Age_A: return "a";
        case Age_C: return "c";
        case Age_D: return "d";
        case Age_E: return "e";
        default: return "b";
    }
}

std::string Objects::ProductAgeSuffix(int, const DBFighterInfo*) { return "b"; }

std::string Objects::ProductAgeSuffix(const DBMyProduct&, const DBFighterInfo*) { return "b"; }

std::string Objects::ProductAgeSuffix(const DBMyProduct& myProduct) {
    return ProductAgeSuffix(myProduct, DBFighterInfo::GetFighterInfo(myProduct.productid));
}
