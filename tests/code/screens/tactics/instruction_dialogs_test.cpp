// The team and player instruction dialogs over the tactics screen: the options shown and chosen,
// the takers and their lists, Ok and Cancel with what they leave to undo, and the read-only form.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "code/screens/tactics/instruction_dialogs.h"
#include "code/screens/tactics/parts.h"
#include "code/screens/tactics/screen_data.h"
#include "code/screens/tactics/tactics_screen.h"
#include "framework/display.h"
#include "framework/guio.h"
#include "framework/scrman.h"
#include "tests/code/screens/tactics/tactics_fixture.h"
#include "tests/support/test_env.h"

namespace {
SCREEN_MANAGER& sm() { return screen_manager; }

// Whether two edited states hold the same tactics (their formations byte for byte).
bool same_state(const TACTICS_EDIT_STATE& a, const TACTICS_EDIT_STATE& b) {
  if (std::memcmp(&a.formation, &b.formation, sizeof(a.formation)) != 0) return false;
  for (int i = 0; i < TACTICS_SET_PIECE_KINDS * 2; ++i)
    if (a.set_piece_takers[i] != b.set_piece_takers[i]) return false;
  return a.key_roles[0] == b.key_roles[0] && a.key_roles[1] == b.key_roles[1] && a.captain == b.captain &&
         a.changed == b.changed && std::memcmp(a.penalty_order, b.penalty_order, sizeof(a.penalty_order)) == 0;
}

class InstructionDialogs : public test::TacticsScreenTest {
 protected:
  void open() {
    club_ = english_clubs()[0];
    take_club(0, club_);
    fill_squad(club_);
    ASSERT_EQ(tactics_screens_open(club_, 0, nullptr, 1, -1, 0), 1);
    tactics_ = &data();
  }
  // The dialog's handler as a click on its drawn object with the command and data (-1 any).
  int32_t click(int32_t code, intptr_t data = -1) {
    draw();
    const int16_t i = harness_.find_code(code, data);
    EXPECT_GE(i, 0) << "no object " << code << "/" << data;
    return i < 0 ? 0 : sm().current_screen()->handle(i);
  }
  // The texts of the drawn objects with the text format of a marked, not clickable option.
  bool shows_current(const std::string& text) {
    const DISPLAY& d = harness_.display();
    for (int16_t i = 0; i < d.object_count; ++i) {
      const GUIO& o = d.object_table[i];
      if (!(o.flags & guio_clickable) && text == guio_get_attributes(o).text && o.box_style == 0x20) return true;
    }
    return false;
  }
  int count_code(int32_t code) {
    int n = 0;
    const DISPLAY& d = harness_.display();
    for (int16_t i = 0; i < d.object_count; ++i)
      if (d.object_table[i].code == code && d.object_table[i].data) ++n;
    return n;
  }
  CLUB* club_ = nullptr;
  TACTICS_SCREEN_DATA* tactics_ = nullptr;
};

TEST_F(InstructionDialogs, TeamInstructionsEditACopyThatOkPutsBackWithItsUndo) {
  open();
  ASSERT_EQ(press(TACTICS_TEAM_INSTRUCTIONS), screen_redraw);
  EXPECT_EQ(sm().current_screen()->draw, tactics_screens_draw_team_instructions);
  draw();
  for (const char* current : {"Normal", "Mixed", "No"}) EXPECT_TRUE(shows_current(current)) << current;
  EXPECT_TRUE(shows("Cancel"));
  // Attacking clears Normal; the tactics screen's data is untouched until Ok.
  click(3, TEAM_MENTALITY_ATTACKING);
  draw();
  EXPECT_TRUE(shows_current("Attacking"));
  EXPECT_EQ(tactics_->current.formation.team_instructions & TEAM_MENTALITY_NORMAL, TEAM_MENTALITY_NORMAL);
  // A free-kick taker from the list; the alternative's list leaves him out.
  STAFF* taker = tactics_screens_row_player(*tactics_, 6, 0);
  click(4, reinterpret_cast<intptr_t>(taker));
  draw();
  EXPECT_EQ(harness_.find_code(5, reinterpret_cast<intptr_t>(taker)), -1);
  EXPECT_GE(harness_.find_code(5, reinterpret_cast<intptr_t>(tactics_screens_row_player(*tactics_, 7, 0))), 0);
  EXPECT_EQ(count_code(5), 10);  // the other ten on the pitch
  EXPECT_EQ(click(2), screen_close_dialog);
  close_dialog();
  const uint32_t word = data().current.formation.team_instructions;
  EXPECT_EQ(word & (TEAM_MENTALITY_NORMAL | TEAM_MENTALITY_ATTACKING | TEAM_MENTALITY_DEFENSIVE), TEAM_MENTALITY_ATTACKING);
  EXPECT_EQ(data().current.set_piece_takers[0], taker);
  EXPECT_EQ(data().current.changed, 1);
  // Undo on the screen goes back to before the dialog's last change.
  press(TACTICS_UNDO);
  EXPECT_EQ(data().current.set_piece_takers[0], nullptr);
  EXPECT_EQ(data().current.formation.team_instructions & TEAM_MENTALITY_ATTACKING, TEAM_MENTALITY_ATTACKING);
}

TEST_F(InstructionDialogs, TeamInstructionsCancelLeavesTheScreenAsItWas) {
  open();
  tactics_screens_set_preset(*tactics_, 1);  // something to undo
  TACTICS_SCREEN_DATA before(*tactics_);
  press(TACTICS_TEAM_INSTRUCTIONS);
  click(3, TEAM_PASSING_LONG);
  click(8, reinterpret_cast<intptr_t>(tactics_screens_row_player(*tactics_, 9, 0)));
  EXPECT_EQ(click(1), screen_close_dialog);
  close_dialog();
  EXPECT_TRUE(same_state(before.current, data().current));
  EXPECT_TRUE(same_state(before.undo, data().undo));
  EXPECT_EQ(data().undo_available, before.undo_available);
}

TEST_F(InstructionDialogs, TakersAndKeyRolesMoveUpWhenTheFirstIsClearedAndLeftPlayersAreEmbossed) {
  open();
  TACTICS_SCREEN_DATA& d = *tactics_;
  STAFF* a = tactics_screens_row_player(d, 3, 0);
  STAFF* b = tactics_screens_row_player(d, 4, 0);
  struct CASE {
    int (*set)(TACTICS_SCREEN_DATA&, int, STAFF*);
    STAFF** first;
  };
  auto taker = [](TACTICS_SCREEN_DATA& t, int choice, STAFF* p) { return tactics_screens_set_set_piece_taker(t, 2, choice, p); };
  auto role = [](TACTICS_SCREEN_DATA& t, int index, STAFF* p) { return tactics_screens_set_key_role_player(t, index, p); };
  for (const CASE& c : {CASE{taker, &d.current.set_piece_takers[4]}, CASE{role, &d.current.key_roles[0]}}) {
    EXPECT_EQ(c.set(d, 0, a), 1);
    EXPECT_EQ(c.set(d, 1, b), 1);
    EXPECT_EQ(c.set(d, 0, nullptr), 1);
    EXPECT_EQ(c.first[0], b);
    EXPECT_EQ(c.first[1], nullptr);
  }
  test::take_message_boxes();
  EXPECT_EQ(tactics_screens_set_set_piece_taker(d, 5, 0, a), 0);
  EXPECT_EQ(tactics_screens_set_key_role_player(d, 2, a), 0);
  EXPECT_EQ(test::take_message_boxes().size(), 2u);
  // A substitute named as a taker is shown embossed: he is not on the pitch.
  STAFF* substitute = tactics_screens_row_player(d, 14, 0);
  d.current.set_piece_takers[0] = substitute;
  press(TACTICS_TEAM_INSTRUCTIONS);
  draw();
  const int16_t shown = harness_.find_code(2007, reinterpret_cast<intptr_t>(substitute));
  ASSERT_GE(shown, 0);
  EXPECT_EQ(harness_.object(shown).text_format, 33);
}

TEST_F(InstructionDialogs, ReadOnlyTeamInstructionsShowTheRowsOnly) {
  const std::vector<CLUB*> clubs = english_clubs();
  take_club(0, clubs[0]);
  ASSERT_EQ(tactics_screens_open(clubs[1], 0, nullptr, 0, -1, 0), 1);
  const uint32_t word = data().current.formation.team_instructions;
  press(TACTICS_TEAM_INSTRUCTIONS);
  EXPECT_EQ(sm().current_screen()->draw, tactics_screens_draw_team_instructions_view);
  draw();
  EXPECT_FALSE(shows("Cancel"));
  EXPECT_TRUE(shows("Men Behind Ball"));
  EXPECT_FALSE(shows("Free Kicks (L)"));
  EXPECT_EQ(harness_.find_code(3), -1);  // the options are plain text
  EXPECT_EQ(click(2), screen_close_dialog);
  close_dialog();
  draw();  // the screen's data, freed while the dialog covered it, is built again
  EXPECT_EQ(data().current.formation.team_instructions, word);
}

TEST_F(InstructionDialogs, PlayerInstructionsMarkTheChosenOpponentOrTheDirectOne) {
  open();
  draw();
  const int16_t row = harness_.find_code(TACTICS_ROW, 3);
  ASSERT_GE(row, 0);
  ASSERT_EQ(sm().current_screen()->handle(row), screen_redraw);
  EXPECT_EQ(sm().current_screen()->draw, tactics_screens_draw_player_instructions);
  draw();
  for (const char* current : {"Team", "R/L/C", "Normal", "No", "Zonal"}) EXPECT_TRUE(shows_current(current)) << current;
  EXPECT_FALSE(shows("  Opposition"));
  FORMATION& f = tactics_->current.formation;
  // Man: 0x14 and the direct-opponent text; a chosen opponent 0x0C; the list's last entry 0x14.
  click(5, MARKING_MAN);
  EXPECT_EQ(f.get_marking(3), 0x14);
  draw();
  EXPECT_TRUE(shows("  Opposition"));
  // The first of the opposition's predicted players (how many the prediction names depends on
  // the opponent's squad).
  STAFF* opponent = nullptr;
  for (int j = 0; j < 16 && !opponent; ++j) opponent = tactics_->predicted_opposition[j];
  ASSERT_NE(opponent, nullptr);
  click(6, reinterpret_cast<intptr_t>(opponent));
  EXPECT_EQ(f.get_marking(3), 0x0C);
  EXPECT_EQ(f.get_slot_player(3), opponent);
  draw();
  EXPECT_GE(harness_.find_code(2007, reinterpret_cast<intptr_t>(opponent)), 0);
  // The opposition's named rows are offered: with 5 substitutes named, not rows 16-19.
  tactics_->fixture.match_word = static_cast<uint16_t>((tactics_->fixture.match_word & ~0xF) | 5);
  tactics_->predicted_opposition[17] = tactics_->predicted_opposition[1];
  draw();
  int named = 0;
  for (int j = 0; j < 16; ++j) named += tactics_->predicted_opposition[j] ? 1 : 0;
  EXPECT_EQ(count_code(6), named);
  click(5, MARKING_ZONAL);
  EXPECT_EQ(f.get_marking(3), 0x0A);  // whom he marks is kept
  EXPECT_EQ(f.get_slot_player(3), opponent);
  click(5, MARKING_MAN);
  click(6, 0);
  EXPECT_EQ(f.get_marking(3), 0x14);
  EXPECT_EQ(f.get_slot_player(3), nullptr);
}

TEST_F(InstructionDialogs, PlayerInstructionsCancelRestoresEveryPlayerAndOkLeavesNothingToUndo) {
  open();
  const TACTICS_SCREEN_DATA before(*tactics_);
  ASSERT_EQ(tactics_screens_open_player_instructions(*tactics_, 14), 0);  // a substitute: not opened
  ASSERT_EQ(tactics_screens_open_player_instructions(*tactics_, 2), 1);
  click(4, 0x8);            // passing direct
  click(7, 0x1);            // tries through balls
  click(1, 6);              // the picker: row 6
  EXPECT_EQ(sm().get_value(1), 6);
  click(4, 0x200000);       // free role
  FORMATION& f = tactics_->current.formation;
  EXPECT_EQ(f.get_player_instructions(2) & 0x1F, 0x8u);
  EXPECT_EQ(f.get_player_instructions(6) & 0x300000, 0x200000u);
  EXPECT_EQ(click(2), screen_close_dialog);
  close_dialog();
  EXPECT_TRUE(same_state(before.current, tactics_->current));
  // Ok keeps the changes and leaves nothing to undo.
  ASSERT_EQ(tactics_screens_open_player_instructions(*tactics_, 2), 1);
  click(4, 0x8);
  EXPECT_EQ(click(3), screen_close_dialog);
  close_dialog();
  EXPECT_EQ(tactics_->current.formation.get_player_instructions(2) & 0x1F, 0x8u);
  EXPECT_EQ(tactics_->undo_available, 0);
  EXPECT_EQ(tactics_->current.changed, 1);
}

}  // namespace
