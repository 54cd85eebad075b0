// The officials manager on a small hand-built world: which referees a new game keeps and invents,
// the divisions' ranges, the appointment of a referee to a fixture, the marks of a match, the new
// season of a division and the saved entry.
#include "code/officials/officials_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "code/comp/comp_table.h"
#include "code/comp/fixture.h"
#include "code/comp/league_services.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/game/steps.h"
#include "code/match/match_services.h"
#include "code/match_day/match_official.h"
#include "code/game/save_version.h"
#include "framework/game_entry.h"
#include "framework/utils.h"
#include "tests/code/officials/officials_world.h"
#include "tests/support/archive_entry.h"
#include "tests/support/test_env.h"

namespace {

using test::CompWorld;
using test::OfficialsTest;
using test::TestComp;
using test::referee;

int count_of_nation(int nation) {
  int n = 0;
  for (int32_t i = 0; i < db_official_count; ++i) n += db_officials[i].nation == &db_nations[nation];
  return n;
}

TEST_F(OfficialsTest, ANewGameKeepsTheBestOfEachNationAndInventsWhatItsDivisionsNeed) {
  std::vector<OFFICIAL> officials;
  add_officials(officials, 70, 0);  // nation 0: its leagues run, three divisions
  add_officials(officials, 9, 1);   // nation 1: six kept
  db_nations[0].flags = 2;
  three_divisions();
  set_officials(officials);
  OFFICIALS_MANAGER& m = build();

  EXPECT_EQ(count_of_nation(0), 61);
  const OFFICIALS_NATION* n0 = m.nation(0);
  EXPECT_EQ(test::copy_of(n0->count), 61);
  EXPECT_EQ(test::copy_of(n0->need), 60);
  ASSERT_EQ(test::copy_of(n0->division_count), 3);
  // The least reputable division first, each a third of the nation's range.
  const int32_t order[] = {3, 1, 0};
  for (int g = 0; g < 3; ++g) {
    EXPECT_EQ(test::copy_of(n0->divisions[g].comp_id), order[g]);
    EXPECT_EQ(test::copy_of(n0->divisions[g].need), 20);
    EXPECT_EQ(test::copy_of(n0->divisions[g].count), 20);
    EXPECT_EQ(test::copy_of(n0->divisions[g].first), n0->first + g * 61 / 3);
  }
  // The ids are the indexes; each nation's referees lie together from its first index, ordered
  // by concentration and reputation ascending.
  for (int32_t i = 0; i < db_official_count; ++i) EXPECT_EQ(db_officials[i].id, i);
  for (int32_t i = n0->first + 1; i < n0->first + n0->count; ++i)
    EXPECT_LE(db_officials[i - 1].field_38[2] * 50 + db_officials[i - 1].field_34,
              db_officials[i].field_38[2] * 50 + db_officials[i].field_34);
  // The 61 kept are the best: the lowest key kept is the 61st highest of the 70.
  std::vector<int> keys;
  for (int i = 0; i < 70; ++i) keys.push_back(officials[static_cast<size_t>(i)].field_38[2] * 50 + officials[static_cast<size_t>(i)].field_34);
  std::sort(keys.rbegin(), keys.rend());
  EXPECT_EQ(db_officials[n0->first].field_38[2] * 50 + db_officials[n0->first].field_34, keys[60]);
  EXPECT_GE(count_of_nation(1), 6);
  EXPECT_EQ(test::copy_of(m.nation(1)->count), 6);
  EXPECT_EQ(m.official_count(), db_official_count);
  for (int32_t i = 0; i < m.official_count(); ++i) {
    EXPECT_EQ(m.season(i)->last_marks, 255);
    EXPECT_EQ(m.season(i)->grade, 3);  // strictness 10: Fair
  }
}

TEST_F(OfficialsTest, ANationShortOfItsDivisionsNeedGetsNewReferees) {
  std::vector<OFFICIAL> officials;
  add_officials(officials, 10, 0);
  three_divisions();
  set_officials(officials);
  OFFICIALS_MANAGER& m = build();
  EXPECT_EQ(count_of_nation(0), 60);
  EXPECT_EQ(test::copy_of(m.nation(0)->count), 60);
  for (int g = 0; g < 3; ++g) EXPECT_EQ(test::copy_of(m.nation(0)->divisions[g].count), 20);
  // The invented ones are in range.
  for (int32_t i = 0; i < db_official_count; ++i) {
    const OFFICIAL& o = db_officials[i];
    EXPECT_GE(o.field_30, 40);
    EXPECT_LE(o.field_30, 119);
    EXPECT_GE(o.birth_date.year, 1960);
    EXPECT_LE(o.birth_date.year, 1969);
  }
}

TEST_F(OfficialsTest, ANationWithoutDivisionsGetsAsManyAsItsReputationUpToFive) {
  struct Case {
    int16_t reputation;
    int existing;
    int count;
    int in_table;
  } const cases[] = {
      {2, 3, 2, 5},  // three kept, two invented, yet its range counts two
      {0, 0, 1, 1},  // reputation 0 is taken as 1
      {9, 1, 5, 6},
      {9, 6, 6, 6},  // five or more: nothing invented
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reputation);
    db_nations[1].reputation_level = c.reputation;
    std::vector<OFFICIAL> officials;
    add_officials(officials, c.existing, 1);
    set_officials(officials);
    OFFICIALS_MANAGER& m = build();
    EXPECT_EQ(test::copy_of(m.nation(1)->count), c.count);
    EXPECT_EQ(count_of_nation(1), c.in_table);
    EXPECT_GE(db_nations[1].reputation_level, 1);
  }
  // A nation without a continent gets none.
  db_nations[2].continent = nullptr;
  set_officials({});
  EXPECT_EQ(test::copy_of(build().nation(2)->count), 0);
  EXPECT_EQ(count_of_nation(2), 0);
}

