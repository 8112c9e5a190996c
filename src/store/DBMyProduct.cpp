/*
 * Builds one table of level-up cost strings before main runs and answers price queries from it.
 * The foods come from a hand-tuned list, the coins from stepped bands, and the two are joined as
 * text once, so a query only indexes the array and copies a string. Because the table is filled at
 * run time, a static initialiser in another source file can't rely on it being ready.
 */
#include "store/DBMyProduct.h"

#include "engine/DebugLog.h"
#include "store/RecordImpl.h"
#include "store/Table.h"
#include "store/my_product.h"

template class store::Record<DBMyProduct, my_product, store::NewRecord::Defaults>;

namespace {


// Foods a level-up costs, by my_level. The curve is the game's balance, tuned by hand: it is not a formula.
constexpr std::array<int, 100> kFoods = {
    0,     20,    25,    30,    35,    40,    45,    50,    55,    60,      //
    72,    122,   137,   151,   166,   180,   259,   278,   298,   317,     //
    336,   576,   648,   720,   792,   864,   1248,  1344,  1440,  1536,    //
    1632,  2160,  2280,  2400,  2520,  2640,  3312,  3456,  3600,  3744,    //
    3888,  4704,  4872,  5040,  5208,  5376,  6336,  6528,  6720,  6912,    //
    7296,  8640,  9072,  10560, 11040, 11520, 12000, 12480, 14256, 14784,   //
    15312, 16104, 16896, 19296, 20160, 21024, 23712, 24648, 27552, 28560,   //
    29568, 30912, 32256, 36000, 37440, 38880, 40320, 41760, 46080, 47616,   //
    49152, 54264, 56304, 61776, 63936, 66096, 72048, 74328, 80640, 83040,   //
    85440, 92736, 95760, 104000, 107000, 110000, 119000, 122000, 131000, 134000};

// Each bound is inclusive and the tests run in ascending order, so the first that holds decides:
// 29 costs 10 coins, 30 costs 15.
constexpr int CoinsFor(int myLevel) {
    if (myLevel == 0) return 0;
    if (myLevel <= 5) return 5;
    if (myLevel <= 10) return 7;
    if (myLevel <= 29) return 10;
    if (myLevel <= 49) return 15;
    return 20;
}

std::array<std::string, 100> BuildUpdatePrice() {
    std::array<std::string, 100> prices;
    // Index 30 joins 1632 foods and 15 coins into "2,1632;1,15".
    for (int i = 0; i < 100; ++i)
        prices[static_cast<std::size_t>(i)] =
            "2," + std::to_string(kFoods[static_cast<std::size_t>(i)]) + ";1," + std::to_string(CoinsFor(i));
    return prices;
}

}  // namespace

const std::array<std::string, 100> DBMyProduct::updatePrice = BuildUpdatePrice();

std::string DBMyProduct::getUpdatePrice() const {
    // The lower bound is tested before the cast, since a negative level would turn into a huge
    // index.
    if (my_level >= 0 && my_level < static_cast<int>(updatePrice.size()))
        return updatePrice[static_cast<std::size_t>(my_level)];
    return "2,134000;1,186000";
}
