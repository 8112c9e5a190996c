/*
 * Chooses one of a kind's authored templates from a table of stage rows and environment columns,
 * answering with the egg before the table is reached. The environment is read at each call, so the
 * same stage can give another template once selectedEnvironment changes.
 */
#include "play/ProductTemplate.h"

#include "startup/AppDelegate.h"

const engine::Template& ProductTemplate::GetProductTemplate(int ageLevel) const {
    if (ageLevel < 1 || ageLevel > 5) return product_egg;
    const AppDelegate* app = AppDelegate::SharedManager();
    const EnvironmentId environment = app ? app->selectedEnvironment : EnvironmentId::NullEnvironment;
    // Rows by stage, columns in the order Normal, Winter, Valentine, Easter, Cinco, Halloween.
    const engine::Template* const rows[5][6] = {
        {&productA_Normal, &productA_Winter, &productA_Valentine, &productA_Easter, &productA_Cinco, &productA_Halloween},
        {&productB_Normal, &productB_Winter, &productB_Valentine, &productB_Easter, &productB_Cinco, &productB_Halloween},
        {&productC_Normal, &productC_Winter, &productC_Valentine, &productC_Easter, &productC_Cinco, &productC_Halloween},
        {&productD_Normal, &productD_Winter, &productD_Valentine, &productD_Easter, &productD_Cinco, &productD_Halloween},
        {&productE_Normal, &productE_Winter, &productE_Valentine, &productE_Easter, &productE_Cinco, &productE_Halloween},
    };
    // These column numbers must stay in step with the order inside each row above.
    int column = 0;
    switch (environment) {
        case EnvironmentId::Winter: column = 1; break;
        case EnvironmentId::Valentine: column = 2; break;
        case EnvironmentId::Easter: column = 3; break;
        case EnvironmentId::Cinco: column = 4; break;
        case EnvironmentId::Halloween: column = 5; break;
        default: column = 0; break;
    }
    // Stage 2 in Easter reads rows[1][3], productB_Easter. The reference is to a member, so it
    // holds only while this ProductTemplate lives.
    return *rows[ageLevel - 1][column];
}
