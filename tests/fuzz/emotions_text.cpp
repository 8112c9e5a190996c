// The emotions text of an owned dragon ("happiness,health,obedience", column c3 of my_product), as a
// player's saved file may hold it, then moved by the largest change an answer makes.
#include <cstdint>
#include <string>

#include "model/ProductData.h"
#include "support/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_support::DataFolder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ProductData dragon;
    dragon.myProduct = DBMyProduct::Create();
    dragon.myProduct->emotions = std::string(fuzz_support::Text(data, size));
    dragon.SetEmotionsValue();
    const int happiness = dragon.happiness, health = dragon.health, obedient = dragon.obedient;

    // What the dragon writes back reads as the same values.
    dragon.UpdateEmotionsValue(0, 0, 0);
    ProductData reread;
    reread.myProduct = dragon.myProduct;
    reread.SetEmotionsValue();
    FUZZ_CHECK(reread.happiness == happiness && reread.health == health && reread.obedient == obedient);

    dragon.UpdateEmotionsValue(20, -20, 20);
    dragon.UpdateEmotionsValue(-20, 20, -20);
    return 0;
}
