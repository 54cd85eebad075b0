// Competitions' working files and stages on the fixture world: leagues and cups with league and
// cup stages and both friendly-tournament classes come back field for field from their files;
// head-to-head records and position histories take their room; older saves' flag items; damaged
// files are refused and change nothing; sub-leagues, mini leagues and seeded cup stages play as
// they should.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "code/comp/calendar_rows.h"
#include "code/comp/comp_stats.h"
#include "code/comp/comp_working_file.h"
#include "code/comp/cup_stage.h"
#include "code/comp/fix_man.h"
#include "code/comp/fixture.h"
#include "code/comp/league_stage.h"
#include "code/comp/mini_cup.h"
#include "code/comp/mini_league.h"
#include "code/comp/sub_league.h"
#include "code/database/db_world_records.h"
#include "code/game/save_version.h"
#include "framework/byte_list.h"
#include "framework/game_entry.h"
#include "framework/utils.h"
#include "tests/code/comp/fixture_world.h"
#include "tests/support/test_env.h"

namespace {

using test::FixtureWorld;

constexpr int CLUBS = 24;

CLUB* club(int k) { return FixtureWorld::club(test::ENGLAND, k); }

std::vector<CLUB*> clubs_from(int first, int count) {
  std::vector<CLUB*> list;
  for (int k = 0; k < count; ++k) list.push_back(club(first + k));
  return list;
}

std::string file_path(const COMP& comp) { return utils_make_path("KZ3_TEMP", comp_working_file_name(comp, 1).c_str()); }

// Saves the competition and gives its file's bytes.
std::string saved(COMP& comp) {
  comp.save_to_disk(1);
  return test::read_file(file_path(comp));
}

void fill_slots(CUP_MATCH_SLOT* slots) {
  for (int k = 0; k < CALENDAR_MATCH_SLOTS; ++k) slots[k] = CUP_MATCH_SLOT{0, -1, -1, MATCH_SLOT_UNUSED};
}

// Cup rows of halving rounds from `teams` (all entering in the first), fixed pairing throughout.
std::vector<CUP_ROUND> halving_rows(int teams, uint16_t rules = CUP_RULE_FIXED_PAIRING) {
  std::vector<CUP_ROUND> rows;
  for (int t = teams, k = 0; t >= 2; t /= 2, ++k) {
    CUP_ROUND row{};
    row.draw_day = static_cast<int16_t>(200 + 20 * k);
    row.match_day = static_cast<int16_t>(210 + 20 * k);
    row.time_slot = 2;
    row.round_code = static_cast<int16_t>(t == 2 ? CUP_CODE_FINAL : t == 4 ? CUP_CODE_SEMI_FINAL : 10 * (k + 1));
    row.round_number = static_cast<int16_t>(k);
    row.rules[0] = rules;
    row.fixture_type = 4;
    row.team_count = static_cast<int16_t>(t);
    row.tie_count = static_cast<int16_t>(t / 2);
    row.entering_count = static_cast<int16_t>(k == 0 ? teams : 0);
    row.legs = 1;
    fill_slots(row.slots);
    rows.push_back(row);
  }
  return rows;
}

// Weekly calendar rows from day 200 of the season.
std::vector<SCHEDULE_DAY> weekly_days(int count) {
  std::vector<SCHEDULE_DAY> days(static_cast<size_t>(count));
  for (int d = 0; d < count; ++d) {
    days[static_cast<size_t>(d)].day = static_cast<int16_t>(200 + 7 * d);
    days[static_cast<size_t>(d)].time_slot = 1;
    fill_slots(days[static_cast<size_t>(d)].slots);
  }
  return days;
}

CUP_STAGE* cup_stage(COMP* owner, int8_t index, int first_club, const int8_t* seeds = nullptr) {
  CUP_STAGE_SETUP setup;
  setup.team_count = 4;
  setup.round_count = 2;
  setup.season = 2001;
  setup.stage_index = index;
  setup.stage_code = 300;
  setup.seeded_tree = true;
  const std::vector<CUP_ROUND> rows = halving_rows(4);
  const std::vector<CLUB*> clubs = clubs_from(first_club, 4);
  return new CUP_STAGE(owner, setup, clubs.data(), rows.data(), seeds);
}

LEAGUE_STAGE* league_stage(COMP* owner, int8_t index, int first_club, bool with_calendar) {
  LEAGUE_STAGE_SETUP setup;
  setup.team_count = 4;
  setup.meetings = 2;
  setup.match_days = with_calendar ? 6 : 0;
  setup.tie_breaks[0] = TIE_HEAD_TO_HEAD;
  setup.zones[0] = 1;
  setup.season = 2001;
  setup.stage_index = index;
  setup.stage_code = 1000;
  const std::vector<SCHEDULE_DAY> days = weekly_days(6);
  const std::vector<CLUB*> clubs = clubs_from(first_club, 4);
  return new LEAGUE_STAGE(owner, setup, clubs.data(), with_calendar ? days.data() : nullptr);
}

// A league of England's first clubs with something in every item its file holds.
class FileLeague : public LEAGUE {
 public:
  explicit FileLeague(CLUB_COMP* record) { comp_record = record; }
  ~FileLeague() override {
    free_table();
    std::free(schedule);
  }
  void fill(int clubs, bool head_to_head, int16_t meeting_count, bool with_stats, int16_t days = 38) {
    season = 2001;
    meetings = meeting_count;
    tie_breaks[0] = head_to_head ? TIE_HEAD_TO_HEAD : TIE_GOAL_DIFFERENCE;
    team_count = static_cast<int16_t>(clubs);
    table = allocate_table(clubs);
    for (int i = 0; i < clubs; ++i) set_table_row(i, club(i), 0);
    match_days = days;
    schedule = static_cast<SCHEDULE_DAY*>(std::malloc(sizeof(SCHEDULE_DAY) * static_cast<size_t>(days)));
    const std::vector<SCHEDULE_DAY> rows = weekly_days(days);
    std::memcpy(schedule, rows.data(), sizeof(SCHEDULE_DAY) * static_cast<size_t>(days));
    for (int i = 0; i + 1 < clubs; i += 2) {
      FIXTURE f;
      f.comp_id = comp_id();
      f.home = club(i);
      f.away = club(i + 1);
      f.home_id = f.home->id;
      f.away_id = f.away->id;
      f.home_goals = static_cast<uint8_t>(i % 3);
      f.away_goals = 1;
      f.stage_index = static_cast<uint8_t>(COMP_MAIN_OBJECT);
      apply_result(&f, table, team_count, 1, nullptr, nullptr);
    }
    sort_table();
    prize_pool = 123456;
    last_day = DATE::from_day_month_year(4, 7, 2001);
    placings_done = 1;
    decider_pending = 1;
    aggregate_count = 2;
    aggregate_entries = static_cast<COMP_AGGREGATE_ENTRY*>(std::calloc(2, sizeof(COMP_AGGREGATE_ENTRY)));
    aggregate_entries[0].club_id = 3;
    aggregate_entries[1].value = 2.5f;
    club_entry_capacity = 3;
    club_entry_count = 2;
    club_entries = static_cast<COMP_CLUB_ENTRY*>(std::calloc(3, sizeof(COMP_CLUB_ENTRY)));
    club_entries[0] = COMP_CLUB_ENTRY{club(5), {1, 2}};
    club_entries[1] = COMP_CLUB_ENTRY{nullptr, {3, 4}};
    if (with_stats) {
      stats = new COMP_STATS(this);
      stats->add_club_record(club(0));
    }
  }
};

// A cup of England's clubs 0..7 over three halving rounds, season 2001, with its tree.
class FileCup : public CUP {
 public:
  explicit FileCup(CLUB_COMP* record) { comp_record = record; }
  ~FileCup() override { free_season(); }
  void fill(bool with_stats) {
    season = 2001;
    const std::vector<CUP_ROUND> rows = halving_rows(8, 0);
    meetings = static_cast<int16_t>(rows.size());
    rounds = static_cast<CUP_ROUND*>(std::malloc(sizeof(CUP_ROUND) * rows.size()));
    std::memcpy(rounds, rows.data(), sizeof(CUP_ROUND) * rows.size());
    team_count = 8;
    entries = static_cast<CUP_ENTRY*>(std::calloc(8, sizeof(CUP_ENTRY)));
    for (int i = 0; i < 8; ++i) entries[i] = CUP_ENTRY{club(i), static_cast<int8_t>(i % 3), CUP_FATE_IN};
    map_fixture_tree();
    entries[7].fate = CUP_FATE_OUT;
    round_to_draw = 1;
    prize_pool = 999;
    if (with_stats) stats = new COMP_STATS(this);
  }
};

class WorkingFileTest : public ::testing::Test {
 protected:
  WorkingFileTest() : world(0, CLUBS), calendar(2001, nullptr, true) {
    fixture_calendar = &calendar;
    utils_seed_random(5);
    test::take_message_boxes();
  }
  ~WorkingFileTest() override {
    fixture_calendar = nullptr;
    save_version = SAVE_VERSION_CURRENT;
    test::take_message_boxes();
  }
  FixtureWorld world;
  FIX_MAN calendar;
};

std::unique_ptr<FileLeague> league_with_stages() {
  auto league = std::make_unique<FileLeague>(FixtureWorld::comp(test::ENGLAND));
  league->fill(6, true, 2, true);
  league->stage_count = 3;
  league->set_stage(0, league_stage(league.get(), 0, 6, false));
  league->set_stage(1, cup_stage(league.get(), 1, 10));
  return league;
}

std::unique_ptr<FileCup> cup_with_stages(bool with_stats) {
  auto cup = std::make_unique<FileCup>(FixtureWorld::comp(test::ENGLISH_CUP));
  cup->fill(with_stats);
  cup->stage_count = 2;
  cup->set_stage(0, cup_stage(cup.get(), 0, 10));
  cup->set_stage(1, league_stage(cup.get(), 1, 14, true));
  return cup;
}

DATE friday() { return DATE::from_day_month_year(3, 7, 2001); }  // Friday 3 August 2001

TEST_F(WorkingFileTest, CompetitionsWithStagesComeBackFromTheirFilesAsTheyWereSaved) {
  struct CASE {
    const char* what;
    std::function<std::unique_ptr<COMP>()> make;
    std::function<std::unique_ptr<COMP>()> fresh;  // the object a load rebuilds
  } const cases[] = {
      {"league with a league stage and a cup stage", [] { return std::unique_ptr<COMP>(league_with_stages()); },
       [] { return std::make_unique<FileLeague>(FixtureWorld::comp(test::ENGLAND)); }},
      {"cup with a cup stage and a league stage", [] { return std::unique_ptr<COMP>(cup_with_stages(true)); },
       [] { return std::make_unique<FileCup>(FixtureWorld::comp(test::ENGLISH_CUP)); }},
      {"mini league",
       [] {
         const std::vector<CLUB*> clubs = clubs_from(0, 4);
         const uint8_t codes[4] = {TIE_GOAL_DIFFERENCE, 0, 0, 0};
         return std::make_unique<MINI_LEAGUE>(4, clubs.data(), FixtureWorld::comp(test::WALES), friday(), 3, 1, codes, 2001,
                                              COMP_SCOPE_NATIONAL, 0);
       },
       [] { return std::make_unique<MINI_LEAGUE>(FixtureWorld::comp(test::WALES)); }},
      {"mini cup",
       [] {
         const std::vector<CLUB*> clubs = clubs_from(4, 4);
         return std::make_unique<MINI_CUP>(clubs.data(), FixtureWorld::comp(test::HOLLAND), friday(), 2001,
                                           COMP_SCOPE_NATIONAL, FIXTURE_RULE_PENALTIES);
       },
       [] { return std::make_unique<MINI_CUP>(FixtureWorld::comp(test::HOLLAND)); }},
  };
  // A name with a "/" that a file name could not hold: the file is named by the id.
  std::snprintf(FixtureWorld::comp(test::ENGLAND)->name, sizeof FixtureWorld::comp(test::ENGLAND)->name,
                "Italian Serie C1/A");
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.what);
    std::unique_ptr<COMP> original = c.make();
    const std::string bytes = saved(*original);
    EXPECT_EQ(std::string(original->file_name), "comp_" + std::to_string(original->comp_id()) + ".tmp");
    std::unique_ptr<COMP> loaded = c.fresh();
    // The friendly tournaments' load forms read their files themselves.
    if (!dynamic_cast<MINI_LEAGUE*>(loaded.get()) && !dynamic_cast<MINI_CUP*>(loaded.get())) {
      ASSERT_EQ(loaded->load_from_disk(1), 1);
    }
    EXPECT_TRUE(saved(*loaded) == bytes) << "every item written again as it was read";
    EXPECT_EQ(loaded->last_stage, original->last_stage);
    for (int s = 0; s <= original->last_stage; ++s) {
      ASSERT_NE(loaded->get_stage(s), nullptr);
      EXPECT_EQ(loaded->get_stage(s)->kind, original->get_stage(s)->kind);
      EXPECT_EQ(loaded->get_stage(s)->participant(2), original->get_stage(s)->participant(2));
    }
    for (int16_t i = 0; i < original->participant_count(); ++i)
      EXPECT_EQ(loaded->participant(i), original->participant(i)) << i;
    EXPECT_EQ(loaded->stats != nullptr, original->stats != nullptr);
  }
  // The classes' own parts.
  const std::vector<CLUB*> clubs = clubs_from(4, 4);
  MINI_CUP cup(clubs.data(), FixtureWorld::comp(test::HOLLAND), friday(), 2001, COMP_SCOPE_NATIONAL, 0x0003);
  cup.save_to_disk(1);
  MINI_CUP loaded(FixtureWorld::comp(test::HOLLAND));
  EXPECT_EQ(loaded.start_date, friday());
  EXPECT_EQ(loaded.rules, 0x0003);
  EXPECT_TRUE(test::take_message_boxes().empty());
}

