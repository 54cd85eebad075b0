// The award screens on one award set built through the awards' entries: the set's competition
// drop-down and the View list of a competition's awards, the Nominations button beside View, a
// year award's placings with and without values, the month list, a team award paged through its
// history, a former winner who keeps his name, and the vote: a manager invited to vote chooses a
// candidate (his pending vote, confirmed on the profile), Back cancels the choice, and a manager
// who has voted sees his candidate highlighted.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "code/awards/awards.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/game/hooks.h"
#include "code/screens/awards/award_screens.h"
#include "framework/display.h"
#include "framework/guio.h"
#include "tests/code/screens/menubar/menubar_fixture.h"

namespace {

SCREEN_MANAGER& sm() { return screen_manager; }

STAFF_COMP award_record(const char* name, const char* short_name) {
  STAFF_COMP r{};
  std::strcpy(r.name, name);
  std::strcpy(r.short_name, short_name);
  return r;
}

int32_t id_of(const NAME_ENTRY* entry) { return entry ? entry->id : -1; }

CLUB_COMP comp_record(int32_t id, const char* name) {
  CLUB_COMP r{};
  r.id = id;
  std::strcpy(r.name, name);
  std::strcpy(r.short_name, name);
  return r;
}

class AwardScreens : public test::MenuBarGame {
 protected:
  AwardScreens() {
    manager_ = &play_as(0);
    club_ = &world_.club(1);
    manager_->club = club_;
    club_->manager = manager_;
    club_->division = &league_;
    for (int p = 0; p < 6; ++p) {
      STAFF& s = world_.make_player(world_.person(p));
      world_.set_names(s, "Ann" + std::to_string(p), "Lee" + std::to_string(p), "");
      s.club = &world_.club(p % 4);
      s.nation = &world_.nation(0);
    }
    build_set();
    manager_set_.set_awards(5, &set_);
    manager_set_.set_awards(6, &single_);
    award_manager_install(&manager_set_);
    awards_fill_game_hooks(game_hooks);
    game_hooks.staff_screens_open_profile = [](STAFF* person, int, int, int) { opened_profile = person; };
    opened_profile = nullptr;
  }
  ~AwardScreens() override {
    sm().reset_all();
    award_manager_install(nullptr);
  }

  // The placing of person p of club c with a value.
  AWARD_PLACING placing(int p, int32_t value) {
    const STAFF& s = world_.person(p);
    return {id_of(s.first_name), id_of(s.second_name), id_of(s.common_name), s.id, value, s.club->id};
  }
  TEAM_AWARD_RECORD team(int16_t year, uint8_t filled) {
    TEAM_AWARD_RECORD r{};
    r.first = DATE::from_day_of_year(-1, year);
    r.first.day = -1;
    r.last = DATE::from_day_of_year(300, year + 1);
    for (int i = 0; i < 12; ++i) {
      const STAFF& s = world_.person(i % 6);
      r.entries[i] = {s.id, id_of(s.first_name), id_of(s.second_name), id_of(s.common_name), s.club->id, 0, {}};
    }
    r.filled = filled;
    return r;
  }

