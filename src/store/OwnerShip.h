#pragma once

// Who a my_fighter row belongs to; stored as its number in `ownership`.
enum class OwnerShip : int { owned = 1, opponent = 2 };
