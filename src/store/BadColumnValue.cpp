/*
 * Formats the fatal message from table, column and row key before the two strings are moved into
 * the members.
 */
#include "store/BadColumnValue.h"

#include <fmt/format.h>

namespace store {

BadColumnValue::BadColumnValue(std::string table, std::string column, std::int64_t key, const std::string& problem)
    : engine::FatalError(fmt::format("table {}, column {}, row {}: {}", table, column, key, problem)),
      table_(std::move(table)),
      column_(std::move(column)),
      key_(key) {}

}  // namespace store