TEST_F(OfficialsTest, UnsoundReferees) {
  OFFICIAL wild = referee(1);
  wild.field_30 = 0;
  wild.field_32 = 500;
  wild.field_34 = -3;
  wild.field_36 = 0;
  wild.ability = 21;
  std::memset(wild.field_38, 200, sizeof wild.field_38);
  wild.birth_date = DATE::from_day_of_year(10, 1850);
  OFFICIAL stateless = wild;
  stateless.nation = nullptr;  // and no names: a nation is drawn
  for (int n = 0; n < 3; ++n) db_nations[n].continent = nullptr;  // nobody invented
  set_officials({wild, wild, stateless});
  build();
  ASSERT_EQ(db_official_count, 3);
  for (int32_t i = 0; i < db_official_count; ++i) {
    const OFFICIAL& o = db_officials[i];
    EXPECT_NE(o.nation, nullptr);
    for (int a = 1; a <= 7; ++a) {
      EXPECT_GE(official_attribute(&o, a), 1);
      EXPECT_LE(official_attribute(&o, a), 20);
    }
    for (int16_t v : {o.field_30, o.field_32, o.field_34}) {
      EXPECT_GE(v, 1);
      EXPECT_LE(v, 200);
    }
    EXPECT_GE(o.field_32, o.field_30);
    EXPECT_GE(o.birth_date.year, 1960);
  }
}

TEST_F(OfficialsTest, AppointmentsStayInTheDivisionsRangeAndNobodyRefereesTwiceADay) {
  std::vector<OFFICIAL> officials;
  add_officials(officials, 10, 0);
  three_divisions();
  set_officials(officials);
  OFFICIALS_MANAGER& m = build();
  const OFFICIALS_COMP_RANGE& range = m.nation(0)->divisions[1];  // competition 1
  ASSERT_EQ(test::copy_of(range.comp_id), 1);
  for (int day = 0; day < 3; ++day) {
    std::set<int16_t> today;
    for (int match = 0; match < 20; ++match) {
      FIXTURE f = fixture_of(1, 0, 3);
      ASSERT_TRUE(officials_appoint_referee(&f));
      EXPECT_GE(test::copy_of(f.referee), test::copy_of(range.first));
      EXPECT_LT(test::copy_of(f.referee), range.first + range.count);
      EXPECT_TRUE(today.insert(f.referee).second) << "twice on day " << day;
      EXPECT_EQ(m.day_mark(f.referee), 1);
    }
    game_day_steps.officials_clear_day_marks();  // the end of the day
  }
  // A simulated fixture gets nobody and keeps its field.
  FIXTURE simulated = fixture_of(1, 0, 3);
  simulated.comp_id = -2;
  simulated.referee = 33;
  EXPECT_FALSE(officials_appoint_referee(&simulated));
  EXPECT_EQ(simulated.referee, 33);
}

