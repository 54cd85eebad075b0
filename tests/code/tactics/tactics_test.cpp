// The tactics store: a new store from the sample tactic files, the record each side resolves to,
// the validating reads, clearing with promotion, squad backups, formation results and tactics.dat.
#include "code/tactics/tactics.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "code/comp/fixture.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/game/hooks.h"
#include "code/game/save_version.h"
#include "tests/code/managers/human_manager_world.h"
#include "tests/support/archive_entry.h"
#include "tests/support/test_env.h"
#include "tests/support/world_fixture.h"

namespace {

constexpr const char* DEFAULT_NAMES[TACTICS_DEFAULTS] = {
    "4-4-2", "4-4-2 Defensive", "4-4-2 Attacking", "4-4-2 Diamond", "3-4-3", "3-5-2",
    "3-5-2 Defensive", "3-5-2 Attacking", "4-1-2-1-2", "4-2-4", "4-3-3", "4-5-1", "5-3-2",
    "5-3-2 Defensive", "5-3-2 Attacking", "Sweeper", "4-1-3-2",
};

class Tactics : public ::testing::Test {
 protected:
  explicit Tactics(const std::string& tactics_folder = test::small_world_folder())
      : env_("KZ3_TACTICS", tactics_folder.c_str()) {
    store_ = std::make_unique<TACTICS>();
  }
  ~Tactics() override {
    save_version = SAVE_VERSION_CURRENT;
    test::take_message_boxes();
  }
  TACTICS& store() { return *store_; }
  CLUB& club(int c) { return w_.world.club(c); }
  STAFF& person(int p) { return w_.world.person(p); }
  // Makes people 10, 11, ... players of `side`, into p[0..n-1].
  void players_of(CLUB& side, STAFF** p, int n) {
    for (int i = 0; i < n; ++i) {
      p[i] = &w_.world.make_player(person(10 + i));
      p[i]->club = &side;
    }
  }
  // The personal record place of a human manager.
  int place_of(const STAFF& manager) { return db_staff_count - 1 - manager.id; }
  std::string archive() const { return folder_.file("game.sav"); }
  std::string saved_entry() {
    std::filesystem::remove(archive());
    EXPECT_TRUE(store().save_to_disk(archive().c_str()));
    return test::archive_entry_bytes(archive(), TACTICS_ENTRY_NAME);
  }
  bool load_entry(const std::string& bytes) {
    std::filesystem::remove(archive());
    test::write_archive_entry(archive(), TACTICS_ENTRY_NAME, bytes);
    return store().load_from_disk(archive().c_str());
  }

