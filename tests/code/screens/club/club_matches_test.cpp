// A club's matches on the club screen: the Next Match page's rule lines and referee grades, the
// season the Fixtures page shows, and on a new game of the small world the Fixtures page of the
// manager's club, arranging a home friendly, inviting a club from its own screen and cancelling
// the proposal; clicks go through the screen loop so that dialogs close as for a user.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "code/comp/fix_man.h"
#include "code/comp/fixture.h"
#include "code/comp/friendly.h"
#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/game/hooks.h"
#include "code/news/news.h"
#include "code/news/news_item.h"
#include "code/news/news_services.h"
#include "framework/byte_list.h"
#include "code/screens/club/club_matches.h"
#include "code/screens/club/club_screen.h"
#include "code/screens/club/friendly_screens.h"
#include "code/screens/club/past_meetings.h"
#include "code/comp/sub_league.h"
#include "code/database/named_indexes.h"
#include "code/contracts/manager.h"
#include "code/contracts/staff_contract.h"
#include "code/database/people_names.h"
#include "code/people/people_services.h"
#include "code/transfers/manager.h"
#include "code/screens/club/parts.h"
#include "framework/display.h"
#include "framework/game_entry.h"
#include "framework/guio.h"
#include "framework/scrman.h"
#include "tests/code/screens/club/club_screen_fixture.h"
#include "tests/support/graphics_env.h"
#include "tests/support/test_env.h"

