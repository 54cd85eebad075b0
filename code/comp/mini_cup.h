#pragma once
// MINI_CUP: the knockout form of a friendly tournament of four clubs: the semi-finals on the start
// day (moved without news to the Evening and the Afternoon), the final and the third-place match
// the next day, all at the first club's ground, every round under the organiser's rule word. Its
// clubs' fates are set as in any cup, but it leaves no history. It lives at its tournament's
// competition id and is saved and loaded as every cup (its start date and rule word are its own
// part of the working file).
#include <cstdint>

#include "code/comp/cup.h"
#include "framework/date.h"

class MINI_CUP : public CUP {
 public:
  // The tournament's cup: four entries, statistics, calendar and tree. A failure shows the
  // error box and leaves the cup as far as it got.
  MINI_CUP(CLUB* const* clubs, CLUB_COMP* record, const DATE& start, int16_t season, uint8_t scope, uint16_t rules);
  // The load form: the cup as its working file keeps it.
  explicit MINI_CUP(CLUB_COMP* record);
  ~MINI_CUP() override;

  int load_extra(std::FILE* file) override;
  void save_extra(std::FILE* file) override;
  int extra_size() const override;
  void record_final_placings() override {}
  // Stage -1 only: the semi-finals, the final and the third-place match.
  void* build_calendar(int stage_index, int16_t* row_count, int16_t* stage_code, int8_t* is_league) override;
  int setup_season_rules() override;
  void set_entries(CLUB* const* clubs);

  DATE start_date;
  uint16_t rules = 0;
};
