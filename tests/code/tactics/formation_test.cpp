// Formations: the stored default 4-4-2, default spots from the tables, positions setting spots,
// positions and shape bits, instructions, marking, bad slots, and the zone grids with their mirrors.
#include "code/tactics/formation.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <memory>

#include "code/tactics/formation_parts.h"
#include "tests/support/test_env.h"

namespace {

using namespace position_short;

bool same_spot(const FORMATION_SPOT& a, const FORMATION_SPOT& b) { return a.x == b.x && a.y == b.y; }

// The spots of one slot and phase equal the default spots of a position in every ball area.
void expect_phase_spots(const FORMATION& formation, int slot, int phase, POSITION_FLAGS position) {
  for (int third = 0; third < FORMATION_COLUMN_THIRDS; ++third) {
    for (int band = 0; band < FORMATION_ROW_BANDS; ++band) {
      EXPECT_TRUE(same_spot(formation.spots[slot][phase][third][band],
                            formation_default_spot(position, phase, third, band)))
          << "slot " << slot << " phase " << phase << " area " << third << "," << band;
    }
  }
}

TEST(FormationTest, TheDefaultFormationIsTheStoredFourFourTwo) {
  auto formation = std::make_unique<FORMATION>();
  const POSITION_FLAGS positions[11] = {GK,     D | R,  D | L,  D | LC, D | RC, M | LC,
                                        M | R,  M | RC, F | LC, F | RC, M | L};
  EXPECT_STREQ(formation->name, "Uninitialised");
  EXPECT_EQ(formation->shape, FORMATION_DEFAULT_SHAPE);
  EXPECT_EQ(formation->team_instructions, 0x22A91u);
  EXPECT_EQ(formation->saved_flag, 1);
  EXPECT_EQ(formation->file_flag, 0);
  for (int slot = 0; slot < FORMATION_SLOTS; ++slot) {
    EXPECT_EQ(formation->general_positions[slot], positions[slot]);
    EXPECT_EQ(formation->extra_positions[slot], positions[slot]);
    EXPECT_EQ(formation->display_order[slot], 1);
    EXPECT_EQ(formation->get_player_instructions(slot), 0x0000000A15552221ull);
    EXPECT_EQ(formation->marking[slot], 0x12);
    EXPECT_EQ(formation->slot_players[slot], -1);
    expect_phase_spots(*formation, slot, 0, positions[slot]);
    expect_phase_spots(*formation, slot, 1, positions[slot]);
  }
}

// Default spots worked out by hand from the spot tables: rows by line and band, columns by side,
// the shift towards the ball's column third and its clamps.
TEST(FormationTest, DefaultSpotsFollowTheTables) {
  struct Case {
    POSITION_FLAGS position;
    int phase, third, band;
    int x, y;
  } cases[] = {
      {GK, 0, 1, 0, 13, 0},      // the goalkeeper stays central
      {GK, 0, 0, 0, 13, 0},      // ... and does not shift in his own row band
      {GK, 1, 2, 3, 14, 6},      // ... but shifts by one further up
      {D | R, 0, 1, 1, 19, 7},   // a right back
      {D | R, 1, 1, 3, 23, 21},  // a wide defender goes 4 further in the last band with the ball
      {D | L, 0, 0, 0, 8, 2},    // defenders shift by one in their own band
      {M | L, 0, 0, 2, 2, 16},   // 7 - 5 held at 2
      {M | L, 1, 2, 0, 9, 10},   // 3 + 5 raised to 9; a wide midfielder goes 1 further
      {F | LC, 1, 2, 3, 12, 34},  // a central forward shifts by one in the last band
      {F | R, 1, 0, 0, 17, 16},   // 24 - 5 held at 17; wide forward + 1
  };
  for (const Case& c : cases) {
    FORMATION_SPOT spot = formation_default_spot(c.position, c.phase, c.third, c.band);
    EXPECT_EQ(spot.x, c.x) << std::hex << c.position << std::dec << " " << c.phase << c.third
                           << c.band;
    EXPECT_EQ(spot.y, c.y) << std::hex << c.position << std::dec << " " << c.phase << c.third
                           << c.band;
  }
}

TEST(FormationTest, PositionsSetTheirSpotsByLine) {
  auto formation = std::make_unique<FORMATION>();
  // General defender, then a second (extra) position in midfield: without the ball he defends,
  // with it he plays in midfield.
  ASSERT_TRUE(formation->set_position(5, D | C, false));
  ASSERT_TRUE(formation->set_position(5, M | C, true));
  EXPECT_EQ(formation->get_position(5, false), D | C);
  EXPECT_EQ(formation->get_position(5, true), M | C);
  expect_phase_spots(*formation, 5, 0, D | C);
  expect_phase_spots(*formation, 5, 1, M | C);
  EXPECT_EQ(formation->saved_flag, 0);
  // An extra position on a lower line takes the phase without the ball.
  ASSERT_TRUE(formation->set_position(6, M | R, false));
  ASSERT_TRUE(formation->set_position(6, D | R, true));
  expect_phase_spots(*formation, 6, 0, D | R);
  expect_phase_spots(*formation, 6, 1, M | R);
}

TEST(FormationTest, TheLatestSlotToTakeAPositionIsMarked) {
  auto formation = std::make_unique<FORMATION>();
  ASSERT_TRUE(formation->set_position(7, M | R, false));  // slot 6 is already M R
  EXPECT_EQ(formation->display_order[6], 0);
  EXPECT_EQ(formation->display_order[7], 1);
  EXPECT_EQ(formation->find_slot(M | R), 6);
  EXPECT_EQ(formation->find_slot(SW | C), 255);
}

TEST(FormationTest, ShapeBits) {
  EXPECT_EQ(formation_shape_bit(GK), 0x1u);
  EXPECT_EQ(formation_shape_bit(SW | L), 0x2u);
  EXPECT_EQ(formation_shape_bit(SW | R), 0x400u);  // shares the right defender's bit
  EXPECT_EQ(formation_shape_bit(D | R), 0x400u);
  EXPECT_EQ(formation_shape_bit(F | R), 0x40000000u);
  EXPECT_EQ(formation_shape_bit(D | M | R), 0u);
  EXPECT_EQ(formation_shape_bit(D | L | R), 0u);
  EXPECT_EQ(formation_shape_bit(D), 0u);
}

// A position is one line and one side (a goalkeeper alone, no side); anything with two lines,
// two sides or a bit outside both is not.
TEST(FormationTest, APositionIsOneLineAndOneSide) {
  const struct {
    POSITION_FLAGS position;
    bool is_position;
  } cases[] = {
      {GK, true},     {D | R, true},      {F | LC, true},     {SW | C, true},
      {0, false},     {D, false},         {R, false},         {GK | C, false},
      {D | M | R, false}, {D | L | R, false}, {D | R | 0x1000, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(formation_is_position(c.position), c.is_position) << std::hex << c.position;
  }
}

// Every value of the twelve position bits: a shape bit (exactly one) is given to one line with one
// side, or to the goalkeeper's line with at most one side, and to nothing else.
TEST(FormationTest, ShapeBitsGoToOneLineWithOneSideOnly) {
  for (unsigned value = 0; value < 0x1000; ++value) {
    const auto position = static_cast<POSITION_FLAGS>(value);
    const int lines = std::popcount(static_cast<unsigned>(position & formation_parts::LINE_BITS));
    const int sides = std::popcount(static_cast<unsigned>(position & formation_parts::SIDE_BITS));
    const bool keeper = (position & formation_parts::LINE_BITS) == GK;
    const bool shaped = lines == 1 && (sides == 1 || (keeper && sides == 0));
    const uint32_t bit = formation_shape_bit(position);
    EXPECT_EQ(std::popcount(bit), shaped ? 1 : 0) << std::hex << value;
  }
}

TEST(FormationTest, TeamAndPlayerInstructionsKeepOneValuePerGroup) {
  auto formation = std::make_unique<FORMATION>();
  test::take_message_boxes();
  EXPECT_TRUE(formation->set_team_instruction(TEAM_MENTALITY_ATTACKING));
  EXPECT_EQ(formation->team_instructions, 0x12A91u);
  EXPECT_FALSE(formation->set_team_instruction(0x3));
  EXPECT_FALSE(formation->set_team_instruction(0x40000));
  EXPECT_EQ(formation->team_instructions, 0x12A91u);

  EXPECT_TRUE(formation->set_player_instruction(2, 0x40000000, 0));  // set pieces (A): back
  EXPECT_EQ(formation->get_player_instructions(2), 0x0000000A55542221ull);
  EXPECT_TRUE(formation->set_player_instruction(2, 0, 0x1));  // try through balls: yes
  EXPECT_EQ(formation->player_instructions[2][1], 0x9u);
  EXPECT_FALSE(formation->set_player_instruction(2, 0x4, 0x4));
  EXPECT_FALSE(formation->set_player_instruction(2, 0x3, 0));
  EXPECT_EQ(formation->get_player_instructions(2), 0x0000000955542221ull);
  EXPECT_EQ(test::take_message_boxes().size(), 4u);
}

// Every single bit of the team word and of a player's two words: a bit of a group clears the
// other bits of its group and no more, a bit of no group is refused and changes nothing.
TEST(FormationTest, EveryInstructionBitClearsExactlyTheRestOfItsGroup) {
  auto formation = std::make_unique<FORMATION>();
  auto group_of_bit = [](uint32_t bit, const auto& groups) {
    for (uint32_t group : groups)
      if (group & bit) return group;
    return uint32_t{0};
  };
  int refused = 0;
  for (int b = 0; b < 32; ++b) {
    const uint32_t bit = uint32_t{1} << b;
    struct Word {
      const char* what;
      uint32_t group;
      PACKED<uint32_t>* word;
      bool (*set)(FORMATION&, uint32_t);
    };
    const Word words[] = {
        {"team", group_of_bit(bit, formation_parts::TEAM_GROUPS), &formation->team_instructions,
         [](FORMATION& f, uint32_t v) { return f.set_team_instruction(v); }},
        {"player low", group_of_bit(bit, formation_parts::PLAYER_LOW_GROUPS), &formation->player_instructions[3][0],
         [](FORMATION& f, uint32_t v) { return f.set_player_instruction(3, v, 0); }},
        {"player high", group_of_bit(bit, formation_parts::PLAYER_HIGH_GROUPS), &formation->player_instructions[3][1],
         [](FORMATION& f, uint32_t v) { return f.set_player_instruction(3, 0, v); }},
    };
    for (const Word& w : words) {
      *w.word = ~uint32_t{0};
      EXPECT_EQ(w.set(*formation, bit), w.group != 0) << w.what << " bit " << b;
      EXPECT_EQ(~uint32_t{*w.word}, w.group & ~bit) << w.what << " bit " << b;
      refused += w.group == 0;
    }
  }
  EXPECT_EQ(test::take_message_boxes().size(), static_cast<size_t>(refused));
}

TEST(FormationTest, MarkingAndItsTargets) {
  auto formation = std::make_unique<FORMATION>();
  EXPECT_TRUE(formation->set_marking(3, MARKING_MAN));
  EXPECT_TRUE(formation->set_marking(3, MARKING_NAMED_OPPONENT));
  EXPECT_EQ(formation->get_marking(3), MARKING_MAN | MARKING_NAMED_OPPONENT);
  EXPECT_TRUE(formation->set_marking(4, MARKING_MAN));  // by position: 0x14
  formation->slot_players[3] = 17;
  formation->saved_flag = 1;
  formation->clear_marking_targets();
  EXPECT_EQ(formation->get_marking(3), MARKING_ZONAL);
  EXPECT_EQ(formation->get_marking(4), MARKING_MAN | MARKING_OPPONENT_BY_POSITION);
  EXPECT_EQ(formation->slot_players[3], -1);
  EXPECT_EQ(formation->saved_flag, 1);
  EXPECT_EQ(formation->get_slot_player(3), nullptr);
}

TEST(FormationTest, BadSlotsReportAndFail) {
  auto formation = std::make_unique<FORMATION>();
  test::take_message_boxes();
  EXPECT_EQ(formation->get_position(11, false), GK);
  EXPECT_FALSE(formation->set_position(-1, D | C, false));
  EXPECT_FALSE(formation->set_marking(11, MARKING_NONE));
  EXPECT_EQ(formation->get_player_instructions(12), 0u);
  EXPECT_EQ(test::take_message_boxes().size(), 4u);
}

// The zone grids point each slot at the zone of its spot for the ball's area; the mirrored grids
// give the same for the side attacking the other way.
TEST(FormationTest, ZoneGridsFollowTheSpots) {
  auto formation = std::make_unique<FORMATION>();
  for (int grid = 0; grid < FORMATION_GRIDS; ++grid) {
    const FORMATION_SPOT(&areas)[3][4] = formation->spots[grid / 2][grid % 2];
    for (int column = 0; column < 9; ++column) {
      for (int row = 0; row < 12; ++row) {
        const FORMATION_SPOT& spot = areas[column / 3][row / 3];
        int entry = formation->zone_grids[grid][column * 12 + row];
        EXPECT_EQ(entry & 0xF, spot.x / 3);
        EXPECT_EQ(entry >> 4, spot.y / 3);
        int mirrored = formation->mirrored_zone_grids[grid][107 - (column * 12 + row)];
        EXPECT_EQ(mirrored & 0xF, 8 - spot.x / 3);
        EXPECT_EQ(mirrored >> 4, 11 - spot.y / 3);
      }
    }
  }
}

}  // namespace