TEST_F(OfficialsTest, SmallRangesAndFallbacks) {
  // Nation 2 (continent 1) has no referees and no divisions: its reputation is its count.
  struct Case {
    int16_t reputation;
    int offset;  // of the appointed referee within nation 2's range
  } const cases[] = {{1, 0}, {2, 0}};
  for (const Case& c : cases) {
    db_nations[2].reputation_level = c.reputation;
    set_officials({});
    OFFICIALS_MANAGER& m = build();
    for (int i = 0; i < 10; ++i) {
      FIXTURE f = fixture_of(-1, 2, 5);  // no competition: the home nation's whole range
      ASSERT_TRUE(m.appoint_referee(&f, &f.referee));
      EXPECT_EQ(test::copy_of(f.referee), m.nation(2)->first + c.offset);
      m.clear_day_marks();
    }
  }
  // Every referee of a range marked: the start is taken again rather than none.
  db_nations[2].reputation_level = 1;
  set_officials({});
  OFFICIALS_MANAGER& m = build();
  FIXTURE first = fixture_of(-1, 2, 5), second = fixture_of(-1, 2, 5);
  m.appoint_referee(&first, &first.referee);
  m.appoint_referee(&second, &second.referee);
  EXPECT_EQ(first.referee, second.referee);
  // Without any referee at all the fixture has none.
  for (NATION* n : {&db_nations[0], &db_nations[1], &db_nations[2]}) n->continent = nullptr;
  set_officials({});
  FIXTURE none = fixture_of(-1, 2, 5);
  EXPECT_TRUE(build().appoint_referee(&none, &none.referee));
  EXPECT_EQ(none.referee, -1);
}

TEST_F(OfficialsTest, AnInternationalFixtureTakesTheThirdNationsSeniorReferees) {
  db_nations[2].continent = &db_continents[0];  // three nations on continent 0
  auto* cup = new TestComp(CompWorld::comp(2), COMP_KIND_CUP);
  cup->scope = COMP_SCOPE_INTERNATIONAL;
  comp_table_set(2, cup);
  comps_.push_back(cup);
  for (int32_t size : {8, 3}) {
    SCOPED_TRACE(size);
    std::vector<OFFICIAL> officials;
    add_officials(officials, 5, 0);
    add_officials(officials, size, 2);
    set_officials(officials);
    OFFICIALS_MANAGER& m = build();
    const OFFICIALS_NATION& third = *m.nation(2);
    const OFFICIALS_NATION& home = *m.nation(0);
    for (int i = 0; i < 20; ++i) {
      FIXTURE f = fixture_of(2, 0, 1);  // nation 0 at home to nation 1
      ASSERT_TRUE(m.appoint_referee(&f, &f.referee));
      if (size == 8) {
        // Six kept: the upper quarter is the fifth alone.
        ASSERT_EQ(third.count, 6);
        EXPECT_EQ(f.referee, third.first + 4);
      } else {
        // A quarter of three is nobody: the home nation's referees stand in.
        EXPECT_GE(f.referee, home.first);
        EXPECT_LT(f.referee, home.first + home.count);
      }
      m.clear_day_marks();
    }
  }
}