namespace {

SCREEN_MANAGER& sm() { return screen_manager; }

// ---- Rule lines ----

struct RULE_CASE {
  const char* what;
  int16_t round_code;
  uint16_t rules;
  std::vector<std::string> lines;  // before the substitutes' line
};

TEST(ClubNextMatchRules, LinesFollowTheFixturesRulesAndSayStillLevelAfterExtraTime) {
  const RULE_CASE cases[] = {
      {"second leg, plain", 14, 0, {"Away goals used if scores are level after ninety minutes"}},
      {"second leg, away goals after extra time",
       14,
       FIXTURE_RULE_EXTRA_TIME | FIXTURE_RULE_AWAY_GOALS_AFTER_EXTRA_TIME,
       {"Extra time played if scores are level after ninety minutes", "Away goals used if scores are level after extra time"}},
      {"extra time and penalties",
       10,
       FIXTURE_RULE_EXTRA_TIME | FIXTURE_RULE_PENALTIES,
       {"Extra time played if scores are level after ninety minutes", "Penalty shoot-out if scores are still level"}},
      {"penalties alone", 10, FIXTURE_RULE_PENALTIES, {"Penalty shoot-out if scores are level after ninety minutes"}},
      {"golden goal",
       10,
       FIXTURE_RULE_EXTRA_TIME | FIXTURE_RULE_GOLDEN_GOAL,
       {"Golden goal extra time played if scores are level after ninety minutes"}},
      {"first leg, no away goals line", 13, 0, {}},
      {"seeding after penalties",
       10,
       FIXTURE_RULE_PENALTIES | 0x0800,
       {"Penalty shoot-out if scores are level after ninety minutes", "Home win if scores are still level, due to higher seeding"}},
  };
  for (const RULE_CASE& c : cases) {
    FIXTURE f;
    f.round_code = c.round_code;
    f.rules = c.rules;
    f.match_word = 0x53;
    char lines[CLUB_RULE_LINES][200];
    const int n = club_next_match_rule_lines(f, "Home", "Away", lines);
    ASSERT_EQ(n, static_cast<int>(c.lines.size()) + 1) << c.what;
    for (size_t i = 0; i < c.lines.size(); ++i) EXPECT_EQ(lines[i], c.lines[i]) << c.what;
    EXPECT_STREQ(lines[n - 1], "3 subs named, maximum 5 used") << c.what;
  }
}

TEST(ClubNextMatchRules, RefereeGradesComeFromHisStrictnessAndOnlyForEnglishNames) {
  const struct {
    int strictness, language;
    const char* text;
  } cases[] = {{14, 0, "Al Reed"},         {15, 0, "Al Reed (Strict)"}, {20, 0, "Al Reed (Harsh)"},
               {5, 0, "Al Reed (Lenient)"}, {6, 0, "Al Reed"},          {20, 3, "Al Reed"}};
  for (const auto& c : cases) {
    char text[100];
    club_referee_text(text, sizeof text, "Al", "Reed", c.strictness, c.language);
    EXPECT_STREQ(text, c.text) << c.strictness << " " << c.language;
  }
}

// ---- The season of the Fixtures page ----

TEST(ClubFixturesSeason, TheShownSeasonItsRangeAndItsButtons) {
  const int august = 212;
  const DATE march_2003 = DATE::from_day_of_year(70, 2003);
  const DATE october_2003 = DATE::from_day_of_year(280, 2003);
  const DATE may_2001 = DATE::from_day_of_year(130, 2001);
  // In March the season that began the previous August, and no later season yet.
  CLUB_FIXTURES_SEASON s = club_fixtures_season(2003, august, march_2003, 2001, 2003);
  EXPECT_EQ(s.year, 2002);
  EXPECT_TRUE(s.first == DATE::from_day_of_year(august, 2002));
  EXPECT_TRUE(s.end == DATE::from_day_of_year(august, 2003));
  EXPECT_TRUE(s.back);
  EXPECT_FALSE(s.on);
  // In October the season begun in August.
  s = club_fixtures_season(2003, august, october_2003, 2001, 2003);
  EXPECT_EQ(s.year, 2003);
  EXPECT_FALSE(s.on);
  // The first season is listed from 1 January; with the game begun in 2001 there is none before.
  s = club_fixtures_season(2001, august, may_2001, 2001, 2001);
  EXPECT_EQ(s.year, 2001);
  EXPECT_TRUE(s.first == DATE::from_day_of_year(0, 2001));
  EXPECT_TRUE(s.end == DATE::from_day_of_year(august, 2002));
  EXPECT_FALSE(s.back);
  EXPECT_FALSE(s.on);
  // A one-year season (or a national side) runs from 1 January.
  s = club_fixtures_season(2002, -1, march_2003, 2001, 2003);
  EXPECT_EQ(s.year, 2002);
  EXPECT_TRUE(s.first == DATE::from_day_of_year(0, 2002));
  EXPECT_TRUE(s.on);
  EXPECT_TRUE(s.back);
}

// ---- On the small world ----

class ClubMatches : public test::ClubScreenTest {
 protected:
  // The first object showing the text, -1 for none.
  int16_t find_text(const std::string& text) {
    DISPLAY& d = display();
    for (int16_t i = 0; i < d.object_count; ++i)
      if (d.object(i) && trimmed(text) == trimmed(d.object(i)->text)) return i;
    return -1;
  }
  // A click through the screen loop (dialogs close and the screen below hears of it), then a draw.
  void click(int16_t index) {
    ASSERT_GE(index, 0);
    harness_.click_object(index);
    draw();
  }
  void click_text(const std::string& text) { click(find_text(text)); }
  void click_code(int32_t code, intptr_t data = INTPTR_MIN) { click(find(code, data)); }
  void open_page(CLUB* club, int page) {
    game_hooks.club_screens_open_club(club, 0, 0, 0, 0);
    draw();
    click_code(CLUB_CODE_TAB, page);
  }
  // The first object with the command code whose data word passes the test, -1 for none.
  template <typename TEST>
  int16_t find_where(int32_t code, TEST passes) {
    DISPLAY& d = display();
    for (int16_t i = 0; i < d.object_count; ++i)
      if (d.object(i) && d.object(i)->code == code && passes(d.object_data(i))) return i;
    return -1;
  }
  // The first English club whose calendar has room for what a test arranges: a first day free for a
  // friendly of the type within a fortnight, and from it `days` days in a row free of fixtures and
  // friendlies. Which clubs have friendlies booked in the pre-season is the run-in's history.
  static CLUB* club_with_free_days(int type, int days) {
    for (int n = 0; CLUB* c = english_club(n); ++n) {
      const int first = first_free_day(c, type);
      if (first >= 0 && free_days_from(c, current_date.add_days(static_cast<int16_t>(first))) >= days) return c;
    }
    return nullptr;
  }
  static bool free_for(CLUB* c, const DATE& day, int type) {
    return friendly_comps->check_date(c, day, nullptr, nullptr, nullptr, nullptr, 0, type, 1) == DATE_USABLE;
  }
  static int first_free_day(CLUB* c, int type) {
    for (int day = 0; day < 14; ++day)
      if (free_for(c, current_date.add_days(static_cast<int16_t>(day)), type)) return day;
    return -1;
  }
  static int free_days_from(CLUB* c, const DATE& first) {
    int days = 0;
    while (days < 60 && free_for(c, first.add_days(static_cast<int16_t>(days)), FRIENDLY_COMPUTER)) ++days;
    return days;
  }
};

TEST_F(ClubMatches, HisFixturesPageListsTheSeasonWithArrangeAndCancel) {
  CLUB* own = english_club(0);
  ASSERT_NE(own, nullptr);
  run(own);
  open_page(own, CLUB_PAGE_FIXTURES);
  test::save_screenshot("club_fixtures_page");
  EXPECT_TRUE(shows("Arrange"));
  EXPECT_TRUE(shows("Cancel"));
  EXPECT_GE(find(20), 0) << "a fixture's date opens its competition";
  // Another club's page has neither.
  open_page(english_club(1), CLUB_PAGE_FIXTURES);
  EXPECT_FALSE(shows("Arrange"));
  EXPECT_FALSE(shows("Cancel"));
}

TEST_F(ClubMatches, TheNextMatchPageShowsTheComingFixture) {
  CLUB* own = english_club(0);
  run(own);
  open_page(own, CLUB_PAGE_NEXT_MATCH);
  test::save_screenshot("club_next_match_page");
  const bool fixture = cell(CLUB_CELL_NEXT_FIXTURE) != 0;
  if (!fixture) {
    EXPECT_TRUE(shows("There are no forthcoming matches to be played."));
    return;
  }
  for (const char* label : {"  Date", "  Venue", "  Match Rules", "  Last Meeting", "  Weather Forecast"})
    EXPECT_TRUE(shows(label) || (std::string(label) == "  Weather Forecast" && shows("  Weather"))) << label;
}

TEST_F(ClubMatches, HeArrangesAHomeFriendlyInvitesAClubFromItsScreenAndCancelsTheProposal) {
  CLUB* own = english_club(0);
  CLUB* other = english_club(1);
  ASSERT_NE(friendly_comps, nullptr);
  run(own);
  open_page(own, CLUB_PAGE_FIXTURES);
  press(19, FRIENDLY_AT_HOME);  // the drop-down item
  test::save_screenshot("club_arrange_friendly");
  EXPECT_TRUE(shows("Arrange Friendly At Home"));
  EXPECT_FALSE(shows("Date Selected"));
  click_code(8);  // the first available date
  EXPECT_TRUE(shows("Date Selected"));
  click_code(ARRANGE_NEXT);
  FRIENDLY_MATCH* entry = friendly_comps->current_entry(own);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->home, own);
  EXPECT_EQ(entry->away, nullptr);
  // Without the team chooser he is back on his club screen and goes to the opponent's.
  EXPECT_EQ(sm().current_screen()->draw, club_screens_draw);
  game_hooks.club_screens_open_club(other, 0, 0, 0, 0);
  draw();
  click_text("Invite Club");
  EXPECT_TRUE(shows("Offer Friendly") || shows("Invite For Friendly"));
  click_text("Yes");
  EXPECT_EQ(entry->away, other);
  EXPECT_EQ(entry->choosing, 0);
  EXPECT_EQ(friendly_comps->current_entry(own), nullptr);
  EXPECT_FALSE(shows("Invite Club"));
  // His fixtures page shows the proposal; cancel mode asks about it and Yes drops it.
  open_page(own, CLUB_PAGE_FIXTURES);
  EXPECT_TRUE(shows(std::string(other->short_name) + " ?"));
  click_code(18);
  click_code(22);
  EXPECT_TRUE(shows("Cancel Friendly"));
  click_text("Yes");
  EXPECT_FALSE(shows(std::string(other->short_name) + " ?"));
  for (const auto& m : friendly_comps->matches) EXPECT_NE(m.get(), entry);
}

}  // namespace

