#pragma once
// A club's side in a fixture.
#include <cstdint>

struct CLUB;
struct FIXTURE;

constexpr int8_t SIDE_HOME = 1;
constexpr int8_t SIDE_AWAY = 2;
constexpr int8_t SIDE_NEUTRAL = 3;

// 1 home, 2 away, 3 neutral ground, by the fixture's venue, the clubs' grounds and, for national
// sides, the nation of the venue's city. 0 (reported) for a missing club or fixture.
int8_t comp_club_side(const CLUB* club, const FIXTURE* fixture);
