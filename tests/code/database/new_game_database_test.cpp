// A new game's database on the sample world: every size cut, initialised, saved and loaded back
// identical; generated staff, the staff cut, trimmed history and the people's initialisation.
#include "code/database/new_game_database.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <algorithm>

#include "code/database/attribute_lists.h"
#include "code/database/database_load.h"
#include "code/database/database_save.h"
#include "code/database/db_files.h"
#include "code/database/db_stream.h"
#include "code/database/db_tables.h"
#include "code/database/name_ranges.h"
#include "code/database/named_indexes.h"
#include "code/database/generated_staff.h"
#include "code/database/nationality.h"
#include "code/database/people_initialisation.h"
#include "code/database/size_selection.h"
#include "code/database/sort_orders.h"
#include "code/game/game.h"
#include "code/database/staff_runtime.h"
#include "framework/utils.h"
#include "framework/zipdir.h"
#include "tests/code/database/db_fixture.h"
#include "tests/support/test_env.h"
#include "tests/support/world_fixture.h"

namespace {

// The sample world (small) in a folder of its own; each test loads it into a private working
// folder and frees it at the end.
class NewGameTest : public ::testing::Test {
 protected:
  NewGameTest() : working_env_("KZ3_TEMP", working_.path().c_str()) {
    test::take_message_boxes();
    utils_seed_random(2024);
  }
  ~NewGameTest() override {
    database_free();
    database_free_name_ranges();
    staff_runtime_free();
    named_indexes_reset();
  }

  // Loads the world with the leagues of a few nations played.
  static void load_world() {
    ASSERT_TRUE(database_load_from_folder(test::small_world_folder().c_str()));
    using namespace named_index;
    for (int32_t nation : {ENGLAND, ITALY, SPAIN}) db_nations[nation].flags = 2;
    for (int32_t nation : {SCOTLAND, BRAZIL, NORWAY}) db_nations[nation].flags = 1;
  }

  // The new-game steps up to the people initialisation.
  static void prepare_world() {
    load_world();
    link_reserve_clubs();
    database_build_name_ranges();
  }
  static void cut_world(uint8_t size) {
    prepare_world();
    database_trim_comp_history();
    ASSERT_TRUE(database_select_staff(size));
    ASSERT_TRUE(database_select_clubs(size));
    game_start_date = FIRST_DAY.subtract_weeks(4);
  }

