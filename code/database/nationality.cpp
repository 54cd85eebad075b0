// Nationality rules and club ties: EU nationals and foreigners, the Basque clubs, the Oceania
// groups, how well one person knows another, and the linked reserve clubs with their squad cut.
#include "code/database/nationality.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <vector>

#include "code/database/club_staff.h"
#include "code/database/game_services.h"
#include "code/database/named_indexes.h"
#include "code/database/sort_orders.h"
#include "code/database/db_tables.h"
#include "framework/date.h"
#include "framework/main.h"
#include "framework/message_box.h"
#include "platform/system.h"

using namespace named_index;

namespace {

struct CLUB_PAIR {
  const int32_t* main;
  const int32_t* reserve;
};

// The linked main and reserve clubs.
const CLUB_PAIR linked_pairs[] = {
    {&ATLETICO_DE_MADRID, &ATLETICO_DE_MADRID_B},
    {&ATHLETIC_CLUB_DE_BILBAO, &ATHLETIC_CLUB_DE_BILBAO_B},
    {&F_C__BARCELONA, &F_C__BARCELONA_B},
    {&REAL_VALLADOLID, &REAL_VALLADOLID_B},
    {&MALAGA_C_F_, &MALAGA_C_F__B},
    {&REAL_BETIS_BALOMPIE, &REAL_BETIS_BALOMPIE_B},
    {&REAL_CLUB_CELTA_DE_VIGO, &REAL_CLUB_CELTA_DE_VIGO_B},
    {&DEPORTIVO_DE_LA_CORU_A, &DEPORTIVO_DE_LA_CORU_A_B},
    {&R_C_D__ESPANYOL, &R_C_D__ESPANYOL_B},
    {&C_D__LOGRO_ES, &C_D__LOGRO_ES_B},
    {&R_C_D__MALLORCA, &R_C_D__MALLORCA_B},
    {&CLUB_ATLETICO_OSASUNA, &CLUB_ATLETICO_OSASUNA_B},
    {&REAL_OVIEDO_C_F_, &REAL_OVIEDO_C_F__B},
    {&REAL_MADRID_C_F_, &REAL_MADRID_C_F__B},
    {&SEVILLA_C_F_, &SEVILLA_C_F__B},
    {&REAL_SOCIEDAD_C_F_, &REAL_SOCIEDAD_C_F__B},
    {&VALENCIA_C_F_, &VALENCIA_C_F__B},
    {&S_D__EIBAR, &S_D__EIBAR_B},
    {&ALBACETE_BALOMPIE, &ALBACETE_BALOMPIE_B},
    {&C_D__BADAJOZ, &C_D__BADAJOZ_B},
    {&C_D__LEGANES, &C_D__LEGANES_B},
    {&C_D__TENERIFE, &C_D__TENERIFE_B},
    {&C_D__ALAVES, &DEPORTIVO_ALAVES_B},
    {&EXTREMADURA_C_F_, &EXTREMADURA_C_F__B},
    {&RACING_CLUB_DE_SANTANDER, &RACING_CLUB_DE_SANTANDER_B},
    {&RAYO_VALLECANO_DE_MADRID, &RAYO_VALLECANO_DE_MADRID_B},
    {&REAL_MURCIA_C_F_, &REAL_MURCIA_C_F__B},
    {&REAL_SPORTING_DE_GIJON, &REAL_SPORTING_DE_GIJON_B},
    {&REAL_ZARAGOZA, &REAL_ZARAGOZA_B},
    {&S_D__COMPOSTELA, &S_D__COMPOSTELA_B},
    {&U_D__LAS_PALMAS, &U_D__LAS_PALMAS_B},
    {&U_D__SALAMANCA, &U_D__SALAMANCA_B},
    {&_1_FC_KAISERLAUTERN, &_1_FC_KAISERLAUTERN__A_},
    {&BAYER_04_LEVERKUSEN, &BAYER_04_LEVERKUSEN__A_},
    {&BORUSSIA_DORTMUND, &BORUSSIA_DORTMUND__A_},
    {&FC_BAYERN_MUNCHEN, &FC_BAYERN_MUNCHEN__A_},
    {&FC_ST__PAULI, &FC_ST__PAULI__A_},
    {&HAMBURGER_SV, &HAMBURGER_SV__A_},
    {&HERTHA_BSC_BERLIN, &HERTHA_BSC_BERLIN__A_},
    {&KARLSRUHER_SC, &KARLSRUHER_SC__A_},
    {&SV_WERDER_BREMEN, &SV_WERDER_BREMEN__A_},
    {&TSV_MUNCHEN_1860, &TSV_MUNCHEN_1860__A_},
    {&TENNIS_BORUSSIA_BERLIN, &TENNIS_BORUSSIA_BERLIN__A_},
    {&VFB_STUTTGART, &VFB_STUTTGART__A_},
    {&VFL_BOCHUM, &VFL_BOCHUM__A_},
    {&EINTRACHT_FRANKFURT, &EINTRACHT_FRANKFURT__A_},
    {&FC_HANSA_ROSTOCK, &FC_HANSA_ROSTOCK__A_},
    {&FC_SCHALKE_04, &FC_SCHALKE_04__A_},
    {&SG_WATTENSCHEID_09, &SG_WATTENSCHEID_09__A_},
    {&SPORT_LISBOA_E_BENFICA, &SPORT_LISBOA_E_BENFICA_B},
    {&SPORTING_CLUBE_DE_BRAGE, &SPORTING_CLUBE_DE_BRAGE_B},
    {&CLUBE_SPORT_MARITIMO, &CLUBE_SPORT_MARITIMO_B},
    {&FUTEBOL_CLUBE_DO_PORTO, &FUTEBOL_CLUBE_DO_PORTO_B},
    {&SPORTING_CLUBE_DE_PORTUGAL, &SPORTING_CLUBE_DE_PORTUGAL_B},
    {&ARMINIA_BIELEFELD, &ARMINIA_BIELEFELD_AMATEURE},
    {&FC_ENERGIE_COTTBUS, &FC_ENERGIE_COTTBUS_AMATEURE},
    {&MSV_DUISBURG, &MSV_DUISBURG_AMATEURE},
    {&HANNOVER_96, &HANNOVER_96_AMATEURE},
    {&_1_FC_KOLN, &_1_FC_KOLN_AMATEURE},
    {&BORUSSIA_M_GLADBACH, &BOR__M_GLADBACH_AMATEURE},
    {&_1_FC_NURNBERG, &_1_FC_NURNBERG_AMATEURE},
    {&ROT_WEISS_OBERHAUSEN, &RW_OBERHAUSEN_AMATEURE},
    {&SC_FREIBURG, &SC_FREIBURG_AMATEURE},
    {&_1_FC_SAARBRUCKEN, &_1_FC_SAARBRUCKEN_AMATEURE},
    {&SSV_ULM_1846, &SSV_ULM_1846_AMATEURE},
    {&SPVGG_UNTERHACHING, &SPVGG_UNTERHACHING_AMATEURE},
    {&VFB_LEIPZIG, &VFB_LEIPZIG_AMATEURE},
    {&VFL_WOLFSBURG, &VFL_WOLFSBURG_AMATEURE},
    {&C_D__CASTELLON, &C_D__CASTELLON_B},
    {&C_D_BADAJOZ, &C_D_BADAJOZ_B},
    {&C_D__LOGRONES, &C_D__LOGRONES_B},
    {&C_D_OURENSE, &C_D_OURENSE_B},
    {&CORDOBA_C_F_, &CORDOBA_C_F__B},
    {&CULTURAL_LEONESA, &CULTURAL_LEONESA_B},
    {&ELCHE_C_F_, &ELCHE_C_F__B},
    {&LEVANTE_U_D_, &LEVANTE_U_D__B},
    {&REAL_UNION_DE_IRUN, &REAL_UNION_DE_IRUN_B},
    {&RECREATIVO_DE_HUELVA, &RECREATIVO_DE_HUELVA_B},
    {&FORTUNA_DUSSELDORF, &FORTUNA_DUSSELDORF_II},
    {&SG_HOECHST, &SG_HOECHST_II},
    {&FSV_MAINZ_05, &FSV_MAINZ_05_II},
    {&STUTTGARTER_KICKERS, &STUTTGARTER_KICKERS_II},
};

// A club id's place among the linked pairs: 2 * pair + 1 for the pair's main club, 2 * pair for
// its reserve club, -1 for a club of no pair. The first pair naming the club gives it, the main
// club before the reserve.
constexpr int NO_PAIR = -1;

[[gnu::noinline]] int pair_place_by_walk(int32_t id) {
  int pair = 0;
  for (const CLUB_PAIR& linked : linked_pairs) {
    if (id == *linked.main) return 2 * pair + 1;
    if (id == *linked.reserve) return 2 * pair;
    ++pair;
  }
  return NO_PAIR;
}

// Every club id's pair place, kept while the named indexes stand: filled from the last pair to the
// first, reserve before main, so that the earliest naming is the one left. The walk and the
// build are kept out of line: the asks that read a kept place then need few registers.
class PAIR_PLACES {
 public:
  int of(int32_t id) {
    if (generation_ != named_indexes_generation()) build();
    return id >= 0 && id < static_cast<int32_t>(places_.size()) ? places_[static_cast<size_t>(id)] : NO_PAIR;
  }

