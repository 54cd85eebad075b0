// The profile screen on the small world: a person link opens a league player's Profile tab with
// his header and attributes (masked ones under the fog); which tabs each kind of person has and
// who is refused; the title's squad number; the handler's tab and choice changes; a scout report's
// watched matches; drawing leaves the person's record as it was.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "code/comp/squad_manager.h"
#include "code/scouts/scout_manager.h"
#include "code/search/watched_player.h"
#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/people_names.h"
#include "code/managers/fog_of_war.h"
#include "code/screens/staff/profile_screen.h"
#include "code/screens/staff/profile_texts.h"
#include "code/database/db_world_records.h"
#include "framework/guio.h"
#include "framework/scrman.h"
#include "tests/code/screens/staff/profile_fixture.h"
#include "tests/support/test_env.h"

namespace {
SCREEN_MANAGER& sm() { return screen_manager; }

class ProfileScreen : public test::ProfileScreenTest {
 protected:
  int32_t press(int32_t code, intptr_t data) {
    const int16_t object = sm().add_button(300, 300, 400, 320, 0x30, 0, 12, 1, 0, "x", code, data);
    return sm().current_screen()->handle(object);
  }
};

TEST_F(ProfileScreen, ALinkOpensALeaguePlayerOnHisProfileWithHeaderAndAttributes) {
  STAFF* p = league_player();
  ASSERT_NE(p, nullptr);
  p->caps = 3;
  p->international_goals = 1;
  p->second_nation = nullptr;
  const uint8_t masking = attribute_masking;
  attribute_masking = 0;
  ASSERT_TRUE(follow(2007, p));
  EXPECT_EQ(cell(PROFILE_CELL_PERSON), reinterpret_cast<intptr_t>(p));
  EXPECT_EQ(cell(PROFILE_CELL_TAB), PROFILE_TAB_PROFILE);
  EXPECT_EQ(cell(PROFILE_CELL_CONTEXT), PROFILE_AS_CLUB);
  EXPECT_EQ(cell(PROFILE_CELL_CHOICE), PROFILE_PLAYING);
  EXPECT_EQ(cell(PROFILE_CELL_SECTION), PROFILE_SECTION_PLAYING_CAREER);
  EXPECT_EQ(cell(PROFILE_CELL_STRIP_SET), 1);
  draw();
  EXPECT_TRUE(shows_part("Born ")) << "born line";
  EXPECT_TRUE(shows_part(". English (3 caps/1 goal)."));
  char name[NAME_BUFFER_MINIMUM];
  staff_name(p, name, sizeof name, 1);
  EXPECT_TRUE(shows_part(name));
  EXPECT_TRUE(shows_part(p->club->short_name));
  for (const char* text : {"Profile", "Injuries & Bans", "Contract", "Transfer", "History", "  Acceleration",
                           "  Work Rate", "  Preferred Foot", "  Form", "  Morale", "  Condition", "  On Loan"})
    EXPECT_TRUE(shows(text)) << text;
  EXPECT_FALSE(shows("  -"));

  // Under the fog a player the manager's scouts have not watched shows dashes.
  attribute_masking = 1;
  ASSERT_NE(fog_of_war_table, nullptr);
  FOG_OF_WAR* fog = fog_of_war_table->create_for_manager(manager_);
  ASSERT_NE(fog, nullptr);
  fog->set_knowledge(p, 1);
  draw();
  EXPECT_TRUE(shows("  -"));
  attribute_masking = masking;
}

TEST_F(ProfileScreen, TabsFollowThePersonsJobsAndAPersonWithoutAnyIsRefused) {
  STAFF* base = league_player();
  ASSERT_NE(base, nullptr);
  struct CASE {
    const char* what;
    int8_t club_job, national_job;
    bool player, has_club, human;
    const char* tabs;  // shown and available: 'A' available, 'd' disabled, '.' left out
  } cases[] = {
      {"player", JOB_PLAYER, JOB_NONE, true, true, false, "AAAAA"},
      {"chairman", JOB_CHAIRMAN, JOB_NONE, false, true, false, "Adddd"},
      {"managing director", JOB_MANAGING_DIRECTOR, JOB_NONE, false, true, false, ".dddd"},
      {"human manager", JOB_MANAGER, JOB_NONE, false, true, true, ".dddA"},
      {"human manager who plays", JOB_PLAYER_MANAGER, JOB_NONE, true, true, true, ".AddA"},
      {"national manager playing for a club", JOB_PLAYER, JOB_MANAGER, true, true, false, "AAAAA"},
      {"national manager managing a club", JOB_MANAGER, JOB_MANAGER, false, true, false, "AddAA"},
      {"national manager without a club", JOB_NONE, JOB_MANAGER, false, false, false, "AddAA"},
  };
  for (const CASE& c : cases) {
    STAFF& p = c.human ? *manager_ : *base;
    const STAFF kept = p;
    p.club_job = c.club_job;
    p.national_job = c.national_job;
    p.player = c.player ? base->player : nullptr;
    if (!c.has_club) p.club = nullptr;
    std::string tabs;
    for (int t = PROFILE_TAB_PROFILE; t <= PROFILE_TAB_HISTORY; ++t)
      tabs += !profile_tab_shown(&p, t) ? '.' : profile_tab_available(&p, t) ? 'A' : 'd';
    p = kept;
    EXPECT_EQ(tabs, c.tabs) << c.what;
  }

  // A managing director without a playing record opens nothing and says nothing.
  STAFF kept = *base;
  base->club_job = JOB_MANAGING_DIRECTOR;
  base->player = nullptr;
  test::take_message_boxes();
  EXPECT_FALSE(follow(2007, base));
  EXPECT_TRUE(test::take_message_boxes().empty());
  *base = kept;
  // Without a person: the error box.
  staff_screens_open_profile(nullptr, 1, 1, 0, 0);
  EXPECT_EQ(test::take_message_boxes().size(), 1u);
  EXPECT_EQ(sm().current_screen(), nullptr);
  // A human manager always opens on his History tab.
  ASSERT_TRUE(follow(2007, manager_));
  EXPECT_EQ(cell(PROFILE_CELL_TAB), PROFILE_TAB_HISTORY);
  draw();
  EXPECT_FALSE(shows("Profile"));
  EXPECT_FALSE(shows_part("Born "));
}
}  // namespace

