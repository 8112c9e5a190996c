#pragma once
// The domain is read by the store (which catalogue file to open), so its type lives there.
#include "store/DomainType.h"
