/*
 * Id() returns a reference, so assigning through it changes the process-wide value.
 */
#include "store/StartProduct.h"

#include "engine/ProcessState.h"

namespace store {

int& StartProduct::Id() {
    static int id = kDefaultId;
    static engine::ResetHook reset([] { id = kDefaultId; });
    return id;
}

}  // namespace store
