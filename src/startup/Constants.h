#pragma once
// The shared keys and names live with the store, the lowest part of the game that reads them.
#include "store/Constants.h"
