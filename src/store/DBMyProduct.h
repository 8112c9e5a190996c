#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "store/Value.h"

// One dragon the player owns: a row of `my_product` in the player file. Read by key and written by
// explicit insert, update and delete; a changed field reaches the file only through those.
class DBMyProduct {
public:
    std::int64_t my_productid = 0;
    int productid = 0;   // species, in the catalogue's product_info
    int screenid = 0;    // 1 for a dragon on show
    store::MaybeText my_name;
    int time_stamp = 0;  // creation of an egg, seconds since 1970-01-01 UTC; 0 for a dragon created hatched
    int my_level = 0;    // age in months
    int my_tier = 0;
    int my_pieces = 0;
    store::MaybeText cost;
    store::MaybeText slot_info;      // c1
    store::MaybeText startingMonth;  // c2: calendar month, 1 to 11, in which the dragon's life starts
    store::MaybeText emotions;       // c3: "happiness,health,obedience"
    store::MaybeText c4;
    store::MaybeText c5;
    store::MaybeText c6;
    store::MaybeText c7;
    store::MaybeText c8;
    store::MaybeText c9;

    // Level-up cost strings by my_level: foods first, coins second ("2,20;1,5").
    static const std::array<std::string, 100> updatePrice;

    // Every number 0, every text "0".
    static DBMyProduct Create();
    bool Init();
    // The dragon stored under `primaryKey`; a key with no row gives numbers 0 and texts absent.
    static DBMyProduct Create(std::int64_t primaryKey);
    bool Init(std::int64_t primaryKey);
    void SetDefaultValue();

    // Writes every column but the key; my_productid becomes the key the database assigned.
    void InsertIntoDatabase();
    // Overwrites the row with this my_productid; no such row, no change.
    void UpdateDatabase() const;
    static void DeleteDatabase(std::int64_t primaryKey);
    static void DeleteAllDatabase();

    // The cost string of the next level-up; an age outside the list pays 186000 coins.
    std::string getUpdatePrice() const;

    void showDBMyProduct() const;
    // The lines showDBMyProduct writes, for whoever wants to read them with the debug log off.
    std::vector<std::string> DumpLines() const;
};