  test::HumanManagerWorld w_;
  test::TempFolder folder_;
  test::ScopedEnv env_;
  std::unique_ptr<TACTICS> store_;
};

TEST_F(Tactics, ANewStoreHoldsTheSampleFormations) {
  EXPECT_TRUE(test::take_message_boxes().empty());
  for (int i = 0; i < TACTICS_DEFAULTS; ++i) EXPECT_STREQ(store().get_formation(i, true)->name, DEFAULT_NAMES[i]);
  EXPECT_STREQ(store().get_formation(17)->name, "352_v1");
  EXPECT_STREQ(store().get_formation(17 + 19)->name, "442_wide");
  EXPECT_STREQ(store().get_formation(17 + 23)->name, "442_wide");
  EXPECT_STREQ(store().get_formation(44)->name, "451_norway");
  EXPECT_EQ(store().get_formation(45), nullptr);
  EXPECT_EQ(store().get_formation(17, true), nullptr);
  // Every formation has one of the nine known shapes, and each of them is used.
  std::set<int32_t> known;
  for (int entry = 1; entry < TACTICS_KNOWN_SHAPES; ++entry) known.insert(store().known_shape(entry));
  EXPECT_EQ(known.size(), 9u);
  std::set<int32_t> used;
  for (int i = 0; i < TACTICS_FORMATIONS; ++i) {
    int32_t shape = static_cast<int32_t>(store().get_formation(i)->shape);
    EXPECT_TRUE(known.count(shape)) << store().get_formation(i)->name << std::hex << " " << shape;
    used.insert(shape);
  }
  EXPECT_EQ(used, known);
  for (int i = 0; i < TACTICS_FORMATIONS; ++i) EXPECT_EQ(store().result(i).formation, i);
  ASSERT_EQ(store().record_count(), db_club_count + TACTICS_PERSONAL_RECORDS);
  CLUB_TACTICS fresh = CLUB_TACTICS::fresh();
  for (int32_t i = 0; i < store().record_count(); ++i) {
    EXPECT_EQ(std::memcmp(store().record_at(i), &fresh, sizeof(fresh)), 0) << i;
  }
  EXPECT_EQ(fresh.formation, 0);
  EXPECT_EQ(fresh.penalty_order[10], 255);
}

class TacticsWithoutAPreset : public Tactics {
 protected:
  TacticsWithoutAPreset() : Tactics(copy_without("532_v3.pct")) {}
  static std::string copy_without(const char* missing) {
    static test::TempFolder folder;
    for (const auto& file : std::filesystem::directory_iterator(test::small_world_folder())) {
      std::string name = file.path().filename().string();
      if (file.path().extension() == ".pct" && name != missing) {
        std::filesystem::copy_file(file.path(), folder.file(name), std::filesystem::copy_options::overwrite_existing);
      }
    }
    std::filesystem::remove(folder.file(missing));
    return folder.path();
  }
};

TEST_F(TacticsWithoutAPreset, TheLoadedPresetsMoveUpAndTheLastStaysUninitialised) {
  EXPECT_EQ(test::take_message_boxes().size(), 2u);  // the missing file, then the count
  EXPECT_STREQ(store().get_formation(17 + 5)->name, "532_v4");
  EXPECT_STREQ(store().get_formation(44)->name, "Uninitialised");
  for (int i = 0; i < TACTICS_DEFAULTS; ++i) EXPECT_STREQ(store().get_formation(i)->name, DEFAULT_NAMES[i]);
}

TEST_F(Tactics, EachSideResolvesToItsRecord) {
  const int32_t clubs = db_club_count;
  CLUB& own_club = club(0);                      // run by the club manager
  CLUB& national = w_.world.national_side(1);    // run by the national manager
  CLUB& second = w_.world.second_side(1);        // the national manager's second side
  w_.table().set_controls_all_national_teams(1, &w_.national_manager());
  struct Case {
    const char* what;
    CLUB* side;
    bool own_record;
    int32_t index;
  } cases[] = {
      {"a human's club, his own record", &own_club, true, clubs + place_of(w_.club_manager())},
      {"a human's club, the club's record", &own_club, false, 0},
      {"a human's national side", &national, true, clubs + 16 + place_of(w_.national_manager())},
      {"a human's national side, the side's record", &national, false, national.id},
      {"a human's second national side", &second, true, -1},
      {"a computer's club", &club(3), true, 3},
  };
  for (const Case& c : cases) EXPECT_EQ(store().club_record_index(c.side, c.own_record), c.index) << c.what;
  EXPECT_FALSE(store().set_club_formation(&second, 2, true));
  EXPECT_EQ(store().get_captain(&second, true), 0);

  // What a side's record holds reaches the side, not its neighbours.
  ASSERT_TRUE(store().set_club_formation(&own_club, 4, true));
  CLUB_TACTICS r;
  ASSERT_TRUE(store().get_club_tactics(&own_club, &r, true));
  EXPECT_EQ(r.formation, 4);
  ASSERT_TRUE(store().get_club_tactics(&own_club, &r, false));
  EXPECT_EQ(r.formation, 0);
  EXPECT_FALSE(store().set_club_formation(&own_club, 45, false));
}

// A human manager's side plays his active tactic unless he is away without keeping his tactics.
TEST_F(Tactics, ASidesFormationIsItsHumanManagersTacticUnlessHeIsAway) {
  ASSERT_TRUE(store().set_club_formation(&club(0), 10, false));
  FORMATION* tactic = w_.table().active_tactic(&w_.club_manager());
  ASSERT_NE(tactic, nullptr);
  EXPECT_EQ(store().get_club_formation(&club(0), false), w_.table().active_tactic(&w_.club_manager()));
  w_.table().set_on_holiday(1, &w_.club_manager());
  EXPECT_EQ(store().get_club_formation(&club(0), false), store().get_formation(10));
  w_.table().set_holiday_option(HOLIDAY_USE_MATCH_TACTICS, 1, &w_.club_manager());
  EXPECT_EQ(store().get_club_formation(&club(0), false), w_.table().active_tactic(&w_.club_manager()));
  EXPECT_EQ(store().get_club_formation(&club(3), false), store().get_formation(0));
}

TEST_F(Tactics, StaleSquadEntriesAndTakersAreClearedAsTheyAreRead) {
  CLUB& national = w_.world.national_side(1);
  STAFF& capped = w_.world.make_player(person(1));
  capped.national_side = &national;
  STAFF& dropped = w_.world.make_player(person(2));
  dropped.national_side = &national;
  STAFF& coach = w_.world.make_non_player(person(3));
  ASSERT_TRUE(store().set_squad_player(&national, 0, &capped, false));
  ASSERT_TRUE(store().set_squad_player(&national, 1, &dropped, false));
  ASSERT_TRUE(store().set_squad_player(&national, 2, &coach, false));
  dropped.national_side = &w_.world.national_side(2);  // now in another nation's squad
  EXPECT_EQ(store().get_squad_player(&national, 0, false), &capped);
  EXPECT_EQ(store().get_squad_player(&national, 1, false), nullptr);
  EXPECT_EQ(store().get_squad_player(&national, 2, false), nullptr);
  CLUB_TACTICS r;
  store().get_club_tactics(&national, &r, false);
  EXPECT_EQ(r.squad[1], -1);
  EXPECT_EQ(r.squad[2], -1);

  // Set-piece takers of a club: his own players only, and no id beyond the temporary records.
  CLUB& side = club(3);
  STAFF& own = w_.world.make_player(person(4));
  own.club = &side;
  STAFF& elsewhere = w_.world.make_player(person(5));
  elsewhere.club = &club(4);
  ASSERT_TRUE(store().set_set_piece_taker(&side, SET_PIECE_CORNER_LEFT, 0, &own, false));
  ASSERT_TRUE(store().set_set_piece_taker(&side, SET_PIECE_CORNER_RIGHT, 0, &elsewhere, false));
  CLUB_TACTICS* stored = store().record_at(side.id);
  stored->set_piece_takers[SET_PIECE_FIFTH * 2] = db_staff_count + DB_RESERVE_RECORDS;
  EXPECT_EQ(store().get_set_piece_taker(&side, SET_PIECE_CORNER_LEFT, 0, false), &own);
  EXPECT_EQ(store().get_set_piece_taker(&side, SET_PIECE_CORNER_RIGHT, 0, false), nullptr);
  EXPECT_EQ(store().get_set_piece_taker(&side, SET_PIECE_FIFTH, 0, false), nullptr);
  EXPECT_EQ(stored->set_piece_takers[SET_PIECE_CORNER_RIGHT * 2], -1);
  EXPECT_EQ(stored->set_piece_takers[SET_PIECE_FIFTH * 2], -1);
  test::take_message_boxes();
  EXPECT_EQ(store().get_set_piece_taker(&side, TACTICS_SET_PIECE_KINDS, 0, false), nullptr);
  EXPECT_EQ(store().get_squad_player(&side, TACTICS_SQUAD, false), nullptr);
  EXPECT_EQ(test::take_message_boxes().size(), 2u);
}

// Clearing a first choice promotes the alternative; removing a player takes his roles too.
TEST_F(Tactics, ClearingAFirstChoicePromotesTheAlternative) {
  CLUB& side = club(3);
  STAFF* p[3];
  players_of(side, p, 3);
  store().set_set_piece_taker(&side, SET_PIECE_FREE_KICK_LEFT, 0, p[0], false);
  store().set_set_piece_taker(&side, SET_PIECE_FREE_KICK_LEFT, 1, p[1], false);
  store().set_set_piece_taker(&side, SET_PIECE_FREE_KICK_LEFT, 0, nullptr, false);
  EXPECT_EQ(store().get_set_piece_taker(&side, SET_PIECE_FREE_KICK_LEFT, 0, false), p[1]);
  EXPECT_EQ(store().get_set_piece_taker(&side, SET_PIECE_FREE_KICK_LEFT, 1, false), nullptr);
  store().set_key_role_player(&side, 0, p[0], false);
  store().set_key_role_player(&side, 1, p[2], false);
  store().set_key_role_player(&side, 1, nullptr, false);  // an alternative is only cleared
  EXPECT_EQ(store().get_key_role_player(&side, 0, false), p[0]);
  EXPECT_EQ(store().get_key_role_player(&side, 1, false), nullptr);

  // p[1] takes free kicks and corners and is in the squad twice; p[0] is only the playmaker.
  store().set_set_piece_taker(&side, SET_PIECE_CORNER_RIGHT, 0, p[2], false);
  store().set_set_piece_taker(&side, SET_PIECE_CORNER_RIGHT, 1, p[1], false);
  store().set_squad_player(&side, 4, p[1], false);
  store().set_squad_player(&side, 9, p[1], false);
  EXPECT_TRUE(store().remove_from_squad(&side, p[1], false, true));
  EXPECT_EQ(store().find_squad_slot(&side, p[1], false), 255);
  EXPECT_EQ(store().get_set_piece_taker(&side, SET_PIECE_FREE_KICK_LEFT, 0, false), nullptr);
  EXPECT_EQ(store().get_set_piece_taker(&side, SET_PIECE_CORNER_RIGHT, 0, false), p[2]);
  EXPECT_EQ(store().get_set_piece_taker(&side, SET_PIECE_CORNER_RIGHT, 1, false), nullptr);
  EXPECT_FALSE(store().remove_from_squad(&side, p[0], false, true));  // a playmaker alone
  EXPECT_EQ(store().get_key_role_player(&side, 0, false), nullptr);
}

// Taking several people out at once leaves the record as taking them out one by one would, for
// every way of giving the roles and the captaincy to three of them and a bystander.
TEST_F(Tactics, RemovingPeopleTogetherEqualsRemovingThemInTurn) {
  CLUB& side = club(3);
  STAFF* p[4];
  players_of(side, p, 4);
  TACTICS& together = store();
  TACTICS in_turn;
  auto give = [&](TACTICS& t, const int* holder) {
    STAFF* h[5];
    for (int r = 0; r < 5; ++r) h[r] = holder[r] < 0 ? nullptr : p[holder[r]];
    t.clear_squad(&side, false, false, false);
    for (int slot = 0; slot < 4; ++slot) t.set_squad_player(&side, 2 * slot, p[slot], false);
    for (int choice : {1, 0}) {
      t.set_key_role_player(&side, choice, nullptr, false);
      t.set_set_piece_taker(&side, SET_PIECE_CORNER_LEFT, choice, nullptr, false);
    }
    for (int choice : {0, 1}) {
      if (h[choice]) t.set_key_role_player(&side, choice, h[choice], false);
      if (h[2 + choice]) t.set_set_piece_taker(&side, SET_PIECE_CORNER_LEFT, choice, h[2 + choice], false);
    }
    t.set_captain_player(&side, h[4], false);
  };
  int holder[5];
  for (int code = 0; code < 1024; ++code) {
    for (int r = 0, c = code; r < 5; ++r, c /= 4) holder[r] = c % 4 - 1;
    for (int gone = 1; gone < 8; ++gone) {
      STAFF* out[3];
      int count = 0;
      for (int i = 0; i < 3; ++i)
        if (gone & 1 << i) out[count++] = p[i];
      give(together, holder);
      give(in_turn, holder);
      together.remove_people(&side, out, count, false);
      for (int i = 0; i < count; ++i) {
        in_turn.remove_from_squad(&side, out[i], false, true);
        if (in_turn.get_captain(&side, false) == out[i]->id) in_turn.set_captain_player(&side, nullptr, false);
      }
      ASSERT_EQ(std::memcmp(together.record_at(side.id), in_turn.record_at(side.id), sizeof(CLUB_TACTICS)), 0)
          << "roles " << code << ", people out " << gone;
    }
  }
}

// Whether a record names an id from a bar on: each place that holds an id (squad slots, captain,
// playmakers, set-piece takers) tells on its own, at the bar and below it; the formation and the
// penalty order are no ids.
TEST(TacticsRecord, ARecordNamesAnIdFromTheBarOnInAnyOfItsPlaces) {
  constexpr int32_t BAR = 5000;
  auto places = [](CLUB_TACTICS& r) {
    std::vector<PACKED<int32_t>*> all;
    for (auto& entry : r.squad) all.push_back(&entry);
    all.push_back(&r.captain);
    for (auto& entry : r.playmakers) all.push_back(&entry);
    for (auto& entry : r.set_piece_takers) all.push_back(&entry);
    return all;
  };
  CLUB_TACTICS r = CLUB_TACTICS::fresh();
  for (PACKED<int32_t>* entry : places(r)) *entry = BAR - 1;
  EXPECT_FALSE(r.names_id_from(BAR)) << "every id just below the bar";
  r.formation = 0x7FFF;
  std::memset(r.penalty_order, 0xFF, sizeof r.penalty_order);
  EXPECT_FALSE(r.names_id_from(BAR)) << "the formation and penalty order are no ids";
  const int count = static_cast<int>(places(r).size());
  ASSERT_EQ(count, TACTICS_SQUAD + 1 + 2 + TACTICS_SET_PIECE_KINDS * 2);
  for (int at = 0; at < count; ++at)
    for (int32_t id : {BAR, BAR + 1, INT32_MAX}) {
      CLUB_TACTICS one = CLUB_TACTICS::fresh();
      *places(one)[static_cast<size_t>(at)] = id;
      EXPECT_TRUE(one.names_id_from(BAR)) << "place " << at << ", id " << id;
      if (id < INT32_MAX) {
        EXPECT_FALSE(one.names_id_from(id + 1)) << "place " << at << ", below a higher bar";
      }
    }
  EXPECT_TRUE(CLUB_TACTICS::fresh().names_id_from(-1)) << "an empty place holds -1";
}

// A record that names none of the people: dropping its stale takers leaves it, and the side's squad
// backups, as taking one of them out would, for takers of every kind of staleness in both choices
// and both records of a human manager's club.
TEST_F(Tactics, DroppingStaleTakersEqualsTakingOutSomeoneTheRecordDoesNotName) {
  CLUB& side = club(0);
  STAFF* p[3];
  players_of(side, p, 3);
  STAFF& elsewhere = w_.world.make_player(person(20));
  elsewhere.club = &club(4);
  STAFF& no_player = person(21);
  STAFF& bystander = w_.world.make_player(person(22));
  STAFF* out = &bystander;
  TACTICS& removed = store();
  TACTICS dropped;
  const int32_t beyond = db_staff_count + DB_RESERVE_RECORDS;
  // Each taker entry: 0 his own player, 1 another club's, 2 no player, 3 beyond the records, 4 none.
  auto entry_of = [&](int kind) -> int32_t {
    const STAFF* people[] = {p[1], &elsewhere, &no_player};
    return kind < 3 ? people[kind]->id : kind == 3 ? beyond : -1;
  };
  for (bool own : {false, true})
    for (int code = 0; code < 25; ++code) {
      for (TACTICS* t : {&removed, &dropped}) {
        t->clear_squad(&side, own, true, false);  // a backup of the side, which both drop
        ASSERT_EQ(t->backup_count(), 1);
        CLUB_TACTICS* r = t->record_at(t->club_record_index(&side, own));
        ASSERT_NE(r, nullptr);
        r->squad[0] = p[2]->id;
        r->squad[3] = r->captain = p[0]->id;
        r->playmakers[0] = p[2]->id;
        for (int kind = 0; kind < TACTICS_SET_PIECE_KINDS; ++kind) {
          r->set_piece_takers[kind * 2] = entry_of((code + kind) % 5);
          r->set_piece_takers[kind * 2 + 1] = entry_of(code / 5);
        }
      }
      removed.remove_people(&side, &out, 1, own);
      dropped.drop_stale_takers(&side, own);
      const int32_t index = removed.club_record_index(&side, own);
      ASSERT_EQ(std::memcmp(removed.record_at(index), dropped.record_at(index), sizeof(CLUB_TACTICS)), 0)
          << "takers " << code << (own ? ", own record" : ", club's record");
      EXPECT_EQ(dropped.backup_count(), removed.backup_count());
      EXPECT_FALSE(dropped.has_squad_backup(&side, own));
    }
}

TEST_F(Tactics, ACleredSquadComesBackOnlyUntilItIsChanged) {
  CLUB& side = club(0);
  STAFF& a = w_.world.make_player(person(1));
  STAFF& b = w_.world.make_player(person(2));
  store().set_squad_player(&side, 0, &a, true);
  store().set_squad_player(&side, 1, &b, true);
  ASSERT_TRUE(store().clear_squad(&side, true, true, false));
  EXPECT_TRUE(store().has_squad_backup(&side, true));
  EXPECT_FALSE(store().has_squad_backup(&side, false));
  EXPECT_EQ(store().get_squad_player(&side, 0, true), nullptr);
  ASSERT_TRUE(store().clear_squad(&side, true, true, true));
  EXPECT_EQ(store().get_squad_player(&side, 0, true), &a);
  EXPECT_EQ(store().get_squad_player(&side, 1, true), &b);
  EXPECT_FALSE(store().has_squad_backup(&side, true));
  EXPECT_EQ(store().backup_count(), 0);

  // A change after the clearing drops the backup: the restore then copies nothing.
  store().clear_squad(&side, true, true, false);
  store().set_squad_player(&side, 5, &b, true);
  EXPECT_FALSE(store().has_squad_backup(&side, true));
  store().clear_squad(&side, true, true, true);
  EXPECT_EQ(store().get_squad_player(&side, 0, true), nullptr);
  EXPECT_EQ(store().get_squad_player(&side, 5, true), &b);
  // The game's squad entries reach the human manager's own record.
  game_hooks_reset();
  tactics_data = &store();
  game_hooks.tactics_clear_squad(&side);
  tactics_data = nullptr;
  EXPECT_EQ(store().get_squad_player(&side, 5, true), nullptr);
}

FIXTURE played(CLUB& home, CLUB& away, int home_goals, int away_goals) {
  FIXTURE f;
  f.home = &home;
  f.away = &away;
  f.home_id = home.id;
  f.away_id = away.id;
  f.home_goals = static_cast<uint8_t>(home_goals);
  f.away_goals = static_cast<uint8_t>(away_goals);
  return f;
}

// A formation's counters: played, won, drawn, lost, goals for and against, points.
std::vector<int> counters_of(const FORMATION_RESULT& r) {
  return {r.played, r.won, r.drawn, r.lost, r.goals_for, r.goals_against, r.points};
}

TEST_F(Tactics, FormationResultsCountMatchesBetweenComputerSides) {
  store().set_club_formation(&club(4), 3, false);
  FIXTURE win = played(club(3), club(4), 2, 1);
  store().record_formation_result(&win);
  const FORMATION_RESULT& home = store().result(0);
  EXPECT_EQ(counters_of(home), (std::vector<int>{1, 1, 0, 0, 2, 1, 3}));
  EXPECT_DOUBLE_EQ(home.attacking_rating, 36.0);
  EXPECT_DOUBLE_EQ(home.results_rating, 54.0);
  EXPECT_DOUBLE_EQ(home.defensive_rating, 18.0);
  const FORMATION_RESULT& away = store().result(3);
  EXPECT_EQ(counters_of(away), (std::vector<int>{1, 0, 0, 1, 1, 2, 0}));
  EXPECT_DOUBLE_EQ(away.attacking_rating, 0.5 * 1 * 1 / 1);  // P/A = 1/2, F/P = 1, S/P = 1

  // A human manager at his desk keeps the match out; one away on holiday does not.
  FIXTURE human = played(club(0), club(3), 3, 0);
  store().record_formation_result(&human);
  EXPECT_EQ(store().result(0).played, 1);
  w_.table().set_on_holiday(1, &w_.club_manager());
  store().record_formation_result(&human);
  EXPECT_EQ(store().result(0).played, 3);

  // The counters stop at their largest value instead of wrapping.
  CLUB_TACTICS r = CLUB_TACTICS::fresh();
  r.formation = 7;
  store().set_club_tactics(&club(3), &r, false);
  const FORMATION_RESULT& seventh = store().result(7);
  const_cast<FORMATION_RESULT&>(seventh).played = 32767;
  const_cast<FORMATION_RESULT&>(seventh).goals_for = 32766;
  FIXTURE big = played(club(3), club(4), 9, 0);
  store().record_formation_result(&big);
  EXPECT_EQ(seventh.played, 32767);
  EXPECT_EQ(seventh.goals_for, 32767);
}

TEST_F(Tactics, TheSavedEntryLoadsBackToTheSameBytes) {
  STAFF& a = w_.world.make_player(person(1));
  a.club = &club(3);
  store().set_squad_player(&club(3), 0, &a, false);
  store().set_captain(&club(3), 0, false);
  store().set_set_piece_taker(&club(3), SET_PIECE_CORNER_LEFT, 0, &a, false);
  store().set_key_role_player(&club(0), 1, &a, true);
  store().set_slot_byte(&club(3), 0, 0, false);
  FIXTURE win = played(club(3), club(4), 2, 1);
  store().record_formation_result(&win);
  std::string first = saved_entry();
  ASSERT_EQ(first.size(), 4 * 5 + 45 * sizeof(FORMATION) + (db_club_count + 32) * sizeof(CLUB_TACTICS) +
                              45 * sizeof(FORMATION_RESULT) + 4 * 9);
  store_ = std::make_unique<TACTICS>(archive().c_str());
  EXPECT_TRUE(test::take_message_boxes().empty());
  EXPECT_EQ(saved_entry(), first);
  EXPECT_EQ(store().get_squad_player(&club(3), 0, false), &a);
  EXPECT_EQ(store().get_key_role_player(&club(0), 1, true), &a);
}

// Offsets of the counts in an entry of the current layout.
struct ENTRY_LAYOUT {
  size_t defaults = 4 + 28 * sizeof(FORMATION);
  size_t records = defaults + 4 + 17 * sizeof(FORMATION);
  size_t first_record = records + 4;
  size_t results(int32_t count) const { return first_record + count * sizeof(CLUB_TACTICS); }
};

TEST_F(Tactics, DamagedEntriesAreRefusedWhole) {
  const std::string good = saved_entry();
  const int32_t clubs = db_club_count;
  const ENTRY_LAYOUT at;
  auto with_int = [&](size_t offset, int32_t value) {
    std::string bytes = good;
    std::memcpy(bytes.data() + offset, &value, 4);
    return bytes;
  };
  auto with_byte = [&](size_t offset, uint8_t value) {
    std::string bytes = good;
    bytes[offset] = static_cast<char>(value);
    return bytes;
  };
  const size_t spot_x = offsetof(FORMATION, spots);
  const size_t results = at.results(clubs + 32);
  const uint32_t last_shape = store().get_formation(44)->shape;
  struct Case {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"27 presets", with_int(0, 27)},
      {"18 defaults", with_int(at.defaults, 18)},
      {"too many records", with_int(at.records, clubs + 49)},
      {"a negative record count", with_int(at.records, -1)},
      {"44 results", with_int(results, 44)},
      {"a spot off the pitch", with_byte(4 + spot_x, 27)},
      {"a position of two lines", with_byte(4 + offsetof(FORMATION, general_positions), 0x14)},
      {"a formation index of 45", with_byte(at.first_record, 45)},
      {"a result of another formation", with_byte(results + 4, 1)},
      {"a negative counter", with_byte(results + 4 + 3, 0x80)},
      {"a short entry", good.substr(0, good.size() - 1)},
      {"a byte too many", good + '\0'},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    store().set_club_formation(&club(3), 6, false);
    test::take_message_boxes();
    EXPECT_FALSE(load_entry(c.bytes));
    EXPECT_FALSE(test::take_message_boxes().empty());
    EXPECT_EQ(store().get_formation(44)->shape, last_shape);  // untouched
    CLUB_TACTICS r;
    store().get_club_tactics(&club(3), &r, false);
    EXPECT_EQ(r.formation, 6);
  }
  // A missing entry is refused too, and the constructor then builds a fresh store.
  std::filesystem::remove(archive());
  store_ = std::make_unique<TACTICS>(archive().c_str());
  EXPECT_EQ(store().record_count(), clubs + 32);
}