 private:
  std::vector<int16_t> places_;
  uint32_t generation_ = 0;
  void build();
};

[[gnu::noinline]] void PAIR_PLACES::build() {
  int32_t ids = 0;
  for (const CLUB_PAIR& linked : linked_pairs) ids = std::max({ids, *linked.main + 1, *linked.reserve + 1});
  places_.assign(static_cast<size_t>(ids), NO_PAIR);
  for (int pair = static_cast<int>(std::size(linked_pairs)) - 1; pair >= 0; --pair) {
    for (int is_main = 0; is_main < 2; ++is_main) {
      const int32_t id = is_main ? *linked_pairs[pair].main : *linked_pairs[pair].reserve;
      if (id >= 0) places_[static_cast<size_t>(id)] = static_cast<int16_t>(2 * pair + is_main);
    }
  }
  generation_ = named_indexes_generation();
}

PAIR_PLACES pair_places;

bool pair_places_check_mode() {
  static const bool on = platform::env_switch_on("KZ_CHECK_LINKED_CLUBS");
  return on;
}

// The club's pair place, kept; a negative id (which a missing index, -1, would name) is walked for.
int pair_place(int32_t id) {
  if (id < 0) return pair_place_by_walk(id);
  const int place = pair_places.of(id);
  if (pair_places_check_mode() && place != pair_place_by_walk(id)) {
    error_report_detail(__FILE__, __LINE__, "a club's kept linked pair differs from a walk of the pairs");
    fatal_exit();
  }
  return place;
}

// People a linked pair keeps in its squads at most after the new-game cut, and the goalkeepers
// the cut always leaves.
constexpr int LINKED_PAIR_SQUAD = 48;
constexpr int LINKED_PAIR_KEEPERS = 2;

bool is_goalkeeper(const STAFF* person) { return person->player && person->player->goalkeeper >= 15; }

// Cuts a linked pair's combined squad to LINKED_PAIR_SQUAD people, the weakest first.
void cut_linked_squad(const CLUB* main_club) {
  STAFF* squad[2 * CLUB_SQUAD_PLACES];
  club_squad_with_linked(main_club, squad, true);
  std::sort(std::begin(squad), std::end(squad), [](STAFF* a, STAFF* b) {
    return compare_staff_by_current_reputation(&a, &b) < 0;
  });
  int people = 0;
  int keepers = 0;
  for (STAFF* person : squad) {
    if (!person) continue;
    ++people;
    if (is_goalkeeper(person)) ++keepers;
  }
  for (int i = 2 * CLUB_SQUAD_PLACES - 1; i >= 0 && people > LINKED_PAIR_SQUAD; --i) {
    STAFF* person = squad[i];
    if (!person) continue;
    if (is_goalkeeper(person)) {
      if (keepers <= LINKED_PAIR_KEEPERS) continue;
      --keepers;
    }
    club_remove_staff(person->club, person, nullptr, true, false);
    --people;
  }
}

}  // namespace

