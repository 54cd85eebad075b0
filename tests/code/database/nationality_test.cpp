// EU nationals, foreign players, relations and reputations as seen, Basque clubs and Oceania
// groups, and the linked reserve clubs with their shared squads and the squad cut.
#include "code/database/nationality.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "code/database/club_staff.h"
#include "code/database/db_tables.h"
#include "code/database/game_services.h"
#include "code/database/named_indexes.h"
#include "code/database/staff_identity.h"
#include "tests/code/database/small_world.h"
#include "tests/support/test_env.h"

namespace {

using test::SmallWorld;

// Nations by position, with the named indexes that name them.
enum { ENG, WAL, SCO, IRL, SUI, NOR, BRA, ARG, ESP, GER, ITA, DEN, POR, RSA, NATIONS };

class World : public SmallWorld {
 public:
  World() : SmallWorld(sizes()) {
    using namespace named_index;
    EUROPE = 0;
    SOUTH_AMERICA = 1;
    AFRICA = 2;
    int32_t* keys[NATIONS] = {&ENGLAND, &WALES,  &SCOTLAND, &REPUBLIC_OF_IRELAND, &SWITZERLAND,
                              &NORWAY,  &BRAZIL, &ARGENTINA, &SPAIN, &GERMANY, &ITALY, &DENMARK,
                              &PORTUGAL, &SOUTH_AFRICA};
    for (int n = 0; n < NATIONS; ++n) {
      *keys[n] = n;
      nation(n).continent = &db_continents[0];
      nation(n).eu_status = 2;
    }
    for (int n : {SUI, NOR, BRA, ARG, RSA}) nation(n).eu_status = 0;
    nation(BRA).continent = &db_continents[1];
    nation(ARG).continent = &db_continents[1];
    nation(RSA).continent = &db_continents[2];
  }

  STAFF& national(int index, int home, int second = -1) {
    STAFF& p = person(index);
    p.nation = &nation(home);
    p.second_nation = second >= 0 ? &nation(second) : nullptr;
    return p;
  }

