// The twelve state championships as a table: each one's size, meetings, knock-out places,
// relegated places, calendar and final prizes. Calendars A-F are shared by the states that play
// the same days; every date lies in the season's own year.
#include "code/comp/nations/brazil/brazil.h"
#include "code/database/named_indexes.h"

namespace {
using namespace named_index;

constexpr uint8_t A = NATION_AFTERNOON, E = NATION_EVENING;
constexpr int8_t SUN = NATION_SUNDAY, WED = NATION_WEDNESDAY;
enum : uint8_t { FEB = NATION_FEB, MAR, APR, MAY, JUN };

// Two fixtures of a Sunday move to the Saturday afternoon.
constexpr NATION_PICKS SATURDAY = {2, {{NATION_SATURDAY, A}, {NATION_SATURDAY, A}}, NATION_PICK_PLAIN};

constexpr NATION_DAY sunday(uint8_t day, uint8_t month) { return nation_day_in(0, day, month, SUN, A, &SATURDAY); }
constexpr NATION_DAY sunday_evening(uint8_t day, uint8_t month) { return nation_day_in(0, day, month, SUN, E, &SATURDAY); }
constexpr NATION_DAY sunday_alone(uint8_t day, uint8_t month) { return nation_day_in(0, day, month, SUN, A); }
constexpr NATION_DAY wednesday(uint8_t day, uint8_t month) { return nation_day_in(0, day, month, WED, E); }
constexpr NATION_DAY wednesday_picks(uint8_t day, uint8_t month) {
  return nation_day_in(0, day, month, WED, E, &SATURDAY);
}

constexpr NATION_DAY CALENDAR_A[] = {
    sunday(11, FEB), sunday_evening(18, FEB), wednesday(21, FEB), sunday(25, FEB), sunday(4, MAR),
    sunday(11, MAR), wednesday(14, MAR),      sunday(18, MAR),    sunday(25, MAR), sunday(1, APR),
    sunday(8, APR),  sunday(15, APR),         sunday(22, APR),    sunday(29, APR), sunday(6, MAY),
    sunday(13, MAY), wednesday(16, MAY),      sunday_alone(20, MAY)};
constexpr NATION_DAY CALENDAR_B[] = {
    sunday(11, FEB),  sunday_evening(18, FEB), wednesday(21, FEB), sunday(25, FEB),       sunday(4, MAR),
    sunday(11, MAR),  wednesday(14, MAR),      sunday(18, MAR),    sunday(25, MAR),       sunday(1, APR),
    wednesday_picks(4, APR), sunday(8, APR),   sunday(15, APR),    sunday(22, APR),       wednesday(25, APR),
    sunday(29, APR),  sunday(6, MAY),          sunday(13, MAY),    wednesday(16, MAY),    sunday(20, MAY),
    sunday(27, MAY),  sunday_alone(3, JUN)};
constexpr NATION_DAY CALENDAR_C[] = {
    sunday_evening(18, FEB), sunday(25, FEB), sunday(4, MAR),  sunday(11, MAR),       sunday(18, MAR),
    sunday(25, MAR),         sunday(1, APR),  sunday(8, APR),  sunday(15, APR),       sunday(22, APR),
    sunday_alone(25, APR),   sunday(29, APR), sunday(6, MAY),  sunday(13, MAY),       sunday_alone(20, MAY)};
constexpr NATION_DAY CALENDAR_D[] = {
    sunday(11, FEB), sunday_evening(18, FEB), wednesday(21, FEB), sunday(25, FEB),       sunday(4, MAR),
    sunday(11, MAR), sunday(18, MAR),         sunday(25, MAR),    sunday(1, APR),        sunday(8, APR),
    sunday(15, APR), sunday(22, APR),         sunday_alone(25, APR), sunday(29, APR),    sunday(6, MAY),
    sunday(13, MAY), sunday_alone(20, MAY)};
constexpr NATION_DAY CALENDAR_E[] = {
    sunday(11, FEB), sunday_evening(18, FEB), sunday(25, FEB), sunday(4, MAR),     sunday(11, MAR),
    sunday(18, MAR), sunday(25, MAR),         sunday(1, APR),  wednesday(4, APR),  sunday(8, APR),
    sunday(15, APR), sunday(22, APR),         wednesday(25, APR), sunday(29, APR), sunday(6, MAY)};
constexpr NATION_DAY CALENDAR_F[] = {
    sunday(11, FEB), sunday_evening(18, FEB), sunday(25, FEB), sunday(4, MAR), sunday(11, MAR),
    sunday(18, MAR), sunday(25, MAR),         sunday(1, APR),  sunday(8, APR), sunday(15, APR),
    sunday(22, APR), sunday(29, APR),         sunday(6, MAY)};

// The lines the error boxes of every state's file name.
constexpr NATION_LEAGUE_LINES LINES = {60, 66, 72, 78, 84, 120, 126, 132, 138, 150, 170, 176, 182};
// The regional ruling body.
constexpr uint8_t REGIONAL_BODY = 7;

// A state's division profile: a league of `clubs` meeting `meetings` times, whose top
// `knock_out` clubs go on (fate 6 rather than promotion), with the stages of its format.
constexpr NATION_LEAGUE_PROFILE profile(const char* source, int16_t clubs, int16_t meetings, int8_t knock_out,
                                        int8_t relegated, BRA_FORMAT format) {
  NATION_LEAGUE_PROFILE p{};
  p.source = source;
  p.lines = LINES;
  p.team_count = clubs;
  p.prize_step = 0;
  p.tv = {0, 0, 0};
  p.promoted = knock_out;
  p.playoff_places = 0;
  p.relegated = relegated;
  p.ruling_body = REGIONAL_BODY;
  p.comp_flags = 0;
  p.ground_capacity = -1;
  p.ground_seats = -1;
  p.above = nullptr;
  p.below = nullptr;
  p.below_with_extra_leagues_only = false;
  p.stage_codes_from = 3;
  p.meetings = meetings;
  p.tie_breaks[0] = TIE_WINS;
  p.tie_breaks[1] = TIE_GOAL_DIFFERENCE;
  p.tie_breaks[2] = 0;
  p.tie_breaks[3] = 0;
  p.league_flags = LEAGUE_QUALIFY_B;
  p.subs_named = 7;
  p.subs_used = 3;
  p.importance = 15;
  p.stage_count = format == BRA_FORMAT::PERIODS ? 3 : 1;
  return p;
}

constexpr BRA_STATE state(const char* name, const char* source, const int32_t& key, int16_t clubs, int16_t meetings,
                          int8_t knock_out, int8_t relegated, BRA_FORMAT format, NATION_DAYS calendar,
                          int32_t winner, int32_t loser, int16_t late_from, int8_t quota, int8_t champions_entry) {
  return {name,   &key,  profile(source, clubs, meetings, knock_out, relegated, format), format, calendar, winner,
          loser, late_from, quota, champions_entry};
}

constexpr BRA_FORMAT KO = BRA_FORMAT::KNOCK_OUT, PERIODS = BRA_FORMAT::PERIODS;
}  // namespace