namespace {

// The news item of the type in the manager's ring (id 0 for none).
int32_t news_id(const STAFF* manager, int32_t type, NEWS_ITEM* out) {
  std::vector<NEWS_ITEM> items;
  if (news_store) news_store->list_items(manager, NEWS_ALL, items);
  for (const NEWS_ITEM& item : items)
    if (item.type_id == type) {
      *out = item;
      return item.id;
    }
  return 0;
}

TEST_F(ClubMatches, HeAcceptsAClubsFriendlyInvitationAndTheMatchIsInTheCalendar) {
  CLUB* own = english_club(0);
  CLUB* asker = english_club(1);
  STAFF* manager = run(own);
  ASSERT_NE(friendly_comps, nullptr);
  // A free day at least a week ahead for both clubs.
  DATE day = current_date.add_days(10);
  while (friendly_comps->check_date(own, day, nullptr, nullptr, nullptr, nullptr, 0, FRIENDLY_COMPUTER, 0) != DATE_USABLE ||
         friendly_comps->check_date(asker, day, nullptr, nullptr, nullptr, nullptr, 0, FRIENDLY_COMPUTER, 1) != DATE_USABLE)
    day = day.add_days(1);
  FRIENDLY_MATCH* m = friendly_comps->add_entry(asker, day, own, true);
  ASSERT_NE(m, nullptr);
  friendly_comps->propose(m);
  NEWS_ITEM item;
  const int32_t id = news_id(manager, 6, &item);
  ASSERT_NE(id, 0) << "the invitation reaches his news";
  ASSERT_NE(news_services.friendly_invitation_action, nullptr);
  news_services.friendly_invitation_action(manager, id);
  draw();
  test::save_screenshot("club_friendly_invitation");
  EXPECT_TRUE(shows("Friendly Match"));
  click_text("Yes");
  ASSERT_TRUE(news_store->find_item(manager, id, &item));
  EXPECT_EQ(test::copy_of(item.parameters[5]), FRIENDLY_ACCEPTED);
  for (const auto& left : friendly_comps->matches) EXPECT_NE(left.get(), m) << "the proposal is settled";
  BYTE_LIST list;
  EXPECT_EQ(fixture_calendar->collect_fixtures(day, day, own->id, &list, FIX_ANY, FIX_ANY_STAGE, 1), 1);
  ASSERT_NE(list.head, nullptr);
  FIXTURE f;
  std::memcpy(&f, list.head->data, sizeof f);
  EXPECT_TRUE(FRIENDLY::is_self(f.comp));
  EXPECT_EQ(f.home, asker);
  // Answered, the item opens nothing more (the settled match is gone: the error box).
  const SCREEN* before = sm().current_screen();
  news_services.friendly_invitation_action(manager, id);
  EXPECT_EQ(sm().current_screen(), before);
}

}  // namespace