  static const DATE FIRST_DAY;
  test::TempFolder working_;
  test::ScopedEnv working_env_;
};
const DATE NewGameTest::FIRST_DAY = DATE::from_day_month_year(1, 6, 2001);

template <class RECORD>
bool links_into(const RECORD* link, const RECORD* table, int32_t count) {
  return !link || (link >= table && link < table + count);
}

// Every link of the people and clubs points into its table, and every id is its position.
void expect_consistent_tables() {
  auto staff_ok = [](const STAFF* link) { return links_into(link, db_staff, db_staff_count); };
  auto club_ok = [](const CLUB* link) { return links_into(link, db_clubs, db_club_count); };
  for (int32_t i = 0; i < db_club_count; ++i) {
    const CLUB& club = db_clubs[i];
    ASSERT_EQ(club.id, i);
    bool ok = staff_ok(club.chairman) && staff_ok(club.manager) &&
              staff_ok(club.assistant_manager);
    for (const STAFF* p : club.squad) ok = ok && staff_ok(p);
    for (const STAFF* p : club.selected) ok = ok && staff_ok(p);
    for (const STAFF* p : club.coaches) ok = ok && staff_ok(p);
    for (const STAFF* p : club.scouts) ok = ok && staff_ok(p);
    for (const STAFF* p : club.physios) ok = ok && staff_ok(p);
    for (const STAFF* p : club.directors) ok = ok && staff_ok(p);
    for (const STAFF* p : club.favoured_staff) ok = ok && staff_ok(p);
    for (const STAFF* p : club.disliked_staff) ok = ok && staff_ok(p);
    for (const CLUB* c : club.rival_clubs) ok = ok && club_ok(c);
    ASSERT_TRUE(ok) << "club " << i;
  }
  for (int32_t i = 0; i < db_staff_count; ++i) {
    const STAFF& p = db_staff[i];
    ASSERT_EQ(p.id, i);
    ASSERT_TRUE(club_ok(p.club) && club_ok(p.national_side)) << "person " << i;
    ASSERT_TRUE(links_into(p.player, db_players, db_player_count)) << "person " << i;
    ASSERT_TRUE(links_into(p.non_player, db_non_players, db_non_player_count)) << "person " << i;
    ASSERT_TRUE(links_into(p.preferences, db_staff_preferences, db_staff_preferences_count));
    if (p.player) {
      ASSERT_EQ(test::copy_of(p.player->id), p.player - db_players);
    }
  }
  for (int32_t i = 0; i < db_non_player_count; ++i) {
    ASSERT_EQ(db_non_players[i].id, i);
    for (const STAFF* p : db_non_players[i].staff_links) ASSERT_TRUE(staff_ok(p));
  }
  for (int32_t i = 0; i < db_staff_preferences_count; ++i) {
    const STAFF_PREFERENCES& prefs = db_staff_preferences[i];
    for (const STAFF* p : prefs.favoured_staff) ASSERT_TRUE(staff_ok(p));
    for (const STAFF* p : prefs.disliked_staff) ASSERT_TRUE(staff_ok(p));
    for (const CLUB* c : prefs.favoured_clubs) ASSERT_TRUE(club_ok(c));
    for (const CLUB* c : prefs.disliked_clubs) ASSERT_TRUE(club_ok(c));
  }
  for (int32_t i = 0; i < db_staff_history_count; ++i) {
    ASSERT_TRUE(staff_ok(db_staff_history[i].staff) && club_ok(db_staff_history[i].club));
  }
  for (int32_t i = 0; i < db_club_comp_history_count; ++i) {
    const COMP_HISTORY& h = db_club_comp_history[i];
    ASSERT_TRUE(club_ok(h.first_placed) && club_ok(h.second_placed) && club_ok(h.third_placed) &&
                club_ok(h.fourth_placed));
  }
}

bool natural(uint8_t rating) { return rating == 20; }

// Every person is named; every player has a natural position, side and foot, a current ability
// within his potential and reputations in steps of 50.
void expect_initialised_people() {
  for (int32_t i = 0; i < db_staff_count - DB_HUMAN_MANAGERS; ++i) {
    const STAFF& p = db_staff[i];
    SCOPED_TRACE(i);
    ASSERT_NE(p.record_state, 0);
    ASSERT_TRUE(p.first_name && p.second_name && p.common_name);
    ASSERT_TRUE(p.first_name->text[0] || p.second_name->text[0] || p.common_name->text[0]);
    ASSERT_NE(p.nation, nullptr);
    if (!p.player) continue;
    const PLAYER& pl = *p.player;
    bool position = false;
    for (uint8_t rating : {pl.goalkeeper, pl.sweeper, pl.defender, pl.defensive_midfielder,
                           pl.midfielder, pl.attacking_midfielder, pl.attacker, pl.wing_back}) {
      position = position || natural(rating);
    }
    ASSERT_TRUE(position);
    ASSERT_TRUE(natural(pl.goalkeeper) || natural(pl.left_side) || natural(pl.right_side) ||
                natural(pl.centre));
    ASSERT_TRUE(natural(pl.left_foot) || natural(pl.right_foot));
    ASSERT_GE(test::copy_of(pl.current_ability), 1);
    ASSERT_LE(test::copy_of(pl.current_ability), test::copy_of(pl.potential_ability));
    ASSERT_LE(test::copy_of(pl.potential_ability), 200);
    // The stored ratings (not the intrinsic block) are 1-20.
    ATTRIBUTE_LIST_ENTRY list[ATTRIBUTE_LIST_SIZE];
    player_attribute_list(&pl, &p, list, nullptr, nullptr, nullptr);
    for (int e : {12, 13}) ASSERT_TRUE(list[e].value >= 1 && list[e].value <= 20) << e;
    for (int e = 32; e <= 54; ++e) ASSERT_TRUE(list[e].value >= 1 && list[e].value <= 20) << e;
    for (int16_t reputation : {pl.home_reputation, pl.current_reputation, pl.world_reputation}) {
      ASSERT_GE(reputation, 50);
      ASSERT_EQ(reputation % 50, 0);
    }
  }
  for (int32_t h = 0; h < DB_HUMAN_MANAGERS; ++h) {
    EXPECT_EQ(db_staff[db_staff_count - DB_HUMAN_MANAGERS + h].record_state, 0);
  }
  for (int32_t i = 0; i < db_staff_count; ++i) {
    if (!db_staff[i].non_player) continue;
    ATTRIBUTE_LIST_ENTRY list[ATTRIBUTE_LIST_SIZE];
    int intrinsic = 0;
    non_player_attribute_list(db_staff[i].non_player, nullptr, list, &intrinsic);
    for (int e = 0; e < intrinsic; ++e) {
      ASSERT_TRUE(list[e].value >= 1 && list[e].value <= 20) << "person " << i << " " << e;
    }
  }
}

// The tables written with one file per table, for comparing two databases.
std::vector<std::string> tables_in(const test::TempFolder& folder) {
  DB_INDEX index = test::small_world_index(false);
  EXPECT_TRUE(db_write_tables(*db_folder_location(folder.path()), index));
  std::vector<std::string> files;
  for (const DB_DIRECTORY_ENTRY& entry : index.directory) {
    files.push_back(test::file_bytes(folder.path(), entry.file_name));
  }
  return files;
}

// The file of the first table that differs, with the position of its first difference; "" when
// the tables are the same.
std::string first_difference(const std::vector<std::string>& a, const std::vector<std::string>& b) {
  DB_INDEX index = test::small_world_index(false);
  for (size_t t = 0; t < a.size() && t < b.size(); ++t) {
    if (a[t] == b[t]) continue;
    size_t at = 0;
    while (at < a[t].size() && at < b[t].size() && a[t][at] == b[t][at]) ++at;
    return std::string(index.directory[t].file_name) + " at byte " + std::to_string(at) +
           " of " + std::to_string(a[t].size()) + "/" + std::to_string(b[t].size());
  }
  return a.size() == b.size() ? "" : "table count";
}

TEST_F(NewGameTest, EverySizeCutsInitialisesSavesAndLoadsBackIdentical) {
  int32_t clubs[3] = {}, people[3] = {};
  const uint8_t sizes[3] = {DB_SIZE_MINIMUM, DB_SIZE_NORMAL, DB_SIZE_MAXIMUM};
  for (int s = 0; s < 3; ++s) {
    SCOPED_TRACE(static_cast<int>(sizes[s]));
    load_world();
    int32_t loaded_staff = db_staff_count;
    ASSERT_TRUE(database_new_game(test::small_world_folder().c_str(), sizes[s], FIRST_DAY));
    EXPECT_TRUE(test::take_message_boxes().empty());
    clubs[s] = db_club_count;
    people[s] = db_staff_count;
    EXPECT_LT(db_staff_count, loaded_staff);
    expect_consistent_tables();
    expect_initialised_people();
    EXPECT_EQ(static_cast<int32_t>(db_club_remap.size()), db_club_count);

    test::TempFolder before, after;
    std::vector<std::string> saved = tables_in(before);
    std::string archive = working_.file("game.sav");
    ASSERT_TRUE(database_save_to_archive(archive.c_str(), ZIP_TYPE_SAVED_GAME, ZIP_VERSION_PACKED));
    database_free();
    ASSERT_TRUE(database_load_from_archive(archive.c_str()));
    EXPECT_EQ(first_difference(tables_in(after), saved), "");
    std::remove(archive.c_str());
    database_free();
    database_free_name_ranges();
  }
  EXPECT_LT(clubs[0], clubs[1]);
  EXPECT_LT(clubs[1], clubs[2]);
  EXPECT_LT(people[0], people[1]);
  EXPECT_LT(people[1], people[2]);
}

// Clubs of a nation that take generated staff: no national sides, no linked pairs.
std::vector<CLUB*> staffed_clubs(int32_t nation, size_t count) {
  std::vector<CLUB*> clubs;
  for (int32_t i = 0; i < db_club_count - db_nation_club_count && clubs.size() < count; ++i) {
    CLUB& club = db_clubs[i];
    if (club.nation == &db_nations[nation] && !club_linked_club(&club, nullptr, true)) {
      clubs.push_back(&club);
    }
  }
  return clubs;
}

// Empties the places; their people leave the club.
template <size_t N>
void empty_places(STAFF* (&places)[N]) {
  for (STAFF*& person : places) {
    if (person) person->club = nullptr;
    person = nullptr;
  }
}

int filled(STAFF* const* places, int count) {
  return static_cast<int>(std::count_if(places, places + count, [](STAFF* p) { return p; }));
}

TEST_F(NewGameTest, GeneratedStaffFillClubsByReputation) {
  prepare_world();
  std::vector<CLUB*> clubs = staffed_clubs(named_index::ITALY, 5);
  std::vector<CLUB*> german = staffed_clubs(named_index::GERMANY, 1);  // not played
  ASSERT_EQ(clubs.size(), 5u);
  clubs.push_back(staffed_clubs(named_index::ENGLAND, 1).at(0));
  ASSERT_EQ(german.size(), 1u);
  struct CASE {
    int reputation;
    int coaches, scouts, physios;  // before
    int want_coaches, want_scouts, want_physios;
  };
  const CASE cases[] = {
      {0, 0, 0, 0, 1, 1, 1},     {4500, 0, 0, 0, 2, 3, 1},   {9500, 0, 0, 0, 5, 7, 3},
      {10000, 0, 0, 0, 5, 7, 3}, {1000, 4, 0, 2, 4, 1, 2},  // above target: kept as it is
      {500, 0, 0, 0, 0, 0, 0},   // a small English club gets nobody
  };
  for (size_t c = 0; c < clubs.size(); ++c) {
    CLUB& club = *clubs[c];
    club.reputation = static_cast<int16_t>(cases[c].reputation);
    empty_places(club.coaches);
    empty_places(club.scouts);
    empty_places(club.physios);
    for (int k = 0; k < cases[c].coaches; ++k) club.coaches[k] = &db_staff[0];
    for (int k = 0; k < cases[c].physios; ++k) club.physios[k] = &db_staff[0];
  }
  CLUB& big_german = *german[0];
  big_german.reputation = 8000;
  big_german.manager = nullptr;
  empty_places(big_german.coaches);
  int32_t first = db_staff_count - DB_HUMAN_MANAGERS - 1;

  ASSERT_EQ(database_generate_staff(), 1);
  EXPECT_TRUE(test::take_message_boxes().empty());
  for (size_t c = 0; c < clubs.size(); ++c) {
    SCOPED_TRACE(cases[c].reputation);
    EXPECT_EQ(filled(clubs[c]->coaches, 5), cases[c].want_coaches);
    EXPECT_EQ(filled(clubs[c]->scouts, 7), cases[c].want_scouts);
    EXPECT_EQ(filled(clubs[c]->physios, 3), cases[c].want_physios);
  }
  EXPECT_EQ(filled(big_german.coaches, 5), 0);
  // The invented people take the free records from just below the human managers downwards.
  int32_t made = generated_staff_count();
  ASSERT_GT(made, 0);
  const STAFF& newest = db_staff[first];
  EXPECT_EQ(newest.record_state, RECORD_NON_PLAYER);
  EXPECT_EQ(db_staff[first - made].record_state, RECORD_FREE_SPARE);
  bool german_manager = false;
  for (int32_t g = 0; g < made; ++g) {
    const STAFF& p = db_staff[first - g];
    ASSERT_NE(p.first_name, nullptr);
    ASSERT_STREQ(p.common_name->text, "");
    ASSERT_TRUE(p.birth_date.year >= 1940 && p.birth_date.year <= 1965);
    ASSERT_TRUE(!p.club || p.nation == p.club->nation);
    german_manager = german_manager || (p.club_job == JOB_MANAGER && !p.club &&
                                        p.nation == big_german.nation);
  }
  EXPECT_TRUE(german_manager);
}

TEST_F(NewGameTest, GenerationStopsWhenTheFreeRecordsRunOut) {
  prepare_world();
  int32_t first = db_staff_count - DB_HUMAN_MANAGERS - 1;
  db_staff[first - 3].record_state = RECORD_NON_PLAYER;  // only three free records left
  // A coach his club does not list is reported once.
  STAFF* coach = nullptr;
  for (int32_t i = 0; i < first && !coach; ++i) {
    if (db_staff[i].club && db_staff[i].non_player && !db_staff[i].player) coach = &db_staff[i];
  }
  ASSERT_NE(coach, nullptr);
  coach->club_job = JOB_COACH;
  std::replace(std::begin(coach->club->coaches), std::end(coach->club->coaches), coach,
               static_cast<STAFF*>(nullptr));
  EXPECT_EQ(database_generate_staff(), 0);
  EXPECT_EQ(generated_staff_count(), 3);
  EXPECT_EQ(test::take_message_boxes().size(), 2u);
}

TEST_F(NewGameTest, StaffCutLeavesPlaceholdersBelowTheHumanManagers) {
  prepare_world();
  ASSERT_TRUE(database_select_staff(DB_SIZE_NORMAL));
  int32_t humans = db_staff_count - DB_HUMAN_MANAGERS;
  int32_t placeholders = 0;
  while (db_staff[humans - 1 - placeholders].record_state == RECORD_PLAYER &&
         !db_staff[humans - 1 - placeholders].first_name) {
    ++placeholders;
  }
  int32_t kept = db_staff_count - placeholders;
  EXPECT_EQ(placeholders, static_cast<int32_t>(kept * 0.02));
  for (int32_t l = 0; l < placeholders; ++l) {
    const STAFF& p = db_staff[humans - 1 - l];
    SCOPED_TRACE(l);
    ASSERT_EQ(p.age, 1982);
    ASSERT_EQ(p.birth_date.year, 1982);
    ASSERT_NE(p.nation, nullptr);
    ASSERT_EQ(p.club, nullptr);
    ASSERT_EQ(p.club_job, JOB_PLAYER);
    ASSERT_EQ(p.squad_flags, 2);
    ASSERT_EQ(p.player, &db_players[db_player_count - 1 - l]);
    ASSERT_EQ(p.preferences, &db_staff_preferences[db_staff_preferences_count - 1 - l]);
    ASSERT_EQ(test::copy_of(p.player->current_ability), 0);
    ASSERT_TRUE(p.player->potential_ability <= 0 && p.player->potential_ability >= -2);
  }
  for (int32_t h = humans; h < db_staff_count; ++h) EXPECT_EQ(db_staff[h].record_state, 0);
  int32_t players = 0;
  for (int32_t n = 0; n < db_nation_count; ++n) players += db_nations[n].player_count;
  int32_t with_player = 0;
  for (int32_t i = 0; i < db_staff_count; ++i) with_player += db_staff[i].player && db_staff[i].nation;
  EXPECT_EQ(players, with_player);
}

TEST_F(NewGameTest, HistoryOfUnplayedNationsIsTrimmedAndSorted) {
  load_world();
  int32_t first_nation_comp = static_cast<int32_t>(db_nation_comps - db_club_comps);
  int32_t expected = 0, expected_nation = 0, dropped = 0;
  for (int32_t i = 0; i < db_club_comp_history_count; ++i) {
    const CLUB_COMP* comp = db_club_comp_history[i].comp;
    bool keep = comp && (!comp->nation || comp->nation->flags);
    expected += keep;
    dropped += !keep;
    expected_nation += keep && comp->id >= first_nation_comp;
  }
  ASSERT_GT(dropped, 0);
  database_trim_comp_history();
  ASSERT_EQ(db_club_comp_history_count, expected);
  EXPECT_EQ(db_nation_comp_history_count, expected_nation);
  EXPECT_EQ(db_nation_comp_history, db_club_comp_history + expected - expected_nation);
  for (int32_t i = 0; i < db_club_comp_history_count; ++i) {
    const COMP_HISTORY& h = db_club_comp_history[i];
    ASSERT_EQ(h.id, i);
    ASSERT_TRUE(!h.comp->nation || h.comp->nation->flags);
    ASSERT_EQ(h.comp->id >= first_nation_comp, &h >= db_nation_comp_history);
    ASSERT_TRUE(i == 0 || compare_comp_history(&db_club_comp_history[i - 1], &h) <= 0);
  }
}

// People at clubs of the nation (not the human managers).
std::vector<STAFF*> people_at(int32_t nation, size_t count) {
  std::vector<STAFF*> people;
  for (int32_t i = 0; i < db_staff_count - DB_HUMAN_MANAGERS && people.size() < count; ++i) {
    STAFF& p = db_staff[i];
    if (p.club && p.club->nation == &db_nations[nation] && p.player) people.push_back(&p);
  }
  return people;
}

TEST_F(NewGameTest, InitialisationSettlesJoinedDatesContractsAndJobs) {
  cut_world(DB_SIZE_NORMAL);
  std::vector<STAFF*> english = people_at(named_index::ENGLAND, 6);
  std::vector<STAFF*> brazilian = people_at(named_index::BRAZIL, 1);
  ASSERT_EQ(english.size(), 6u);
  ASSERT_EQ(brazilian.size(), 1u);
  const DATE second_jan_1996 = DATE::from_day_of_year(1, 1996);
  STAFF& abroad = *brazilian[0];  // a club outside Europe keeps its date
  abroad.club_joined = second_jan_1996;
  STAFF& long_ago = *english[0];
  long_ago.club_joined = DATE::from_day_of_year(100, 1960);
  STAFF& foreigner = *english[1];
  foreigner.nation = &db_nations[named_index::BRAZIL];
  foreigner.second_nation = nullptr;
  foreigner.club_joined = second_jan_1996;
  STAFF& newcomer = *english[2];
  newcomer.club_joined = FIRST_DAY;
  newcomer.club_contract_end = DATE::from_day_of_year(100, 2015);
  STAFF& unemployed = *english[3];
  unemployed.club = nullptr;
  unemployed.club_job = JOB_NONE;
  unemployed.national_job = JOB_NONE;
  unemployed.non_player = &db_non_players[0];
  unemployed.club_joined = DATE::from_day_of_year(5, 1999);

  database_initialise_people(FIRST_DAY);
  EXPECT_EQ(abroad.club_joined, second_jan_1996);
  EXPECT_EQ(long_ago.club_joined, DATE::from_day_of_year(0, 1996));
  EXPECT_EQ(test::copy_of(foreigner.club_joined.day), 1);
  EXPECT_TRUE(foreigner.club_joined.year == 1999 || foreigner.club_joined.year == 2000);
  EXPECT_EQ(newcomer.club_joined, game_start_date.subtract_weeks(5));
  EXPECT_EQ(newcomer.club_contract_end, DATE::from_day_of_year(31, 1900));
  EXPECT_EQ(unemployed.club_joined, game_start_date.subtract_weeks(5));
  EXPECT_EQ(unemployed.club_job, JOB_PLAYER);
  expect_initialised_people();
}

}  // namespace
