// What a club's people make of a match: the engine's notes turned into grievances, stories,
// reports and lost confidence; a turn of fortune that stops there; a young player's first chance;
// a foreigner sent off among strangers who cannot adapt.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "code/careers/player_stats.h"
#include "code/comp/fixture.h"
#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/preferences.h"
#include "code/match/match_note.h"
#include "code/match/match_services.h"
#include "code/match_day/match_day.h"
#include "code/match_stats/match_record.h"
#include "code/people/people_services.h"
#include "code/contracts/staff_contract.h"
#include "framework/byte_list.h"
#include "framework/utils.h"
#include "tests/code/game/whole_game_fixture.h"
#include "tests/support/test_env.h"

namespace {

// What the press and the managers' table were told.
struct TOLD {
  std::vector<std::string> calls;
  STAFF_CONTRACT contract = STAFF_CONTRACT::empty();
  bool has_contract = true;
};
TOLD* told = nullptr;

void listen() {
  MATCH_DAY_SERVICES& s = match_day_services;
  s.complaint_story = [](STAFF*, CLUB*, int kind, FIXTURE*) { told->calls.push_back("story " + std::to_string(kind)); };
  s.praise_story = [](STAFF*, CLUB*, int kind, FIXTURE*) { told->calls.push_back("praise " + std::to_string(kind)); };
  s.report_incident = [](const MATCH_NOTE*, FIXTURE*) { told->calls.push_back("incident"); };
  s.report_clash = [](STAFF* a, STAFF* b, FIXTURE*) {
    told->calls.push_back(a && b ? "clash" : "clash without the other");
  };
  s.pundit_reaction = [](STAFF*, CLUB*, FIXTURE*) { told->calls.push_back("pundits"); };
  s.lower_manager_confidence = [](CLUB*, int first, int second) {
    told->calls.push_back("confidence -" + std::to_string(first) + " -" + std::to_string(second));
  };
  people_services.club_contract = [](const STAFF*, const CLUB*) -> STAFF_CONTRACT* {
    return told->has_contract ? &told->contract : nullptr;
  };
}

void forget() {
  match_day_services = MATCH_DAY_SERVICES{};
  people_services_reset();
  match_services = MATCH_SERVICES{};
  delete match_reactions;
  match_reactions = nullptr;
  told = nullptr;
}

// A club of the world with a manager who has non-playing data, and one of its players.
struct SIDE {
  CLUB* club = nullptr;
  STAFF* player = nullptr;
};
SIDE find_side(const CLUB* not_this = nullptr) {
  for (int32_t c = 0; c < db_club_count; ++c) {
    CLUB* club = &db_clubs[c];
    if (club == not_this || club_is_national_side(club) || !club->manager || !club->manager->non_player ||
        !club->manager->preferences)
      continue;
    for (STAFF* person : club->squad)
      if (person && person->player && person->preferences && person != club->manager) return {club, person};
  }
  return {};
}

MATCH_NOTE note_of(const STAFF* person, const CLUB* club, int16_t kind, int32_t value, const STAFF* other = nullptr) {
  MATCH_NOTE note{};
  note.staff_id = person->id;
  note.club_id = club->id;
  note.value = value;
  note.link = -1;
  note.kind = kind;
  note.other_staff_id = other ? other->id : -1;
  return note;
}

// A record of two empty sides without managers.
MATCH_RECORD empty_record() {
  MATCH_RECORD record{};
  for (auto& team : record.teams) {
    team.manager_id = -1;
    for (MATCH_RECORD_PLAYER& entry : team.players) entry.staff_id = entry.player_id = -1;
  }
  return record;
}

class MatchDayReactionsTest : public test::WholeGameTest {
 protected:
  void SetUp() override {
    select("England");
    ASSERT_EQ(new_game(0), 1);
    told = &told_;
    listen();
    home_ = find_side();
    away_ = find_side(home_.club);
    ASSERT_NE(home_.club, nullptr);
    ASSERT_NE(away_.club, nullptr);
    fixture_.comp_id = -1;
    fixture_.home = home_.club;
    fixture_.away = away_.club;
    fixture_.home_id = home_.club->id;
    fixture_.away_id = away_.club->id;
    fixture_.home_first_team = fixture_.away_first_team = 1;
    fixture_.home_goals = 2;
    fixture_.away_goals = 0;
  }
  void TearDown() override { forget(); }