namespace {

// ---- Past meetings ----

// A played (or postponed) meeting of the two clubs `days_ago` before today, stored in the calendar.
FIXTURE meeting(CLUB* home, CLUB* away, int days_ago, int home_goals, int away_goals, bool friendly) {
  FIXTURE f;
  const int32_t comp = friendly ? named_index::FRIENDLY : home->division->id;
  f.comp_id = comp;
  f.comp = &db_club_comps[comp];
  f.home = home;
  f.home_id = home->id;
  f.away = away;
  f.away_id = away->id;
  f.stadium = home->stadium;
  fixture_set_date(&f, current_date.subtract_days(static_cast<int16_t>(days_ago)));
  f.home_goals = static_cast<uint8_t>(home_goals);
  f.away_goals = static_cast<uint8_t>(away_goals);
  f.time_slot = 1;
  EXPECT_EQ(fixture_calendar->store_fixture(f), 1);
  return f;
}

TEST_F(ClubMatches, PastMeetingsAreCachedForTheDayAndRebuiltWhenTheViewChanges) {
  CLUB* a = english_club(0);
  CLUB* b = english_club(1);
  const DATE kept_date = current_date;
  current_date = current_date.add_days(20);
  meeting(a, b, 3, 2, 1, false);
  meeting(b, a, 6, 1, 1, false);
  meeting(a, b, 9, 0, 3, true);
  meeting(a, b, 12, FIXTURE_POSTPONED, 255, false);
  PAST_MEETINGS_ENTRY& e = past_meetings_entry(nullptr);
  EXPECT_TRUE(past_meetings_refresh(e, a, b, 0, PAST_DEFAULT_VIEW));
  ASSERT_EQ(e.meetings.size(), 3u) << "the postponed match is no meeting";
  EXPECT_TRUE(fixture_date(e.meetings[0]) < fixture_date(e.meetings[1])) << "in date order";
  ASSERT_NE(e.table, nullptr);
  const LEAGUE_TABLE_ROW* top = e.table->table_row(0);
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(top->club, b) << "four points and a goal more";
  EXPECT_EQ(top->total.points, 4);
  // The same choices on the same day reuse the entry; another choice rebuilds it.
  EXPECT_FALSE(past_meetings_refresh(e, a, b, 0, PAST_DEFAULT_VIEW));
  const intptr_t no_friendlies = PAST_ALL_TIME | PAST_ANYWHERE | PAST_IGNORE_FRIENDLIES;
  EXPECT_TRUE(past_meetings_refresh(e, a, b, 0, no_friendlies));
  EXPECT_EQ(e.meetings.size(), 2u);
  EXPECT_TRUE(past_meetings_refresh(e, a, b, 0, PAST_ALL_TIME | PAST_AT_CLUB | PAST_WITH_FRIENDLIES));
  EXPECT_EQ(e.meetings.size(), 2u) << "at the club's ground";
  e.view = 0;
  EXPECT_TRUE(past_meetings_refresh(e, a, b, 0, PAST_ALL_TIME | PAST_AT_CLUB | PAST_WITH_FRIENDLIES));
  // Two managers keep entries of their own; a PC without one shares entry 0.
  EXPECT_NE(&past_meetings_entry(human_manager_record(15)), &past_meetings_entry(human_manager_record(14)));
  EXPECT_EQ(&past_meetings_entry(human_manager_record(0)), &e);
  current_date = kept_date;
}

TEST_F(ClubMatches, PastMeetingsOpenFromTheNextMatchPage) {
  CLUB* own = english_club(0);
  run(own);
  open_page(own, CLUB_PAGE_NEXT_MATCH);
  if (!cell(CLUB_CELL_NEXT_FIXTURE)) GTEST_SKIP() << "no coming fixture in this world";
  click_code(30);
  test::save_screenshot("club_past_meetings");
  EXPECT_TRUE(shows("Pld"));
  EXPECT_TRUE(shows("View"));
  EXPECT_TRUE(shows("Filter"));
}

// ---- Tours ----

TEST(ClubTours, TheNationsAClubMayTourFollowItsReputation) {
  CONTINENT europe{}, asia{};
  NATION home{}, same_character{}, other_character{}, far_away{};
  home.continent = same_character.continent = other_character.continent = &europe;
  far_away.continent = &asia;
  home.national_character = same_character.national_character = far_away.national_character = 3;
  other_character.national_character = 4;
  CLUB club{};
  club.nation = &home;
  const struct {
    int reputation;
    bool same, other, far;
  } cases[] = {{5999, true, false, false}, {6000, true, true, false}, {8000, true, true, true}};
  for (const auto& c : cases) {
    club.reputation = static_cast<int16_t>(c.reputation);
    EXPECT_EQ(club_screens_may_tour(&club, &same_character), c.same) << c.reputation;
    EXPECT_EQ(club_screens_may_tour(&club, &other_character), c.other) << c.reputation;
    EXPECT_EQ(club_screens_may_tour(&club, &far_away), c.far) << c.reputation;
  }
}

TEST_F(ClubMatches, ATourTakesAtMostTenDatesAndPagesStopAtTheEnds) {
  // Ten dates a day apart and the days between them free.
  CLUB* own = club_with_free_days(FRIENDLY_TOUR_TYPE, 2 * FRIENDLY_TOUR_DATES - 1);
  ASSERT_NE(own, nullptr) << "a club with room for a tour";
  run(own);
  open_page(own, CLUB_PAGE_FIXTURES);
  NATION* nation = nullptr;
  for (int32_t i = 0; i < db_nation_count && !nation; ++i)
    if (&db_nations[i] != own->nation && db_nations[i].continent) nation = &db_nations[i];
  ASSERT_NE(nation, nullptr);
  club_screens_open_arrange_friendly(own, FRIENDLY_TOUR_TYPE, nation);
  draw();
  test::save_screenshot("club_arrange_tour");
  int selected = 0;
  for (int page = 1; page <= 20 && selected < 12; ++page) {
    while (find(8) >= 0 && selected < 12) {
      press(8, display().object_data(find(8)));
      ++selected;
    }
    press(3);
  }
  EXPECT_EQ(cell(ARRANGE_DATE_COUNT), 10);
  // Paging: back ten from page 5 goes to page 1, on ten from page 15 stops at 20.
  sm().set_value(ARRANGE_PAGE, 5);
  press(1);
  EXPECT_EQ(cell(ARRANGE_PAGE), 1);
  sm().set_value(ARRANGE_PAGE, 15);
  press(4);
  EXPECT_EQ(cell(ARRANGE_PAGE), 20);
}

// ---- Tournaments ----

TEST(ClubTournaments, OkNamesAnUnnamedTournamentAndKeepsTwentyFiveCharacters) {
  TOURNAMENT_CONFIG c;
  c.name[0] = '\0';
  club_screens_tournament_config_ok(&c);
  EXPECT_STREQ(c.name, "KZ Cup");
  std::snprintf(c.name, sizeof c.name, "%s", "A very long tournament name indeed");
  club_screens_tournament_config_ok(&c);
  EXPECT_EQ(std::strlen(c.name), 25u);
}

TEST_F(ClubMatches, ACupSelectsTwoDaysALeagueThreeAndTheConfigurationOpensFirst) {
  CLUB* own = club_with_free_days(FRIENDLY_LEAGUE, FRIENDLY::match_length(FRIENDLY_LEAGUE));
  ASSERT_NE(own, nullptr) << "a club with room for a friendly league on the first page";
  run(own);
  open_page(own, CLUB_PAGE_FIXTURES);
  club_screens_open_arrange_friendly(own, FRIENDLY_ARRANGE_TOURNAMENT, nullptr);
  draw();
  EXPECT_TRUE(shows("Arrange Friendly League"));
  // The first click opens the configuration.
  click_code(ARRANGE_CONFIGURE);
  test::save_screenshot("club_tournament_config");
  EXPECT_TRUE(shows("Configure Tournament"));
  click_code(3, FRIENDLY_CUP);  // Cup
  EXPECT_TRUE(shows("Pens")) << "a cup needs a decider";
  click_text("Ok");
  EXPECT_TRUE(shows("Arrange Friendly Cup"));
  const auto* config = reinterpret_cast<const TOURNAMENT_CONFIG*>(cell(ARRANGE_CONFIG));
  ASSERT_NE(config, nullptr);
  EXPECT_EQ(test::copy_of(config->decider), 1);
  EXPECT_EQ(test::copy_of(config->teams), 4);
  int16_t first = find(8);
  ASSERT_GE(first, 0);
  press(8, display().object_data(first));
  EXPECT_EQ(cell(ARRANGE_DATE_COUNT), 2);
  click_code(ARRANGE_CONFIGURE);
  click_code(3, FRIENDLY_LEAGUE);
  click_text("Ok");
  first = find(8);
  ASSERT_GE(first, 0);
  press(8, display().object_data(first));
  EXPECT_EQ(cell(ARRANGE_DATE_COUNT), 3);
  // Next makes the tournament and shows its invitations.
  click_code(ARRANGE_NEXT);
  FRIENDLY_TOURNAMENT* t = friendly_comps->current_tournament_entry(own);
  ASSERT_NE(t, nullptr);
  EXPECT_STREQ(t->name, "KZ Cup");
  EXPECT_EQ(t->type, FRIENDLY_LEAGUE);
  test::save_screenshot("club_tournament_invitations");
  EXPECT_TRUE(shows("Invited Clubs"));
  EXPECT_TRUE(shows("Hosts"));
  EXPECT_TRUE(shows("Invite Another"));
  // While no team chooser opens, he goes to another club's screen and invites it.
  click_text("Invite Another");
  CLUB* other = nullptr;
  for (int n = 0; !other && english_club(n); ++n)
    if (english_club(n) != own && friendly_comps->is_club_free(t->start, english_club(n), t->type)) other = english_club(n);
  ASSERT_NE(other, nullptr) << "a club free for the tournament";
  game_hooks.club_screens_open_club(other, 0, 0, 0, 0);
  draw();
  click_text("Invite Club");
  EXPECT_TRUE(shows("Invite To Tournament"));
  click_text("Yes");
  EXPECT_TRUE(t->holds(other));
}

}  // namespace