TEST_F(WorkingFileTest, HeadToHeadRecordsAndPositionHistoriesTakeTheirRoom) {
  struct CASE {
    bool head_to_head;
    int16_t meetings;
  } const cases[] = {{true, 2}, {false, 2}, {false, 0}};
  std::vector<size_t> sizes;
  for (const CASE& c : cases) {
    FileLeague league(FixtureWorld::comp(test::ENGLAND));
    league.fill(20, c.head_to_head, c.meetings, false);
    sizes.push_back(saved(league).size());
    FileLeague loaded(FixtureWorld::comp(test::ENGLAND));
    ASSERT_EQ(loaded.load_from_disk(1), 1);
    EXPECT_EQ(loaded.table[0].position_history != nullptr, c.meetings > 0);
    EXPECT_EQ(loaded.table[0].head_to_head != nullptr, c.head_to_head);
    for (int i = 0; c.head_to_head && i < 20; ++i)
      for (int k = 0; k < 19; ++k) EXPECT_EQ(loaded.table[i].head_to_head[k].opponent, league.table[i].head_to_head[k].opponent);
  }
  EXPECT_EQ(sizes[0] - sizes[1], 20u * 19u * 14u) << "20 x 19 head-to-head records of 14 bytes";
  EXPECT_EQ(sizes[1] - sizes[2], 20u * 38u) << "a history of 38 rounds a row; none without meetings";
}