const BRA_STATE BRA_STATES[BRA_STATE_COUNT] = {
    state("bra_reg_bahia", "bra_reg_bahia.cpp", BRAZILIAN_BAHIA_STATE_CHAMPIONSHIP, 10, 2, 4, 1, KO,
          nation_days(CALENDAR_A), 150000, 100000, 61, 5, 8),
    state("bra_reg_central", "bra_reg_central.cpp", BRAZILIAN_CENTRAL_STATE_CHAMPIONSHIP, 15, 1, 8, 3, KO,
          nation_days(CALENDAR_E), 250000, 100000, 54, 7, 0),
    state("bra_reg_gaucho", "bra_reg_gaucho.cpp", BRAZILIAN_GAUCHO_STATE_CHAMPIONSHIP, 17, 1, 4, 2, KO,
          nation_days(CALENDAR_D), 250000, 100000, 66, 5, 6),
    state("bra_reg_goias", "bra_reg_goias.cpp", BRAZILIAN_GOIAS_STATE_CHAMPIONSHIP, 14, 1, 8, 4, KO,
          nation_days(CALENDAR_F), 250000, 100000, 61, 5, 1),
    state("bra_reg_minas_gerais", "bra_reg_minas_gerais.cpp", BRAZILIAN_MINAS_GERAIS_STATE_CHAMPIONSHIP, 12, 2, 0, 2,
          PERIODS, nation_days(CALENDAR_B), 350000, 100000, 66, 5, 5),
    state("bra_reg_north", "bra_reg_north.cpp", BRAZILIAN_NORTH_STATE_CHAMPIONSHIP, 10, 2, 4, 2, KO,
          nation_days(CALENDAR_A), 350000, 100000, 54, 7, 0),
    state("bra_reg_northeast", "bra_reg_northeast.cpp", BRAZILIAN_NORTHEAST_STATE_CHAMPIONSHIP, 16, 1, 4, 2, KO,
          nation_days(CALENDAR_C), 150000, 100000, 61, 7, 0),
    state("bra_reg_parana", "bra_reg_parana.cpp", BRAZILIAN_PARANA_STATE_CHAMPIONSHIP, 12, 2, 0, 4, PERIODS,
          nation_days(CALENDAR_B), 175000, 100000, 66, 5, 7),
    state("bra_reg_pern", "bra_reg_pern.cpp", BRAZILIAN_PERNAMBUCO_STATE_CHAMPIONSHIP, 10, 2, 4, 2, KO,
          nation_days(CALENDAR_A), 175000, 100000, 61, 5, 2),
    state("bra_reg_rio", "bra_reg_rio.cpp", BRAZILIAN_RIO_DE_JANEIRO_STATE_CHAMPIONSHIP, 12, 2, 0, 2, PERIODS,
          nation_days(CALENDAR_B), 675000, 250000, 66, 5, 3),
    state("bra_reg_santa", "bra_reg_santa.cpp", BRAZILIAN_SANTA_CATARINA_STATE_CHAMPIONSHIP, 10, 2, 4, 1, KO,
          nation_days(CALENDAR_A), 125000, 50000, 61, 5, 1),
    state("bra_reg_sp", "bra_reg_sp.cpp", BRAZILIAN_SAO_PAULO_STATE_CHAMPIONSHIP, 16, 1, 4, 2, KO,
          nation_days(CALENDAR_C), 675000, 175000, 66, 5, 4),
};