bool staff_is_eu_national(const STAFF* person, const NATION* nation) {
  if (!person || !person->nation) return false;
  const NATION* home = person->nation;
  if (home->eu_status == 2 || nation_is(home, {SWITZERLAND})) return true;
  if (person->second_nation && person->second_nation->eu_status == 2) return true;
  if (!nation) return false;
  if (nation_is(nation, {GERMANY}) && home->continent && record_id_is(home->continent->id, {EUROPE})) {
    return true;
  }
  if (nation_is(nation, {ITALY})) return true;
  return nation_is(nation, {DENMARK}) && nation_is(home, {ICELAND, NORWAY, LIECHTENSTEIN});
}

bool club_in_eu_nation(const CLUB* club) {
  return club && club->nation && club->nation->eu_status == 2;
}

bool club_is_basque(const CLUB* club) {
  if (!club || !nation_is(club->nation, {SPAIN})) return false;
  return record_id_is(club->id,
                      {ATHLETIC_CLUB_DE_BILBAO, ATHLETIC_CLUB_DE_BILBAO_B, S_D__EIBAR, AMURRIO_C_F_,
                       C_D__AURRERA_VITORIA, BARAKALDO_C_F_, S_D__BEASAIN, BERMEO_CLUB, GERNIKA_CLUB,
                       S_D__LEMONA, ELGOIBAR_C_D_, HERNANI_C_D_, ZALLA_U_C_, CULTURAL_DURANGO,
                       S_D__AMOREBIETA, ARENAS_GETXO_BILBAO, AURRERA_ONDARROA_C_D_, BASKONIA_C_D_,
                       S_D__EIBAR_B, SAN_PEDRO_U_D_, SANTURTZI_C_D_, SESTAO_RIVER_CLUB, TOLOSA_C_F_});
}