TEST_F(WorkingFileTest, SavesBeforeWholeFlagsKeepTheirFirstByte) {
  struct CASE {
    int32_t stored;
    int32_t read_as;
  } const cases[] = {{1, 1}, {256, 0}, {257, 1}};
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.stored);
    FileLeague league(FixtureWorld::comp(test::ENGLAND));
    league.fill(4, false, 2, false);
    FileCup cup(FixtureWorld::comp(test::ENGLISH_CUP));
    cup.fill(false);
    league.active = league.placings_done = cup.active = cup.placings_done = c.stored;
    league.save_to_disk(1);
    cup.save_to_disk(1);
    save_version = -253970;
    FileLeague old_league(FixtureWorld::comp(test::ENGLAND));
    FileCup old_cup(FixtureWorld::comp(test::ENGLISH_CUP));
    ASSERT_EQ(old_league.load_from_disk(1), 1);
    ASSERT_EQ(old_cup.load_from_disk(1), 1);
    save_version = SAVE_VERSION_CURRENT;
    EXPECT_EQ(old_league.active, c.read_as);
    EXPECT_EQ(old_league.placings_done, c.read_as);
    EXPECT_EQ(old_cup.active, c.read_as);
    EXPECT_EQ(old_cup.placings_done, c.read_as);
    EXPECT_EQ(old_cup.team_count, 8) << "the items after them still in place";
  }
}

