#pragma once
#include <cstdint>
#include <string>

#include "engine/FatalError.h"

namespace store {

// A value in a file that the game's row classes cannot hold as it is: text or a real in an integer column, a
// number outside 32 bits in a 32-bit column, or a key the database handed out that the column cannot hold.
// Reading it as 0 or as a wrapped number would let later writes change a different row or the wrong amount.
class BadColumnValue : public engine::FatalError {
public:
    BadColumnValue(std::string table, std::string column, std::int64_t key, const std::string& problem);
    const std::string& table() const { return table_; }
    const std::string& column() const { return column_; }
    std::int64_t key() const { return key_; }

private:
    std::string table_;
    std::string column_;
    std::int64_t key_;
};

}  // namespace store