bool nation_in_oceania_set_a(const NATION* nation) {
  return nation_is(nation, {PAPUA_NEW_GUINEA, SOLOMON_ISLANDS, NEW_CALEDONIA, FIJI, VANUATU});
}

bool nation_in_oceania_set_b(const NATION* nation) {
  return nation_is(nation, {TONGA, AMERICAN_SAMOA, TAHITI, COOK_ISLANDS, WESTERN_SAMOA});
}

namespace {

// The nation tests of staff_is_foreign, asked for nearly every pair of people a search or a
// rating compares, as plain comparisons with the named indexes (a missing index, -1, names none),
// built into each test that asks them (a call would cost about what the comparisons do).
[[gnu::always_inline]] inline
bool named(const NATION* nation, int32_t index) { return nation && index >= 0 && nation->id == index; }

// The id read once and held against each index (an id of 0 or more equal to an index means the
// index is not missing).
[[gnu::always_inline]] inline
bool in_british_isles(const NATION* nation) {
  if (!nation || nation->id < 0) return false;
  const int32_t id = nation->id;
  return id == ENGLAND || id == SCOTLAND || id == WALES || id == NORTHERN_IRELAND || id == REPUBLIC_OF_IRELAND;
}

[[gnu::always_inline]] inline
bool in_australasia(const NATION* nation) {
  if (!nation || nation->id < 0) return false;
  const int32_t id = nation->id;
  return id == AUSTRALIA || id == NEW_ZEALAND;
}

// Whether the exceptions leave the person at home in the nation, neither of his nations: `side`
// answers for him (worked out on the spot, or kept for a viewer). A side that keeps its answers
// (SIDE::kept()) is asked before the nation's tests, which it then mostly spares; the Portuguese
// contract is asked last either way, being the dearest.
template <class SIDE>
bool at_home_by_exception(const NATION* nation, const SIDE& side) {
  // Both tests of an exception, the cheaper first (each is free of side effects).
  const auto both = [](auto side_test, auto nation_test) {
    if constexpr (SIDE::kept()) return side_test() && nation_test();
    else return nation_test() && side_test();
  };
  if (both([&] { return side.british(); }, [&] { return in_british_isles(nation); })) return true;
  if (both([&] { return side.australasian(); }, [&] { return in_australasia(nation); })) return true;
  if (both([&] { return side.ukrainian(); }, [&] { return named(nation, ITALY); })) return true;
  return named(nation, PORTUGAL) && side.home_in_portugal();
}

// Contracts signed before the ruling of 1998 keep a player a home player in Portugal.
bool home_in_portugal(const STAFF* person) {
  if (staff_is_eu_national(person, nullptr)) return false;
  DATE start;
  return game_services.main_contract_start && game_services.main_contract_start(person, &start) &&
         start < DATE::from_day_of_year(0, 1998);
}

// The person's side of the exceptions, asked of his record when the nation needs it.
struct PERSON_SIDE {
  static constexpr bool kept() { return false; }
  const STAFF* person;
  bool british() const { return in_british_isles(person->nation) || in_british_isles(person->second_nation); }
  bool australasian() const { return in_australasia(person->nation); }
  bool ukrainian() const { return named(person->nation, UKRAINE); }
  bool home_in_portugal() const { return ::home_in_portugal(person); }
};

}  // namespace