// Where the sizes sit in a file without statistics or a class part of its own: the league's
// team count after 84 + 45 bytes and its meetings; the cup's round and team counts after 84 + 22;
// the cup's first entry after its record (+ 41 + 6 + 4) and rounds.
constexpr size_t LEAGUE_TEAMS_AT = 84 + 45 + 2;
constexpr size_t CUP_ROUNDS_AT = 84 + 22;
constexpr size_t CUP_TEAMS_AT = CUP_ROUNDS_AT + 2;
constexpr size_t CUP_RECORD_AT = 84 + 41 + 6;
constexpr size_t CUP_FIRST_ENTRY_AT = CUP_RECORD_AT + 4 + 3 * sizeof(CUP_ROUND);

std::string with_value(std::string bytes, size_t at, int32_t value, size_t size) {
  std::memcpy(&bytes[at], &value, size);
  return bytes;
}

TEST_F(WorkingFileTest, DamagedFilesAreRefusedAndChangeNothing) {
  FileLeague league(FixtureWorld::comp(test::ENGLAND));
  league.fill(4, true, 2, false, 6);
  league.stage_count = 1;
  league.set_stage(0, cup_stage(&league, 0, 10));
  std::unique_ptr<FileCup> cup = cup_with_stages(false);
  for (COMP* comp : {static_cast<COMP*>(&league), static_cast<COMP*>(cup.get())}) {
    const std::string bytes = saved(*comp);
    // Every length through the single items at the start, then every fifth through the records.
    for (size_t length = 0; length < bytes.size(); length += length < 256 ? 1 : 5) {
      test::write_file(file_path(*comp), bytes.substr(0, length));
      ASSERT_EQ(comp->load_from_disk(1), 0) << length;
    }
    test::write_file(file_path(*comp), bytes);
    EXPECT_TRUE(saved(*comp) == bytes) << "the competition as it was before the damaged files";
  }
  test::take_message_boxes();

  FileCup plain(FixtureWorld::comp(test::ENGLISH_CUP));
  plain.fill(false);
  // A stage slot with no stage is written as kind 0 alone.
  plain.stage_count = 1;
  plain.last_stage = 0;
  plain.next_stages = static_cast<COMP**>(std::calloc(1, sizeof(COMP*)));
  const std::string cup_bytes = saved(plain);
  const std::string league_bytes = saved(league);
  const size_t stage_kind_at = cup_bytes.size() - 5;
  const size_t last_tie_at = stage_kind_at - 9 - sizeof(CUP_TIE);
  struct CASE {
    const char* what;
    COMP* comp;
    std::string bytes;
  } const cases[] = {
      {"league of 5,000 clubs", &league, with_value(league_bytes, LEAGUE_TEAMS_AT, 5000, 2)},
      {"league of more rows than the file holds", &league, with_value(league_bytes, LEAGUE_TEAMS_AT, 100, 2)},
      {"cup of 65 rounds", &plain, with_value(cup_bytes, CUP_ROUNDS_AT, 65, 2)},
      {"cup of more entries than the file holds", &plain, with_value(cup_bytes, CUP_TEAMS_AT, 4000, 2)},
      {"another competition's record", &plain, with_value(cup_bytes, CUP_RECORD_AT, test::ENGLAND, 4)},
      {"a club id beyond the clubs", &plain, with_value(cup_bytes, CUP_FIRST_ENTRY_AT, 1 << 20, 4)},
      {"a tie's home entry beyond the entries", &plain, with_value(cup_bytes, last_tie_at, 8, 2)},
      {"a tie's away entry below -1", &plain, with_value(cup_bytes, last_tie_at + 2, -2, 2)},
      {"a stage of kind 3", &plain, with_value(cup_bytes, stage_kind_at, 3, 1)},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string before = saved(*c.comp);
    test::write_file(file_path(*c.comp), c.bytes);
    EXPECT_EQ(c.comp->load_from_disk(1), 0);
    EXPECT_EQ(test::take_message_boxes().size(), 1u);
    EXPECT_TRUE(saved(*c.comp) == before);
  }
  // The unpatched file reads, the empty stage slot included.
  test::write_file(file_path(plain), cup_bytes);
  EXPECT_EQ(plain.load_from_disk(1), 1);
  EXPECT_EQ(plain.last_stage, 0);
  EXPECT_FALSE(plain.has_stage(0));
  // No file at all: 0 without a box.
  EXPECT_EQ(FileCup(FixtureWorld::comp(test::FRANCE)).load_from_disk(1), 0);
  EXPECT_TRUE(test::take_message_boxes().empty());
}

