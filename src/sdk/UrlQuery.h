#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sdk {

// One name/value pair of a query string, in the order it goes on the wire.
using QueryField = std::pair<std::string, std::string>;
using QueryFields = std::vector<QueryField>;

// Percent-encodes every byte except the unreserved ones (letters, digits, "-", ".", "_", "~"), so the text
// can stand as one query name or value: it can neither add nor split nor cut a field.
std::string PercentEncode(std::string_view text);

// "name=value" pairs joined by "&", each name and value percent-encoded.
std::string JoinQuery(const QueryFields& fields);

}  // namespace sdk