 private:
  static Sizes sizes() {
    Sizes s;
    s.continents = 3;
    s.nations = NATIONS;
    s.clubs = 20;
    s.staff = 140;
    return s;
  }
};

// The market keeps people's nations over the night: a nation written through the setter tells it
// of the person.
TEST(Nationality, ANewNationIsToldToTheMarket) {
  World world;
  static const STAFF* heard = nullptr;
  heard = nullptr;
  game_services.staff_club_changed = [](const STAFF* p) { heard = p; };
  STAFF& p = world.national(3, ENG);
  staff_set_nation(p, &world.nation(WAL));
  EXPECT_EQ(p.nation, &world.nation(WAL));
  EXPECT_EQ(heard, &p);
  game_services.staff_club_changed = nullptr;
}

TEST(Nationality, EuNationals) {
  World world;
  struct Case {
    int home, second, for_nation;  // -1: none
    bool eu;
  };
  const Case cases[] = {
      {SUI, -1, -1, true},  {SUI, -1, ENG, true},  {SUI, -1, ESP, true},
      {NOR, -1, -1, false}, {NOR, -1, ENG, false}, {NOR, -1, DEN, true},
      {NOR, -1, GER, true}, {NOR, -1, ITA, true},  {BRA, -1, -1, false},
      {BRA, -1, GER, false}, {BRA, -1, ESP, false}, {BRA, -1, ITA, true},
      {ARG, ESP, -1, true}, {ARG, ESP, ENG, true},  {ENG, -1, -1, true},
  };
  for (const Case& c : cases) {
    const STAFF& p = world.national(1, c.home, c.second);
    const NATION* nation = c.for_nation >= 0 ? &world.nation(c.for_nation) : nullptr;
    EXPECT_EQ(staff_is_eu_national(&p, nation), c.eu) << c.home << " " << c.for_nation;
  }
}

TEST(Nationality, ForeignPlayers) {
  World world;
  DATE contract_start;
  static DATE* start = &contract_start;
  game_services.main_contract_start = [](const STAFF*, DATE* out) {
    *out = *start;
    return true;
  };
  struct Case {
    int home, in_nation;
    bool exceptions;
    DATE start;
    bool foreign;
  };
  const DATE late_1997 = DATE::from_day_of_year(364, 1997);
  const DATE early_1998 = DATE::from_day_of_year(0, 1998);
  const Case cases[] = {
      {WAL, ENG, true, early_1998, false}, {WAL, ENG, false, early_1998, true},
      {IRL, SCO, true, early_1998, false}, {IRL, SCO, false, early_1998, true},
      {ENG, ENG, false, early_1998, false}, {BRA, POR, true, late_1997, false},
      {BRA, POR, true, early_1998, true},  {BRA, POR, false, late_1997, true},
      {GER, POR, true, early_1998, true},  {SUI, ENG, true, early_1998, true},
  };
  for (const Case& c : cases) {
    contract_start = c.start;
    const STAFF& p = world.national(1, c.home);
    EXPECT_EQ(staff_is_foreign(&p, &world.nation(c.in_nation), c.exceptions), c.foreign)
        << c.home << " in " << c.in_nation;
  }
  EXPECT_TRUE(staff_is_foreign(&world.person(1), nullptr, true));
  // A missing index (-1) names no nation, not even one whose id is -1.
  const int32_t kept = named_index::NORTHERN_IRELAND;
  named_index::NORTHERN_IRELAND = -1;
  NATION nameless = world.nation(SUI);
  nameless.id = -1;
  STAFF& stranger = world.national(2, SUI);
  stranger.nation = &nameless;
  EXPECT_TRUE(staff_is_foreign(&stranger, &world.nation(ENG), true));
  named_index::NORTHERN_IRELAND = kept;
  game_services.main_contract_start = nullptr;
  contract_start = late_1997;
  EXPECT_TRUE(staff_is_foreign(&world.national(1, BRA), &world.nation(POR), true));  // no contract
}

TEST(Nationality, RelationsAndReputationAsSeen) {
  World world;
  CLUB& english_club = world.club(0);
  CLUB& other_english_club = world.club(1);
  CLUB& spanish_club = world.club(2);
  CLUB& german_club = world.club(3);
  english_club.nation = other_english_club.nation = &world.nation(ENG);
  spanish_club.nation = &world.nation(ESP);
  german_club.nation = &world.nation(GER);
  german_club.reputation = 5000;

  STAFF& subject = world.make_player(world.national(1, BRA), 100, 3000);
  subject.player->home_reputation = 2001;
  subject.player->world_reputation = 4001;
  subject.club = &spanish_club;
  struct Case {
    const char* what;
    STAFF* viewer;
    CLUB* viewer_club;
    int relation;
    int seen;
  };
  STAFF& brazilian = world.national(2, BRA);
  STAFF& spaniard = world.national(3, ESP);
  STAFF& englishman = world.national(4, ENG);
  STAFF& human = world.human_manager(0);
  human.nation = &world.nation(ENG);
  const Case cases[] = {
      {"same club", &englishman, &spanish_club, 0, 3000},
      {"same nation's clubs", &brazilian, &world.club(4), 0, 3000},  // club 4 set below
      {"same nation", &brazilian, &english_club, 2, 2001},
      {"home in the club's nation", &spaniard, &german_club, 3, 3000},
      {"human manager, no tie", &human, &english_club, 4, 4001},
      {"no tie", &englishman, &english_club, 4, 4001},
  };
  world.club(4).nation = &world.nation(ESP);
  // Each is asked of the viewer's records and of his side kept once (as a search keeps it).
  for (const Case& c : cases) {
    c.viewer->club = c.viewer_club;
    const STAFF_VIEWER kept{c.viewer};
    EXPECT_EQ(staff_relation(&subject, c.viewer), c.relation) << c.what;
    EXPECT_EQ(staff_relation(&subject, kept), c.relation) << c.what;
    EXPECT_EQ(staff_reputation_seen_by(&subject, c.viewer, false), c.seen) << c.what;
    EXPECT_EQ(staff_reputation_seen_by(&subject, kept, false), c.seen) << c.what;
  }
  // Famous enough: home reputation and the viewer's club reputation reach 14,000.
  subject.player->home_reputation = 9000;
  englishman.club = &german_club;
  EXPECT_EQ(staff_relation(&subject, &englishman), 3);
  EXPECT_EQ(staff_relation(&subject, STAFF_VIEWER{&englishman}), 3);
  EXPECT_EQ(staff_reputation_seen_by(&subject, &englishman, false), 4001 / 2 + 9000 / 2);
  EXPECT_EQ(staff_reputation_seen_by(&subject, STAFF_VIEWER{&englishman}, false), 4001 / 2 + 9000 / 2);
  EXPECT_EQ(staff_relation(&subject, nullptr), 4);
  EXPECT_EQ(staff_relation(&subject, STAFF_VIEWER{nullptr}), 4);
  EXPECT_EQ(staff_reputation_seen_by(&subject, STAFF_VIEWER{nullptr}, false), 4001);
}

// While it lives, Norwegians stand for Ukrainians and South Africa and Argentina for Australasia,
// and everyone's main contract starts as `contract` says (0 none, 1 from 1997, 2 from 1998).
struct ExceptionStandIns {
  static inline int contract = 0;
  const int32_t kept[3] = {named_index::UKRAINE, named_index::AUSTRALIA, named_index::NEW_ZEALAND};
  ExceptionStandIns() {
    named_index::UKRAINE = NOR, named_index::AUSTRALIA = RSA, named_index::NEW_ZEALAND = ARG;
    game_services.main_contract_start = [](const STAFF*, DATE* out) {
      *out = DATE::from_day_of_year(contract == 1 ? 364 : 0, contract == 1 ? 1997 : 1998);
      return contract != 0;
    };
  }
  ~ExceptionStandIns() {
    named_index::UKRAINE = kept[0], named_index::AUSTRALIA = kept[1], named_index::NEW_ZEALAND = kept[2];
    game_services.main_contract_start = nullptr;
  }
};

// A viewer's side kept once answers the foreign test (with its exceptions) as his records do, for
// every pair of a home and a second nation against every nation, a contract in Portugal from before
// 1998 and after, and none.
TEST(Nationality, AViewersKeptSideAnswersTheForeignTestAsHisRecordsDo) {
  World world;
  using namespace named_index;
  const ExceptionStandIns stand_ins;
  int& contract = ExceptionStandIns::contract;
  int at_home = 0;
  for (contract = 0; contract < 3; ++contract)
    for (int home = 0; home < NATIONS; ++home)
      for (int second = -1; second < NATIONS; ++second) {
        const STAFF& viewer = world.national(1, home, second);
        const STAFF_VIEWER side{&viewer};
        for (int n = 0; n < NATIONS; ++n) {
          const bool foreign = staff_is_foreign(&viewer, &world.nation(n), true);
          at_home += foreign ? 0 : 1;
          ASSERT_EQ(side.foreign_to(&world.nation(n)), foreign) << home << "/" << second << " in " << n << ", " << contract;
        }
        ASSERT_TRUE(side.foreign_to(nullptr));
      }
  // Each exception is met: the British Isles, Australasia, a Ukrainian in Italy, Portugal before 1998.
  contract = 1;
  EXPECT_FALSE(STAFF_VIEWER{&world.national(1, WAL)}.foreign_to(&world.nation(ENG)));
  EXPECT_FALSE(STAFF_VIEWER{&world.national(1, ARG)}.foreign_to(&world.nation(RSA)));
  EXPECT_FALSE(STAFF_VIEWER{&world.national(1, NOR)}.foreign_to(&world.nation(ITA)));
  EXPECT_FALSE(STAFF_VIEWER{&world.national(1, BRA)}.foreign_to(&world.nation(POR)));
  EXPECT_GT(at_home, 3 * 2 * NATIONS * NATIONS);  // more than his own and second nations
}

// Two kept sides that tie alike answer staff_relation alike for a player of every nation at a club
// of every kind and at none, little known and famous; sides of other nations, another club, a
// human manager, or of two non-EU nationals (whose contracts may keep one of them at home in
// Portugal, as the second pair's shows) do not tie alike.
TEST(Nationality, SidesThatTieAlikeAnswerEveryPlayerAlike) {
  World world;
  CLUB* clubs[] = {&world.club(0), &world.club(1), &world.club(2), &world.club(3), nullptr};
  const int club_nations[] = {ENG, ENG, ESP, POR};
  for (int c = 0; c < 4; ++c) clubs[c]->nation = &world.nation(club_nations[c]), clubs[c]->reputation = 5000;
  // Person 3's main contract is from 1997, everyone else's from 1998.
  game_services.main_contract_start = [](const STAFF* s, DATE* out) {
    *out = DATE::from_day_of_year(0, s->id == 3 ? 1997 : 1998);
    return true;
  };
  struct SIDE {
    int home, second, club;  // second -1: none; club: its place in clubs
    bool human;
  };
  struct PAIR {
    const char* what;
    SIDE a, b;
    bool alike;
    bool differ;  // some player is tied to the two differently
  };
  const PAIR pairs[] = {
      {"two Englishmen at one club", {ENG, -1, 0, false}, {ENG, -1, 0, false}, true, false},
      {"two Welsh and Irish", {WAL, IRL, 2, false}, {WAL, IRL, 2, false}, true, false},
      {"an Englishman and a Welshman", {ENG, -1, 0, false}, {WAL, -1, 0, false}, false, false},
      {"an Englishman and a Spaniard", {ENG, -1, 0, false}, {ESP, -1, 0, false}, false, true},
      {"one Spanish too", {ENG, -1, 0, false}, {ENG, ESP, 0, false}, false, true},
      {"clubs of one nation", {ENG, -1, 0, false}, {ENG, -1, 1, false}, false, false},
      {"a human manager", {ENG, -1, 0, false}, {ENG, -1, 0, true}, false, true},
      {"two Brazilians, one signed in 1997", {BRA, -1, 0, false}, {BRA, -1, 0, false}, false, true},
  };
  world.make_player(world.person(10));
  for (const PAIR& pair : pairs) {
    SCOPED_TRACE(pair.what);
    const auto viewer = [&](const SIDE& side, int index) -> STAFF& {
      STAFF& v = side.human ? world.human_manager(0) : world.national(index, side.home, side.second);
      v.nation = &world.nation(side.home);
      v.second_nation = side.second >= 0 ? &world.nation(side.second) : nullptr;
      v.club = clubs[side.club];
      return v;
    };
    const STAFF_VIEWER a{&viewer(pair.a, 2)}, b{&viewer(pair.b, 3)};
    ASSERT_EQ(a.ties_as(b), pair.alike);
    ASSERT_EQ(b.ties_as(a), pair.alike);
    int differ = 0;
    for (int n = 0; n < NATIONS; ++n)
      for (CLUB* club : clubs)
        for (const int home_reputation : {1000, 9500}) {
          STAFF& subject = world.national(10, n);
          subject.club = club;
          subject.player->home_reputation = static_cast<int16_t>(home_reputation);
          differ += staff_relation(&subject, a) != staff_relation(&subject, b) ? 1 : 0;
        }
    EXPECT_EQ(differ > 0, pair.differ);
  }
  game_services.main_contract_start = nullptr;
}

// A nation is always foreign in another exactly when everyone of it with no second nation is
// foreign there, exceptions and all, with a contract in Portugal from before 1998, after, or none.
TEST(Nationality, ANationAlwaysForeignIsOneWhosePeopleAreForeignWhateverTheirContracts) {
  World world;
  const ExceptionStandIns stand_ins;
  int& contract = ExceptionStandIns::contract;
  int always = 0;
  for (int home = 0; home < NATIONS; ++home)
    for (int n = 0; n < NATIONS; ++n) {
      bool foreign = true;
      for (contract = 0; contract < 3; ++contract)
        foreign = foreign && staff_is_foreign(&world.national(1, home), &world.nation(n), true);
      EXPECT_EQ(nation_always_foreign(&world.nation(home), &world.nation(n)), foreign) << home << " in " << n;
      always += foreign ? 1 : 0;
    }
  EXPECT_GT(always, NATIONS);
  EXPECT_FALSE(nation_always_foreign(&world.nation(BRA), &world.nation(POR)));
  EXPECT_TRUE(nation_always_foreign(&world.nation(GER), &world.nation(POR)));
  EXPECT_TRUE(nation_always_foreign(&world.nation(BRA), nullptr));
  EXPECT_FALSE(nation_always_foreign(nullptr, &world.nation(ENG)));
}

TEST(Nationality, BasqueClubsAndOceaniaGroups) {
  World world;
  named_index::ATHLETIC_CLUB_DE_BILBAO = 5;
  named_indexes_changed();
  world.club(5).nation = &world.nation(ESP);
  EXPECT_TRUE(club_is_basque(&world.club(5)));
  world.club(5).nation = &world.nation(ENG);
  EXPECT_FALSE(club_is_basque(&world.club(5)));
  EXPECT_FALSE(club_is_basque(&world.club(6)));
  EXPECT_FALSE(club_is_basque(nullptr));
  named_index::FIJI = BRA;
  named_index::TONGA = ARG;
  EXPECT_TRUE(nation_in_oceania_set_a(&world.nation(BRA)));
  EXPECT_FALSE(nation_in_oceania_set_b(&world.nation(BRA)));
  EXPECT_TRUE(nation_in_oceania_set_b(&world.nation(ARG)));
  EXPECT_FALSE(nation_in_oceania_set_a(nullptr));
}

// A German main club (0) with its reserve club (1).
class LinkedPair : public World {
 public:
  LinkedPair() {
    named_index::FC_BAYERN_MUNCHEN = 0;
    named_index::FC_BAYERN_MUNCHEN__A_ = 1;
    named_indexes_changed();
    club(0).nation = club(1).nation = club(2).nation = &nation(GER);
    club(3).nation = &nation(ENG);
  }
  // Puts person `index` into the club's squad as a player.
  STAFF& sign(CLUB& c, int index, int reputation, bool keeper = false) {
    STAFF& p = make_player(person(index), 100, reputation);
    p.player->goalkeeper = keeper ? 20 : 1;
    EXPECT_TRUE(club_add_staff(&c, &p, 11, nullptr, true, false));
    return p;
  }
};

TEST(Nationality, LinkedClubsFindEachOther) {
  LinkedPair world;
  int is_main = -1;
  EXPECT_EQ(club_linked_club(&world.club(0), &is_main, false), &world.club(1));
  EXPECT_EQ(is_main, 1);
  EXPECT_EQ(club_linked_club(&world.club(1), &is_main, false), &world.club(0));
  EXPECT_EQ(is_main, 0);
  EXPECT_EQ(club_linked_club(&world.club(0), nullptr, true), nullptr);  // flag not set yet
  EXPECT_EQ(club_linked_club(&world.club(2), nullptr, false), nullptr);  // in no pair

  // A main club whose reserve club is not in the database loses its flag.
  named_index::FC_BAYERN_MUNCHEN__A_ = -1;
  named_indexes_changed();
  world.club(0).linked_club_flag = 1;
  EXPECT_EQ(club_linked_club(&world.club(0), nullptr, true), nullptr);
  EXPECT_EQ(world.club(0).linked_club_flag, 0);
  link_reserve_clubs();
  EXPECT_EQ(world.club(0).linked_club_flag, 0);
  EXPECT_EQ(world.club(1).linked_club_flag, 0);

  test::take_message_boxes();
  EXPECT_EQ(club_linked_club(nullptr, nullptr, false), nullptr);
  EXPECT_EQ(test::take_message_boxes().size(), 1u);
}

// The pairs are kept while the club indexes stand: after each writer of the indexes a club's
// partner is the one the new indexes name.
TEST(Nationality, ALinkedPairFollowsEveryWriterOfTheClubIndexes) {
  struct CASE {
    const char* writer;
    void (*write)();
    int partner[3];  // of clubs 0 to 2, -1 for none
  };
  const CASE cases[] = {
      {"renumbering", [] { renumber_named_indexes(1, 2); }, {2, -1, 0}},
      {"a name set", [] { index_set_club("FC Bayern M\xfc" "nchen Amateure", 2); }, {2, -1, 0}},
      {"a reset", [] {
         named_indexes_reset();
         named_index::GERMANY = GER;  // a nation's index: the clubs' stay reset
       }, {-1, -1, -1}},
  };
  for (const CASE& c : cases) {
    LinkedPair world;
    ASSERT_EQ(club_linked_club(&world.club(0), nullptr, false), &world.club(1)) << c.writer;
    ASSERT_EQ(club_linked_club(&world.club(2), nullptr, false), nullptr) << c.writer;
    c.write();
    for (int id = 0; id < 3; ++id) {
      // A club of no pair keeps its mark; one whose partner is missing would lose it.
      world.club(id).linked_club_flag = 1;
      const CLUB* partner = c.partner[id] < 0 ? nullptr : &world.club(c.partner[id]);
      EXPECT_EQ(club_linked_club(&world.club(id), nullptr, false), partner) << c.writer << ", club " << id;
      EXPECT_EQ(world.club(id).linked_club_flag, 1) << c.writer << ", club " << id;
    }
  }
}

// A club that two pairs name takes the first pair's partner, and a club named as both sides of one
// pair is its main club.
TEST(Nationality, AClubNamedTwiceTakesTheFirstNaming) {
  World world;
  for (int id = 0; id < 3; ++id) world.club(id).nation = &world.nation(ESP);
  named_index::C_D__LOGRO_ES = named_index::C_D__LOGRONES = 0;
  named_index::C_D__LOGRO_ES_B = 1;
  named_index::C_D__LOGRONES_B = 2;
  named_index::REAL_MADRID_C_F_ = named_index::REAL_MADRID_C_F__B = 3;
  world.club(3).nation = &world.nation(ESP);
  named_indexes_changed();
  int is_main = -1;
  EXPECT_EQ(club_linked_club(&world.club(0), &is_main, false), &world.club(1));
  EXPECT_EQ(is_main, 1);
  EXPECT_EQ(club_linked_club(&world.club(2), &is_main, false), &world.club(0));
  EXPECT_EQ(is_main, 0);
  EXPECT_EQ(club_linked_club(&world.club(3), &is_main, false), &world.club(3));
  EXPECT_EQ(is_main, 1);
}

TEST(Nationality, LinkedPairsShareSquadsStaffAndManager) {
  LinkedPair world;
  CLUB& main_club = world.club(0);
  CLUB& reserve = world.club(1);
  for (int i = 0; i < 3; ++i) world.sign(main_club, 10 + i, 100);
  for (int i = 0; i < 2; ++i) world.sign(reserve, 20 + i, 50);
  main_club.squad[0] = nullptr;  // a gap
  link_reserve_clubs();
  ASSERT_EQ(main_club.linked_club_flag, 1);
  ASSERT_EQ(reserve.linked_club_flag, 1);
  EXPECT_EQ(club_count_squad(&main_club, 0, false), 4);
  EXPECT_EQ(club_count_squad(&main_club, 1, false), 4);
  EXPECT_EQ(club_count_squad(&main_club, 2, false), 2);  // the reserve club's squad
  EXPECT_EQ(club_count_squad(&reserve, 1, false), 2);    // its own
  EXPECT_EQ(club_count_squad(&reserve, 2, false), 4);

  STAFF* squad[100];
  ASSERT_TRUE(club_squad_with_linked(&main_club, squad, true));
  std::vector<STAFF*> expected = {&world.person(11), &world.person(12), &world.person(20),
                                  &world.person(21)};
  EXPECT_EQ(std::vector<STAFF*>(squad, squad + 4), expected);
  EXPECT_TRUE(std::all_of(squad + 4, squad + 100, [](STAFF* p) { return p == nullptr; }));
  ASSERT_TRUE(club_squad_with_linked(&world.club(3), squad, false));  // no partner: as it is
  EXPECT_TRUE(std::all_of(squad, squad + 50, [](STAFF* p) { return p == nullptr; }));

  reserve.coaches[3] = &world.person(30);
  main_club.coaches[1] = &world.person(31);
  STAFF* coaches[5];
  ASSERT_TRUE(club_coaches_with_linked(&main_club, coaches));
  EXPECT_EQ(coaches[0], &world.person(31));
  EXPECT_EQ(coaches[1], &world.person(30));
  EXPECT_EQ(club_count_coaches(&reserve), 2);
  reserve.manager = &world.person(32);
  EXPECT_EQ(club_manager(&main_club), &world.person(32));
}

TEST(Nationality, LinkedPairSquadsAreCutTo48KeepingTwoGoalkeepers) {
  LinkedPair world;
  // 60 people; the four goalkeepers are the weakest.
  for (int i = 0; i < 60; ++i) {
    world.sign(i < 35 ? world.club(0) : world.club(1), 10 + i, 100 + i, false);
  }
  for (int k = 0; k < 4; ++k) world.person(10 + 35 + k).player->current_reputation = 1 + k;
  for (int k = 0; k < 4; ++k) world.person(10 + 35 + k).player->goalkeeper = 20;
  link_reserve_clubs();
  EXPECT_EQ(club_count_squad(&world.club(0), 0, false), 48);
  auto still_in = [&](int index) { return world.person(index).club != nullptr; };
  EXPECT_FALSE(still_in(45));  // reputation 1
  EXPECT_FALSE(still_in(46));  // reputation 2
  EXPECT_TRUE(still_in(47));
  EXPECT_TRUE(still_in(48));
  for (int i = 0; i < 10; ++i) EXPECT_FALSE(still_in(10 + i)) << i;  // the ten weakest others
  EXPECT_TRUE(still_in(20));
}

TEST(Nationality, WhichSidesKeepTheirSecondSquadInside) {
  LinkedPair world;
  link_reserve_clubs();
  world.national_side(ITA).nation = &world.nation(ITA);
  struct Case {
    const CLUB* club;
    bool passes;
  };
  const Case cases[] = {
      {&world.club(0), false},  // linked
      {&world.club(2), false},  // German
      {&world.club(3), true},
      {&world.national_side(ITA), false},
      {&world.national_side(RSA), false},  // Africa
      {&world.national_side(ENG), true},
      {&world.second_side(ENG), false},
  };
  for (const Case& c : cases) EXPECT_EQ(club_passes_nation_rule(c.club), c.passes) << c.club->id;
}

}  // namespace