TEST_F(WorkingFileTest, SeasonCopyIsWrittenOnlyWhileActiveUnderTheBakName) {
  FileCup cup(FixtureWorld::comp(test::ENGLISH_CUP));
  cup.fill(false);
  const std::string copy = utils_make_path("KZ3_TEMP", comp_working_file_name(cup, 0).c_str());
  EXPECT_EQ(comp_working_file_name(cup, 0), "comp_" + std::to_string(test::ENGLISH_CUP) + "_2001.bak");
  cup.active = 0;
  cup.save_to_disk(0);
  EXPECT_TRUE(test::read_file(copy).empty());
  cup.active = 1;
  cup.save_to_disk(0);
  FileCup loaded(FixtureWorld::comp(test::ENGLISH_CUP));
  loaded.season = 2001;
  EXPECT_EQ(loaded.load_from_disk(0), 1);
  EXPECT_EQ(loaded.team_count, 8);
}

FIXTURE played(CLUB* home, CLUB* away, int home_goals, int away_goals, int day) {
  FIXTURE f;
  f.comp_id = test::ENGLAND;
  f.home_id = home->id;
  f.away_id = away->id;
  f.year = 2001;
  f.day = static_cast<int16_t>(day);
  f.home_goals = static_cast<uint8_t>(home_goals);
  f.away_goals = static_cast<uint8_t>(away_goals);
  return f;
}