bool staff_is_foreign(const STAFF* person, const NATION* nation, bool with_exceptions) {
  if (!nation) return true;
  if (!person) return true;
  if (person->nation == nation || person->second_nation == nation) return false;
  if (!with_exceptions) return true;
  return !at_home_by_exception(nation, PERSON_SIDE{person});
}

bool nation_always_foreign(const NATION* his, const NATION* nation) {
  if (!nation) return true;
  if (!his || his == nation) return false;
  STAFF probe{};
  probe.nation = const_cast<NATION*>(his);
  // A contract signed early could keep anyone not of the EU at home in Portugal.
  struct NATION_SIDE {
    static constexpr bool kept() { return false; }
    const STAFF* probe;
    bool british() const { return PERSON_SIDE{probe}.british(); }
    bool australasian() const { return PERSON_SIDE{probe}.australasian(); }
    bool ukrainian() const { return PERSON_SIDE{probe}.ukrainian(); }
    bool home_in_portugal() const { return !staff_is_eu_national(probe, nullptr); }
  };
  return !at_home_by_exception(nation, NATION_SIDE{&probe});
}

STAFF_VIEWER::STAFF_VIEWER(const STAFF* person)
    : person_(person),
      club_(person ? person->club : nullptr),
      club_nation_(club_ ? club_->nation : nullptr),
      nation_(person ? person->nation : nullptr),
      second_nation_(person ? person->second_nation : nullptr),
      club_reputation_(club_ ? club_->reputation : 0),
      human_manager_(staff_is_human_manager(person)),
      british_(person && PERSON_SIDE{person}.british()),
      australasian_(person && in_australasia(nation_)),
      ukrainian_(person && named(nation_, UKRAINE)),
      not_eu_(person && !staff_is_eu_national(person, nullptr)),
      excepted_(british_ || australasian_ || ukrainian_ || not_eu_) {}

bool STAFF_VIEWER::ties_as(const STAFF_VIEWER& other) const {
  // The exceptions' sides follow from the nations; only the Portugal one reads his own contract.
  return person_ && other.person_ && club_ == other.club_ && club_nation_ == other.club_nation_ &&
         club_reputation_ == other.club_reputation_ &&
         nation_ == other.nation_ && second_nation_ == other.second_nation_ &&
         human_manager_ == other.human_manager_ && !not_eu_ && !other.not_eu_;
}

bool STAFF_VIEWER::home_in_portugal() const {
  if (portugal_ < 0) portugal_ = ::home_in_portugal(person_) ? 1 : 0;
  return portugal_ == 1;
}

bool STAFF_VIEWER::at_home_by_exception(const NATION* n) const { return ::at_home_by_exception(n, *this); }

