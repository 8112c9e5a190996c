#pragma once
#include <string>

#include "model/Age.h"

class DBMyProduct;
class DBFighterInfo;
class ProductData;

// The fixed rules that turn a dragon's age in months into its level, its age stage and the one-letter
// suffix of its models and pictures. The kind of dragon plays no part: every kind grows alike, so the
// fighter rows some callers hand in are ignored.
class Objects {
public:
    static int ProductLevel(const DBMyProduct& myProduct);
    // A dragon without an owned row (an opponent) counts as level 0.
    static int ProductLevel(const ProductData& productData);

    static Age ProductAgeLevel(int level, const DBFighterInfo* fighterInfo);
    static Age ProductAgeLevel(const DBMyProduct& myProduct, const DBFighterInfo* fighterInfo);
    static Age ProductAgeLevel(const DBMyProduct& myProduct);
    static Age ProductAgeLevel(const ProductData& productData);

    // The baby stage shares stage B's pictures, so it and every value outside 1 to 5 give "b".
    static std::string ProductAgeSuffix(int ageLabel);
    // These never looked at the age: they answer the pictures every dragon had before stages existed.
    static std::string ProductAgeSuffix(int level, const DBFighterInfo* fighterInfo);
    static std::string ProductAgeSuffix(const DBMyProduct& myProduct, const DBFighterInfo* fighterInfo);
    static std::string ProductAgeSuffix(const DBMyProduct& myProduct);
};
