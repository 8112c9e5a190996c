/*
 * Turns the stored domain number into a catalogue choice; the fallback 0 gives A.
 */
#include "store/DomainType.h"

#include "engine/Prefs.h"
#include "store/Constants.h"

namespace store {

DomainType ReadDomainType() {
    const int domain = engine::Prefs::GetInt(Constants::domainId, 0);
    return domain == 2 || domain == 4 ? DomainType::B : DomainType::A;
}

}  // namespace store