  // Set 5, a nation's: two awards of the league (a vote and the months), a team award of the cup,
  // and an overall award without values whose past winner has since been replaced.
  void build_set() {
    set_.scope = 1;
    set_.nation = &world_.nation(0);
    set_.entries.resize(4);
    AWARD& vote = set_.entries[0];
    vote.kind = AWARD_KIND_YEAR;
    vote.record = &records_[0];
    vote.comp = &league_;
    vote.values = 1;
    vote.season = 1;
    vote.year_history.push_back({2000, {placing(3, 40), placing(4, 20), placing(5, 10)}});
    vote.year_history.push_back({2001, {placing(0, 50), placing(1, 30), placing(2, 5)}});
    vote.shortlist = std::make_unique<AWARD_SHORTLIST>();
    vote.shortlist->comp = &league_;
    for (int p = 0; p < 3; ++p) vote.shortlist->candidates.push_back({world_.person(p).id, world_.person(p).club->id});
    AWARD& months = set_.entries[1];
    months.kind = AWARD_KIND_MONTH;
    months.record = &records_[1];
    months.comp = &league_;
    months.month_count = 2;
    months.months[0] = {-1, -1, 7};
    months.months[1] = {world_.person(0).id, world_.person(0).club->id, 8};
    AWARD& team_award = set_.entries[2];
    team_award.kind = AWARD_KIND_TEAM;
    team_award.record = &records_[2];
    team_award.comp = &cup_;
    team_award.substitutes = 1;
    team_award.season = 1;
    team_award.team_history.push_back(team(1999, 12));
    team_award.current_team = team(2001, 12);
    AWARD& overall = set_.entries[3];
    overall.kind = AWARD_KIND_YEAR;
    overall.record = &records_[3];
    AWARD_PLACING replaced = placing(4, 99);
    replaced.first_name = id_of(world_.person(5).first_name);  // the record now carries another name
    overall.year_history.push_back({2001, {replaced, {}, {}}});
    single_.entries.resize(1);
    single_.entries[0].kind = AWARD_KIND_YEAR;
    single_.entries[0].record = &records_[4];
  }

  void open(int entry) {
    award_screens_open(set_.entries[static_cast<size_t>(entry)].record);
    push_draw();
  }
  void push_draw() {
    rebuild();
    turn();
  }
  int16_t find_code(int32_t code, intptr_t data) {
    DISPLAY& d = sm().display();
    for (int16_t i = 0; i < d.object_count; ++i)
      if (d.object(i) && d.object(i)->code == code && d.object_data(i) == data) return i;
    return -1;
  }
  int32_t press(int16_t object) {
    EXPECT_GE(object, 0);
    const int32_t result = object < 0 ? 0 : sm().current_screen()->handle(object);
    push_draw();
    return result;
  }
  std::string name(int p) { return "Ann" + std::to_string(p) + " Lee" + std::to_string(p); }
  AWARD* shown() { return reinterpret_cast<AWARD*>(sm().get_value(AWARD_CELL_ENTRY)); }

