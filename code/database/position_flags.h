#pragma once
// The 16-bit position set that formations, squads and the database use for where a player plays.
#include <cstdint>

using POSITION_FLAGS = uint16_t;

constexpr POSITION_FLAGS POSITION_GOALKEEPER = 0x1;
constexpr POSITION_FLAGS POSITION_SWEEPER = 0x2;
constexpr POSITION_FLAGS POSITION_DEFENDER = 0x4;
constexpr POSITION_FLAGS POSITION_DEFENSIVE_MIDFIELDER = 0x8;
constexpr POSITION_FLAGS POSITION_MIDFIELDER = 0x10;
constexpr POSITION_FLAGS POSITION_ATTACKING_MIDFIELDER = 0x20;
constexpr POSITION_FLAGS POSITION_FORWARD = 0x40;
constexpr POSITION_FLAGS POSITION_LEFT = 0x80;
constexpr POSITION_FLAGS POSITION_LEFT_CENTRE = 0x100;
constexpr POSITION_FLAGS POSITION_CENTRE = 0x200;
constexpr POSITION_FLAGS POSITION_RIGHT_CENTRE = 0x400;
constexpr POSITION_FLAGS POSITION_RIGHT = 0x800;
// Left-centre, centre and right-centre: the centre kinds.
constexpr POSITION_FLAGS POSITION_CENTRE_KINDS = 0x700;

// Short names for writing line-ups as tables (`using namespace position_short;` in a source file,
// never in a header): a position is a line and a side, as in D | LC.
namespace position_short {
constexpr POSITION_FLAGS GK = POSITION_GOALKEEPER;
constexpr POSITION_FLAGS SW = POSITION_SWEEPER;
constexpr POSITION_FLAGS D = POSITION_DEFENDER;
constexpr POSITION_FLAGS DM = POSITION_DEFENSIVE_MIDFIELDER;
constexpr POSITION_FLAGS M = POSITION_MIDFIELDER;
constexpr POSITION_FLAGS AM = POSITION_ATTACKING_MIDFIELDER;
constexpr POSITION_FLAGS F = POSITION_FORWARD;
constexpr POSITION_FLAGS L = POSITION_LEFT;
constexpr POSITION_FLAGS LC = POSITION_LEFT_CENTRE;
constexpr POSITION_FLAGS C = POSITION_CENTRE;
constexpr POSITION_FLAGS RC = POSITION_RIGHT_CENTRE;
constexpr POSITION_FLAGS R = POSITION_RIGHT;
}  // namespace position_short
