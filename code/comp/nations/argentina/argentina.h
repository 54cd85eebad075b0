#pragma once
// Argentina's two running leagues, the premier and the second division; the third division exists
// only in the database, and clubs move in and out of it at the season change.
#include <cstdint>

#include "code/comp/nations/nation_league.h"

// Puts Argentina's classes into the registry of competition classes.
void argentina_register_classes();

// The premier division plays an opening and a closing championship each season beside the
// aggregate table of both and sends down the two clubs with the worst average of points over
// three seasons; it drives the season change of the whole pyramid.
class ARG_PRM : public NATION_LEAGUE {
 public:
  // The closing stage (stage 0) and the aggregate table (stage 1) exist from the season's start.
  static constexpr int CLOSING_STAGE = 0;
  static constexpr int AGGREGATE_STAGE = 1;

  ARG_PRM(int16_t season_year, CLUB_COMP* record);

  // The result into its own table (or the closing stage's), then into the aggregate table; the
  // statistics count the match once.
  int process_fixture(FIXTURE* fixture, MATCH_RECORD* match) override;
  // The season change of the pyramid.
  void new_season() override;
  // The stages exist from the season's start: nothing to build.
  void next_stage() override {}
  // Relegation by average, then the placings of the opening and the closing stage.
  void record_final_placings() override;
  // The averages brought up to date (the screens ask with no stage).
  void on_stage_end(COMP* stage) override;
  // Mode -1 the opening stage's days, 0 the closing stage's; any other none.
  void* build_calendar(int stage_index, int16_t* row_count, int16_t* stage_code, int8_t* is_league) override;
  int record_fate(CLUB* club, uint8_t fate, int stage_index, uint8_t* scope_out, FIXTURE* fixture,
                  MATCH_RECORD* extra) override;
  int fate_text(const NEWS_ITEM& item, int long_form, COMP_TEXT* out) override;
  // The table stages' codes are limited to 18; the codes of a relegation by average (19, 20) stay.
  void set_club_stage(CLUB* club, int stage_index, int16_t code1, int16_t code2, int16_t code3) override;
  bool has_relegation() override;
  void promote_and_relegate(int mode) override;

  // The averages: this season's points and games from the aggregate table, with `roll` moved on a
  // season, worked out and ordered; with `roll` the records of clubs that leave are freed.
  void update_averages(bool roll);
  // The clubs of the third division and the second division's relegated clubs change places.
  void exchange_lower_divisions();
  // The records of the seeded history (a new game).
  void seed_averages();

 protected:
  // The closing stage and the aggregate table of the season.
  bool build_season_stages() override;
  // The average records a working file holds must be one per club, with no negative games.
  bool working_file_fits(const COMP& read) const override;
};

// The second division plays a single round robin, three groups and a chain of promotion
// knock-outs in which premier clubs with poor averages defend their places.
class ARG_SECOND : public NATION_LEAGUE {
 public:
  static constexpr int LAST_GROUP = 2;
  static constexpr int SECOND_PROMOTION = 3;
  static constexpr int THIRD_PROMOTION = 4;
  static constexpr int FOURTH_PROMOTION = 5;

  ARG_SECOND(int16_t season_year, CLUB_COMP* record);

  // A season of its own (the premier division moves the clubs first).
  void new_season() override;
  // The groups, then the Second Promotion, then (once the premier division's closing stage is
  // finished) the Third and Fourth Promotion.
  void next_stage() override;
  // The placings of stage 0.
  void record_final_placings() override;
  void on_stage_end(COMP* stage) override;
  // Mode -1 the league's days, 0-2 the groups', 3-5 the promotion rounds; any other none.
  void* build_calendar(int stage_index, int16_t* row_count, int16_t* stage_code, int8_t* is_league) override;
  int record_fate(CLUB* club, uint8_t fate, int stage_index, uint8_t* scope_out, FIXTURE* fixture,
                  MATCH_RECORD* extra) override;
  int fate_text(const NEWS_ITEM& item, int long_form, COMP_TEXT* out) override;
  // Expected places in steps (1, 2, 2, 2, 4, 6, 6, ...).
  void rank_teams() override;
  bool is_first_match(FIXTURE* fixture, FIXTURE* other) override;
  void set_club_stage(CLUB* club, int stage_index, int16_t code1, int16_t code2, int16_t code3) override;
  bool has_promotion() override;
  bool has_relegation() override;

  void update_averages(bool roll);
  void seed_averages();

  // The club last relegated by average (not saved).
  CLUB* last_average_relegated = nullptr;

 protected:
  // The 25 linked clubs of the division; with 24, Huracán de Tres Arroyos joins them.
  int place_clubs() override;
  bool working_file_fits(const COMP& read) const override;

 private:
  void build_groups();
  void relegate_by_average();
  void build_second_promotion();
  void build_final_promotions();
  // A promotion knock-out of the clubs (in entry order, the first the higher seed) as the stage.
  bool build_promotion_stage(int stage, CLUB* const* clubs, int count, int line);
  // Whether the premier division's closing stage is finished.
  bool premier_closing_finished() const;
};