namespace {

// A viewer asked of his record at each question (the plain calls).
struct RECORD_VIEWER {
  const STAFF* viewer;
  const STAFF* person() const { return viewer; }
  const CLUB* club() const { return viewer->club; }
  const NATION* club_nation() const { return viewer->club->nation; }
  int club_reputation() const { return viewer->club->reputation; }
  bool human_manager() const { return staff_is_human_manager(viewer); }
  bool foreign_to(const NATION* n) const { return staff_is_foreign(viewer, n, true); }
};

template <class VIEWER>
int relation(const STAFF* subject, const VIEWER& viewer) {
  if (!viewer.person() || !subject) return 4;
  const CLUB* club = subject->club;
  if (club) {
    if (viewer.club() == club) return 0;
    if (viewer.club() && club->nation && viewer.club_nation() == club->nation) return 0;
  }
  // The foreign test answers "at home" for the viewer's own nation too.
  if (!viewer.foreign_to(subject->nation)) return 2;
  // A club in his own nation is as foreign to the viewer as his nation is.
  if (club && club->nation != subject->nation && !viewer.foreign_to(club->nation)) return 3;
  if (viewer.human_manager()) return 4;
  if (subject->player && viewer.club() && subject->player->home_reputation + viewer.club_reputation() >= 14000) {
    return 3;
  }
  return 4;
}

template <class VIEWER>
int16_t seen_by(const STAFF* subject, const VIEWER& viewer, bool non_player) {
  if (!subject) return 0;
  int16_t current, home, world;
  if (non_player) {
    if (!subject->non_player) return 0;
    current = subject->non_player->current_reputation;
    home = subject->non_player->home_reputation;
    world = subject->non_player->world_reputation;
  } else {
    if (!subject->player) return 0;
    current = subject->player->current_reputation;
    home = subject->player->home_reputation;
    world = subject->player->world_reputation;
  }
  switch (relation(subject, viewer)) {
    case 0:
      return current;
    case 2:
      return home;
    case 3:
      return static_cast<int16_t>(world / 2 + home / 2);
    default:
      return world;
  }
}

}  // namespace

int staff_relation(const STAFF* subject, const STAFF* viewer) {
  return relation(subject, RECORD_VIEWER{viewer});
}

int staff_relation(const STAFF* subject, const STAFF_VIEWER& viewer) { return relation(subject, viewer); }

int16_t staff_reputation_seen_by(const STAFF* subject, const STAFF* viewer, bool non_player) {
  return seen_by(subject, RECORD_VIEWER{viewer}, non_player);
}

int16_t staff_reputation_seen_by(const STAFF* subject, const STAFF_VIEWER& viewer, bool non_player) {
  return seen_by(subject, viewer, non_player);
}

CLUB* club_linked_club(const CLUB* club, int* main_out, bool check_flag) {
  if (!club) {
    ERROR_REPORT();
    return nullptr;
  }
  if (!club->nation) return nullptr;
  if (check_flag && club->linked_club_flag == 0) return nullptr;
  if (!nation_is(club->nation, {SPAIN, GERMANY, PORTUGAL})) return nullptr;
  const int place = pair_place(club->id);
  if (place == NO_PAIR) return nullptr;
  const CLUB_PAIR& pair = linked_pairs[place / 2];
  const int is_main = place % 2;
  const int32_t partner = is_main ? *pair.reserve : *pair.main;
  if (main_out) *main_out = is_main;
  if (partner < 0 || partner >= db_club_count) {
    db_clubs[club->id].linked_club_flag = 0;
    return nullptr;
  }
  return &db_clubs[partner];
}

void link_reserve_clubs() {
  for (int32_t i = 0; i < db_club_count; ++i) {
    CLUB& club = db_clubs[i];
    int is_main = 0;
    CLUB* partner = club_linked_club(&club, &is_main, false);
    if (!partner || !partner->nation) {
      club.linked_club_flag = 0;
      continue;
    }
    club.linked_club_flag = 1;
    if (is_main) cut_linked_squad(&club);
  }
}

bool club_passes_nation_rule(const CLUB* club) {
  if (!club) {
    ERROR_REPORT();
    return false;
  }
  if (club_is_second_national_side(club)) return false;
  if (club_linked_club(club, nullptr, true)) return false;
  const NATION* nation = club->nation;
  if (!nation) return true;
  if (club_is_national_side(club)) {
    if (nation_is(nation, {SPAIN, NORWAY, ITALY, BRAZIL, ARGENTINA})) return false;
    return !(nation->continent && record_id_is(nation->continent->id, {OCEANIA, AFRICA}));
  }
  return !nation_is(nation, {SPAIN, GERMANY, PORTUGAL});
}
