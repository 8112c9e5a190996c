#pragma once
#include "engine/SqlValue.h"

namespace store {

// A text column's value: NULL in the file is an absent text, which is not the same as "" or "0".
using engine::MaybeText;

}  // namespace store