namespace {

TEST_F(ClubMatches, TheTourNationChooserLeadsToTheTourDates) {
  CLUB* own = english_club(0);
  run(own);
  open_page(own, CLUB_PAGE_FIXTURES);
  press(19, FRIENDLY_TOUR_TYPE);  // the drop-down item
  test::save_screenshot("club_tour_nation_chooser");
  EXPECT_TRUE(shows("Arrange Friendly Tour"));
  EXPECT_TRUE(shows("Select Nation"));
  const int16_t nation = find(2);
  ASSERT_GE(nation, 0) << "an available nation";
  const auto* chosen = reinterpret_cast<const NATION*>(display().object_data(nation));
  click(nation);
  click_text("Next");
  EXPECT_TRUE(shows(std::string("Arrange Tour Of ") + chosen->short_name));
}

TEST_F(ClubMatches, CancellingATournamentMatchAsksAboutTheRestOfTheTournament) {
  CLUB* own = english_club(0);
  run(own);
  // His tournament with three clubs of his division, all accepted, ten days ahead.
  CLUB* clubs[FRIENDLY_PLACES] = {own, english_club(1), english_club(2), english_club(3)};
  FRIENDLY_TOURNAMENT* t = nullptr;
  DATE start = current_date.add_days(10);
  for (int tries = 0; tries < 30 && !(t && t->competition); ++tries, start = start.add_days(1)) {
    if (t) friendly_comps->cancel_tournament(t, 1);
    t = friendly_comps->create_entry(own, FRIENDLY_CUP, start, 3, 1, 0, 1, 4, clubs, "Summer Cup");
    ASSERT_NE(t, nullptr);
    for (int p = 1; p < FRIENDLY_PLACES; ++p) t->answers[p] = PLACE_ACCEPTED;
    friendly_comps->create_tournament(t, 1, nullptr);
  }
  ASSERT_NE(t->competition, nullptr);
  open_page(own, CLUB_PAGE_FIXTURES);
  click_code(CLUB_FIXTURES_CANCEL);
  // His club may have other friendlies booked before it: the button of the tournament's match.
  const int16_t cancel = find_where(CLUB_FIXTURES_CANCEL_FIXTURE, [t](intptr_t data) {
    return data && reinterpret_cast<const FIXTURE*>(data)->comp == t->competition->comp_record;
  });
  ASSERT_GE(cancel, 0) << "his tournament's match can be cancelled";
  click(cancel);
  EXPECT_TRUE(shows("Cancel Friendly"));
  bool rest = false;
  for (int16_t i = 0; i < display().object_count; ++i)
    if (display().object(i) && std::string(display().object(i)->text).find("the rest of the tournament") != std::string::npos)
      rest = true;
  EXPECT_TRUE(rest);
  click_text("Yes");
  EXPECT_EQ(t->host, nullptr) << "the tournament is cancelled";
}

TEST_F(ClubMatches, HeAnswersATournamentInvitationAndTheHostIsTold) {
  CLUB* own = english_club(0);
  STAFF* manager = run(own);
  CLUB* host = english_club(1);
  CLUB* clubs[FRIENDLY_PLACES] = {host, own, english_club(2), english_club(3)};
  FRIENDLY_TOURNAMENT* t = friendly_comps->create_entry(host, FRIENDLY_LEAGUE, current_date.add_days(12), 3, 1, 0, 0, 4,
                                                        clubs, "Summer Cup");
  ASSERT_NE(t, nullptr);
  friendly_comps->send_invitations(t);
  NEWS_ITEM item;
  const int32_t id = news_id(manager, 9, &item);
  ASSERT_NE(id, 0) << "the invitation reaches his news";
  news_services.tournament_invitation_action(manager, id);
  draw();
  test::save_screenshot("club_tournament_invitation");
  EXPECT_TRUE(shows("Summer Cup"));
  click_text("No");
  ASSERT_TRUE(news_store->find_item(manager, id, &item));
  EXPECT_EQ(test::copy_of(item.parameters[3]), 4);
  EXPECT_FALSE(t->holds(own)) << "a refusal frees his place";
}

}  // namespace

