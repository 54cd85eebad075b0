// The tactics screen in a running match: substitutions and their limit, a substitute replaced on
// the same visit, the minutes they record, Ok's questions and what Ok carries into the engine.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "code/comp/fixture.h"
#include "code/match/match_eng.h"
#include "code/match/match_events.h"
#include "code/match_day/match_day.h"
#include "code/screens/tactics/parts.h"
#include "code/screens/tactics/screen_data.h"
#include "code/screens/tactics/tactics_screen.h"
#include "code/tactics/tactics.h"
#include <algorithm>
#include "framework/scrman.h"
#include "tests/code/screens/tactics/tactics_fixture.h"

namespace {
SCREEN_MANAGER& sm() { return screen_manager; }

class TacticsLive : public test::TacticsScreenTest {
 protected:
  // The manager's side in its next league fixture, played by an engine the match day runs.
  void SetUp() override {
    TacticsScreenTest::SetUp();
    const FIXTURE f = next_league_fixture();
    ASSERT_NE(f.home, nullptr);
    club_ = f.home;
    take_club(0, club_);
    fill_squad(club_);
    match_day_data = new MATCH_DAY(fixture_date(f), f.time_slot);
    for (int32_t i = 0; i < match_day_data->fixture_count() && !fixture_; ++i)
      if (match_day_data->fixture(i).copy.home == club_) fixture_ = &match_day_data->fixture(i);
    ASSERT_NE(fixture_, nullptr);
    fixture_->engine = new KZ3_MATCH_ENGINE;
    fixture_->engine->setup(&fixture_->copy, MATCH_MODE_FULL, nullptr, 1);
    fixture_->status = PLAY_GOES_ON;
    engine_ = fixture_->engine;
  }
  void TearDown() override {
    sm().reset_all();
    delete match_day_data;
    match_day_data = nullptr;
    TacticsScreenTest::TearDown();
  }
  void open(int changes_allowed = 1) { ASSERT_EQ(tactics_screens_open(club_, 0, engine_, changes_allowed, -1, 0), 1); }
  // The events the engine's commentary holds from the given position on.
  std::vector<int> events_since(int from) const {
    std::vector<int> ids;
    const MATCH_EVENT_HANDLER* h = engine_->get_event_handler();
    for (int i = from; h && i < h->list_count; ++i) {
      const MATCH_EVENT e = h->list[i];
      ids.push_back(e.id & 0x7FFF);
    }
    return ids;
  }
  int event_count() const { return engine_->get_event_handler() ? engine_->get_event_handler()->list_count : 0; }
  static TACTICS_EDIT_STATE& state() { return data().current; }

