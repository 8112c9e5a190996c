#pragma once

namespace store {

// The catalogue id of the start dragon: the kind a first start creates, and the row a look-up of an unknown
// kind falls back to. Start-up may set another for its run (AppDelegate's startProductId); the reset of the
// process state brings back 2358.
class StartProduct {
public:
    static constexpr int kDefaultId = 2358;
    static int& Id();
};

}  // namespace store
