// The creators of the competition groups: for each group, the classes of its competitions with the
// conditions under which they are created, and its season calendar.
#include "code/comp/group_creators.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <utility>

#include "code/comp/comp.h"
#include "code/comp/comp_classes.h"
#include "code/comp/key_nation.h"
#include "code/comp/nations/england/england.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/named_indexes.h"
#include "code/game/game.h"
#include "framework/game_entry.h"
#include "framework/message_box.h"

namespace {

using namespace named_index;

// What a listed competition is and when it is created.
enum : uint8_t {
  DIVISION = 0x1,       // one of the nation's league divisions
  EXTRA_LEAGUES = 0x2,  // only when the nation's extra leagues are chosen (league flag 4)
  IN_DATABASE = 0x4,    // only when the database has its record
};
constexpr uint8_t NATION_EXTRA_LEAGUES = 0x4;

struct GROUP_COMP {
  const char* source_name;
  const int32_t* index;
  uint8_t flags;
};

// The year a season date is counted from: the current year, the year of the game's start date,
// or (Brazil) the year of the game's start date four weeks on.
enum class YEAR : uint8_t { CURRENT, START, START_PLUS_FOUR_WEEKS };

struct SEASON_DAY {
  int16_t day;
  uint8_t month;  // 0 January ... 11 December
  YEAR year;
  int8_t years_added;
  int16_t weekday;  // 0 Monday ... 6 Sunday, -1 the exact date
};

enum : uint8_t { JAN, FEB, MAR, APR, MAY, JUN, JUL, AUG, SEP, OCT, NOV, DEC };
constexpr int16_t EXACT = -1;

constexpr SEASON_DAY y(int16_t day, uint8_t month, int16_t weekday, int8_t added = 0) {
  return {day, month, YEAR::CURRENT, added, weekday};
}
constexpr SEASON_DAY s(int16_t day, uint8_t month, int16_t weekday, int8_t added = 0) {
  return {day, month, YEAR::START, added, weekday};
}
constexpr SEASON_DAY b(int16_t day, uint8_t month, int16_t weekday) {
  return {day, month, YEAR::START_PLUS_FOUR_WEEKS, 0, weekday};
}

// How a group treats its super cup field: leaves it, or writes the record of the named
// competition (none: null), and for two groups also the cup beside it.
struct SUPER_CUP {
  bool written;
  const int32_t* super_cup;
  const int32_t* beside;
};
constexpr SUPER_CUP NONE = {true, nullptr, nullptr};
constexpr SUPER_CUP NOT_WRITTEN = {false, nullptr, nullptr};
constexpr SUPER_CUP cup(const int32_t& index) { return {true, &index, nullptr}; }
constexpr SUPER_CUP cup_beside(const int32_t& index, const int32_t& beside) { return {true, &index, &beside}; }

struct GROUP_ROW {
  const char* creator;
  bool continental;  // created only while a nation of its continent runs
  const GROUP_COMP* comps;
  int comp_count;
  SEASON_DAY start;
  SEASON_DAY end;
  int16_t rollover_day;  // day and month of the turn in 2001
  uint8_t rollover_month;
  int16_t base_year;  // 0: the year the season start is counted from
  int8_t cycle;
  SUPER_CUP super_cup;
};

#define KZ_LIST(name) name, static_cast<int>(std::size(name))

constexpr GROUP_COMP world_cup[] = {
    {"world_cup", &FIFA_WORLD_CUP, 0},
    {"wc_african_cup", &WORLD_CUP_AFRICAN_QUALIFYING_SECTION, 0},
    {"wc_asia_league", &WORLD_CUP_ASIAN_QUALIFYING_SECTION, 0},
    {"wc_concacaf_cup", &WORLD_CUP_CONCACAF_QUALIFYING_SECTION, 0},
    {"wc_europe_league", &WORLD_CUP_EUROPEAN_QUALIFYING_SECTION, 0},
    {"wc_oceania_league", &WORLD_CUP_OCEANIA_QUALIFYING_SECTION, 0},
    {"wc_south_american_league", &WORLD_CUP_SOUTH_AMERICAN_QUALIFYING_SECTION, 0}};
constexpr GROUP_COMP other_international[] = {
    {"olympics", &FOOTBALL_TOURNAMENT_OF_THE_OLYMPIC_GAMES, 0},
    {"euro_champ", &EUROPEAN_FOOTBALL_CHAMPIONSHIP, 0},
    {"euro_champ_qual", &EUROPEAN_CHAMPIONSHIP_QUALIFYING, 0},
    {"african_nations", &AFRICAN_CUP_OF_NATIONS, 0},
    {"goldcup", &COPA_AMERICA, 0},
    {"oceania_nations", &OCEANIA_NATIONS_CUP, 0},
    {"asia_nations", &ASIAN_CUP, 0},
    {"fifa_confed", &CONFEDERATIONS_CUP, IN_DATABASE}};
constexpr GROUP_COMP world_club[] = {{"world_club_champ", &FIFA_CLUB_WORLD_CHAMPIONSHIP, 0},
                                     {"world_club_cup", &WORLD_CLUB_CUP, 0},
                                     {"inter_amer_cup", &INTER_AMERICAN_CUP, IN_DATABASE}};
constexpr GROUP_COMP european_club[] = {{"european_cup", &EUROPEAN_CHAMPIONS_CUP, 0},
                                        {"uefa_cup", &UEFA_CUP, 0},
                                        {"intertoto_cup", &INTER_TOTO_CUP, 0},
                                        {"eur_super_cup", &EUROPEAN_SUPER_CUP, 0}};
constexpr GROUP_COMP north_american_club[] = {{"con_champ", &CONCACAF_CHAMPIONS_CUP, 0},
                                              {"con_merc_cup", &CONCACAF_MERCONORTE_CUP, 0}};
constexpr GROUP_COMP south_american_club[] = {{"conmebol_liber", &SOUTH_AMERICAN_COPA_LIBERTADORES, 0},
                                              {"conmebol_merc", &SOUTH_AMERICAN_COPA_MERCOSUR, 0}};
constexpr GROUP_COMP asian_club[] = {{"asia_club_champ", &ASIAN_CHAMPIONS_CUP, 0},
                                     {"asia_cup_winner", &ASIAN_CUP_WINNERS_CUP, 0},
                                     {"asia_super_cup", &ASIAN_SUPER_CUP, 0}};
constexpr GROUP_COMP oceanian_club[] = {{"oceania_club_champ", &OCEANIA_CLUB_CHAMPIONSHIP, 0}};
constexpr GROUP_COMP argentine[] = {{"arg_prm", &ARGENTINE_PREMIER_DIVISION, DIVISION},
                                    {"arg_second", &ARGENTINE_SECOND_DIVISION, DIVISION}};
constexpr GROUP_COMP australian[] = {{"aus_nsl", &AUSTRALIAN_NATIONAL_SOCCER_LEAGUE, DIVISION}};
constexpr GROUP_COMP belgian[] = {{"bel_first", &BELGIAN_FIRST_DIVISION, DIVISION},
                                  {"bel_second", &BELGIAN_SECOND_DIVISION, DIVISION},
                                  {"bel_third", &BELGIAN_THIRD_DIVISION, DIVISION},
                                  {"bel_fa_cup", &BELGIAN_CUP, 0},
                                  {"bel_super", &BELGIAN_SUPER_CUP, 0}};
constexpr GROUP_COMP brazilian[] = {{"bra_nat_first", &BRAZILIAN_NATIONAL_FIRST_DIVISION, DIVISION},
                                    {"bra_nat_second", &BRAZILIAN_NATIONAL_SECOND_DIVISION, DIVISION},
                                    {"bra_nat_third", &BRAZILIAN_NATIONAL_THIRD_DIVISION, DIVISION},
                                    {"bra_reg_bahia", &BRAZILIAN_BAHIA_STATE_CHAMPIONSHIP, 0},
                                    {"bra_reg_central", &BRAZILIAN_CENTRAL_STATE_CHAMPIONSHIP, 0},
                                    {"bra_reg_gaucho", &BRAZILIAN_GAUCHO_STATE_CHAMPIONSHIP, 0},
                                    {"bra_reg_goias", &BRAZILIAN_GOIAS_STATE_CHAMPIONSHIP, 0},
                                    {"bra_reg_minas_gerais", &BRAZILIAN_MINAS_GERAIS_STATE_CHAMPIONSHIP, 0},
                                    {"bra_reg_north", &BRAZILIAN_NORTH_STATE_CHAMPIONSHIP, 0},
                                    {"bra_reg_northeast", &BRAZILIAN_NORTHEAST_STATE_CHAMPIONSHIP, 0},
                                    {"bra_reg_parana", &BRAZILIAN_PARANA_STATE_CHAMPIONSHIP, 0},
                                    {"bra_reg_pern", &BRAZILIAN_PERNAMBUCO_STATE_CHAMPIONSHIP, 0},
                                    {"bra_reg_rio", &BRAZILIAN_RIO_DE_JANEIRO_STATE_CHAMPIONSHIP, 0},
                                    {"bra_reg_santa", &BRAZILIAN_SANTA_CATARINA_STATE_CHAMPIONSHIP, 0},
                                    {"bra_reg_sp", &BRAZILIAN_SAO_PAULO_STATE_CHAMPIONSHIP, 0},
                                    {"bra_cup", &BRAZILIAN_CUP, 0},
                                    {"bra_champ_cup", &BRAZILIAN_CHAMPIONS_CUP, 0}};
constexpr GROUP_COMP croatian[] = {{"cro_a1", &CROATIAN_FIRST_DIVISION, DIVISION},
                                   {"cro_a2a", &CROATIAN_A2_A_DIVISION, DIVISION},
                                   {"cro_a2b", &CROATIAN_A2_B_DIVISION, DIVISION},
                                   {"cro_cup", &CROATIAN_CUP, 0}};
constexpr GROUP_COMP danish[] = {{"den_prm", &DANISH_PREMIER_DIVISION, DIVISION},
                                 {"den_first", &DANISH_FIRST_DIVISION, DIVISION},
                                 {"den_second", &DANISH_SECOND_DIVISION, DIVISION},
                                 {"den_cup", &DANISH_CUP, 0}};
constexpr GROUP_COMP english[] = {{"eng_prm", &ENGLISH_PREMIER_DIVISION, DIVISION},
                                  {"eng_first", &ENGLISH_FIRST_DIVISION, DIVISION},
                                  {"eng_second", &ENGLISH_SECOND_DIVISION, DIVISION},
                                  {"eng_third", &ENGLISH_THIRD_DIVISION, DIVISION},
                                  {"eng_conf", &ENGLISH_CONFERENCE, DIVISION | EXTRA_LEAGUES},
                                  {"eng_fa_cup", &ENGLISH_FA_CUP, 0},
                                  {"eng_cc_cup", &ENGLISH_LEAGUE_CUP, 0},
                                  {"eng_auto_cup", &ENGLISH_AUTOGLASS_TROPHY, 0},
                                  {"eng_charity", &ENGLISH_CHARITY_SHIELD, 0},
                                  {"eng_fa_trophy", &ENGLISH_FA_TROPHY, EXTRA_LEAGUES}};
constexpr GROUP_COMP finnish[] = {{"fin_prm", &FINNISH_PREMIER_DIVISION, DIVISION},
                                  {"fin_first", &FINNISH_FIRST_DIVISION, DIVISION},
                                  {"fin_cup", &FINNISH_CUP, 0}};
constexpr GROUP_COMP french[] = {{"fra_first", &FRENCH_FIRST_DIVISION, DIVISION},
                                 {"fra_second", &FRENCH_SECOND_DIVISION, DIVISION},
                                 {"fra_third", &FRENCH_NATIONAL, DIVISION},
                                 {"fra_cup", &FRENCH_CUP, 0},
                                 {"fra_lge_cup", &FRENCH_LEAGUE_CUP, 0},
                                 {"fra_super", &FRENCH_CHAMPIONS_TROPHY, 0}};
constexpr GROUP_COMP german[] = {{"ger_first", &GERMAN_FIRST_DIVISION, DIVISION},
                                 {"ger_second", &GERMAN_SECOND_DIVISION, DIVISION},
                                 {"ger_regional", &GERMAN_REGIONAL, DIVISION | EXTRA_LEAGUES},
                                 {"ger_cup", &GERMAN_CUP, 0},
                                 {"ger_lge_cup", &GERMAN_LEAGUE_CUP, 0}};
constexpr GROUP_COMP greek[] = {{"gre_prm", &GREEK_PREMIER_DIVISION, DIVISION},
                                {"gre_second", &GREEK_SECOND_DIVISION, DIVISION},
                                {"gre_cup", &GREEK_CUP, 0},
                                {"gre_super", &GREEK_SUPER_CUP, 0}};
constexpr GROUP_COMP dutch[] = {{"hol_prm", &DUTCH_KPN_TELECOMPETITION, DIVISION},
                                {"hol_first", &DUTCH_TOTO_DIVISION, DIVISION},
                                {"hol_cup", &DUTCH_AMSTEL_CUP, 0},
                                {"hol_super", &DUTCH_SUPER_CUP, 0}};
constexpr GROUP_COMP irish[] = {{"ire_prm", &IRISH_PREMIER_DIVISION, DIVISION},
                                {"ire_first", &IRISH_FIRST_DIVISION, DIVISION},
                                {"ire_chal_cup", &IRISH_SENIOR_CHALLENGE_CUP, 0},
                                {"ire_lge_cup", &IRISH_LEAGUE_CUP, 0},
                                {"ire_super_cup", &IRISH_SUPER_CUP, 0},
                                {"ire_pres_cup", &IRISH_PRESIDENTS_CUP, 0},
                                {"ire_munster_cup", &IRISH_MUNSTER_SENIOR_CUP, 0},
                                {"ire_leinster_cup", &IRISH_LEINSTER_SENIOR_CUP, 0}};
constexpr GROUP_COMP italian[] = {{"ita_ser_a", &ITALIAN_SERIE_A, DIVISION},
                                  {"ita_ser_b", &ITALIAN_SERIE_B, DIVISION},
                                  {"ita_ser_c1a", &ITALIAN_SERIE_C1_A, DIVISION},
                                  {"ita_ser_c1b", &ITALIAN_SERIE_C1_B, DIVISION},
                                  {"ita_ser_c2a", &ITALIAN_SERIE_C2_A, DIVISION | EXTRA_LEAGUES},
                                  {"ita_ser_c2b", &ITALIAN_SERIE_C2_B, DIVISION | EXTRA_LEAGUES},
                                  {"ita_ser_c2c", &ITALIAN_SERIE_C2_C, DIVISION | EXTRA_LEAGUES},
                                  {"ita_cup", &ITALIAN_CUP, 0},
                                  {"ita_c_cup", &ITALIAN_SERIE_C_CUP, 0},
                                  {"ita_super", &ITALIAN_SUPER_CUP, 0},
                                  {"ita_c1_super", &ITALIAN_SERIE_C1_SUPER_CUP, 0}};
constexpr GROUP_COMP japanese[] = {{"jap_j1", &JAPANESE_J_LEAGUE_1, DIVISION},
                                   {"jap_j2", &JAPANESE_J_LEAGUE_2, DIVISION},
                                   {"jap_emp_cup", &JAPANESE_EMPEROR_S_CUP, 0},
                                   {"jap_j_cup", &JAPANESE_YAMAZAKI_NABISCO_CUP, 0},
                                   {"jap_super", &JAPANESE_XEROX_SUPER_CUP, 0}};
constexpr GROUP_COMP northern_irish[] = {{"nir_prm", &NORTHERN_IRELAND_PREMIER_DIVISION, DIVISION},
                                         {"nir_first", &NORTHERN_IRELAND_FIRST_DIVISION, DIVISION},
                                         {"nir_cup", &NORTHERN_IRISH_CUP, 0},
                                         {"nir_lge_cup", &NORTHERN_IRISH_LEAGUE_CUP, 0},
                                         {"nir_charity", &NORTHERN_IRISH_CHARITY_SHIELD, 0}};
constexpr GROUP_COMP norwegian[] = {{"nor_prm", &NORWEGIAN_PREMIER_DIVISION, DIVISION},
                                    {"nor_first", &NORWEGIAN_FIRST_DIVISION, DIVISION},
                                    {"nor_cup", &NORWEGIAN_CUP, 0}};
constexpr GROUP_COMP polish[] = {{"pol_first", &POLISH_FIRST_DIVISION, DIVISION},
                                 {"pol_second", &POLISH_SECOND_DIVISION, DIVISION},
                                 {"pol_cup", &POLISH_FA_CUP, 0},
                                 {"pol_lge_cup", &POLISH_LEAGUE_CUP, 0},
                                 {"pol_super", &POLISH_SUPER_CUP, 0}};
constexpr GROUP_COMP portuguese[] = {{"por_prm", &PORTUGUESE_PREMIER_DIVISION, DIVISION},
                                     {"por_second", &PORTUGUESE_SECOND_DIVISION, DIVISION},
                                     {"por_second_b", &PORTUGUESE_SECOND_DIVISION_B, DIVISION | EXTRA_LEAGUES},
                                     {"por_cup", &PORTUGUESE_CUP, 0},
                                     {"por_super", &PORTUGUESE_SUPER_CUP, 0}};
constexpr GROUP_COMP russian[] = {{"rus_prm", &RUSSIAN_PREMIER_DIVISION, DIVISION},
                                  {"rus_first", &RUSSIAN_FIRST_DIVISION, DIVISION},
                                  {"rus_cup", &RUSSIAN_CUP, 0}};
constexpr GROUP_COMP scottish[] = {{"sco_prm", &SCOTTISH_PREMIER_DIVISION, DIVISION},
                                   {"sco_first", &SCOTTISH_FIRST_DIVISION, DIVISION},
                                   {"sco_second", &SCOTTISH_SECOND_DIVISION, DIVISION},
                                   {"sco_third", &SCOTTISH_THIRD_DIVISION, DIVISION},
                                   {"sco_fa_cup", &SCOTTISH_CUP, 0},
                                   {"sco_lge_cup", &SCOTTISH_LEAGUE_CUP, 0},
                                   {"sco_chal_cup", &SCOTTISH_LEAGUE_CHALLENGE_CUP, 0}};
constexpr GROUP_COMP spanish[] = {{"spa_first", &SPANISH_FIRST_DIVISION, DIVISION},
                                  {"spa_second", &SPANISH_SECOND_DIVISION, DIVISION},
                                  {"spa_second_b", &SPANISH_SECOND_DIVISION_B, DIVISION | EXTRA_LEAGUES},
                                  {"spa_cup", &SPANISH_CUP, 0},
                                  {"spa_super", &SPANISH_SUPER_CUP, 0}};
constexpr GROUP_COMP swedish[] = {{"swe_prm", &SWEDISH_PREMIER_DIVISION, DIVISION},
                                  {"swe_first", &SWEDISH_FIRST_DIVISION, DIVISION},
                                  {"swe_second", &SWEDISH_SECOND_DIVISION, DIVISION | EXTRA_LEAGUES},
                                  {"swe_cup", &SWEDISH_CUP, 0}};
constexpr GROUP_COMP turkish[] = {{"tur_first", &TURKISH_PREMIER_DIVISION, DIVISION},
                                  {"tur_second", &TURKISH_2__DIVISION_CATEGORY_A, DIVISION},
                                  {"tur_second_b", &TURKISH_2__DIVISION_CATEGORY_B, DIVISION},
                                  {"tur_cup", &TURKISH_CUP, 0}};
constexpr GROUP_COMP united_states[] = {{"usa_mls", &AMERICAN_MAJOR_LEAGUE, DIVISION},
                                        {"usa_open_cup", &US_OPEN_CUP, 0},
                                        {"usa_mls_all_stars", &AMERICAN_MLS_ALL_STARS, 0}};
constexpr GROUP_COMP welsh[] = {{"wel_first", &WELSH_PREMIER_DIVISION, DIVISION},
                                {"wel_cup", &WELSH_CUP, 0},
                                {"wel_lge_cup", &WELSH_LEAGUE_CUP, 0},
                                {"wel_prm_cup", &WELSH_PREMIER_CUP, 0}};

// The groups in entry order.
constexpr GROUP_ROW rows[KEY_NATION_COUNT] = {
    {"create_world_cup_comps", false, KZ_LIST(world_cup), y(1, JUL, 5), y(1, JUL, 5), 25, JUL, 1996, 2, NONE},
    {"create_other_int_comps", false, KZ_LIST(other_international), y(1, JUL, 5), y(1, JUL, 5), 15, AUG, 2001, 2,
     NONE},
    {"create_world_club_comps", false, KZ_LIST(world_club), y(1, JUL, 5), y(1, JUL, 5), 20, JUN, 2001, 1, NONE},
    {"create_european_club_comps", true, KZ_LIST(european_club), y(23, JUN, EXACT), y(20, MAY, 5), 21, JUN, 2001,
     1, NONE},
    {"create_north_american_club_comps", true, KZ_LIST(north_american_club), y(1, JUL, 5), y(1, JUL, 5), 21, FEB,
     2001, 1, NONE},
    {"create_south_american_club_comps", true, KZ_LIST(south_american_club), y(1, JUL, 5), y(1, JUL, 5), 10, JAN,
     2001, 1, NONE},
    {"create_asian_club_comps", true, KZ_LIST(asian_club), y(1, JUL, 5), y(1, JUL, 5), 28, AUG, 2001, 1, NONE},
    {"create_oceanian_club_comps", true, KZ_LIST(oceanian_club), y(1, JUL, 5), y(1, JUL, 5), 21, JUL, 2001, 1,
     NONE},
    {"create_argentine_comps", false, KZ_LIST(argentine), y(23, AUG, 5), y(19, JUL, 6, 1), 1, AUG, 0, 1, NONE},
    {"create_australian_comps", false, KZ_LIST(australian), y(2, OCT, 5), y(10, JUN, 5, 1), 20, JUL, 0, 1, NONE},
    {"create_belgian_comps", false, KZ_LIST(belgian), y(3, AUG, 5), y(1, JUN, 6, 1), 20, JUN, 0, 1,
     cup(BELGIAN_SUPER_CUP)},
    {"create_brazilian_comps", false, KZ_LIST(brazilian), b(18, JAN, 6), b(14, DEC, 6), 12, JAN, 0, 1, NONE},
    {"create_croatian_comps", false, KZ_LIST(croatian), y(24, JUL, 5), y(14, MAY, 5, 1), 20, JUN, 0, 1, NONE},
    {"create_danish_comps", false, KZ_LIST(danish), y(27, JUL, 6), y(14, JUN, 6, 1), 20, JUN, 0, 1, NONE},
    {"create_english_comps", false, KZ_LIST(english), y(10, AUG, 5), y(24, MAY, 5, 1), 20, JUN, 0, 1,
     cup(ENGLISH_CHARITY_SHIELD)},
    {"create_finnish_comps", false, KZ_LIST(finnish), s(29, APR, 5), y(12, NOV, 6, 1), 27, DEC, 0, 0, NONE},
    {"create_french_comps", false, KZ_LIST(french), y(9, AUG, 5), y(24, MAY, 5, 1), 20, JUN, 0, 1,
     cup(FRENCH_CHAMPIONS_TROPHY)},
    {"create_german_comps", false, KZ_LIST(german), y(10, AUG, 5), y(14, JUN, 5, 1), 20, JUN, 0, 1, NONE},
    {"create_greek_comps", false, KZ_LIST(greek), y(15, AUG, 5), y(21, MAY, 5, 1), 20, JUN, 0, 1, NONE},
    {"create_dutch_comps", false, KZ_LIST(dutch), y(16, AUG, 5), y(7, JUN, 5, 1), 20, JUN, 0, 1, NONE},
    {"create_irish_comps", false, KZ_LIST(irish), y(1, AUG, 6), y(23, APR, 6, 1), 20, JUN, 0, 1,
     cup_beside(IRISH_SUPER_CUP, IRISH_SENIOR_CHALLENGE_CUP)},
    {"create_italian_comps", false, KZ_LIST(italian), y(6, SEP, 6), y(8, JUN, 6, 1), 20, JUN, 0, 1,
     cup(ITALIAN_SUPER_CUP)},
    {"create_japanese_comps", false, KZ_LIST(japanese), s(14, MAR, 5), s(28, NOV, 5), 25, JAN, 0, 1, NONE},
    {"create_northern_irish_comps", false, KZ_LIST(northern_irish), y(12, AUG, 5), y(5, MAY, 5, 1), 20, JUN, 0, 1,
     cup_beside(NORTHERN_IRISH_CHARITY_SHIELD, NORTHERN_IRISH_CUP)},
    {"create_norwegian_comps", false, KZ_LIST(norwegian), s(12, APR, 6), y(31, OCT, 6, 1), 27, NOV, 0, 1, NONE},
    {"create_polish_comps", false, KZ_LIST(polish), y(17, JUL, 5), y(27, MAY, 5, 1), 20, JUN, 0, 1, NOT_WRITTEN},
    {"create_portuguese_comps", false, KZ_LIST(portuguese), y(25, AUG, 6), y(8, JUN, 6, 1), 20, JUN, 0, 1,
     cup(PORTUGUESE_SUPER_CUP)},
    {"create_russian_comps", false, KZ_LIST(russian), s(25, MAR, 5), s(12, NOV, 6), 27, DEC, 0, 1, NONE},
    {"create_scottish_comps", false, KZ_LIST(scottish), y(2, AUG, 5), y(24, MAY, 5, 1), 20, JUN, 2001, 1, NONE},
    {"create_spanish_comps", false, KZ_LIST(spanish), y(1, SEP, 6), y(14, JUN, 5, 1), 20, JUN, 0, 1,
     cup(SPANISH_SUPER_CUP)},
    {"create_swedish_comps", false, KZ_LIST(swedish), s(6, APR, 6), s(26, OCT, 6), 27, DEC, 0, 1, NONE},
    {"create_turkish_comps", false, KZ_LIST(turkish), y(8, AUG, 6), y(21, MAY, 6, 1), 20, JUN, 0, 1, NONE},
    {"create_united_states_comps", false, KZ_LIST(united_states), s(22, MAR, 5), s(6, JAN, 2, 1), 20, FEB, 0, 1,
     NONE},
    {"create_welsh_comps", false, KZ_LIST(welsh), y(19, AUG, 5), y(6, MAY, 5, 1), 20, JUN, 0, 1, NOT_WRITTEN},
};

#undef KZ_LIST

CLUB_COMP* record_of(const int32_t* index) {
  return index && *index >= 0 && *index < db_comp_count && db_club_comps ? &db_club_comps[*index] : nullptr;
}

// The year a season date counts from in a game whose current year is `current`.
int16_t year_of(YEAR year, int16_t current) {
  switch (year) {
    case YEAR::START:
      return game_start_date.year;
    case YEAR::START_PLUS_FOUR_WEEKS:
      return game_start_date.add_weeks(4).year;
    case YEAR::CURRENT:
      break;
  }
  return current;
}

KEY_NATION_DATE_RULE rule_of(const SEASON_DAY& day, int16_t current) {
  KEY_NATION_DATE_RULE rule;
  rule.day = day.day;
  rule.month = day.month;
  rule.year = static_cast<int16_t>(year_of(day.year, current) + day.years_added);
  rule.weekday = day.weekday;
  return rule;
}

bool is_created(const GROUP_COMP& comp, const KEY_NATION& entry) {
  if ((comp.flags & EXTRA_LEAGUES) && !(entry.nation && (entry.nation->flags & NATION_EXTRA_LEAGUES))) return false;
  if ((comp.flags & IN_DATABASE) && *comp.index == -1) return false;
  return true;
}

// The "Memory Allocation Error" box of a creator that could not have its competition array.
void report_no_memory(const char* creator, int line) {
  char what[100];
  std::snprintf(what, sizeof what, "%s() : unable to allocate memory", creator);
  debug_info_box("Memory Allocation Error",
                 "Unable to allocate requested memory.\nDebug Info: <%s - File debug info>\nThis is caused by a lack "
                 "of system memory, you can increase the amount of memory available by freeing up more diskspace "
                 "(for virtual memory), closing other active programs or upgrading your hardware.",
                 __FILE__, line, what);
}

void write_calendar(const GROUP_ROW& row, KEY_NATION& entry, int16_t current) {
  entry.start_rule = rule_of(row.start, current);
  entry.end_rule = rule_of(row.end, current);
  entry.turn_day = DATE::from_day_month_year(row.rollover_day, row.rollover_month, 2001).day;
  entry.creator_year = row.base_year ? row.base_year : year_of(row.start.year, current);
  entry.creator_byte = static_cast<uint8_t>(row.cycle);
  if (!row.super_cup.written) return;
  entry.super_cup = record_of(row.super_cup.super_cup);
  if (row.super_cup.beside) entry.second_cup = record_of(row.super_cup.beside);
}

// Creates the listed competitions of the row into the entry; 0 when the array cannot be had.
int create_group(const GROUP_ROW& row, KEY_NATION* entry) {
  if (!entry) {
    ERROR_REPORT();
    return 0;
  }
  write_calendar(row, *entry, current_date.year);
  if (row.continental && !key_nation_group_active(entry->continent)) {
    entry->comp_count = 0;
    return 1;
  }
  int32_t count = 0;
  for (int c = 0; c < row.comp_count; ++c) count += is_created(row.comps[c], *entry) ? 1 : 0;
  if (!key_nation_allocate_comps(entry, count)) {
    report_no_memory(row.creator, __LINE__);
    return 0;
  }
  const int16_t season_year = current_date.year;
  int32_t slot = 0;
  for (int c = 0; c < row.comp_count; ++c) {
    const GROUP_COMP& comp = row.comps[c];
    if (!is_created(comp, *entry)) continue;
    CLUB_COMP* record = record_of(comp.index);
    // A competition the database lacks has no object: its slot stays empty.
    entry->comps[slot++] = record ? comp_class_create(comp.source_name, season_year, record) : nullptr;
  }
  return 1;
}

template <int ENTRY>
int create_comps(KEY_NATION* entry) {
  return create_group(rows[ENTRY], entry);
}

template <size_t... ENTRY>
constexpr std::array<KEY_NATION_CREATOR, KEY_NATION_COUNT> creators_of(std::index_sequence<ENTRY...>) {
  return {&create_comps<static_cast<int>(ENTRY)>...};
}

constexpr std::array<KEY_NATION_CREATOR, KEY_NATION_COUNT> creators =
    creators_of(std::make_index_sequence<KEY_NATION_COUNT>());

// The nations whose creator is their own: it replaces the listed creation of its row.
struct NATION_CREATOR {
  const char* name;
  KEY_NATION_CREATOR creator;
};
constexpr NATION_CREATOR nation_creators[] = {{"create_english_comps", create_english_comps}};

KEY_NATION_CREATOR creator_of_row(int e) {
  for (const NATION_CREATOR& own : nation_creators)
    if (std::strcmp(rows[e].creator, own.name) == 0) return own.creator;
  return creators[static_cast<size_t>(e)];
}

}  // namespace

void group_creators_install() {
  for (int e = 0; e < KEY_NATION_COUNT; ++e) key_nation_set_creator(e, creator_of_row(e));
}

int group_creators_create_listed(const char* creator, KEY_NATION* entry) {
  for (const GROUP_ROW& row : rows)
    if (creator && std::strcmp(row.creator, creator) == 0) return create_group(row, entry);
  ERROR_REPORT();
  return 0;
}

bool group_creators_write_calendar(int entry, KEY_NATION* record, int16_t year) {
  if (entry < 0 || entry >= KEY_NATION_COUNT || !record) return false;
  write_calendar(rows[entry], *record, year);
  return true;
}

bool group_creators_is_division(const char* source_name) {
  if (!source_name) return false;
  for (const GROUP_ROW& row : rows)
    for (int c = 0; c < row.comp_count; ++c)
      if ((row.comps[c].flags & DIVISION) && std::strcmp(row.comps[c].source_name, source_name) == 0) return true;
  return false;
}