TEST_F(WorkingFileTest, SubLeagueCountsThePlayedFixturesAmongItsClubs) {
  BYTE_LIST list;
  const FIXTURE fixtures[] = {
      played(club(0), club(1), 2, 0, 100), played(club(1), club(2), 1, 1, 101), played(club(2), club(0), 0, 3, 102),
      played(club(0), club(3), 5, 0, 103),  // a fourth club
      played(club(1), club(0), 1, 0, 104), played(club(2), club(1), 2, 2, 105),
      played(club(0), club(2), FIXTURE_NOT_PLAYED, 0, 106),  // not played yet
      played(club(2), club(0), 4, 0, 200),                    // after the last date
  };
  for (const FIXTURE& f : fixtures) list.append(&f, sizeof f);
  const int32_t ids[] = {club(0)->id, club(1)->id, club(2)->id};
  const uint8_t codes[4] = {TIE_GOAL_DIFFERENCE, TIE_GOALS, 0, 0};
  const DATE last = DATE::from_day_of_year(150, 2001);
  SUB_LEAGUE_FIXTURES which;
  which.to = &last;
  which.comp_id = test::ENGLAND;
  which.list = &list;
  SUB_LEAGUE table(3, ids, which, 3, 1, codes);
  int games = 0;
  for (int i = 0; i < 3; ++i) games += table.table[i].total.played;
  EXPECT_EQ(games, 2 * 5);
  EXPECT_EQ(table.table[0].club, club(0)) << "two wins and a defeat, goal difference 4";
  EXPECT_EQ(table.table[0].total.points, 6);
  EXPECT_EQ(table.stage_index, COMP_FREE_TABLE);
}

