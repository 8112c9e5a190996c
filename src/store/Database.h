#pragma once
// The thin SQLite wrapper is the engine's (the key-value store uses it too); the store keeps its names.
#include "engine/Database.h"

namespace store {

using engine::Database;
using engine::Transaction;

}  // namespace store