// Staff ids beyond the staff table come back empty, the captain's too; the table ends at exactly
// clubs + 32 records, also for a game whose earlier loads grew it by 16.
TEST_F(Tactics, LoadingEmptiesStaleIdsAndEndsTheTableAtItsSize) {
  const int32_t clubs = db_club_count;
  const ENTRY_LAYOUT at;
  CLUB_TACTICS stale = CLUB_TACTICS::fresh();
  stale.squad[3] = db_staff_count;
  stale.captain = db_staff_count + 5;
  stale.playmakers[0] = db_staff_count;
  stale.set_piece_takers[1] = 1 << 30;
  stale.squad[4] = 7;
  stale.penalty_order[0] = 20;
  store().set_club_tactics(&club(3), &stale, false);
  const std::string bytes = saved_entry();
  std::string grown = bytes;
  int32_t count = clubs + 48;
  std::memcpy(grown.data() + at.records, &count, 4);
  CLUB_TACTICS fresh = CLUB_TACTICS::fresh();
  std::string sixteen;
  for (int i = 0; i < 16; ++i) sixteen.append(reinterpret_cast<const char*>(&fresh), sizeof(fresh));
  grown.insert(at.results(clubs + 32), sixteen);
  for (const std::string& entry : {bytes, grown}) {
    ASSERT_TRUE(load_entry(entry));
    CLUB_TACTICS r;
    store().get_club_tactics(&club(3), &r, false);
    EXPECT_EQ(r.squad[3], -1);
    EXPECT_EQ(r.squad[4], 7);
    EXPECT_EQ(r.captain, -1);
    EXPECT_EQ(r.playmakers[0], -1);
    EXPECT_EQ(r.set_piece_takers[1], -1);
    EXPECT_EQ(r.penalty_order[0], 255);
    EXPECT_EQ(store().record_count(), clubs + 32);
  }
}

