#include <string>
#include <vector>

#include "ScreenFixture.h"
#include "engine/Prefs.h"
#include "play/GameManager.h"

namespace {

int MonthsOf(int slot) {
    const auto& d = ParentingChoice::SharedManager()->selectedProductData[static_cast<std::size_t>(slot)];
    return d && d->myProduct ? d->myProduct->my_level : -1;
}
bool IsEgg(int slot) { return ParentingChoice::SharedManager()->currentAgeLevel[static_cast<std::size_t>(slot)] == 0; }

// The eggs in the second and third places wait for the month counter (feed presses and egg taps) to pass
// 18 and 26 before an answer ages them; the egg in the first side place ages with every answer.
TEST_F(ScreenTest, SideEggsWaitForTheMonthCounterBeforeAnswersAgeThem) {
    ASSERT_EQ(Screen()->SlotCount(), 4);
    EXPECT_EQ(GameManager::getTotalBattleId(), 1) << "nothing counted before the first tap";
    Hatch();
    ASSERT_FALSE(IsEgg(0));
    EXPECT_EQ(GameManager::getTotalBattleId(), 6) << "six taps counted";

    struct Threshold {
        int slot, above;
    } const thresholds[] = {{1, 0}, {2, 18}, {3, 26}};
    int aged[4] = {0, 0, 0, 0};
    int waited[4] = {0, 0, 0, 0};
    for (int month = 1; month <= 24; ++month) {
        SCOPED_TRACE("month " + std::to_string(month));
        ASSERT_TRUE(FeedUntilQuestion());
        const int counter = GameManager::getTotalBattleId();
        EXPECT_EQ(counter, 6 + month) << "each feed press counts once";
        bool wasEgg[4];
        int before[4];
        for (int s = 1; s < 4; ++s) {
            wasEgg[s] = IsEgg(s);
            before[s] = MonthsOf(s);
        }
        Answer(0);
        EXPECT_EQ(GameManager::getTotalBattleId(), counter) << "answers are not counted";
        for (const Threshold& t : thresholds) {
            if (!wasEgg[t.slot]) continue;
            const int step = MonthsOf(t.slot) - before[t.slot];
            // An egg that hatches on this answer is grown by the time the grown dragons take their month,
            // and takes that one too.
            const int expected = counter > t.above ? (IsEgg(t.slot) ? 1 : 2) : 0;
            EXPECT_EQ(step, expected) << "place " << t.slot << " at counter " << counter;
            (step ? aged : waited)[t.slot]++;
        }
    }
    // Within these months: place 1 hatched after six answers; place 2 began at the 13th answer (counter 19);
    // place 3 began at the 21st (counter 27).
    EXPECT_EQ(waited[1], 0);
    EXPECT_EQ(aged[1], 6);
    EXPECT_EQ(waited[2], 12);
    EXPECT_EQ(aged[2], 6);
    EXPECT_EQ(waited[3], 20);
    EXPECT_EQ(aged[3], 4);
    EXPECT_EQ(engine::Prefs::GetInt("TotalBattleId", 0), 30);
}

}  // namespace