TEST_F(OfficialsTest, MarksOfAMatch) {
  set_officials({referee(0), referee(0)});
  OFFICIALS_MANAGER& m = build();
  const OFFICIAL* first = &db_officials[0];
  EXPECT_EQ(m.get_last_rating(first), 7);
  EXPECT_EQ(m.get_last_rating(nullptr), 6);
  EXPECT_FLOAT_EQ(m.get_average_rating(nullptr), 6.0f);
  // The engine reports through the match services while the manager exists.
  match_services.add_match_rating(REFEREE_MARKS{0, 1, 4, 8});
  m.add_match_rating(REFEREE_MARKS{0, 0, 2, 5});
  m.add_match_rating(REFEREE_MARKS{2, 1, 1, 1});  // no such referee
  m.add_match_rating(REFEREE_MARKS{-1, 1, 1, 1});
  const OFFICIAL_SEASON& s = *m.season(0);
  EXPECT_EQ(test::copy_of(s.games), 2);
  EXPECT_EQ(s.red, 1);
  EXPECT_EQ(test::copy_of(s.yellow), 6);
  EXPECT_EQ(test::copy_of(s.marks_sum), 13);
  EXPECT_EQ(s.last_marks, 5);
  EXPECT_FLOAT_EQ(test::copy_of(s.average), 6.5f);
  EXPECT_EQ(m.get_last_rating(first), 5);
  EXPECT_EQ(test::copy_of(m.season(1)->games), 0);
  m.reset_official(first);
  EXPECT_EQ(test::copy_of(s.games), 0);
  EXPECT_EQ(s.last_marks, 5);
}

TEST_F(OfficialsTest, ANewSeasonReplacesTheAgedAndClearsTheFigures) {
  // Day 200 of 2050: ages count whole years, wherever the year's low byte wraps.
  current_date = DATE::from_day_of_year(200, 2050);
  struct Case {
    int16_t year;
    int16_t day;
    bool always;  // replaced whatever the draw
    bool never;
  } const cases[] = {
      {2004, 100, true, false},   // 46
      {1990, 10, true, false},    // 60 (the year's low byte wraps between them)
      {2010, 100, false, true},   // 40
      {2009, 201, false, true},   // 40 until his birthday tomorrow
      {2009, 199, false, false},  // 41: one time in three
  };
  three_divisions();
  std::vector<OFFICIAL> officials;
  for (const Case& c : cases) {
    for (int i = 0; i < 12; ++i) {
      OFFICIAL o = referee(0, 10, 20 + i);
      o.birth_date = DATE::from_day_of_year(c.day, c.year);
      officials.push_back(o);
    }
  }
  set_officials(officials);
  // The build keeps the birth dates; the range of division 1 gets 20 of the 60.
  db_nations[0].flags = 2;
  OFFICIALS_MANAGER& m = build();
  const OFFICIALS_COMP_RANGE& range = m.nation(0)->divisions[1];
  std::vector<OFFICIAL> kept(db_officials, db_officials + db_official_count);
  for (int32_t i = range.first; i < range.first + range.count; ++i)
    m.add_match_rating(REFEREE_MARKS{i, 1, 2, 7});
  league_services.officials_new_season(CompWorld::comp(1));
  int replaced_young = 0, young = 0;
  for (int32_t i = 0; i < db_official_count; ++i) {
    const bool in_range = i >= range.first && i < range.first + range.count;
    const OFFICIAL& was = kept[static_cast<size_t>(i)];
    const bool replaced = db_officials[i].birth_date.year != was.birth_date.year;
    const int age = 2050 - was.birth_date.year - (200 < was.birth_date.day ? 1 : 0);
    if (!in_range) {
      EXPECT_FALSE(replaced);
      continue;
    }
    EXPECT_EQ(test::copy_of(m.season(i)->games), 0);
    EXPECT_EQ(m.season(i)->last_marks, 7);
    if (age >= 46) {
      EXPECT_TRUE(replaced) << i;
    }
    if (age <= 40) {
      EXPECT_FALSE(replaced) << i;
    }
    if (age >= 41 && age <= 45) young++, replaced_young += replaced;
    if (replaced) {
      EXPECT_GE(db_officials[i].birth_date.year, 2023);
      EXPECT_LE(db_officials[i].birth_date.year, 2027);
      EXPECT_EQ(db_officials[i].field_30, was.field_30);
      EXPECT_EQ(db_officials[i].nation, was.nation);
    }
  }
  EXPECT_LT(replaced_young, young);
  // A competition without a range is refused.
  EXPECT_FALSE(m.new_season(CompWorld::comp(2)));
  EXPECT_FALSE(m.new_season(nullptr));
}