// Saves before version 253,985 keep 6,283-byte formations with one instruction word per player and
// 137-byte records without playmakers; some hold the national sides' personal records at the end.
TEST_F(Tactics, AnOlderSaveIsWidenedOnLoad) {
  const int32_t clubs = db_club_count;
  auto old_formation = [](FORMATION f, uint32_t team) {
    for (int slot = 0; slot < FORMATION_SLOTS; ++slot) f.former_player_instructions[slot] = 0x15952221;  // forward runs: yes
    f.team_instructions = team;
    return std::string(reinterpret_cast<const char*>(&f), offsetof(FORMATION, player_instructions));
  };
  auto old_record = [](int16_t formation, int32_t squad_player) {
    std::string r(137, '\xFF');
    std::memcpy(r.data(), &formation, 2);
    std::memcpy(r.data() + 2, &squad_player, 4);
    return r;
  };
  auto put_int = [](std::string& out, int32_t value) { out.append(reinterpret_cast<const char*>(&value), 4); };
  for (bool with_tail : {false, true}) {
    SCOPED_TRACE(with_tail ? "with the personal records after the shapes" : "without them");
    std::string entry;
    put_int(entry, 28);
    for (int i = 0; i < 28; ++i) entry += old_formation(*store().get_formation(17 + i), 0x2A91);
    put_int(entry, 17);
    for (int i = 0; i < 17; ++i) entry += old_formation(*store().get_formation(i), TEAM_INSTRUCTIONS_DEFAULT);
    const int32_t stored = with_tail ? clubs + 16 : clubs + 32;
    put_int(entry, stored);
    for (int32_t i = 0; i < stored; ++i) entry += old_record(static_cast<int16_t>(i % 45), i == clubs + 3 ? 9 : -1);
    put_int(entry, 45);
    for (int i = 0; i < 45; ++i) entry.append(reinterpret_cast<const char*>(&store().result(i)), sizeof(FORMATION_RESULT));
    for (int i = 0; i < 10; ++i) put_int(entry, store().known_shape(i));
    if (with_tail) {
      for (int i = 0; i < 16; ++i) entry += old_record(5, i == 1 ? 8 : -1);
    }
    save_version = -253984;
    ASSERT_TRUE(load_entry(entry));
    save_version = SAVE_VERSION_CURRENT;
    EXPECT_EQ(store().get_formation(17)->player_instructions[0][0], 0x15952221u);
    EXPECT_EQ(store().get_formation(17)->player_instructions[0][1], 0xAu);
    EXPECT_EQ(store().get_formation(17)->team_instructions, 0x22A91u);
    EXPECT_EQ(store().get_formation(0)->team_instructions, TEAM_INSTRUCTIONS_DEFAULT);
    ASSERT_EQ(store().record_count(), clubs + 32);
    EXPECT_EQ(store().record_at(clubs + 3)->squad[0], 9);
    EXPECT_EQ(store().record_at(clubs + 17)->squad[0], with_tail ? 8 : -1);
    EXPECT_EQ(store().record_at(clubs + 17)->formation, with_tail ? 5 : (clubs + 17) % 45);
    EXPECT_EQ(store().record_at(clubs + 3)->playmakers[0], -1);
    EXPECT_EQ(store().record_at(clubs + 3)->playmakers[1], -1);
  }
}

}  // namespace