namespace {

TEST_F(ProfileScreen, TheStatisticsStripShowsEitherColumnSetAndTabsAndChoicesChangeTheCells) {
  STAFF* p = league_player();
  ASSERT_NE(p, nullptr);
  ASSERT_TRUE(follow(2007, p));
  draw();
  for (const char* text : {"Apps", "Gls", "Asts", "MoM", "Av R", "  League", "  Cup", "  Senior Club"})
    EXPECT_TRUE(shows(text)) << text;
  EXPECT_FALSE(shows("Pens"));
  EXPECT_EQ(press(PROFILE_STRIP_SECOND, 0), screen_redraw_again);
  EXPECT_EQ(cell(PROFILE_CELL_STRIP_SET), 0);
  draw();
  for (const char* text : {"Con", "Pens", "Yel", "Red", "Tgls", "Av R"}) EXPECT_TRUE(shows(text)) << text;
  EXPECT_FALSE(shows("MoM"));

  // A tab click changes the tab; the current tab's click goes on to its handler and the menu bar.
  EXPECT_EQ(press(PROFILE_TAB_CODE, PROFILE_TAB_INJURIES), screen_redraw_again);
  EXPECT_EQ(cell(PROFILE_CELL_TAB), PROFILE_TAB_INJURIES);
  EXPECT_EQ(press(PROFILE_TAB_CODE, PROFILE_TAB_INJURIES), 0);
  EXPECT_EQ(press(PROFILE_TAB_CODE, PROFILE_TAB_PROFILE), screen_redraw_again);
  EXPECT_EQ(press(PROFILE_CHOICE_CODE, PROFILE_PLAYING), 0);
  EXPECT_EQ(press(PROFILE_CHOICE_CODE, PROFILE_SCOUT_REPORT), screen_redraw_again);
  EXPECT_EQ(cell(PROFILE_CELL_CHOICE), PROFILE_SCOUT_REPORT);
  // The scout report's statistics sets run from 0 to 3.
  for (int i = 0; i < 5; ++i) press(PROFILE_REPORT_NEXT, 0);
  EXPECT_EQ(cell(PROFILE_CELL_REPORT_SET), 3);
  EXPECT_EQ(press(PROFILE_REPORT_NEXT, 0), 0);

  // A team-mate opened from this screen keeps its tab, context, section and report set.
  STAFF* mate = nullptr;
  for (STAFF* q : p->club->squad)
    if (q && q != p && q->player) mate = q;
  ASSERT_NE(mate, nullptr);
  EXPECT_EQ(press(PROFILE_OPEN_PERSON, reinterpret_cast<intptr_t>(mate)), screen_redraw);
  EXPECT_EQ(cell(PROFILE_CELL_PERSON), reinterpret_cast<intptr_t>(mate));
  EXPECT_EQ(cell(PROFILE_CELL_CHOICE), PROFILE_SCOUT_REPORT);
  EXPECT_EQ(cell(PROFILE_CELL_REPORT_SET), 3);
}

// A report of ten watched matches kept in a ring that wraps, the oldest a reserve match.
WATCHED_PLAYER ten_watched_matches(const STAFF* p, int32_t opponent) {
  WATCHED_PLAYER report;
  report.staff_id = p->id;
  report.ring_start = 7;
  report.ring_count = WATCHED_MATCHES;
  for (int k = 0; k < WATCHED_MATCHES; ++k) {
    WATCHED_MATCH& m = report.ring[(7 + k) % WATCHED_MATCHES];
    m.day = static_cast<int16_t>(40 + 7 * k);
    m.year = 2001;
    m.opponent = k == 0 ? -opponent : opponent;
    m.club_goals = 3;
    m.opponent_goals = 1;
    m.venue = 1;
    m.minutes = static_cast<int8_t>(60 + k);
    m.stats[38 - 16] = static_cast<uint8_t>(k == 1 ? 2 : 0);  // penalties taken
    m.stats[39 - 16] = static_cast<uint8_t>(k == 1 ? 1 : 5);  // and scored
  }
  return report;
}

const WATCHED_PLAYER* shown_report = nullptr;

TEST_F(ProfileScreen, AScoutReportListsItsMatchesOldestFirstInFourStatisticSets) {
  STAFF* p = league_player();
  ASSERT_NE(p, nullptr);
  CLUB* opponent = nullptr;
  for (int32_t c = 0; c < db_club_count && !opponent; ++c)
    if (&db_clubs[c] != p->club) opponent = &db_clubs[c];
  const WATCHED_PLAYER report = ten_watched_matches(p, opponent->id);
  ASSERT_TRUE(follow(2007, p));
  ASSERT_EQ(press(PROFILE_CHOICE_CODE, PROFILE_SCOUT_REPORT), screen_redraw_again);
  draw();
  EXPECT_FALSE(shows_part("Scout Report")) << "no search watches his club";
  EXPECT_TRUE(shows("  Acceleration")) << "without a report the choice shows his attributes";

  // A scout search of the manager watches the player's club and keeps its players.
  PLAYER_SEARCH* search = current_scout_manager->get_search(3);
  ASSERT_NE(search, nullptr);
  search->set_watched_club(p->club->id);
  search->record.club_watch = 1;
  shown_report = &report;
  const auto kept = player_search_club_watch_entry;
  player_search_club_watch_entry = [](const PLAYER_SEARCH&, const STAFF*) { return shown_report; };
  draw();
  EXPECT_TRUE(shows_part("Scout Report")) << "the drop-down offers the report";
  EXPECT_FALSE(shows("  Acceleration"));
  for (const char* text : {"Gls", "Asts", "Av R", "Min"}) EXPECT_TRUE(shows(text)) << text;
  const int16_t oldest = harness_.find_object("  3:1 v " + std::string(opponent->short_name) + " (H)");
  ASSERT_GE(oldest, 0);
  const GUIO_ATTRIBUTES line = guio_get_attributes(sm().display().object_table[oldest]);
  std::vector<std::string> minutes = harness_.area_column(line.area, 13);
  minutes.resize(1 + WATCHED_MATCHES);
  std::vector<std::string> expected{""};
  for (int k = 0; k < WATCHED_MATCHES; ++k) expected.push_back(std::to_string(60 + k));
  EXPECT_EQ(minutes, expected) << "oldest first, all ten";
  // The opponent links to his club on every row; no score links to a stored match that is not his.
  int club_links = 0, match_links = 0;
  for (int16_t i = 0; i < sm().display().object_count; ++i) {
    const GUIO_ATTRIBUTES a = guio_get_attributes(sm().display().object_table[i]);
    club_links += a.code == 2005 && a.data == reinterpret_cast<intptr_t>(opponent);
    match_links += a.code == 2003;
  }
  EXPECT_EQ(club_links, WATCHED_MATCHES);
  EXPECT_EQ(match_links, 0);

  // The fourth set shows penalties as "scored (taken)", and a bare 0 when none were taken.
  for (int i = 0; i < 3; ++i) press(PROFILE_REPORT_NEXT, 0);
  draw();
  for (const char* text : {"Pens", "Run", "Fou", "Fld", "Off", "Int"}) EXPECT_TRUE(shows(text)) << text;
  std::vector<std::string> penalties = harness_.area_column(line.area, 7);
  penalties.resize(3);
  EXPECT_EQ(penalties, (std::vector<std::string>{"", "0", "2 (1)"}));
  player_search_club_watch_entry = kept;
  search->record.club_watch = 0;
}

TEST(ProfileStrip, GoalkeepersCountGoalsConcededFirst) {
  PLAYER player{};
  player.goalkeeper = 20;
  EXPECT_EQ(profile_strip_columns(&player, 1)[1], 3);
  EXPECT_EQ(profile_strip_columns(&player, 0)[0], 2);
  player.goalkeeper = 19;
  EXPECT_EQ(profile_strip_columns(&player, 1)[1], 2);
  EXPECT_EQ(profile_strip_columns(&player, 0)[0], 3);
  EXPECT_EQ(profile_strip_columns(&player, 0)[9], 255);
}

}  // namespace

