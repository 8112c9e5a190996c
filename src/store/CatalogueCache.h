#pragma once
#include <deque>

namespace store {

// A catalogue table's process-wide list of records. A deque, so that a record handed out stays where it is
// for the life of the process while the list grows.
template <class Record>
using CatalogueCache = std::deque<Record>;

}  // namespace store