  // The notes, then the match day's reading of them.
  void process(const std::vector<MATCH_NOTE>& notes) {
    delete match_reactions;
    match_reactions = new BYTE_LIST;
    for (const MATCH_NOTE& n : notes) match_reactions->append(&n, sizeof n);
    match_day_process_player_notes(&fixture_);
  }

  TOLD told_;
  SIDE home_, away_;
  FIXTURE fixture_;
};

TEST_F(MatchDayReactionsTest, EachKindOfNoteHasItsConsequence) {
  STAFF* p = home_.player;
  p->professionalism = 5;
  p->pressure = 1;  // rand(1) is 0: below rand(10) unless that draws 0 too
  home_.club->manager->non_player->discipline = 10;
  away_.club->manager->non_player->discipline = 10;
  struct Case {
    const char* what;
    MATCH_NOTE note;
    bool contract;
    int32_t flags_before, grievances_before;
    std::vector<std::string> calls;
    int32_t flags_after, grievances_after;
  };
  const Case cases[] = {
      {"a clash needs no contract", note_of(p, home_.club, 130, 0, away_.player), false, 0, 0, {"clash"}, 0, 0},
      {"the pundits need no contract", note_of(p, home_.club, 11, 0), false, 0, 0, {"pundits"}, 0, 0},
      {"another kind without a contract is passed over", note_of(p, home_.club, 5, 0), false, 0, 0, {}, 0, 0},
      {"back in his place", note_of(p, home_.club, 19, 0), true, 0x40 | 0x20, 0x2000000 | 0x4, {}, 0x20, 0x4},
      {"out of position again", note_of(p, home_.club, 19, 64), true, 0x40, 0, {"story 19"}, 0x40, 0x2000000},
      {"an incident under a lenient manager", note_of(p, home_.club, 30, 0), true, 0, 0,
       {"incident", "confidence -75 -75"}, 0, -1},
      {"taken off", note_of(p, home_.club, 10, 0), true, 0, 0x4, {}, 0, 0x4000004},
      {"a note of a club not in the match", note_of(p, home_.club, 30, 0), true, 0, 0, {}, 0, 0},
      {"a note of the away club", note_of(away_.player, away_.club, 30, 0), true, 0, 0,
       {"incident", "confidence -75 -75"}, 0, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const bool elsewhere = std::string(c.what).find("not in the match") != std::string::npos;
    fixture_.home_id = elsewhere ? away_.club->id : home_.club->id;
    told_.calls.clear();
    told_.has_contract = c.contract;
    told_.contract.flags = c.flags_before;
    told_.contract.grievances = c.grievances_before;
    process({c.note});
    EXPECT_EQ(told_.calls, c.calls);
    EXPECT_EQ(test::copy_of(told_.contract.flags), c.flags_after);
    if (c.grievances_after >= 0) {
      EXPECT_EQ(test::copy_of(told_.contract.grievances), c.grievances_after);
    }
  }
  fixture_.home_id = home_.club->id;

  // A strict computer manager holds an incident against the player himself.
  home_.club->manager->non_player->discipline = 20;
  staff_remove_favoured_staff(home_.club->manager, p);
  staff_remove_disliked_staff(home_.club->manager, p);
  told_.calls.clear();
  process({note_of(p, home_.club, 30, 0)});
  EXPECT_EQ(told_.calls, (std::vector<std::string>{"incident", "confidence -50 -0"}));
  EXPECT_TRUE(staff_dislikes_staff(p, home_.club->manager));

  // Any other kind is a complaint story of its own kind.
  told_.calls.clear();
  process({note_of(p, home_.club, 5, 0)});
  EXPECT_EQ(told_.calls, (std::vector<std::string>{"story 5"}));
}

TEST_F(MatchDayReactionsTest, ATurnOfFortuneEndsTheReactionsAndAYoungPlayerTakesToTheClub) {
  CLUB* club = home_.club;
  club->reputation = 6000;  // a club that reacts without a human manager
  // A settled star of the squad, and a young player who played his first match for the club.
  STAFF* star = home_.player;
  star->player->current_reputation = 5000;
  star->loyalty = 10;
  star->ambition = 20;
  star->determination = 15;
  STAFF* young = nullptr;
  for (STAFF* person : club->squad)
    if (person && person != star && person->player && person->preferences) young = person;
  ASSERT_NE(young, nullptr);
  young->age = 18;
  young->loyalty = 18;
  young->ambition = 20;
  young->player->current_reputation = 2000;
  // His first match for the club: no past seasons there.
  if (player_stats_data) player_stats_data->remove_player(young->player);
  fixture_.comp = club->division;
  MATCH_RECORD record = empty_record();
  record.teams[0].players[3].staff_id = young->id;
  record.teams[0].players[3].player_id = young->player->id;
  told_.contract.grievances = 0;
  struct Case {
    const char* what;
    int home_goals;
    int position_before;
    bool young_takes_to_club;
  };
  const Case cases[] = {
      {"a win from first place", 2, 1, true},
      {"a defeat from low in the table", 0, 200, true},
      {"a win from low in the table: the star's story and nothing more", 2, 200, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (CLUB*& favoured : young->preferences->favoured_clubs)
      if (favoured == club) favoured = nullptr;
    fixture_.home_goals = static_cast<uint8_t>(c.home_goals);
    fixture_.away_goals = 1;
    match_day_club_reactions(club, away_.club, &fixture_, c.position_before, &record);
    EXPECT_EQ(staff_favours_club(young, club), c.young_takes_to_club);
  }
  // A club without a manager does not react at all.
  for (CLUB*& favoured : young->preferences->favoured_clubs)
    if (favoured == club) favoured = nullptr;
  STAFF* manager = club->manager;
  club->manager = nullptr;
  match_day_club_reactions(club, away_.club, &fixture_, 1, &record);
  club->manager = manager;
  EXPECT_FALSE(staff_favours_club(young, club));
}

TEST_F(MatchDayReactionsTest, AForeignerSentOffAmongStrangersMayNotSettle) {
  STAFF* p = home_.player;
  away_.club->nation = home_.club->nation;
  NATION* elsewhere = nullptr;
  for (int32_t n = 0; n < db_nation_count && !elsewhere; ++n)
    if (db_nations[n].national_character != home_.club->nation->national_character) elsewhere = &db_nations[n];
  ASSERT_NE(elsewhere, nullptr);
  p->nation = elsewhere;
  p->ambition = 15;
  p->loyalty = 5;
  p->temperament = 3;
  // Only the statistic of kind 11 in scope 6 (his senior club games) has a value.
  match_services.stat_value = [](const PLAYER*, int scope, int kind, float) { return scope == 6 && kind == 11 ? 7.0f : 0.0f; };
  MATCH_RECORD record = empty_record();
  MATCH_RECORD_PLAYER& entry = record.teams[0].players[0];
  entry.staff_id = p->id;
  entry.player_id = p->player->id;
  entry.current_reputation = entry.home_reputation = entry.world_reputation = 6000;
  record.teams[0].club_reputation = home_.club->reputation;
  record.teams[1].club_reputation = away_.club->reputation;
  record.mode = 1;
  struct Case {
    const char* what;
    uint8_t red_cards;
    uint8_t loyalty;
    bool ever_unsettled;
  };
  const Case cases[] = {
      {"sent off", 1, 5, true},
      {"not sent off", 0, 5, false},
      {"loyal", 1, 15, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    entry.red_cards = c.red_cards;
    p->loyalty = c.loyalty;
    int unsettled = 0;
    for (int match = 0; match < 60; ++match) {
      told_.contract.flags = 0;
      match_day_update_players(&fixture_, &record);
      unsettled += (told_.contract.flags & 0x20) != 0;
    }
    // One draw in ten unsettles him: some matches do, most do not.
    EXPECT_EQ(unsettled > 0, c.ever_unsettled);
    EXPECT_LT(unsettled, 40);
  }
}

}  // namespace