TEST_F(WorkingFileTest, MiniLeagueFromAFridayPlaysAnAfternoonAndAnEveningMatchEachDay) {
  const std::vector<CLUB*> clubs = clubs_from(0, 4);
  const uint8_t codes[4] = {TIE_GOAL_DIFFERENCE, 0, 0, 0};
  MINI_LEAGUE league(4, clubs.data(), FixtureWorld::comp(test::WALES), friday(), 3, 1, codes, 2001,
                     COMP_SCOPE_NATIONAL, 0);
  EXPECT_EQ(league.subs_named, 9);
  EXPECT_EQ(league.subs_used, 9);
  EXPECT_EQ(league.venue_stadium_id, club(0)->stadium->id);
  ASSERT_EQ(league.match_days, 3);
  for (int d = 0; d < 3; ++d) {
    const DATE day = friday().add_days(static_cast<int16_t>(d));
    EXPECT_EQ(league.schedule_date(d), day);
    EXPECT_EQ(day.weekday(), 4 + d) << "Friday, Saturday, Sunday";
    for (int slot = 1; slot <= 2; ++slot) {
      BYTE_LIST found;
      EXPECT_EQ(calendar.list_fixtures(day.year, day.day, slot, test::WALES, FIX_ANY, FIX_ANY_STAGE, &found), 1)
          << "day " << d << " slot " << slot;
    }
  }
}

TEST_F(WorkingFileTest, SeededCupStagePairsInOrderAndAnUnseededLevelMatchGoesAway) {
  const int8_t seeds[4] = {1, 2, 3, 4};
  std::unique_ptr<CUP_STAGE> seeded(cup_stage(nullptr, 0, 0, seeds));
  ASSERT_NE(seeded->ties, nullptr);
  EXPECT_EQ(test::copy_of(seeded->ties[0][0].home), 0);
  EXPECT_EQ(test::copy_of(seeded->ties[0][0].away), 1);
  EXPECT_EQ(test::copy_of(seeded->ties[0][1].home), 2);
  EXPECT_EQ(test::copy_of(seeded->ties[0][1].away), 3);
  EXPECT_EQ(test::copy_of(seeded->ties[0][0].next_tie), 0);
  EXPECT_EQ(test::copy_of(seeded->ties[0][1].next_tie), 0);
  EXPECT_EQ(seeded->entries[2].seed, 3);

  // Without seeds every seed is 0: a level single match under the higher-seed rule goes to the
  // away side.
  CUP_STAGE_SETUP setup;
  setup.team_count = 2;
  setup.round_count = 1;
  setup.season = 2001;
  setup.seeded_tree = true;
  std::vector<CUP_ROUND> rows = halving_rows(2, CUP_RULE_FIXED_PAIRING | CUP_RULE_HIGHER_SEED);
  const std::vector<CLUB*> clubs = clubs_from(0, 2);
  CUP_STAGE final(nullptr, setup, clubs.data(), rows.data(), nullptr);
  final.comp_record = FixtureWorld::comp(test::ENGLISH_CUP);
  EXPECT_EQ(final.entries[0].seed, 0);
  EXPECT_EQ(final.entries[1].seed, 0);
  ASSERT_EQ(final.schedule_tie(0, 0, 0), 1);
  BYTE_LIST found;
  const DATE day = final.match_date(0);
  ASSERT_EQ(calendar.collect_fixtures(day, day.add_days(7), FIX_ANY, &found, test::ENGLISH_CUP, FIX_ANY_STAGE, FIX_ANY), 1);
  FIXTURE f;
  std::memcpy(&f, found.head->data, sizeof f);
  f.home_goals = f.away_goals = 1;
  EXPECT_EQ(final.fixture_winner(&f), CUP_AWAY_WINS);
}

}  // namespace
