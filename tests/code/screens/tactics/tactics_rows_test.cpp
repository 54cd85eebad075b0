// The tactics screen's row helpers on the small world: labels with and without squad numbers,
// players on the pitch in and out of a match, names of a stored match's departed player, the
// namesake rule, the placeholder of an empty row, and a refused instruction.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "code/comp/comp.h"
#include "code/comp/comp_table.h"
#include "code/comp/squad_manager.h"
#include "code/database/db_names.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/nationality.h"
#include "code/database/people_names.h"
#include "code/match/match_eng.h"
#include "code/screens/tactics/screen_data.h"
#include "code/tactics/tactics.h"
#include "tests/code/screens/tactics/tactics_fixture.h"
#include "tests/support/test_env.h"

namespace {

class TacticsRows : public test::TacticsScreenTest {
 protected:
  void SetUp() override {
    TacticsScreenTest::SetUp();
    club_ = english_clubs()[0];
    take_club(0, club_);
    fill_squad(club_);
    data_ = std::make_unique<TACTICS_SCREEN_DATA>(club_, 0, nullptr, 1, -1, 0);
  }
  void numbers(bool on) {
    COMP* comp = comp_table_of(club_->division);
    ASSERT_NE(comp, nullptr);
    comp->flags = on ? comp->flags | COMP_USES_SQUAD_NUMBERS : comp->flags & ~COMP_USES_SQUAD_NUMBERS;
  }
  std::string label(int row, int number_only) {
    char text[20];
    tactics_screens_row_label(*data_, row, text, sizeof(text), number_only, 0);
    return text;
  }
  std::string name(int row, int style, int no_placeholder = 0) {
    char text[200];
    tactics_screens_row_name(*data_, row, text, sizeof(text), no_placeholder, style, 0);
    return text;
  }
  CLUB* club_ = nullptr;
  std::unique_ptr<TACTICS_SCREEN_DATA> data_;
};

TEST_F(TacticsRows, LabelsFollowSquadNumbersAndTheSide) {
  STAFF* starter = tactics_data->get_squad_player(club_, 0, false);
  STAFF* substitute = tactics_data->get_squad_player(club_, 11, false);
  ASSERT_TRUE(starter && substitute);
  numbers(true);
  ASSERT_TRUE(squad_set_number(starter, club_, 7));
  ASSERT_TRUE(squad_set_number(substitute, club_, 0));
  struct CASE {
    int row, number_only, second_team;
    bool with_numbers;
    const char* label;
  };
  const CASE cases[] = {
      {0, 0, 0, true, "7"},    // his number
      {11, 0, 0, true, "SB1"}, // the first substitute without a number
      {11, 1, 0, true, ""},    // number only: nothing
      {11, 0, 1, true, "12"},  // the reserves count 1..20
      {11, 0, 0, false, "12"}, // a club without squad numbers too
      {19, 0, 0, false, "20"},
  };
  for (const CASE& c : cases) {
    numbers(c.with_numbers);
    data_->second_team = c.second_team;
    EXPECT_EQ(label(c.row, c.number_only), c.label) << c.row << " " << c.number_only << " " << c.second_team;
  }
  // Outside a match the eleven are on the pitch in their own slots; the substitutes never.
  int slot = -1;
  EXPECT_EQ(tactics_screens_row_on_pitch(*data_, 4, &slot, 0), 1);
  EXPECT_EQ(slot, 4);
  EXPECT_EQ(tactics_screens_row_on_pitch(*data_, 11, &slot, 0), 0);
  data_->opponent = nullptr;
  EXPECT_EQ(tactics_screens_row_on_pitch(*data_, 4, &slot, 1), 0);  // no opponent
}

TEST_F(TacticsRows, InAMatchAPlayerOffForTreatmentKeepsHisSlotUntilAShootOut) {
  auto engine = std::make_unique<KZ3_MATCH_ENGINE>();
  data_->engine = engine.get();
  TACTICS_MATCH_PLAYER& p = data_->current.players[3];
  p.staff = tactics_data->get_squad_player(club_, 3, false);
  p.formation_slot = TACTICS_SLOT_TREATED;
  p.previous_slot = 6;
  data_->current.players[12].staff = tactics_data->get_squad_player(club_, 12, false);
  data_->current.players[12].formation_slot = 2;
  struct CASE {
    int row;
    int8_t shoot_out;
    int on, slot;
  };
  const CASE cases[] = {{3, 0, 1, 6}, {3, SHOOT_OUT_PENALTIES_DUE, 0, -1}, {12, 0, 1, 2}, {5, 0, 0, -1}};
  for (const CASE& c : cases) {
    engine->shootout_state = c.shoot_out;
    int slot = -1;
    EXPECT_EQ(tactics_screens_row_on_pitch(*data_, c.row, &slot, 0), c.on) << c.row;
    EXPECT_EQ(slot, c.slot) << c.row;
  }
  data_->engine = nullptr;
}

TEST_F(TacticsRows, AStoredMatchNamesAPlayerWhoHasSinceLeftFromItsOwnRecord) {
  STAFF* left = tactics_data->get_squad_player(club_, 2, false);
  STAFF* other = tactics_data->get_squad_player(club_, 3, false);
  ASSERT_TRUE(left && other && left->first_name != other->first_name);
  data_->stored_match = 0;
  MATCH_RECORD_PLAYER& entry = data_->record.teams[data_->side].players[2];
  entry.staff_id = other->id;  // the record's person is no longer the one of that id
  entry.first_name_id = static_cast<int32_t>(left->first_name - db_first_names);
  entry.second_name_id = static_cast<int32_t>(left->second_name - db_second_names);
  entry.common_name_id = -1;
  entry.shirt = 9;
  EXPECT_EQ(tactics_screens_row_player(*data_, 2, 0), nullptr);
  char expected[200];
  ASSERT_TRUE(name_from_indexes(entry.first_name_id, entry.second_name_id, -1, expected, sizeof(expected), 1, -1));
  EXPECT_EQ(name(2, 1), expected);
  EXPECT_EQ(label(2, 0), "9");
}

TEST_F(TacticsRows, SurnamesAreWidenedToTheInitialWhereTheClubOrItsLinkedClubHasANamesake) {
  STAFF* a = tactics_data->get_squad_player(club_, 1, false);
  STAFF* b = tactics_data->get_squad_player(club_, 2, false);
  ASSERT_TRUE(a && b);
  char full[200];
  staff_name(a, full, sizeof(full), 5);
  EXPECT_EQ(name(1, 5), full);  // his surname is his alone
  NAME_ENTRY* kept = b->second_name;
  NAME_ENTRY* kept_common = b->common_name;
  b->second_name = a->second_name;
  b->common_name = a->common_name;
  char initial[200];
  staff_name(a, initial, sizeof(initial), 2);
  EXPECT_EQ(name(1, 5), initial);
  b->second_name = kept;
  b->common_name = kept_common;
  // A namesake at the linked club counts too.
  int main_flag = 0;
  if (CLUB* linked = club_linked_club(club_, &main_flag, true)) {
    STAFF* c = linked->squad[0];
    ASSERT_NE(c, nullptr);
    NAME_ENTRY* c_kept = c->second_name;
    c->second_name = a->second_name;
    EXPECT_EQ(name(1, 5), initial);
    c->second_name = c_kept;
  }
}

TEST_F(TacticsRows, AnEmptyRowOnThePitchIsNamedByItsPosition) {
  tactics_data->clear_squad_slot(club_, 5, false);
  const POSITION_FLAGS position = data_->current.formation.get_position(5, false);
  char expected[200];
  ASSERT_TRUE(formation_position_name(position, expected, sizeof(expected), false));
  EXPECT_EQ(name(5, 1), expected);
  EXPECT_EQ(name(5, 1, 1), "");
}

TEST_F(TacticsRows, ARefusedInstructionLeavesTheStateAsItWasAndUndoUnavailable) {
  ASSERT_EQ(tactics_screens_set_player_instruction(*data_, 2, 0x2, 0), 1);
  EXPECT_EQ(data_->undo_available, 1);
  EXPECT_EQ(data_->current.formation.get_player_instructions(2) & 0x1F, 0x2u);
  const FORMATION now = data_->current.formation;
  test::take_message_boxes();
  EXPECT_EQ(tactics_screens_set_player_instruction(*data_, 2, 0x3, 0), 0);  // two bits: refused
  EXPECT_EQ(test::take_message_boxes().size(), 1u);
  EXPECT_EQ(std::memcmp(&data_->current.formation, &now, sizeof(now)), 0);
  EXPECT_EQ(data_->undo_available, 0);
  // Nothing is changed in view-only mode.
  data_->view_only = 1;
  EXPECT_EQ(tactics_screens_set_player_instruction(*data_, 2, 0x4, 0), 0);
  EXPECT_EQ(std::memcmp(&data_->current.formation, &now, sizeof(now)), 0);
}

TEST_F(TacticsRows, TheDefaultPenaltyOrderFillsOnlyPlacesWithoutARowOnThePitch) {
  const uint8_t stored = tactics_data->get_slot_byte(club_, 0, false);
  uint8_t* order = data_->current.penalty_order;
  std::memset(order, TACTICS_NO_ROW, TACTICS_PENALTY_TAKERS);
  order[0] = 4;   // kept
  order[1] = 14;  // a substitute: filled again
  tactics_screens_default_penalty_order(*data_);
  EXPECT_EQ(order[0], 4);
  bool seen[TACTICS_ROWS] = {};
  for (int k = 0; k < TACTICS_PENALTY_TAKERS; ++k) {
    ASSERT_LT(order[k], TACTICS_STARTERS) << k;
    EXPECT_FALSE(seen[order[k]]) << k;
    seen[order[k]] = true;
  }
  // Nothing of it reaches the club's stored order before Ok.
  EXPECT_EQ(tactics_data->get_slot_byte(club_, 0, false), stored);
}

}  // namespace
