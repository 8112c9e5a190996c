#pragma once

// The five fighting statistics move together everywhere: a level-up adds the tier's increments, passing a
// tier adds its bonus. One place adds them, so no copy can drop or swap one of the five.
template <class Values, class Row>
void AddFighterStatistics(Values& values, const Row& row, int times = 1) {
    values.power += times * row.power;
    values.attack += times * row.attack;
    values.defence += times * row.defence;
    values.health += times * row.health;
    values.speed += times * row.speed;
}
