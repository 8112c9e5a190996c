#pragma once
#include <string>

#include "engine/Template.h"

// The authored models of one kind of dragon: its egg and, for each of the five grown stages, one model per
// environment. Registered as an asset under the kind's catalogue productid in decimal ("2358").
class ProductTemplate {
public:
    // The asset name: the kind's productid in decimal.
    std::string name;

    engine::Template product_egg;
    engine::Template productA_Normal, productA_Winter, productA_Valentine, productA_Easter, productA_Cinco,
        productA_Halloween;
    engine::Template productB_Normal, productB_Winter, productB_Valentine, productB_Easter, productB_Cinco,
        productB_Halloween;
    engine::Template productC_Normal, productC_Winter, productC_Valentine, productC_Easter, productC_Cinco,
        productC_Halloween;
    engine::Template productD_Normal, productD_Winter, productD_Valentine, productD_Easter, productD_Cinco,
        productD_Halloween;
    engine::Template productE_Normal, productE_Winter, productE_Valentine, productE_Easter, productE_Cinco,
        productE_Halloween;

    // The egg for stage 0 and for anything outside 0 to 5; for 1 to 5 that stage's model in the variant of
    // the environment on show (AppDelegate::selectedEnvironment), Normal for NullEnvironment or no start-up.
    const engine::Template& GetProductTemplate(int ageLevel) const;
};
