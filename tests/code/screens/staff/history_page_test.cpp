// The profile's History page on the small world: the paging of long lists, the View and Filter
// menus by the person, achievements from the staff records paged beyond 100, injuries with their
// heading, manager statistics, and the playing career table with its fees, sets, totals and the
// chosen spell that the statistics strip shows.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "code/careers/player_stats.h"
#include "code/careers/records.h"
#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_world_records.h"
#include "code/fitness/injury_manager.h"
#include "code/history/services.h"
#include "code/screens/staff/profile_history.h"
#include "code/screens/staff/profile_screen.h"
#include "framework/comp_text.h"
#include "framework/display.h"
#include "framework/guio.h"
#include "framework/scrman.h"
#include "tests/code/screens/staff/profile_fixture.h"
#include "tests/support/test_env.h"

namespace {
SCREEN_MANAGER& sm() { return screen_manager; }

// The entries the staff records stand-in hands the page, and the statistics of a manager.
std::vector<STAFF_HISTORY_ENTRY> entries_given;
MANAGER_STATS stats_given;
const STAFF* stats_owner = nullptr;

class HistoryPage : public test::ProfileScreenTest {
 protected:
  void TearDown() override {
    history_services_reset();
    entries_given.clear();
    stats_owner = nullptr;
    test::ProfileScreenTest::TearDown();
  }
  void give_entries(int n) {
    entries_given.clear();
    for (int i = 0; i < n; ++i) {
      STAFF_HISTORY_ENTRY e{};
      e.date = DATE::from_day_of_year(static_cast<int16_t>(i % 300), 1990 + i / 300);
      e.club_id = -1;
      e.kind = static_cast<uint8_t>(i % 2 ? 50 : 0);
      std::memset(e.data, 0, sizeof e.data);
      std::memcpy(e.data, &i, sizeof i);
      entries_given.push_back(e);
    }
    history_services.staff_history = [](const STAFF*, int filter) {
      std::vector<STAFF_HISTORY_ENTRY> kept;
      for (const STAFF_HISTORY_ENTRY& e : entries_given)
        if (staff_history_entry_kept(e.kind, filter)) kept.push_back(e);
      return kept;
    };
    history_services.staff_entry_text = [](const STAFF_HISTORY_ENTRY& e, COMP_TEXT* text) {
      int n = 0;
      std::memcpy(&n, e.data, sizeof n);
      text->set_text(("Entry " + std::to_string(n)).c_str());
    };
  }
  void give_stats(const STAFF* owner) {
    stats_owner = owner;
    stats_given = MANAGER_STATS{};
    stats_given.leagues_won = 2;
    stats_given.games_played = 80;
    stats_given.players_bought = 3;
    stats_given.bought_value = 2000000;
    history_services.manager_stats = [](const STAFF* p, bool) -> MANAGER_STATS* { return p == stats_owner ? &stats_given : nullptr; };
  }
  int32_t press(int32_t code, intptr_t data) {
    const int16_t object = sm().add_button(300, 300, 400, 320, 0x30, 0, 12, 1, 0, "x", code, data);
    const int32_t result = sm().current_screen()->handle(object);
    draw();
    return result;
  }
  void open_history(STAFF* p, int section) {
    ASSERT_TRUE(follow(2007, p));
    sm().set_value(PROFILE_CELL_TAB, PROFILE_TAB_HISTORY);
    sm().set_value(PROFILE_CELL_SECTION, section);
    draw();
  }
  // The achievements' sentences row by row (laid out at fixed places in the rows).
  std::vector<std::string> list() {
    const int16_t area = static_cast<int16_t>(cell(PROFILE_CELL_HISTORY_AREA));
    DISPLAY& d = sm().display();
    std::vector<std::string> rows;
    for (int16_t i = 0; i < d.object_count; ++i) {
      const GUIO* o = d.object(i);
      if (!o || o->area != area || o->fixed_x1 == 0 || !o->text[0]) continue;
      if (rows.size() <= static_cast<size_t>(o->row)) rows.resize(static_cast<size_t>(o->row) + 1);
      rows[static_cast<size_t>(o->row)] = o->text;
    }
    return rows;
  }
  // The entries of the drop-down that opens from the button with the text (its blanks dropped).
  std::vector<std::string> menu(const std::string& button) {
    DISPLAY& d = sm().display();
    const int16_t object = harness_.find_object(button);
    std::vector<std::string> entries;
    if (object < 0) return entries;
    for (int16_t a = 0; a < d.area_count; ++a) {
      if (d.area(a)->parent != object) continue;
      for (int16_t i = 0; i < d.object_count; ++i)
        if (const GUIO* o = d.object(i); o && o->area == a) {
          std::string t = o->text;
          t.erase(0, t.find_first_not_of(' '));
          entries.push_back(t);
        }
    }
    return entries;
  }
  bool offers(const std::string& button, const std::string& entry) {
    for (const std::string& e : menu(button))
      if (e == entry) return true;
    return false;
  }
};

TEST(HistoryPaging, UpToAHundredEntriesScrollAndLongerListsArePagedWithinTheirPages) {
  const struct {
    int entries, lines, page;
    bool paged;
    int pages, page_shown, first, last;
  } cases[] = {{100, 20, 1, false, 1, 1, 0, 100}, {101, 20, 1, true, 6, 1, 0, 20},  {101, 20, 6, true, 6, 6, 100, 101},
               {101, 20, 9, true, 6, 6, 100, 101}, {101, 20, 0, true, 6, 1, 0, 20},  {100, 20, 3, false, 1, 1, 0, 100},
               {0, 20, 1, false, 1, 1, 0, 0}};
  for (const auto& k : cases) {
    const PROFILE_LIST_PAGE p = profile_history_page(k.entries, k.lines, k.page);
    EXPECT_EQ(p.paged, k.paged) << k.entries << " page " << k.page;
    EXPECT_EQ(p.pages, k.pages) << k.entries << " page " << k.page;
    EXPECT_EQ(p.page, k.page_shown) << k.entries << " page " << k.page;
    EXPECT_EQ(p.first, k.first) << k.entries << " page " << k.page;
    EXPECT_EQ(p.last, k.last) << k.entries << " page " << k.page;
  }
  // The filter's groups of kinds.
  EXPECT_TRUE(staff_history_entry_kept(120, 0));
  EXPECT_TRUE(staff_history_entry_kept(49, 1));
  EXPECT_FALSE(staff_history_entry_kept(50, 1));
  EXPECT_TRUE(staff_history_entry_kept(50, 2));
  EXPECT_TRUE(staff_history_entry_kept(149, 4 | 8));
  EXPECT_TRUE(staff_history_entry_kept(199, 8));
  EXPECT_FALSE(staff_history_entry_kept(200, 8));
}

TEST_F(HistoryPage, AchievementsNewestFirstScrollUpToAHundredAndArePagedBeyond) {
  STAFF* p = league_player();
  ASSERT_NE(p, nullptr);
  give_entries(100);
  open_history(p, PROFILE_SECTION_ACHIEVEMENTS);
  EXPECT_TRUE(shows(" Achievements")) << "the subtitle";
  EXPECT_EQ(cell(PROFILE_CELL_HISTORY_PAGES), 1);
  EXPECT_FALSE(shows_part("Pg ")) << "no page control for 100";
  std::vector<std::string> rows = list();
  ASSERT_GE(rows.size(), 100u);
  EXPECT_EQ(rows[0], "Entry 99");
  EXPECT_EQ(rows[99], "Entry 0");

  give_entries(101);
  draw();
  const int pages = static_cast<int>(cell(PROFILE_CELL_HISTORY_PAGES));
  EXPECT_GT(pages, 1);
  EXPECT_TRUE(shows_part("Pg 1/"));
  rows = list();
  EXPECT_EQ(rows[0], "Entry 100");
  const int lines = static_cast<int>(rows.size());
  EXPECT_EQ(pages, (101 + lines - 1) / lines);
  for (int i = 1; i < pages + 3; ++i) press(PROFILE_HISTORY_NEXT, 0);
  EXPECT_EQ(cell(PROFILE_CELL_HISTORY_PAGE), pages) << "never beyond the last page";
  rows = list();
  EXPECT_EQ(rows[0], "Entry " + std::to_string(100 - (pages - 1) * lines)) << "the last page";
  EXPECT_EQ(rows.back(), "Entry 0");
  // A filter starts again at page 1 with the kinds of its group.
  press(PROFILE_HISTORY_FILTER, PROFILE_FILTER_AWARDS);
  EXPECT_EQ(cell(PROFILE_CELL_HISTORY_PAGE), 1);
  rows = list();
  EXPECT_EQ(rows[0], "Entry 99");
  EXPECT_EQ(rows[1], "Entry 97");
}

TEST_F(HistoryPage, TheMenusFollowThePersonAndManagerStatsNeedTheirEntry) {
  STAFF* coach = nullptr;
  for (STAFF* s : club_->coaches)
    if (s && s->club_job != JOB_MANAGER && s->national_job != JOB_MANAGER) coach = s;
  ASSERT_NE(coach, nullptr);
  open_history(coach, PROFILE_SECTION_ACHIEVEMENTS);
  EXPECT_EQ(menu("Filter"), (std::vector<std::string>{"All Records", "Competitions", "Awards"})) << "a coach's";
  EXPECT_FALSE(offers("View", "Manager Stats"));

  STAFF* manager = kept_manager_;  // the club's own manager
  ASSERT_NE(manager, nullptr);
  ASSERT_EQ(manager->club_job, JOB_MANAGER);
  give_stats(manager);
  open_history(manager, PROFILE_SECTION_MANAGER_STATS);
  EXPECT_TRUE(offers("View", "Manager Stats"));
  EXPECT_FALSE(offers("View", "Injuries")) << "his manager record has no playing record";
  EXPECT_TRUE(shows(" Manager Stats")) << "the subtitle";
  EXPECT_EQ(harness_.find_object("Filter"), -1) << "no filter beside the manager statistics";
  const int16_t area = area_of("  Leagues won");
  ASSERT_GE(area, 0);
  const std::vector<std::string> labels = column(area, 0), values = column(area, 1);
  EXPECT_EQ(labels[0], "  Leagues won");
  EXPECT_EQ(values[0], "  2");
  EXPECT_EQ(labels[4], "  Games played");
  EXPECT_EQ(values[4], "  80");
  EXPECT_EQ(labels[10], "  Players bought");
  EXPECT_EQ(values[10].rfind("  3 (total value ", 0), 0u) << values[10];
  EXPECT_EQ(values[11], "  0") << "none sold";

  // Without his entry the section goes: the draw falls back on the achievements.
  stats_owner = nullptr;
  draw();
  EXPECT_EQ(cell(PROFILE_CELL_SECTION) & 31, PROFILE_SECTION_ACHIEVEMENTS);
  EXPECT_FALSE(offers("View", "Manager Stats"));
  EXPECT_EQ(menu("Filter"), (std::vector<std::string>{"All Records", "Competitions", "Awards", "Transfers", "Jobs"}))
      << "a manager's";

  // A managing director is refused.
  STAFF director = *coach;
  director.club_job = JOB_MANAGING_DIRECTOR;
  sm().set_value(PROFILE_CELL_PERSON, reinterpret_cast<intptr_t>(&director));
  draw();
  EXPECT_TRUE(shows("There is no history information available."));
  sm().set_value(PROFILE_CELL_PERSON, reinterpret_cast<intptr_t>(coach));
}

TEST_F(HistoryPage, InjuriesLatestFirstUnderTheirHeadingAndTrainingForOneOutsideAMatch) {
  STAFF* p = league_player();
  ASSERT_NE(p, nullptr);
  ASSERT_NE(injury_manager, nullptr);
  injury_manager->clear_history(p);
  open_history(p, PROFILE_SECTION_INJURIES);
  EXPECT_FALSE(shows("Period Out")) << "no heading without injuries";
  injury_manager->add_injury(12, p, INJURY_REQUEST{});
  injury_manager->end_injury(p, false);
  draw();
  EXPECT_TRUE(shows("Period Out"));
  const int16_t area = static_cast<int16_t>(cell(PROFILE_CELL_HISTORY_AREA));
  EXPECT_EQ(column(area, 2)[1], "Training");
  const std::string name = column(area, 1)[1];
  ASSERT_GE(name.size(), 3u);
  EXPECT_EQ(name.substr(0, 2), "  ");
  EXPECT_TRUE(name[2] >= 'A' && name[2] <= 'Z') << name;
  sm().set_value(PROFILE_CELL_SECTION, PROFILE_SECTION_BANS);
  draw();
  EXPECT_FALSE(shows("Reason")) << "no heading without bans";
}

// A career table of `spells` spells put into the screen's cells: newest first, each spell's Senior
// Club row with 10 appearances and 2 goals at a club of the league.
void put_career(int spells, const std::vector<HISTORY_ROW>& senior_rows) {
  char* bytes = sm().set_buffer(PROFILE_CELL_CAREER, static_cast<size_t>(spells) * STAT_SCOPES * sizeof(HISTORY_ROW));
  for (int s = 0; s < spells; ++s)
    for (int scope = 1; scope <= STAT_SCOPES; ++scope) {
      HISTORY_ROW row = s < static_cast<int>(senior_rows.size()) ? senior_rows[static_cast<size_t>(s)] : senior_rows.back();
      row.flags = history_flags(history_move_kind(row), scope);
      std::memcpy(bytes + (static_cast<size_t>(s) * STAT_SCOPES + static_cast<size_t>(scope - 1)) * sizeof(HISTORY_ROW), &row,
                  sizeof row);
    }
  sm().set_value(PROFILE_CELL_CAREER_ROWS, spells * STAT_SCOPES);
}

HISTORY_ROW spell(int season, int32_t club, int32_t fee, int kind, bool detailed) {
  HISTORY_ROW r{};
  r.season = static_cast<int16_t>(season);
  r.club_id = club;
  r.fee = fee;
  r.flags = history_flags(kind, SCOPE_SENIOR_CLUB);
  r.stats.appearances = 10;
  r.stats.goals = 2;
  r.stats.rating_sum = detailed ? 70 : -1;
  r.stats.minutes = detailed ? 900 : 0;
  return r;
}

TEST(CareerTexts, TheFeeColumnByFeeAndKind) {
  const struct {
    int32_t fee;
    int kind;
    const char* expected;
  } cases[] = {{0, MOVE_OUT_OF_CONTRACT, "Bos"}, {0, MOVE_EXCHANGE, "Exch"},  {0, MOVE_PLAIN, "Free"},
               {-1, MOVE_FREE_OR_LOAN, "Loan"},  {-1, MOVE_PLAIN, ""},        {-1, MOVE_EXCHANGE, ""}};
  for (const auto& k : cases) {
    char text[80];
    profile_career_fee_text(spell(2000, 1, k.fee, k.kind, true), text, sizeof text);
    EXPECT_EQ(std::string(text), k.expected) << k.fee << " kind " << k.kind;
  }
  char text[80];
  profile_career_fee_text(spell(2000, 1, 500000, MOVE_EXCHANGE, true), text, sizeof text);
  EXPECT_NE(std::string(text).find(" p/x"), std::string::npos) << text;
  profile_career_fee_text(spell(2000, 1, 500000, MOVE_PLAIN, true), text, sizeof text);
  EXPECT_EQ(std::string(text).find(" p/x"), std::string::npos) << text;
  EXPECT_FALSE(std::string(text).empty());
}

TEST_F(HistoryPage, TheCareerTableScrollsChoosesASpellAndTotalsUndetailedSpellsInAppsOnly) {
  STAFF* p = league_player();
  ASSERT_NE(p, nullptr);
  open_history(p, PROFILE_SECTION_PLAYING_CAREER);
  const int32_t club = p->club->id;
  // The third spell is marked without detailed figures, the fourth on is a past season taken
  // from the database (games and goals without minutes).
  HISTORY_ROW imported = spell(1998, club, -1, MOVE_PLAIN, true);
  imported.stats.rating_sum = 0;
  imported.stats.minutes = 0;
  std::vector<HISTORY_ROW> rows = {spell(2001, club, -1, MOVE_PLAIN, true), spell(2000, -2, 0, MOVE_OUT_OF_CONTRACT, true),
                                   spell(1999, club, -1, MOVE_PLAIN, false), imported};
  rows[0].stats.rating_sum = 75;  // 7.5 over 10 games
  put_career(30, rows);
  draw();
  const int16_t area = static_cast<int16_t>(cell(PROFILE_CELL_HISTORY_AREA));
  const std::vector<std::string> seasons = column(area, 0), clubs = column(area, 1), fees = column(area, 2);
  const std::vector<std::string> apps = column(area, 5), goals = column(area, 6), third = column(area, 7);
  const std::vector<std::string> rating = column(area, 13);
  ASSERT_GE(seasons.size(), 31u);
  EXPECT_EQ(clubs[0], "  " + std::string(p->club->short_name));
  EXPECT_EQ(clubs[1], "  Unknown Club");
  EXPECT_EQ(fees[1], "Bos");
  EXPECT_EQ(rating[0], "7.50");
  // An undetailed spell: two statistics only.
  EXPECT_EQ(apps[2], "10");
  EXPECT_EQ(third[2], "");
  EXPECT_EQ(rating[2], "");
  EXPECT_EQ(apps[3], "10");
  EXPECT_EQ(third[3], "") << "an imported season: two statistics only";
  EXPECT_EQ(rating[3], "");
  // Totals: 30 spells of 10 games; the average rating over the two detailed spells' 20 games.
  EXPECT_EQ(clubs[30], "  Total");
  EXPECT_EQ(apps[30], "300");
  EXPECT_EQ(goals[30], "60");
  EXPECT_EQ(rating[30], "7.25") << "(75 + 70) / 20 games";
  // The header leaves room for the list's scroll bar; the chosen spell is not a button.
  const GUIO* first = sm().display().object(object_at(area, 0, 0));
  EXPECT_EQ(first->code, 0) << "spell 0 is chosen";
  const GUIO* second = sm().display().object(object_at(area, 0, 1));
  EXPECT_EQ(second->code, PROFILE_CAREER_ROW_CODE);
  EXPECT_EQ(second->data, 6);
  EXPECT_EQ(sm().display().object(object_at(area, 0, 2))->code, 0) << "an undetailed spell is plain text";
  const int16_t set_button = harness_.find_code(PROFILE_CAREER_SECOND);
  ASSERT_GE(set_button, 0);
  EXPECT_EQ(sm().display().area(sm().display().object(set_button)->area)->x2, 760);

  // Choosing the second spell: the strip's row 0 names its season and club.
  press(PROFILE_CAREER_ROW_CODE, 6);
  EXPECT_EQ(cell(PROFILE_CELL_CAREER_ROW), 6);
  EXPECT_TRUE(shows_part("2000")) << "the strip's season";
  // The second set leads with goals conceded for an outfield player.
  press(PROFILE_CAREER_SECOND, 0);
  EXPECT_EQ(cell(PROFILE_CELL_CAREER_SET), 0);
}

TEST_F(HistoryPage, ANaturalGoalkeepersFirstSetShowsGoalsConceded) {
  STAFF* p = league_player();
  ASSERT_NE(p, nullptr);
  open_history(p, PROFILE_SECTION_PLAYING_CAREER);
  put_career(1, {spell(2001, p->club->id, -1, MOVE_PLAIN, true)});
  auto second_heading = [&] {
    draw();
    const int16_t button = harness_.find_code(PROFILE_CAREER_SECOND);
    if (button < 0) return std::string("?");
    return column(sm().display().object(button)->area, 4)[0];
  };
  EXPECT_EQ(second_heading(), "Gls");
  const uint8_t keeper = p->player->goalkeeper;
  p->player->goalkeeper = 20;
  EXPECT_EQ(second_heading(), "Con");
  p->player->goalkeeper = keeper;
}

TEST_F(HistoryPage, ACareerLongerThanOneListHoldsIsPagedInsteadOfLosingSpells) {
  STAFF* p = league_player();
  ASSERT_NE(p, nullptr);
  open_history(p, PROFILE_SECTION_PLAYING_CAREER);
  put_career(90, {spell(2001, p->club->id, -1, MOVE_PLAIN, true)});
  draw();
  EXPECT_EQ(cell(PROFILE_CELL_HISTORY_PAGES), 3);
  EXPECT_TRUE(shows_part("Pg 1/3"));
  auto total_row = [&] {
    const std::vector<std::string> clubs = column(static_cast<int16_t>(cell(PROFILE_CELL_HISTORY_AREA)), 1);
    for (size_t r = 0; r < clubs.size(); ++r)
      if (clubs[r] == "  Total") return static_cast<int>(r);
    return -1;
  };
  EXPECT_EQ(total_row(), PROFILE_CAREER_PAGE_SPELLS);
  press(PROFILE_HISTORY_NEXT, 0);
  press(PROFILE_HISTORY_NEXT, 0);
  EXPECT_EQ(total_row(), 90 - 2 * PROFILE_CAREER_PAGE_SPELLS) << "the rest of the spells on page 3";
  const std::vector<std::string> apps = column(static_cast<int16_t>(cell(PROFILE_CELL_HISTORY_AREA)), 5);
  EXPECT_EQ(apps[static_cast<size_t>(total_row())], "900") << "the totals count every spell";
}

}  // namespace
