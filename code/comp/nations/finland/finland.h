// Finland's competitions, played within one calendar year from April to November: the premier
// division, the first division in a northern and a southern section followed by promotion and
// relegation play-offs and a play-off against the premier division, and the cup. The second and
// lower divisions exist only as the clubs' divisions; no competition runs them.
#pragma once
#include <cstdint>
#include <cstdio>

#include "code/comp/nations/nation_calendar.h"
#include "code/comp/nations/nation_cup.h"
#include "code/comp/nations/nation_league.h"

// Puts Finland's classes into the registry of competition classes.
void finland_register_classes();

// A match day of a season within one calendar year: in the season's year, at the weekend in the
// afternoon, else in the evening.
constexpr NATION_DAY fin_day(uint8_t day, uint8_t month, int8_t weekday) {
  const bool weekend = weekday == NATION_SATURDAY || weekday == NATION_SUNDAY;
  return nation_day_in(0, day, month, weekday, weekend ? NATION_AFTERNOON : NATION_EVENING);
}
// A round of a cup or play-off of such a season: every date in the season's year.
constexpr NATION_CUP_ROUND fin_round(NATION_CUP_ROUND round) {
  round.year_offset = 0;
  return round;
}

// The premier division: twelve clubs meeting three times; its eleventh plays the first division's
// promotion play-off runner-up, its twelfth goes down. Its season change moves the clubs of both
// leagues and the second division's.
class FIN_PRM : public NATION_LEAGUE {
 public:
  static constexpr int FIRST_DIVISION_CLUBS = 20;
  static constexpr int SECTION_CLUBS = 10;
  FIN_PRM(int16_t season_year, CLUB_COMP* record);
  void new_season() override;
  void* build_calendar(int stage_index, int16_t* row_count, int16_t* stage_code, int8_t* is_league) override;
  void set_club_stage(CLUB* club, int stage_index, int16_t code1, int16_t code2, int16_t code3) override;
  // The final positions of the premier division and both sections, then the exchanges with each.
  void promote_and_relegate(int mode) override;
  // The relegation play-off's winners from the second division in, the sections' relegated clubs
  // down to the second division's northern group, the direct promotion candidates in.
  void settle_first_division();
  // The first division's clubs by latitude: the southernmost ten the southern section.
  void split_sections();
  // The clubs of the first division's sections become its clubs, their section kept as their link.
  static void join_sections_to_first_division();
};

// The first division: the northern section is the league itself, the southern section its stage 0
// (both with the same rules and calendar); then the promotion play-off of the sections' top two
// (stage 1), the relegation play-off of their eighths against second-division clubs (stage 2)
// and, once the premier division is over, the premier play-off (stage 3).
class FIN_FIRST : public NATION_LEAGUE {
 public:
  static constexpr int SOUTHERN_SECTION = 0;
  static constexpr int PROMOTION_PLAYOFF = 1;
  static constexpr int RELEGATION_PLAYOFF = 2;
  static constexpr int PREMIER_PLAYOFF = 3;
  static constexpr int STAGES = 4;
  static constexpr int CANDIDATES = 4;
  static constexpr int16_t NORTHERN_CODE = 1053, SOUTHERN_CODE = 1054, PROMOTION_CODE = 1112, RELEGATION_CODE = 1106;
  // A ground north of this latitude counts as northern.
  static constexpr double NORTHERN_LATITUDE = 61.08;

  FIN_FIRST(int16_t season_year, CLUB_COMP* record);
  // The running first division, or null.
  static FIN_FIRST* running();

  // The rules with a fresh array of the four stages.
  int setup_season_rules() override;
  void next_stage() override;
  void record_final_placings() override;
  // Mode -1 the northern section's days, 0 the southern's (the same days), 1-3 the play-offs'
  // rounds; any other none.
  void* build_calendar(int stage_index, int16_t* row_count, int16_t* stage_code, int8_t* is_league) override;
  int record_fate(CLUB* club, uint8_t fate, int stage_index, uint8_t* scope_out, FIXTURE* fixture,
                  MATCH_RECORD* extra) override;
  int fate_text(const NEWS_ITEM& item, int long_form, COMP_TEXT* out) override;
  // Each section's clubs by reputation at expected places 1, 3, 5, ...
  void rank_teams() override;
  void set_club_stage(CLUB* club, int stage_index, int16_t code1, int16_t code2, int16_t code3) override;
  // The premier play-off's codes read the premier division's table.
  bool stage_codes_are_own() const override { return false; }
  int load_extra(std::FILE* file) override;
  void save_extra(std::FILE* file) override;
  int extra_size() const override;

  // The section (0 northern, 1 southern), or null.
  LEAGUE* section(int s);
  // The section row of the club, or null.
  LEAGUE_TABLE_ROW* section_row(const CLUB* club);
  // The second-division clubs to go up directly at the next season change (club ids, -1 none).
  int32_t promotion_candidates[CANDIDATES] = {-1, -1, -1, -1};

 protected:
  // The sections made to hold ten each, then the northern section's clubs.
  int place_clubs() override;
  // The southern section.
  bool build_season_stages() override;

 private:
  void balance_sections();
  bool build_southern_section();
  // Stages 1 and 2 (the current stage is then 2); false when no play-off could be had.
  bool build_playoffs();
  bool build_premier_playoff();
};

// The cup: 44 second-division and lower clubs (a random pick among the best) and the first
// division in the third round, the premier division's lower eight in the fifth and its top four
// in the sixth; the final in November at the national stadium.
class FIN_CUP : public NATION_CUP {
 public:
  static constexpr int ENTRIES = 76;
  static constexpr int LOWER_ENTRANTS = 44;
  static constexpr int MOST_LOWER_CLUBS = 80;
  FIN_CUP(int16_t season_year, CLUB_COMP* record);
  int enter_clubs() override;
};
