#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "store/Columns.h"
#include "store/Record.h"
#include "store/Value.h"

// The columns of `my_product` in column order, each with the field it fills in DBMyProduct: the one list that
// the record, the row class and the table's description are made from (store/Columns.h).
#define HY_COLUMNS_my_product(COLUMN, LABELLED)                                                                  \
    COLUMN(Wide, my_productid, my_productid)                                                                     \
    /* species, in the catalogue's product_info */                                                               \
    COLUMN(Int, productid, productid)                                                                            \
    /* 1 for a dragon on show */                                                                                 \
    COLUMN(Int, screenid, screenid)                                                                              \
    COLUMN(Text, my_name, my_name)                                                                               \
    /* creation of an egg, seconds since 1970-01-01 UTC; 0 for a dragon created hatched */                       \
    COLUMN(Int, time_stamp, time_stamp)                                                                          \
    /* age in months */                                                                                          \
    COLUMN(Int, my_level, my_level)                                                                              \
    COLUMN(Int, my_tier, my_tier)                                                                                \
    COLUMN(Int, my_pieces, my_pieces)                                                                            \
    COLUMN(Text, cost, cost)                                                                                     \
    LABELLED(Text, c1, slot_info, "slot_info")                                                                   \
    /* calendar month, 1 to 11, in which the dragon's life starts */                                             \
    COLUMN(Text, c2, startingMonth)                                                                              \
    /* "happiness,health,obedience" */                                                                           \
    COLUMN(Text, c3, emotions)                                                                                   \
    COLUMN(Text, c4, c4)                                                                                         \
    COLUMN(Text, c5, c5)                                                                                         \
    COLUMN(Text, c6, c6)                                                                                         \
    COLUMN(Text, c7, c7)                                                                                         \
    COLUMN(Text, c8, c8)                                                                                         \
    COLUMN(Text, c9, c9)

// One dragon the player owns: a row of `my_product` in the player file. Read by key and written by
// explicit insert, update and delete; a changed field reaches the file only through those.
struct my_product;

class DBMyProduct : public store::Record<DBMyProduct, my_product, store::NewRecord::Defaults> {
public:
    HY_COLUMNS_my_product(HY_RECORD_FIELD, HY_RECORD_FIELD_LABELLED)

    // Level-up cost strings by my_level: foods first, coins second ("2,20;1,5").
    static const std::array<std::string, 100> updatePrice;

    // Create() and Init(): every number 0, every text "0". Create(primaryKey): the dragon stored under that
    // key; none gives numbers 0 and texts absent (store::Record).

    // Writes every column but the key; my_productid becomes the key the database assigned.
    void InsertIntoDatabase() { my_productid = InsertRow(); }
    // Overwrites the row with this my_productid; no such row, no change.
    void UpdateDatabase() const { UpdateRow(); }
    static void DeleteDatabase(std::int64_t primaryKey) { DeleteRow(primaryKey); }
    static void DeleteAllDatabase() { DeleteAllRows(); }

    // The cost string of the next level-up; an age outside the list pays 186000 coins.
    std::string getUpdatePrice() const;

    // The dump; DumpLines() gives its lines, for whoever wants to read them with the debug log off.
    void showDBMyProduct() const { Dump(); }
};

// Made once, in DBMyProduct.cpp, where the row class is complete.
extern template class store::Record<DBMyProduct, my_product, store::NewRecord::Defaults>;