TEST_F(OfficialsTest, TheSavedEntry) {
  test::TempFolder folder;
  std::vector<OFFICIAL> officials;
  add_officials(officials, 10, 0);
  three_divisions();
  set_officials(officials);
  OFFICIALS_MANAGER& m = build();
  m.add_match_rating(REFEREE_MARKS{3, 1, 2, 9});
  FIXTURE f = fixture_of(1, 0, 3);
  m.appoint_referee(&f, &f.referee);
  const std::string archive = folder.file("game.sav");
  ASSERT_EQ(officials_manager_save(archive.c_str()), 1);
  const std::string bytes = test::archive_entry_bytes(archive, "off.dat");
  const size_t n = static_cast<size_t>(m.official_count());  // 60, and one for each other nation
  ASSERT_EQ(bytes.size(), 4 + 17 * n + 4 + 258u * 3 + n);

  // Loaded and saved again: the same bytes, and the load took the entry rather than building.
  utils_seed_random(99);
  ASSERT_TRUE(officials_manager_create(archive.c_str()));
  EXPECT_EQ(officials_manager_data->season(3)->last_marks, 9);
  EXPECT_EQ(officials_manager_data->day_mark(f.referee), 1);
  const std::string again = folder.file("again.sav");
  ASSERT_EQ(officials_manager_save(again.c_str()), 1);
  EXPECT_EQ(test::archive_entry_bytes(again, "off.dat"), bytes);

  // An older save's 16-byte records: no last marks.
  std::string legacy = bytes.substr(0, 4);
  for (size_t i = 0; i < n; ++i) legacy += bytes.substr(4 + 17 * i, 16);
  legacy += bytes.substr(4 + 17 * n);
  const std::string old_archive = folder.file("old.sav");
  test::write_archive_entry(old_archive, "off.dat", legacy);
  save_version = -254018;
  OFFICIALS_MANAGER old(old_archive.c_str());
  EXPECT_TRUE(old.load_from_disk(old_archive.c_str()));
  EXPECT_EQ(old.season(3)->last_marks, 255);
  EXPECT_EQ(test::copy_of(old.season(3)->games), 1);
  save_version = SAVE_VERSION_CURRENT;

  // Hostile entries are refused.
  auto put_int = [](std::string& s, size_t at, int32_t v) { std::memcpy(&s[at], &v, 4); };
  const size_t nations_at = 4 + 17 * n + 4;
  struct Case {
    const char* what;
    std::string entry;
  };
  std::vector<Case> cases;
  auto mutated = [&](const char* what, auto change) {
    std::string s = bytes;
    change(s);
    cases.push_back({what, s});
  };
  mutated("officials count", [&](std::string& s) { put_int(s, 0, static_cast<int32_t>(n - 1)); });
  mutated("nation count", [&](std::string& s) { put_int(s, 4 + 17 * n, 4); });
  mutated("grade 0", [&](std::string& s) { s[4 + 14] = 0; });
  mutated("grade 5", [&](std::string& s) { s[4 + 17 + 14] = 5; });
  mutated("16 divisions", [&](std::string& s) {
    int16_t d = 16;
    std::memcpy(&s[nations_at + 16], &d, 2);
  });
  mutated("range past the table", [&](std::string& s) { put_int(s, nations_at + 18 + 4, static_cast<int32_t>(n)); });
  mutated("nation range past the table", [&](std::string& s) { put_int(s, nations_at + 8, 59); });  // 59 + 60
  mutated("nation id", [&](std::string& s) { put_int(s, nations_at, 2); });
  mutated("short", [&](std::string& s) { s.pop_back(); });
  mutated("long", [&](std::string& s) { s.push_back(0); });
  int file = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string bad = folder.file("bad" + std::to_string(file++) + ".sav");
    test::write_archive_entry(bad, "off.dat", c.entry);
    OFFICIALS_MANAGER loaded(nullptr);
    EXPECT_FALSE(loaded.load_from_disk(bad.c_str()));
  }
  // A game whose entry is missing or unsound rebuilds its referees.
  const std::string bad = folder.file("bad0.sav");
  EXPECT_TRUE(officials_manager_create(bad.c_str()));
  EXPECT_EQ(test::copy_of(officials_manager_data->season(3)->games), 0);
}

}  // namespace