  CLUB* club_ = nullptr;
  MATCH_DAY_FIXTURE* fixture_ = nullptr;
  KZ3_MATCH_ENGINE* engine_ = nullptr;
};

TEST_F(TacticsLive, ASubstituteBroughtOnAndReplacedOnTheSameVisitUsesOneSubstitution) {
  engine_->managers[0].substitutes_left = 3;
  open();
  ASSERT_EQ(data().engine, engine_);
  ASSERT_EQ(state().players[11].formation_slot, TACTICS_SLOT_BENCH);
  // A (row 11) for B (row 5), then C (row 12) for A: one entry, C for B, A back on the bench.
  EXPECT_EQ(tactics_screens_swap_rows(data(), 11, 5), 1);
  EXPECT_EQ(tactics_screens_swap_rows(data(), 5, 12), 0);  // B is off: nothing
  EXPECT_EQ(tactics_screens_swap_rows(data(), 12, 11), 1);
  EXPECT_EQ(state().substitution_count, 1);
  EXPECT_EQ(state().coming_on[0], 12);
  EXPECT_EQ(state().going_off[0], 5);
  EXPECT_EQ(state().players[11].formation_slot, TACTICS_SLOT_BENCH);
  EXPECT_EQ(state().players[12].formation_slot, engine_->players[0][5].formation_slot);
  EXPECT_EQ(state().players[5].formation_slot, TACTICS_SLOT_SUBSTITUTED);
  // Two on the pitch exchange their slots.
  const POSITION_FLAGS one = state().formation.get_position(1, false), two = state().formation.get_position(2, false);
  EXPECT_EQ(tactics_screens_swap_rows(data(), 1, 2), 1);
  EXPECT_EQ(state().formation.get_position(1, false), two);
  EXPECT_EQ(state().formation.get_position(2, false), one);
  // Nothing reached the engine yet; Undo takes the exchange back, Cancel drops everything.
  EXPECT_EQ(engine_->players[0][12].formation_slot, SLOT_BENCH);
  EXPECT_EQ(engine_->managers[0].substitutes_left, 3);
}

TEST_F(TacticsLive, TheSubstitutionsLeftLimitTheBenchAndMinutesStopAtThePeriodsEnd) {
  struct CASE {
    int left;
    int made_first;  // substitutions made on the visit before the one tried
    int allowed;
  };
  const CASE cases[] = {{0, 0, 0}, {1, 0, 1}, {1, 1, 0}, {3, 2, 1}};
  for (const CASE& c : cases) {
    sm().reset_all();
    take_club(0, club_);
    engine_->managers[0].substitutes_left = static_cast<int8_t>(c.left);
    open();
    for (int k = 0; k < c.made_first; ++k) ASSERT_EQ(tactics_screens_make_substitution(data(), 11 + k, 1 + k), 1);
    EXPECT_EQ(tactics_screens_make_substitution(data(), 15, 8), c.allowed) << c.left << "/" << c.made_first;
    // The bench's labels can be dragged only while a substitution is open.
    draw();
    EXPECT_EQ(harness_.find_code(TACTICS_LABEL, 16) >= 0, c.left - c.made_first - c.allowed > 0) << c.left;
  }
  // Without changes allowed no substitution is made.
  sm().reset_all();
  take_club(0, club_);
  open(0);
  EXPECT_EQ(tactics_screens_make_substitution(data(), 11, 1), 0);

  struct MINUTE {
    int clock, period_end, minute;
  };
  for (const MINUTE m : {MINUTE{500, 990, 45}, MINUTE{540, 990, 49}, MINUTE{520, 495, 45}, MINUTE{1200, 1320, 109}}) {
    sm().reset_all();
    take_club(0, club_);
    engine_->managers[0].substitutes_left = 3;
    engine_->clock = static_cast<int16_t>(m.clock);
    engine_->period_end = static_cast<int16_t>(m.period_end);
    open();
    ASSERT_EQ(tactics_screens_make_substitution(data(), 11, 3), 1);
    EXPECT_EQ(state().players[11].minute_on, m.minute) << m.clock;
    EXPECT_EQ(state().players[3].minute_substituted, m.minute) << m.clock;
    char tag[40];
    bool warning = true;
    tactics_screens_event_tag(data(), 11, tag, sizeof(tag), &warning);
    EXPECT_EQ(std::string(tag), "on " + std::to_string(m.minute + 1));
    EXPECT_FALSE(warning);
  }
}

TEST_F(TacticsLive, OkAsksAboutTheChangesAndCarriesThemIntoTheMatch) {
  engine_->managers[0].substitutes_left = 3;
  open();
  const int before = event_count();
  STAFF* coming = engine_->players[0][11].staff;
  const int8_t slot = engine_->players[0][7].formation_slot;
  ASSERT_GE(slot, 0);
  ASSERT_EQ(tactics_screens_make_substitution(data(), 11, 7), 1);
  ASSERT_TRUE(state().formation.set_player_instruction(4, 0x4, 0));
  state().changed = 1;
  char text[4000];
  tactics_screens_leave_warnings(data(), text, sizeof(text));
  EXPECT_NE(std::string(text).find("has been brought on to replace"), std::string::npos) << text;
  EXPECT_NE(std::string(text).find("Return to the match ?"), std::string::npos) << text;
  // Ok asks first; No leaves everything as it was.
  EXPECT_EQ(press(TACTICS_OK), screen_redraw);
  ASSERT_EQ(dialogs.size(), 1u);
  EXPECT_EQ(dialogs[0].subtitle, "Please Confirm");
  EXPECT_EQ(dialogs[0].code, TACTICS_ASK_OK);
  EXPECT_EQ(answer(TACTICS_ASK_OK, 1), screen_redraw);
  EXPECT_EQ(engine_->players[0][11].formation_slot, SLOT_BENCH);
  const FORMATION edited = state().formation;
  // Yes: the engine plays the edited formation, the substitute is on, one substitution fewer.
  EXPECT_EQ(answer(TACTICS_ASK_OK, 2), screen_close_dialog);
  EXPECT_EQ(engine_->players[0][11].formation_slot, slot);
  for (int slot = 0; slot < FORMATION_SLOTS; ++slot)
    EXPECT_EQ(engine_->formations[0].get_player_instructions(slot), edited.get_player_instructions(slot)) << slot;
  EXPECT_EQ(engine_->players[0][11].staff, coming);
  EXPECT_EQ(engine_->players[0][7].formation_slot, SLOT_SUBSTITUTED);
  EXPECT_EQ(engine_->players[0][7].substituted, 1);
  EXPECT_EQ(engine_->managers[0].substitutes_left, 2);
  EXPECT_EQ(engine_->formations[0].get_player_instructions(4) & 0x1F, 0x4u);
  const std::vector<int> ids = events_since(before);
  EXPECT_NE(std::find(ids.begin(), ids.end(), 8026), ids.end());
  EXPECT_NE(std::find(ids.begin(), ids.end(), 8027), ids.end());
}

TEST_F(TacticsLive, OkWarnsOfFourSubstitutionsTheCaptainAndTakersOffThePitch) {
  engine_->managers[0].substitutes_left = 5;
  open();
  TACTICS_EDIT_STATE& s = state();
  s.captain = s.players[2].staff->id;
  s.set_piece_takers[0] = s.players[3].staff;
  s.set_piece_takers[3] = s.players[4].staff;
  for (int k = 0; k < 4; ++k) ASSERT_EQ(tactics_screens_make_substitution(data(), 11 + k, 1 + k), 1);
  char text[4000];
  tactics_screens_leave_warnings(data(), text, sizeof(text));
  const std::string t = text;
  EXPECT_NE(t.find("You have made four substitutions."), std::string::npos) << t;
  EXPECT_EQ(t.find("has been brought on"), std::string::npos) << t;
  EXPECT_NE(t.find("You have not selected a captain."), std::string::npos) << t;
  EXPECT_NE(t.find(" have been specified as set piece takers, but are no longer on the pitch."), std::string::npos) << t;
  EXPECT_NE(t.find(" and "), std::string::npos) << t;
  // Yes makes the best-standing player on the pitch captain.
  press(TACTICS_OK);
  EXPECT_EQ(answer(TACTICS_ASK_OK, 2), screen_close_dialog);
  CLUB_TACTICS roles = CLUB_TACTICS::fresh();
  ASSERT_TRUE(tactics_data->get_club_tactics(club_, &roles, false));
  const int32_t captain = roles.captain;
  bool on_pitch = false;
  for (const MATCH_PLAYER& p : engine_->players[0]) on_pitch = on_pitch || (p.staff && p.staff->id == captain && p.formation_slot >= 0);
  EXPECT_TRUE(on_pitch);
}

TEST_F(TacticsLive, WithoutChangesAllowedOkNeverAsks) {
  open(0);
  state().captain = -1;
  EXPECT_EQ(press(TACTICS_OK), screen_close_dialog);
  EXPECT_TRUE(dialogs.empty());
}

}  // namespace
