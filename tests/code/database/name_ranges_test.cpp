// Nation name ranges and random names.
#include "code/database/name_ranges.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "code/database/named_indexes.h"
#include "code/database/db_tables.h"
#include "framework/utils.h"
#include "tests/code/database/people_fixture.h"
#include "tests/support/test_env.h"

namespace {

NAME_ENTRY name(const char* text, int32_t nation, uint8_t popularity) {
  NAME_ENTRY entry{};
  std::snprintf(entry.text, sizeof entry.text, "%s", text);
  entry.nation = nation;
  entry.popularity = popularity;
  return entry;
}

// Appends `count` names "<stem><n>" of the nation.
void add_names(std::vector<NAME_ENTRY>& table, int32_t nation, int count, uint8_t popularity = 10,
               const char* stem = nullptr) {
  for (int i = 0; i < count; ++i) {
    char text[51];
    std::snprintf(text, sizeof text, "%s%d", stem ? stem : "N", static_cast<int>(table.size()));
    table.push_back(name(text, nation, popularity));
  }
}

// Names for nations 0, 1, ... in turn, `counts[n]` of nation n.
std::vector<NAME_ENTRY> names_by_nation(std::initializer_list<int> counts) {
  std::vector<NAME_ENTRY> names;
  int nation = 0;
  for (int count : counts) add_names(names, nation++, count);
  return names;
}

// A world of nations (by main language) and name tables, with the ranges built; the named nation
// indexes given are set, and all are reset at the end.
class NameWorld {
 public:
  NameWorld(const std::vector<uint8_t>& languages, const std::vector<NAME_ENTRY>& first,
            const std::vector<NAME_ENTRY>& second = {},
            const std::vector<NAME_ENTRY>& common = {})
      : people_({.nations = static_cast<int32_t>(languages.size()),
                 .first_names = static_cast<int32_t>(first.size()),
                 .second_names = static_cast<int32_t>(second.size()),
                 .common_names = static_cast<int32_t>(common.size())}) {
    for (size_t i = 0; i < languages.size(); ++i) db_nations[i].main_language = languages[i];
    copy(first, db_first_names);
    copy(second, db_second_names);
    copy(common, db_common_names);
    named_indexes_reset();
    database_build_name_ranges();
  }
  ~NameWorld() {
    database_free_name_ranges();
    named_indexes_reset();
  }
  NATION* nation(int n) { return &db_nations[n]; }

