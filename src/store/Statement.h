#pragma once
// The thin SQLite wrapper is the engine's (the key-value store uses it too); the store keeps its names.
#include "engine/Statement.h"

namespace store {

using engine::Statement;

}  // namespace store