namespace {

NATION* nation_named(const char* name) {
  for (int32_t n = 0; n < db_nation_count; ++n)
    if (std::strcmp(db_nations[n].name, name) == 0) return &db_nations[n];
  return nullptr;
}

TEST_F(ProfileScreen, TitleNumberDualNationalityAndTheSquadMenu) {
  STAFF* p = league_player();
  ASSERT_NE(p, nullptr);
  char name[NAME_BUFFER_MINIMUM];
  staff_name(p, name, sizeof name, 1);
  ASSERT_TRUE(follow(2007, p));
  if (squad_uses_numbers(p->club, nullptr)) {
    ASSERT_TRUE(squad_set_number(p, p->club, -7));
    draw();
    EXPECT_TRUE(shows_part(std::string("7. ") + name)) << "a negative number is shown positive";
    EXPECT_FALSE(shows_part(std::string("-7. ") + name));
    ASSERT_TRUE(squad_set_number(p, p->club, 0));
    draw();
    EXPECT_FALSE(shows_part(std::string(". ") + name)) << "no number, no number in the title";
  }
  // A second nation shows for an uncapped player, not for a capped one nor for Portugal.
  NATION* other = nullptr;
  for (int32_t n = 0; n < db_nation_count && !other; ++n)
    if (&db_nations[n] != p->nation && std::strcmp(db_nations[n].name, "Portugal") != 0) other = &db_nations[n];
  ASSERT_NE(other, nullptr);
  p->caps = 0;
  p->second_nation = other;
  EXPECT_TRUE(profile_shows_second_nation(p));
  draw();
  EXPECT_TRUE(shows_part("English/"));
  p->caps = 1;
  EXPECT_FALSE(profile_shows_second_nation(p));
  p->caps = 0;
  if (NATION* portugal = nation_named("Portugal")) {
    p->second_nation = portugal;
    EXPECT_FALSE(profile_shows_second_nation(p));
  }
  p->second_nation = nullptr;

  // The squad drop-down lists his team-mates, each opening his profile; the written history needs
  // a history, which none has yet.
  draw();
  STAFF* mate = p->club->squad[0];
  ASSERT_NE(mate, nullptr);
  char mate_name[NAME_BUFFER_MINIMUM];
  staff_name(mate, mate_name, sizeof mate_name, 4);
  EXPECT_TRUE(shows_part(mate_name));
  char key[320];
  staff_screens_history_key(p, key, sizeof key);
  EXPECT_EQ(std::string(key), std::string(p->first_name->text) + " " + p->second_name->text + " " +
                                  std::to_string(p->birth_date.day_of_month()) + "." +
                                  std::to_string(p->birth_date.month() + 1) + "." + std::to_string(p->birth_date.year));
}

TEST_F(ProfileScreen, DrawingLeavesTheShownPersonAsHeWas) {
  STAFF* coach = nullptr;
  for (int32_t i = 0; i < db_staff_count && !coach; ++i)
    if (db_staff[i].club_job == JOB_COACH && !db_staff[i].player && db_staff[i].non_player && db_staff[i].club)
      coach = &db_staff[i];
  ASSERT_NE(coach, nullptr);
  coach->squad_flags = static_cast<uint8_t>((coach->squad_flags & ~3) | 2);
  STAFF before;
  std::memcpy(&before, coach, sizeof before);
  NON_PLAYER staff_before = *coach->non_player;
  ASSERT_TRUE(follow(2007, coach));
  EXPECT_EQ(cell(PROFILE_CELL_CHOICE), PROFILE_NON_PLAYING);
  EXPECT_EQ(cell(PROFILE_CELL_SECTION), PROFILE_SECTION_ACHIEVEMENTS);
  draw();
  draw();
  EXPECT_EQ(std::memcmp(&before, coach, sizeof before), 0);
  EXPECT_EQ(std::memcmp(&staff_before, coach->non_player, sizeof staff_before), 0);
  EXPECT_FALSE(shows_part(std::string(coach->club->short_name) + " Reserves"));
  for (const char* text : {"  Coaching Style", "  Preferred Formation", "  Preferred Style"}) EXPECT_TRUE(shows(text)) << text;
}

}  // namespace