  static STAFF* opened_profile;
  STAFF* manager_ = nullptr;
  CLUB* club_ = nullptr;
  CLUB_COMP league_ = comp_record(0, "League");
  CLUB_COMP cup_ = comp_record(1, "Cup");
  STAFF_COMP records_[5] = {award_record("Player of the Year", "Player"), award_record("Player of the Month", "Month"),
                            award_record("Cup Team of the Season", "Cup Team"), award_record("Golden Boot", "Boot"),
                            award_record("World Player", "World")};
  NATION_AWARDS set_, single_;
  AWARD_MANAGER manager_set_;
};
STAFF* AwardScreens::opened_profile = nullptr;

TEST_F(AwardScreens, TheEntriesFindTheAwardsOfTheSet) {
  EXPECT_EQ(game_hooks.award_find_comp_award(&league_), &records_[0]);
  EXPECT_EQ(game_hooks.award_find_comp_award(&cup_), &records_[2]);
  EXPECT_EQ(game_hooks.nation_awards_first(&world_.nation(0)), &records_[0]);
  EXPECT_EQ(game_hooks.award_set_first(6), &records_[4]);
  EXPECT_EQ(game_hooks.award_set_first(7), nullptr);
  EXPECT_EQ(manager_set_.find_award(&records_[3]), &set_.entries[3]);
  EXPECT_EQ(set_.entries[3].entry_index, 3);
  EXPECT_EQ(set_.entries[3].set_index, 5);
  // Without award sets there is no award.
  award_manager_install(nullptr);
  EXPECT_EQ(game_hooks.award_find_comp_award(&league_), nullptr);
  EXPECT_EQ(game_hooks.award_set_first(5), nullptr);
}

TEST_F(AwardScreens, TheCompetitionDropDownAndTheViewListMoveBetweenTheSetsAwards) {
  open(0);
  ASSERT_EQ(shown(), &set_.entries[0]);
  EXPECT_GE(find("Player of the Year"), 0);
  // One row a run of the set: the league's at the vote's place, the cup's team award, Overall.
  EXPECT_GE(find_code(AWARD_CODE_OTHER_COMPETITION, reinterpret_cast<intptr_t>(&set_.entries[2])), 0);
  EXPECT_GE(find_code(AWARD_CODE_OTHER_COMPETITION, reinterpret_cast<intptr_t>(&set_.entries[3])), 0);
  EXPECT_GE(find("Overall"), 0);
  // The league's two awards in View: this one marked, the months a choice.
  const int16_t months = find_code(AWARD_CODE_SAME_COMPETITION, reinterpret_cast<intptr_t>(&set_.entries[1]));
  ASSERT_GE(months, 0);
  EXPECT_EQ(std::string(sm().display().object(months)->text).substr(guio_popup_prefix), "Month");
  // View and Nominations share the line at the top of the page.
  const int16_t view = find("View");
  const int16_t nominations = find("Nominations");
  ASSERT_GE(view, 0);
  ASSERT_GE(nominations, 0);
  EXPECT_EQ(object(view).y1, object(nominations).y1);
  EXPECT_EQ(object(view).y1, 145);
  // View replaces the award in this screen; the drop-down pushes a new screen.
  const int depth = sm().entry().screen_count;
  EXPECT_EQ(press(months), screen_redraw_again);
  EXPECT_EQ(shown(), &set_.entries[1]);
  EXPECT_EQ(sm().entry().screen_count, depth);
  EXPECT_EQ(press(find_code(AWARD_CODE_OTHER_COMPETITION, reinterpret_cast<intptr_t>(&set_.entries[2]))), screen_redraw);
  EXPECT_EQ(sm().entry().screen_count, depth + 1);
  EXPECT_EQ(shown(), &set_.entries[2]);
  EXPECT_LT(find("View"), 0);  // the cup has one award
}

TEST_F(AwardScreens, ASetOfOneCompetitionHasNoDropDownAndASingleAwardNoView) {
  award_screens_open(&records_[4]);
  push_draw();
  ASSERT_EQ(shown(), &single_.entries[0]);
  EXPECT_LT(find("View"), 0);
  EXPECT_LT(find_code(AWARD_CODE_OTHER_COMPETITION, reinterpret_cast<intptr_t>(&single_.entries[0])), 0);
  EXPECT_GE(find("No awards have been made."), 0);
  EXPECT_GE(find("International Awards"), 0);
}

TEST_F(AwardScreens, AYearAwardShowsItsPlacingsAndOlderWinners) {
  open(0);
  EXPECT_GE(find("2000/01"), 0);  // the latest season
  EXPECT_GE(find("1st"), 0);
  const int16_t winner = find("  " + name(0));
  ASSERT_GE(winner, 0);
  EXPECT_EQ(object(winner).code, 2007);
  EXPECT_GE(find("50"), 0);
  EXPECT_GE(find("1999/00"), 0);  // the older record's winner
  EXPECT_GE(find("  " + name(3)), 0);
  // Without the values byte the value column stays empty; the winner whose record carries
  // another name since keeps his name and is no link.
  open(3);
  EXPECT_GE(find("2001"), 0);
  EXPECT_LT(find("99"), 0);
  const int16_t former = find("  Ann5 Lee4");
  ASSERT_GE(former, 0);
  EXPECT_EQ(object(former).code, 0);
}

TEST_F(AwardScreens, AMonthAwardWithoutAFirstWinnerShowsThatNoneWasMade) {
  open(1);
  EXPECT_GE(find("No awards have been made."), 0);
  EXPECT_LT(find("  " + name(0)), 0);
  set_.entries[1].months[0] = {world_.person(2).id, world_.person(2).club->id, 7};
  push_draw();
  EXPECT_GE(find("August"), 0);
  EXPECT_GE(find("  " + name(2)), 0);
  EXPECT_GE(find("  " + name(0)), 0);
}

TEST_F(AwardScreens, ATeamAwardPagesThroughItsHistory) {
  open(2);
  // The current team (complete: eleven and one substitute) and one past team.
  EXPECT_GE(find("2001/02"), 0);
  EXPECT_GE(find("<< Year"), 0);
  EXPECT_LT(find_code(AWARD_CODE_NEWER, 0), 0);  // the newest: its newer button dimmed
  EXPECT_GE(find_code(AWARD_CODE_OLDER, 0), 0);
  EXPECT_EQ(press(find_code(AWARD_CODE_OLDER, 0)), screen_redraw_again);
  EXPECT_GE(find("1999/00"), 0);
  EXPECT_LT(find_code(AWARD_CODE_OLDER, 0), 0);
  EXPECT_GE(find_code(AWARD_CODE_NEWER, 0), 0);
  EXPECT_GE(find("12"), 0);  // the substitute's number
  // An incomplete current team is not shown: one record, no paging.
  set_.entries[2].current_team.filled = 11;
  sm().set_value(AWARD_CELL_RECORD, 0);
  push_draw();
  EXPECT_GE(find("1999/00"), 0);
  EXPECT_LT(find("<< Year"), 0);
}

TEST_F(AwardScreens, AnInvitedManagerChoosesACandidateOrGoesBackWithoutOne) {
  AWARD& vote = set_.entries[0];
  ASSERT_EQ(vote.shortlist->get_vote(manager_), -1);
  open(0);
  EXPECT_EQ(press(find("Nominations")), screen_redraw);
  ASSERT_GE(find("Nominations"), 0);
  const int16_t candidate = find("  " + name(1));
  ASSERT_GE(candidate, 0);
  EXPECT_EQ(object(candidate).code, NOMINATIONS_CODE_CHOOSE);
  // Back cancels: the pending vote names nobody.
  EXPECT_EQ(press(find_code(NOMINATIONS_CODE_CANCEL, 0)), screen_close_dialog);
  EXPECT_EQ(manager_set_.pending[0].candidate, nullptr);
  EXPECT_EQ(game_hooks.award_vote_invitation(manager_, &world_.person(1)), nullptr);
  // A candidate chosen: his profile opens and asks for the vote, which Yes records.
  award_screens_open_nominations(&vote);
  push_draw();
  EXPECT_EQ(press(find("  " + name(1))), screen_redraw);
  EXPECT_EQ(opened_profile, &world_.person(1));
  void* invited = game_hooks.award_vote_invitation(manager_, &world_.person(1));
  ASSERT_EQ(invited, &vote);
  EXPECT_EQ(game_hooks.award_get_vote(invited, manager_), -1);
  game_hooks.award_add_vote(invited, manager_, &world_.person(1));
  EXPECT_EQ(vote.shortlist->get_vote(manager_), 1);
  game_hooks.award_add_vote(invited, manager_, &world_.person(2));  // once only
  EXPECT_EQ(vote.shortlist->get_vote(manager_), 1);
  // Having voted, he sees the list as links with his candidate highlighted.
  award_screens_open_nominations(&vote);
  push_draw();
  EXPECT_EQ(object(find("  " + name(1))).code, 2007);
  EXPECT_NE(object(find("  " + name(1))).text_colour, object(find("  " + name(2))).text_colour);
}

TEST_F(AwardScreens, AManagerOfAnotherNationMayNotVote) {
  club_->division = nullptr;
  club_->nation = &world_.nation(2);
  EXPECT_EQ(set_.entries[0].shortlist->get_vote(manager_), -2);
  award_screens_open_nominations(&set_.entries[0]);
  push_draw();
  EXPECT_EQ(object(find("  " + name(1))).code, 2007);
  EXPECT_GE(find("Back"), 0);
}

}  // namespace
