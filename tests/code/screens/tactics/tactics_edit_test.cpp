// Editing on the tactics screen with the mouse: markers dragged to positions, runs and spots, the
// captain and penalty tags and the labels dragged onto rows, the instruction and marking cycles of
// the list, the ball-zone pages with copy, paste and reflect, and the one level of undo.
#include <gtest/gtest.h>

#include <cstring>

#include "code/database/db_people_records.h"
#include "code/screens/tactics/parts.h"
#include "code/screens/tactics/screen_data.h"
#include "code/screens/tactics/tactics_screen.h"
#include "code/screens/tactics/tactics_texts.h"
#include "code/tactics/tactics.h"
#include "framework/display.h"
#include "framework/guio.h"
#include "framework/scrman.h"
#include "tests/code/screens/tactics/tactics_fixture.h"
#include "tests/support/test_env.h"

namespace {
SCREEN_MANAGER& sm() { return screen_manager; }
using namespace position_short;

class TacticsEditing : public test::TacticsScreenTest {
 protected:
  // The manager's own side on the screen, the screen loop running and the screen drawn.
  void open(int shoot_out = 0) {
    club_ = english_clubs()[0];
    take_club(0, club_);
    fill_squad(club_);
    ASSERT_EQ(tactics_screens_open(club_, 0, nullptr, shoot_out ? 0 : 1, -1, shoot_out), 1);
    harness_.begin();
    harness_.turn();
  }
  void TearDown() override {
    harness_.end();
    TacticsScreenTest::TearDown();
  }
  // The middle of the object with the command and data; fails the test when none.
  void centre_of(int32_t code, intptr_t data, int* x, int* y) {
    redraw();
    const int16_t i = harness_.find_code(code, data);
    ASSERT_GE(i, 0) << "no object " << code << "/" << data;
    const GUIO& o = harness_.object(i);
    *x = (o.x1 + o.x2) / 2;
    *y = (o.y1 + o.y2) / 2;
  }
  // Drags the object with the command and data onto the point.
  void drag(int32_t code, intptr_t data, int x, int y, int button = 0) {
    int fx = 0, fy = 0;
    centre_of(code, data, &fx, &fy);
    harness_.drag(fx, fy, x, y, button);
    harness_.turn();
  }
  // Drags it onto the middle of another object.
  void drag_onto(int32_t code, intptr_t data, int32_t target_code, intptr_t target_data) {
    int x = 0, y = 0;
    centre_of(target_code, target_data, &x, &y);
    drag(code, data, x, y);
  }
  // The handler as a click on the drawn object with the command and data gives it.
  int32_t click(int32_t code, intptr_t data) {
    redraw();
    const int16_t i = harness_.find_code(code, data);
    EXPECT_GE(i, 0) << "no object " << code << "/" << data;
    return i < 0 ? 0 : sm().current_screen()->handle(i);
  }
  // One turn that draws the screen afresh.
  void redraw() {
    sm().entry().dirty = 1;
    harness_.turn();
  }
  static void point(POSITION_FLAGS position, int* x, int* y) {
    tactics_screens_point_of(data().current.formation, position, tactics_screens_pitch_area(), x, y);
  }
  static FORMATION& formation() { return data().current.formation; }
  CLUB* club_ = nullptr;
};

TEST_F(TacticsEditing, MarkersDraggedOnTheOverviewMoveExchangeOrSendOnARunAndUndoGoesBackOnce) {
  open();
  const uint8_t forward = formation().find_slot(F | LC);
  ASSERT_NE(forward, 255);
  ASSERT_TRUE(formation().set_player_instruction(0, 0, 0x1));  // the keeper tries through balls
  int x = 0, y = 0;
  // The goalkeeper's marker dropped on the forward: the two slots change everything they hold.
  point(F | LC, &x, &y);
  drag(TACTICS_MARKER, 0, x + 3, y - 2);
  EXPECT_EQ(formation().get_position(0, false), F | LC);
  EXPECT_EQ(formation().get_position(forward, false), GK);
  EXPECT_EQ(formation().get_player_instructions(forward) >> 32, 0x1u | 0x8u);
  EXPECT_EQ(data().undo_available, 1);
  EXPECT_EQ(data().current.changed, 1);
  // Undo restores it, a second Undo does nothing.
  EXPECT_EQ(press(TACTICS_UNDO), screen_redraw);
  EXPECT_EQ(formation().get_position(0, false), GK);
  EXPECT_EQ(data().undo_available, 0);
  const FORMATION once = formation();
  press(TACTICS_UNDO);
  EXPECT_EQ(std::memcmp(&once, &formation(), sizeof(once)), 0);

  // The left back dropped on the empty left wing of midfield: both positions move there.
  const uint8_t back = formation().find_slot(D | L);
  ASSERT_NE(back, 255);
  ASSERT_EQ(formation().find_slot(DM | L), 255);
  point(DM | L, &x, &y);
  drag(TACTICS_MARKER, back, x, y);
  EXPECT_EQ(formation().get_position(back, false), DM | L);
  EXPECT_EQ(formation().get_position(back, true), DM | L);
  // Dragged with the right button onto the left of attack: only the run he makes changes.
  point(AM | L, &x, &y);
  drag(TACTICS_MARKER_RUN, back, x, y, 1);
  EXPECT_EQ(formation().get_position(back, false), DM | L);
  EXPECT_EQ(formation().get_position(back, true), AM | L);
  // Dropped onto his own place: nothing to undo.
  point(DM | L, &x, &y);
  press(TACTICS_UNDO);
  EXPECT_EQ(data().undo_available, 0);
  drag(TACTICS_MARKER, back, x, y);
  EXPECT_EQ(data().undo_available, 0);
}

TEST_F(TacticsEditing, TagsAndLabelsDroppedOnRows) {
  open();
  sm().set_value(TACTICS_CELL_VIEW, 2);  // Condition: the tags are shown
  // "capt" dropped on a substitute's row makes him captain.
  const STAFF* substitute = tactics_screens_row_player(data(), 14, 0);
  ASSERT_NE(substitute, nullptr);
  drag_onto(TACTICS_CAPTAIN_TAG, 0, TACTICS_ROW, 14);
  EXPECT_EQ(data().current.captain, substitute->id);
  // The label of row 2 dropped on row 5's: the two slots of the eleven change places.
  const POSITION_FLAGS two = formation().get_position(2, false), five = formation().get_position(5, false);
  drag_onto(TACTICS_LABEL, 2, TACTICS_LABEL, 5);
  EXPECT_EQ(formation().get_position(2, false), five);
  EXPECT_EQ(formation().get_position(5, false), two);
  // Onto a substitute's row: who starts does not change outside a match.
  const FORMATION before = formation();
  drag_onto(TACTICS_LABEL, 2, TACTICS_ROW, 14);
  EXPECT_EQ(std::memcmp(&before, &formation(), sizeof(before)), 0);
  redraw();
  EXPECT_EQ(harness_.find_code(TACTICS_LABEL, 14), -1);  // a substitute's label is not draggable
}

TEST_F(TacticsEditing, PenaltyTagsGoToRowsOnThePitchOrChangePlaces) {
  open(1);
  ASSERT_EQ(data().view_only, 0);
  uint8_t* order = data().current.penalty_order;
  const uint8_t third = order[2], sixth = order[5];
  ASSERT_NE(third, TACTICS_NO_ROW);
  order[5] = TACTICS_NO_ROW;  // the sixth taker's row now holds no place
  drag_onto(TACTICS_PENALTY_TAG, 2, TACTICS_ROW, 15);  // a substitute: nothing
  EXPECT_EQ(order[2], third);
  drag_onto(TACTICS_PENALTY_TAG, 2, TACTICS_ROW, sixth);
  EXPECT_EQ(order[2], sixth);
  for (int k = 0; k < TACTICS_PENALTY_TAKERS; ++k) EXPECT_NE(order[k], third) << k;
  // Place 1's tag dropped on place 3's: their rows change places.
  const uint8_t first = order[0];
  drag_onto(TACTICS_PENALTY_TAG, 0, TACTICS_PENALTY_TAG, 2);
  EXPECT_EQ(order[0], sixth);
  EXPECT_EQ(order[2], first);
}

TEST_F(TacticsEditing, ListClicksCycleInstructionsAndMarking) {
  open();
  struct CASE {
    int view;
    uint64_t first, second;  // the slot's bit of the group before and after a click
  };
  const CASE cases[] = {
      {7, 1u << 0, 1u << 1},    // Passing: Team to Mixed
      {8, 1u << 9, 1u << 10},   // Tackling: Team to Normal
      {10, 1u << 5, 1u << 6},   // Pass To: R/L/C to Left
      {11, 1u << 16, 1u << 30}, // Set Pieces (A): Normal to Back
      {12, 1u << 18, 1u << 19}, // Set Pieces (D): Normal to Back
      {18, uint64_t{1} << 33, uint64_t{1} << 32},  // Try Through Balls: No to Yes
  };
  for (const CASE& c : cases) {
    sm().set_value(TACTICS_CELL_VIEW, c.view);
    ASSERT_TRUE(formation().get_player_instructions(3) & c.first) << c.view;
    const intptr_t clicked = (3 << 6) | instruction_bit_index(static_cast<uint32_t>(c.second),
                                                              static_cast<uint32_t>(c.second >> 32));
    click(TACTICS_INSTRUCTION, clicked);
    const uint64_t word = formation().get_player_instructions(3);
    EXPECT_FALSE(word & c.first) << c.view;
    EXPECT_TRUE(word & c.second) << c.view;
  }
  // Marking: Zonal to Man to None to Zonal.
  sm().set_value(TACTICS_CELL_VIEW, TACTICS_VIEW_MARKING);
  for (uint8_t kind : {MARKING_MAN, MARKING_NONE, MARKING_ZONAL}) {
    click(TACTICS_MARKING, 3);
    EXPECT_EQ(formation().get_marking(3) & 7, kind);
  }
  // A value the formation does not know is refused: the state is as before and nothing to undo.
  const FORMATION before = formation();
  test::take_message_boxes();
  EXPECT_EQ(tactics_screens_edit_command(data(), -1, TACTICS_INSTRUCTION, (3 << 6) | 40), screen_redraw);
  EXPECT_EQ(std::memcmp(&before, &formation(), sizeof(before)), 0);
  EXPECT_EQ(data().undo_available, 0);
  test::take_message_boxes();
}

TEST_F(TacticsEditing, BallZonePagesMoveSpotsAndCopyPasteAndReflectZones) {
  open();
  EXPECT_EQ(tactics_screens_edit_command(data(), -1, TACTICS_ZONE, 1 * 100 + 2), screen_redraw);
  TACTICS_EDIT_STATE& s = data().current;
  s.page = TACTICS_PAGE_WITH_BALL;
  EXPECT_EQ(s.zone_column, 1);
  EXPECT_EQ(s.zone_row, 2);
  // A marker dropped over a free cell takes it; over another slot's the two change spots.
  const TACTICS_PITCH p = tactics_screens_pitch_area();
  const double w = (p.right - p.left) / 27.0, h = (p.bottom - p.top) / 36.0;
  auto cell_rect = [&](int c, int r, int* r4) {
    r4[0] = static_cast<int>(p.left + c * w) + 1;
    r4[2] = r4[0] + static_cast<int>(w) - 1;
    r4[3] = static_cast<int>(p.bottom - r * h) - 1;
    r4[1] = r4[3] - static_cast<int>(h) + 1;
  };
  int rect[4];
  cell_rect(13, 30, rect);
  ASSERT_EQ(formation().find_slot_at_spot(1, 1, 2, FORMATION_SPOT{13, 30}), 255);
  EXPECT_EQ(tactics_screens_drop_on_grid(data(), 4, rect[0], rect[1], rect[2], rect[3]), 1);
  FORMATION_SPOT spot;
  ASSERT_TRUE(formation().get_spot(4, 1, 1, 2, &spot));
  EXPECT_EQ(spot.x, 13);
  EXPECT_EQ(spot.y, 30);
  FORMATION_SPOT seven;
  ASSERT_TRUE(formation().get_spot(7, 1, 1, 2, &seven));
  cell_rect(seven.x, seven.y, rect);
  EXPECT_EQ(tactics_screens_drop_on_grid(data(), 4, rect[0], rect[1], rect[2], rect[3]), 1);
  ASSERT_TRUE(formation().get_spot(7, 1, 1, 2, &spot));
  EXPECT_EQ(spot.x, 13);
  EXPECT_EQ(tactics_screens_drop_on_grid(data(), 4, 0, 0, 10, 10), 0);  // off the pitch

  // Copy on With Ball, Paste on Without Ball: the zone's spots go across.
  FORMATION_SPOT with_ball[FORMATION_SLOTS], without[FORMATION_SLOTS];
  press(TACTICS_COPY);
  EXPECT_EQ(data().clipboard_kind, 1);
  s.page = TACTICS_PAGE_WITHOUT_BALL;
  press(TACTICS_PASTE);
  ASSERT_TRUE(formation().get_ball_area_spots(1, 1, 2, with_ball));
  ASSERT_TRUE(formation().get_ball_area_spots(0, 1, 2, without));
  EXPECT_EQ(std::memcmp(with_ball, without, sizeof(with_ball)), 0);
  // Reflect on column 0 writes column 2 and shows it; on column 1 it mirrors the zone onto itself.
  s.zone_column = 0;
  press(TACTICS_REFLECT);
  EXPECT_EQ(s.zone_column, 2);
  s.zone_column = 1;
  press(TACTICS_REFLECT);
  EXPECT_EQ(s.zone_column, 1);
  FORMATION_SPOT reflected[FORMATION_SLOTS];
  ASSERT_TRUE(formation().get_ball_area_spots(0, 1, 2, reflected));
  int mirrored = 0;
  for (int a = 0; a < FORMATION_SLOTS; ++a)
    for (int b = 0; b < FORMATION_SLOTS; ++b)
      if (reflected[a].x == 26 - without[b].x && reflected[a].y == without[b].y) ++mirrored;
  EXPECT_GE(mirrored, FORMATION_SLOTS);
}

TEST(InstructionBits, OneBitValuesAndTheirNumbers) {
  struct CASE {
    uint32_t low, high;
    int index;
  };
  const CASE cases[] = {{0x1, 0, 0}, {0x80000000u, 0, 31}, {0, 0x1, 32}, {0, 0x8000, 47},
                        {0x3, 0, 255}, {0, 0, 255}, {0, 0x10000, 255}, {0x1, 0x1, 255}};
  for (const CASE& c : cases) {
    EXPECT_EQ(instruction_bit_index(c.low, c.high), c.index) << c.low << "/" << c.high;
    if (c.index != 255) {
      EXPECT_EQ(instruction_bit(c.index), (uint64_t{c.high} << 32) | c.low);
    }
  }
  EXPECT_EQ(instruction_bit(48), 0u);
  EXPECT_EQ(instruction_bit(-1), 0u);
}

}  // namespace