namespace {

// A newcomer with a first-team place is "set for debut" only for the club's very next match, and
// never for a friendly.
TEST_F(ClubMatches, ANewcomerIsSetForDebutOnlyInTheNextCompetitiveMatch) {
  CLUB* own = english_club(0);
  run(own);
  STAFF* newcomer = nullptr;
  for (STAFF* p : own->squad)
    if (p && p->player && current_contract_manager && current_contract_manager->get_contract(p) &&
        !current_contract_manager->get_loan_contract(p) && (p->squad_flags & 3) != 2 &&
        !(current_transfer_manager && current_transfer_manager->needs_work_permit(p, own, false)) &&
        people_services.club_appearances && people_services.club_appearances(p, own) == 0) {
      newcomer = p;
      break;
    }
  if (!newcomer) GTEST_SKIP() << "every player of the squad has played for the club";
  newcomer->club_joined = current_date;
  current_contract_manager->get_contract(newcomer)->set_squad_status(1);
  char name[NAME_BUFFER_MINIMUM];
  staff_name(newcomer, name, sizeof name, 1);
  const std::string debut = std::string(name) + " set for debut";
  open_page(own, CLUB_PAGE_NEXT_MATCH);
  const auto* next = reinterpret_cast<const FIXTURE*>(cell(CLUB_CELL_NEXT_FIXTURE));
  ASSERT_NE(next, nullptr);
  const bool friendly = FRIENDLY::is_friendly_comp(next->comp);
  EXPECT_EQ(shows(debut), !friendly);
  if (find(CLUB_NEXT_MATCH_LATER) < 0) return;
  click_code(CLUB_NEXT_MATCH_LATER);
  EXPECT_FALSE(shows(debut)) << "a later match";
}

}  // namespace