 private:
  static void copy(const std::vector<NAME_ENTRY>& from, NAME_ENTRY* to) {
    for (size_t i = 0; i < from.size(); ++i) {
      to[i] = from[i];
      to[i].id = static_cast<int32_t>(i);
    }
  }
  test::ScopedPeople people_;
};

TEST(NameRanges, RunsByNation) {
  // Nation 0's names lie in two runs (the later counts); an entry without a valid nation does not
  // end a run; nation 3 has no names; the last run of the table is kept like the others.
  std::vector<NAME_ENTRY> first = {name("a", 0, 1), name("b", 0, 1), name("c", -1, 1),
                                   name("d", 1, 1), name("e", 1, 1), name("f", 9, 1),
                                   name("g", 1, 1), name("h", 2, 1), name("i", 0, 1),
                                   name("j", 0, 1)};
  std::vector<NAME_ENTRY> second = {name("k", 3, 1), name("l", 3, 1), name("m", 2, 1)};
  NameWorld world({8, 8, 8, 8}, first, second);
  const NATION_NAME_RANGES expected[] = {{8, 2, -1, 0}, {3, 3, -1, 0}, {7, 1, 2, 1}, {-1, 0, 0, 2}};
  for (int n = 0; n < 4; ++n) {
    const NATION_NAME_RANGES& r = db_nation_name_ranges[n];
    EXPECT_EQ(r.first_start, expected[n].first_start) << "nation " << n;
    EXPECT_EQ(r.first_count, expected[n].first_count) << "nation " << n;
    EXPECT_EQ(r.second_start, expected[n].second_start) << "nation " << n;
    EXPECT_EQ(r.second_count, expected[n].second_count) << "nation " << n;
  }
}

TEST(RandomNames, FixedSeedReproducesTheRuntimeDraws) {
  // Without a nation the whole table is drawn from: seed 1 leaves the runtime generator at 6334,
  // 26500, 19169, 15724, so a table of 10 gives entries 1, 8, 5, 4.
  std::vector<NAME_ENTRY> first;
  add_names(first, 0, 10);
  NameWorld world({8}, first, first);
  utils_seed_random(1);
  std::vector<int32_t> drawn;
  for (int i = 0; i < 2; ++i) {
    drawn.push_back(test::copy_of(nation_random_first_name(nullptr)->id));
  }
  for (int i = 0; i < 2; ++i) {
    drawn.push_back(test::copy_of(nation_random_second_name(nullptr)->id));
  }
  EXPECT_EQ(drawn, (std::vector<int32_t>{1, 8, 5, 4}));
}

TEST(RandomNames, LargeNationsDrawByPopularity) {
  // Nation 0 has 101 names: one common name (popularity 100), a one-letter name and an initial
  // that are even more common, a name whose popularity 200 reads as -56, and 97 rare ones.
  std::vector<NAME_ENTRY> names = {name("Popular", 0, 100), name("X", 0, 127), name("J.", 0, 120),
                                   name("Negative", 0, 200)};
  add_names(names, 0, 97, 1);
  NameWorld world({8}, names, names);
  auto run = [&](NAME_ENTRY* (*draw)(const NATION*), int seed) {
    utils_seed_random(seed);
    std::map<std::string, int> counts;
    for (int i = 0; i < 1000; ++i) ++counts[draw(world.nation(0))->text];
    return counts;
  };
  std::map<std::string, int> first = run(nation_random_first_name, 7);
  EXPECT_EQ(first, run(nation_random_first_name, 7)) << "the same seed gives the same names";
  EXPECT_EQ(first.count("X"), 0u);
  EXPECT_EQ(first.count("J."), 0u);
  EXPECT_EQ(first.count("Negative"), 0u);
  EXPECT_GT(first["Popular"], 120);  // among 20 draws about one time in six
  int most_of_the_rest = 0;
  for (auto& [text, count] : first) {
    if (text != "Popular") most_of_the_rest = std::max(most_of_the_rest, count);
  }
  EXPECT_LT(most_of_the_rest, first["Popular"] / 2);
  // Second names do not look at the text: the one-letter name is the most popular of all.
  std::map<std::string, int> second = run(nation_random_second_name, 7);
  EXPECT_GT(second["X"], 120);
  EXPECT_GT(second["J."], 0);
}

// A draw by popularity picks, of its draws from the nation's range, the first of the most popular
// (first names passing over initials), and leaves the runtime generator just past its draws:
// checked against the draws taken one at a time, for nations whose ranges start further in. A
// nation whose names are all initials gives a first name none of them (no draw qualifies), and
// an official's first name the most popular of them.
TEST(RandomNames, DrawByPopularityIsTheMostPopularOfTheSingleDraws) {
  std::vector<NAME_ENTRY> names;
  add_names(names, 0, 30, 50);
  for (int i = 0; i < 120; ++i) names.push_back(name(i % 7 == 0 ? "Q." : "Name", 1, static_cast<uint8_t>(i * 37 % 130)));
  add_names(names, 2, 16, 5);
  for (int i = 0; i < 101; ++i) names.push_back(name("A.", 3, static_cast<uint8_t>(i % 9)));
  NameWorld world({8, 8, 8, 8}, names, names);
  struct CASE {
    const char* what;
    NAME_ENTRY* (*draw)(const NATION*);
    NAME_ENTRY* const* table;
    int nation, draws;
    bool skip_initials;
  };
  // Both tables hold the same names, so the first names' ranges serve the second names too.
  const CASE cases[] = {{"first name", nation_random_first_name, &db_first_names, 1, 20, true},
                        {"second name", nation_random_second_name, &db_second_names, 1, 20, false},
                        {"official's first name", official_random_first_name, &db_first_names, 2, 3, false},
                        {"first name of initials", nation_random_first_name, &db_first_names, 3, 20, true},
                        {"official's first name of initials", official_random_first_name, &db_first_names, 3, 3, false}};
  for (const CASE& c : cases) {
    for (const int seed : {1, 2, 3, 40, 41}) {
      SCOPED_TRACE(testing::Message() << c.what << ", seed " << seed);
      const NATION_NAME_RANGES& range = db_nation_name_ranges[c.nation];
      utils_runtime_seed(seed);
      const NAME_ENTRY* expected = *c.table;
      int best = -1;
      for (int i = 0; i < c.draws; ++i) {
        const NAME_ENTRY* e = *c.table + range.first_start + utils_runtime_random(range.first_count);
        const int popularity = static_cast<int8_t>(e->popularity);
        if (popularity > best && !(c.skip_initials && std::strchr(e->text, '.'))) {
          best = popularity;
          expected = e;
        }
      }
      const int32_t after = utils_runtime_draw();
      utils_runtime_seed(seed);
      EXPECT_EQ(c.draw(world.nation(c.nation)), expected);
      EXPECT_EQ(utils_runtime_draw(), after);
    }
  }
}

TEST(RandomNames, NoQualifyingDrawGivesTheTablesFirstEntry) {
  std::vector<NAME_ENTRY> names = {name("Other", 1, 10)};
  add_names(names, 0, 101, 200);  // every popularity reads as negative
  NameWorld world({8, 8}, names);
  utils_seed_random(3);
  EXPECT_EQ(nation_random_first_name(world.nation(0)), &db_first_names[0]);
}

// Which nations' ranges 300 first names of the nation come from.
std::set<int32_t> sources(NameWorld& world, int nation, int seed = 11) {
  utils_seed_random(seed);
  std::set<int32_t> from;
  for (int i = 0; i < 300; ++i) {
    from.insert(test::copy_of(nation_random_first_name(world.nation(nation))->nation));
  }
  return from;
}

TEST(RandomNames, SmallNationsBorrowByLanguage) {
  // 0: England (language 8, 40 names); 1: a small English-speaking nation (100 names: not drawn
  // from directly); 2: another English-speaking nation (10 names); 3: a nation of language 0;
  // 4: Peru (Spanish, 40 names); 5: Iran (Persian, 40 names); 6: a small Persian-speaking nation.
  NameWorld world({8, 8, 8, 0, 24, 28, 28}, names_by_nation({40, 100, 10, 3, 40, 40, 2}));
  named_index::ENGLAND = 0;
  named_index::PERU = 4;
  named_index::IRAN = 5;
  EXPECT_EQ(sources(world, 1), (std::set<int32_t>{0})) << "England has 34 or more names";
  EXPECT_EQ(sources(world, 2), (std::set<int32_t>{0}));
  EXPECT_EQ(sources(world, 6), (std::set<int32_t>{5})) << "Persian names come from Iran";
  EXPECT_GE(sources(world, 3).size(), 5u) << "language 0 takes any name of the table";
  // With England at 20 names only a draw x <= 5 takes England; otherwise a random nation of
  // language 8 with more than 5 names (England itself, nation 1 or nation 2).
  db_nation_name_ranges[0].first_count = 20;
  std::set<int32_t> from = sources(world, 2);
  EXPECT_EQ(from, (std::set<int32_t>{0, 1, 2}));
  // Without England in the database the same holds.
  named_index::ENGLAND = -1;
  EXPECT_EQ(sources(world, 2), (std::set<int32_t>{0, 1, 2}));
}

TEST(RandomNames, LanguagesWithoutALeadNation) {
  // Burmese has no lead nation (the index is never set); language 40 has none by design. Nation 2
  // speaks language 40 alone and has too few names: the 40th random nation decides, and with
  // 5 or more names its range is used, else any name of the table.
  NameWorld world({26, 26, 40, 9}, names_by_nation({3, 30, 3, 4}));
  EXPECT_EQ(sources(world, 0), (std::set<int32_t>{1}));
  std::set<int32_t> from = sources(world, 2);
  EXPECT_TRUE(from.count(1)) << "a nation with enough names is used as the source";
  EXPECT_EQ(from.size(), 4u) << "and the others give any name of the table";
  // Draw by draw: the 40th random nation decides, and the generator stands just past the name.
  for (const int seed : {1, 2, 3, 4, 5, 6}) {
    SCOPED_TRACE(seed);
    utils_runtime_seed(seed);
    int32_t source = -1;
    for (int i = 0; i < 40; ++i) source = utils_runtime_random(db_nation_count);
    const NATION_NAME_RANGES& range = db_nation_name_ranges[source];
    const NAME_ENTRY* expected = range.first_count >= 5
                                     ? &db_first_names[range.first_start + utils_runtime_random(range.first_count)]
                                     : &db_first_names[utils_runtime_random(db_first_name_count)];
    const int32_t after = utils_runtime_draw();
    utils_runtime_seed(seed);
    EXPECT_EQ(nation_random_first_name(world.nation(2)), expected);
    EXPECT_EQ(utils_runtime_draw(), after);
  }
}

TEST(RandomNames, KoreanNamesComeFromEitherKorea) {
  NameWorld world({17, 17, 17}, names_by_nation({40, 40, 1}));
  named_index::SOUTH_KOREA = 0;
  named_index::NORTH_KOREA = 1;
  EXPECT_EQ(sources(world, 2), (std::set<int32_t>{0, 1}));
}

TEST(RandomNames, OfficialsAndEmptyTables) {
  std::vector<NAME_ENTRY> names = {name("Top", 0, 120)};
  add_names(names, 0, 15, 5);
  add_names(names, 1, 11, 5);
  NameWorld world({8, 8}, names, names);
  utils_seed_random(5);
  // Nation 0 has 16 first names: 3 draws by popularity. Nation 1 has 11: first names come from
  // the whole table, second names from its range by popularity.
  std::set<int32_t> first0, first1, second1;
  for (int i = 0; i < 300; ++i) {
    first0.insert(test::copy_of(official_random_first_name(world.nation(0))->nation));
    first1.insert(test::copy_of(official_random_first_name(world.nation(1))->nation));
    second1.insert(test::copy_of(official_random_second_name(world.nation(1))->nation));
  }
  EXPECT_EQ(first0, (std::set<int32_t>{0}));
  EXPECT_EQ(first1, (std::set<int32_t>{0, 1}));
  EXPECT_EQ(second1, (std::set<int32_t>{1}));
  NameWorld empty({8}, {});
  EXPECT_EQ(nation_random_first_name(empty.nation(0)), nullptr);
  EXPECT_EQ(official_random_first_name(nullptr), nullptr);
}

TEST(SpareCommonName, FirstBlankRememberedWhileItStaysBlank) {
  std::vector<NAME_ENTRY> common = {name("Pele", 0, 1), name("", 0, 1), name("", -1, 1)};
  {
    NameWorld world({8}, {}, {}, common);
    EXPECT_EQ(database_spare_common_name(), &db_common_names[1]);
    std::strcpy(db_common_names[0].text, "");
    EXPECT_EQ(database_spare_common_name(), &db_common_names[1]) << "remembered";
  }
  {
    // A later game whose table differs: the remembered entry is no longer blank, so the table is
    // searched again.
    std::vector<NAME_ENTRY> other = {name("", 0, 1), name("Zico", 0, 1)};
    NameWorld world({8}, {}, {}, other);
    EXPECT_EQ(database_spare_common_name(), &db_common_names[0]);
  }
  {
    NameWorld world({8}, {}, {}, {name("Kaka", 0, 1)});  // shorter than the remembered index
    utils_seed_random(9);
    EXPECT_EQ(database_spare_common_name(), &db_common_names[0]) << "a random entry, nothing kept";
  }
  NameWorld world({8}, {}, {}, {});
  EXPECT_EQ(database_spare_common_name(), nullptr);
}

}  // namespace