namespace {

// The result cell of a fixture row, seen from either club: its own goals first, after extra time
// when there was any, postponed and abandoned marks either way, and "---" still to play.
TEST_F(ClubMatches, AFixtureRowShowsTheResultFromTheClubsSide) {
  CLUB* home = english_club(0);
  CLUB* away = english_club(1);
  const struct {
    uint8_t goals[2], extra[2];
    const char* home_sees;
    const char* away_sees;
    bool result;
  } cases[] = {{{2, 1}, {255, 255}, "2:1", "1:2", true},
               {{1, 1}, {3, 1}, "3:1", "1:3", true},
               {{FIXTURE_POSTPONED, 255}, {255, 255}, "P:P", "P:P", true},
               {{FIXTURE_ABANDONED, 255}, {255, 255}, "A:A", "A:A", true},
               {{255, 255}, {255, 255}, "---", "---", false}};
  for (const auto& c : cases) {
    FIXTURE f;
    f.comp_id = home->division->id;
    f.comp = home->division;
    f.home = home;
    f.home_id = home->id;
    f.away = away;
    f.away_id = away->id;
    fixture_set_date(&f, current_date);
    f.home_goals = c.goals[0];
    f.away_goals = c.goals[1];
    f.home_extra_time = c.extra[0];
    f.away_extra_time = c.extra[1];
    for (const CLUB* side : {home, away}) {
      const int16_t area = display().add_area(110, 100, 780, 200, CLUB_FIXTURE_COLUMNS, club_fixture_widths, 2, nullptr, 1, 0, -1);
      EXPECT_EQ(club_fixture_list_rows(side, &f, area, 0, 20), c.result) << c.home_sees;
      const std::vector<std::string> results = area_column(area, 5);
      ASSERT_FALSE(results.empty());
      EXPECT_EQ(results[0], side == home ? c.home_sees : c.away_sees);
    }
  }
}

TEST_F(ClubMatches, HisReservesFixturesHaveNoArrangeOrCancel) {
  CLUB* own = english_club(0);
  run(own);
  game_hooks.club_screens_open_club(own, 1, 0, 0, 0);
  draw();
  click_code(CLUB_CODE_TAB, CLUB_PAGE_FIXTURES);
  EXPECT_FALSE(shows("Arrange"));
  EXPECT_FALSE(shows("Cancel"));
}

}  // namespace
