// What a league's table tells its clubs while the season runs: the positions each can still
// reach, the zones, the fates that are certain with their news and career entries, the projected
// position and the starting ranks; and the season's settlement once every game is played.
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "code/comp/comp_stats.h"
#include "code/comp/comp_table.h"
#include "code/comp/comp_util.h"
#include "code/comp/friendly.h"
#include "code/comp/league.h"
#include "code/comp/league_services.h"
#include "code/comp/table_settle_memo.h"
#include "code/database/db_world_records.h"
#include "code/database/named_indexes.h"
#include "code/news/news.h"
#include "code/comp/comp_news.h"
#include "code/database/staff_runtime.h"
#include "framework/main.h"
#include "framework/message_box.h"
#include "platform/system.h"

namespace {
constexpr int ZONE_NONE = -1;
constexpr int ZONE_PROMOTED = 0;
constexpr int ZONE_PROMOTION_PLAY_OFF = 1;
constexpr int ZONE_RELEGATION_PLAY_OFF = 2;
constexpr int ZONE_RELEGATED = 3;
constexpr int EUROPEAN_PLACES_BELOW = 9;
constexpr int SETTLE_MATCH_DAYS = 8;

// KZ_CHECK_LEAGUE_SETTLE=1: the kept sorts, zones and fates are worked out as well and compared.
bool checking_settles() {
  static const bool check = platform::env_switch_on("KZ_CHECK_LEAGUE_SETTLE");
  return check;
}

bool fate_in(uint8_t fate, std::initializer_list<uint8_t> fates) {
  for (uint8_t f : fates)
    if (fate == f) return true;
  return false;
}

bool all_played(const LEAGUE& league) {
  for (int i = 0; i < league.team_count; ++i)
    if (league.table[i].club && league.table[i].total.played < league.rounds) return false;
  return true;
}

int max_points(const LEAGUE& league, const LEAGUE_TABLE_ROW& row) {
  return row.total.points + (league.rounds - row.total.played) * league.win_points;
}

// Whether the row above (other) may still finish below this row.
bool can_pass_above(const LEAGUE& league, const LEAGUE_TABLE_ROW& own, const LEAGUE_TABLE_ROW& other) {
  const bool own_games = own.total.played < league.rounds, other_games = other.total.played < league.rounds;
  const int mine = max_points(league, own), theirs = other.total.points;
  if (own_games && other_games) return mine >= theirs;
  if (other_games) return mine == theirs;
  if (own_games) return mine >= theirs;
  return league.decider_pending && own.total.points == theirs;
}

// Whether the row below (other) may still finish above this row.
bool can_pass_below(const LEAGUE& league, const LEAGUE_TABLE_ROW& own, const LEAGUE_TABLE_ROW& other) {
  const bool own_games = own.total.played < league.rounds, other_games = other.total.played < league.rounds;
  const int theirs = max_points(league, other), mine = own.total.points;
  if (own_games && other_games) return theirs >= mine;
  if (other_games) return theirs >= mine;
  if (own_games) return theirs == mine;
  return league.decider_pending && other.total.points == mine;
}

const NATION* league_nation(const LEAGUE& league) { return league.comp_record ? league.comp_record->nation : nullptr; }

bool european(const NATION* nation) {
  return nation && nation->continent && nation->continent->id == named_index::EUROPE;
}
// A row's fate already leaves it out of the top zones (safe, out or down), or out of the bottom
// zones (up).
bool out_of_top(const LEAGUE& league, int i) {
  return fate_in(league.table[i].fate, {FATE_SAFE, FATE_EXCLUDED, FATE_RELEGATED});
}
bool out_of_bottom(const LEAGUE& league, int i) {
  return fate_in(league.table[i].fate, {FATE_PROMOTED, FATE_PROMOTION_PLAY_OFF, FATE_CHAMPIONS});
}

// The zone of the row counted (from 0) by the walk from the top, and by the walk from the bottom.
int top_zone(const LEAGUE& league, int counted) {
  return counted < league.promoted_places                              ? ZONE_PROMOTED
         : counted < league.promoted_places + league.playoff_up_places ? ZONE_PROMOTION_PLAY_OFF
                                                                       : ZONE_NONE;
}
int bottom_zone(const LEAGUE& league, int counted) {
  return counted < league.relegated_places                                ? ZONE_RELEGATED
         : counted < league.relegated_places + league.playoff_down_places ? ZONE_RELEGATION_PLAY_OFF
                                                                          : ZONE_NONE;
}

}  // namespace

bool LEAGUE::has_promotion() { return promoted_places > 0 && (league_flags & LEAGUE_PROMOTION); }
bool LEAGUE::has_relegation() { return relegated_places > 0; }

// The top zones go to the first rows not already out of them, in order; the bottom zones to the
// last rows not already out of them, from the bottom, up to the first row holding a top zone.
// Worked out for the one position asked, without a table of every row's zone.
int LEAGUE::zone_of(int position) const {
  if (!table || position < 1 || position > team_count) return ZONE_NONE;
  const int asked = position - 1;
  int counted = 0, top_end = team_count;  // the rows before top_end that are not out of the top zones hold one
  for (int i = 0; i < team_count; ++i) {
    if (out_of_top(*this, i)) continue;
    const int zone = top_zone(*this, counted);
    if (zone == ZONE_NONE) {
      top_end = i;
      break;
    }
    if (i == asked) return zone;
    ++counted;
  }
  counted = 0;
  for (int i = team_count - 1; i >= asked; --i) {
    if (out_of_bottom(*this, i)) continue;
    if (i < top_end && !out_of_top(*this, i)) break;
    const int zone = bottom_zone(*this, counted);
    if (zone == ZONE_NONE || i == asked) return zone;
    ++counted;
  }
  return ZONE_NONE;
}

void LEAGUE::every_zone(std::vector<int8_t>& zones) const {
  zones.assign(static_cast<size_t>(std::max(0, static_cast<int>(team_count))), static_cast<int8_t>(ZONE_NONE));
  if (!table || team_count <= 0) return;
  // The same two walks as zone_of, each once for every position: the bottom walk counts the same
  // rows whichever position is asked, and stops at the first row the top walk gave a zone.
  int counted = 0, top_end = team_count;
  for (int i = 0; i < team_count; ++i) {
    if (out_of_top(*this, i)) continue;
    const int zone = top_zone(*this, counted);
    if (zone == ZONE_NONE) {
      top_end = i;
      break;
    }
    zones[static_cast<size_t>(i)] = static_cast<int8_t>(zone);
    ++counted;
  }
  counted = 0;
  for (int i = team_count - 1; i >= 0; --i) {
    if (out_of_bottom(*this, i)) continue;
    if (i < top_end && !out_of_top(*this, i)) break;
    const int zone = bottom_zone(*this, counted);
    if (zone == ZONE_NONE) break;
    zones[static_cast<size_t>(i)] = static_cast<int8_t>(zone);
    ++counted;
  }
}

void LEAGUE::reachable_positions() {
  // Kept for the thread: the tables of one league after another are worked out in the same storage.
  thread_local std::vector<int8_t> best, worst;
  best.assign(static_cast<size_t>(team_count), 0);
  worst.assign(static_cast<size_t>(team_count), 0);
  for (int i = 0; i < team_count; ++i) {
    const LEAGUE_TABLE_ROW& row = table[i];
    best[static_cast<size_t>(i)] = row.best_position;
    worst[static_cast<size_t>(i)] = row.worst_position;
    if (row.best_position == row.worst_position) continue;
    int b = i + 1, w = i + 1;
    for (int j = 0; j < i; ++j)
      if (can_pass_above(*this, row, table[j])) --b;
    for (int j = i + 1; j < team_count; ++j)
      if (can_pass_below(*this, row, table[j])) ++w;
    best[static_cast<size_t>(i)] = static_cast<int8_t>(b);
    worst[static_cast<size_t>(i)] = static_cast<int8_t>(w);
  }
  for (int i = 0; i < team_count; ++i) {
    table[i].best_position = best[static_cast<size_t>(i)];
    table[i].worst_position = worst[static_cast<size_t>(i)];
  }
}

void LEAGUE::qualify_by_table() {
  if (season_done || !table || team_count <= 0) return;
  complete_rounds();
  const bool made_before = sort_and_reach();
  // The reachable positions leave the fates as they are.
  int title_position = 0;
  if (league_flags & LEAGUE_CHAMPION)
    for (int i = 0; i < team_count && !title_position; ++i)
      if (!fate_in(table[i].fate, {FATE_SAFE, FATE_EXCLUDED, FATE_RELEGATED})) title_position = i + 1;
  if (made_before && fates_stand()) {
    pass_over_fates(title_position);
    return;
  }
  give_fates(title_position);
  note_fates();
}

bool LEAGUE::sort_and_reach() {
  const bool check = checking_settles();
  if (!settle_memo_) settle_memo_ = std::make_unique<TABLE_SETTLE_MEMO>();
  const TABLE_SETTLE_MEMO::KEY key = TABLE_SETTLE_MEMO::key_of(*this);
  if (settle_memo_->given_again(key, table)) {
    if (!check) {
      settle_memo_->copy_made(table);
      return true;
    }
    sort_table();
    reachable_positions();
    if (!settle_memo_->matches_made(table)) {
      error_report_detail(__FILE__, __LINE__, "a kept league table differs from the table sorted again");
      fatal_exit();
    }
    return true;
  }
  settle_memo_->keep_given(key, table);
  sort_table();
  reachable_positions();
  settle_memo_->keep_made(table);
  return false;
}

LEAGUE::FATES_FIELDS LEAGUE::fates_fields() {
  return FATES_FIELDS{league_flags, promoted_places, playoff_up_places, playoff_down_places, relegated_places,
                      comp_above, comp_record, main_object()->stats};
}

// The rows are the settle's made rows of the last quiet pass, under the same fields, and the
// statistics' codes are those it left, kept in club id order (where its look-ups would leave them).
bool LEAGUE::fates_stand() {
  const QUIET_FATES& q = quiet_fates_;
  if (q.made_version == 0 || q.made_version != settle_memo_->made_version()) return false;
  COMP* main = main_object();
  if (!stage_codes_are_own() || !main->stage_codes_are_own()) return false;
  const FATES_FIELDS fields = fates_fields();
  if (!(fields == q.fields)) return false;
  const COMP_STATS* stats = fields.stats;
  return !stats || (stats->progress_stamp == q.stamp && stats->club_sort_key == COMP_STATS_BY_ID);
}

void LEAGUE::note_fates() {
  QUIET_FATES& q = quiet_fates_;
  q.made_version = 0;
  if (fates_spoke_ || !settle_memo_) return;
  q.fields = fates_fields();
  q.stamp = q.fields.stats ? q.fields.stats->progress_stamp : 0;
  q.made_version = settle_memo_->made_version();
}

// The fates of a pass that would give them as the last quiet one did: only the continental
// places are looked at again.
void LEAGUE::pass_over_fates(int title_position) {
  const bool check = checking_settles();
  if (check) {
    COMP_STATS* stats = main_object()->stats;
    const auto read_codes = [this, stats] {
      std::vector<uint8_t> codes;
      for (int i = 0; i < team_count; ++i) {
        const COMP_CLUB_STATS* record = stats && table[i].club ? stats->find_club(table[i].club) : nullptr;
        for (int k = 0; k < 3; ++k) codes.push_back(record ? record->progress[k] : 0);
      }
      return codes;
    };
    const std::vector<uint8_t> before = read_codes();
    give_fates(title_position);
    if (fates_spoke_ || read_codes() != before) {
      error_report_detail(__FILE__, __LINE__, "the fates passed over as standing give a fate, a release clause or a code");
      fatal_exit();
    }
    note_fates();
    return;
  }
  for (int i = 0; i < team_count; ++i)
    if (table[i].club) european_place(table[i]);
}

void LEAGUE::give_fates(int title_position) {
  zones_known_ = false;
  fates_spoke_ = false;
  for (int i = 0; i < team_count; ++i)
    if (table[i].club) give_row_fate(table[i], i + 1, title_position);
}

// Written out at the fates' every read (their one file): a call a read costs more than the read.
inline int LEAGUE::kept_zone_of(int position) {
  const bool check = checking_settles();
  if (!zones_known_) {
    every_zone(zones_);
    zones_known_ = true;
  }
  const int zone = position < 1 || position > team_count ? ZONE_NONE : zones_[static_cast<size_t>(position - 1)];
  if (check && zone != zone_of(position)) {
    error_report_detail(__FILE__, __LINE__, "a kept zone of a league position differs from the zone worked out again");
    fatal_exit();
  }
  return zone;
}

void LEAGUE::give_row_fate(LEAGUE_TABLE_ROW& row, int position, int title_position) {
  const int best = row.best_position, worst = row.worst_position;
  const uint8_t before = row.fate;
  auto give = [&](uint8_t fate) {
    if (row.fate == fate) return;
    row.fate = fate;
    fates_spoke_ = true;
    // The fate and what its record does to the rows (a section's own rows) change the zones.
    zones_known_ = false;
    announce_fate(row.club, fate, stage_index, nullptr, nullptr);
  };
  // The zones of the worst and the best position, each read once: nothing changes a fate before
  // the branch taken.
  if (title_position && worst == title_position) {
    if (!fate_in(before, {FATE_RELEGATED, FATE_SAFE, FATE_EXCLUDED, FATE_CHAMPIONS})) give(FATE_CHAMPIONS);
  } else if (const int up = kept_zone_of(worst);
             up == ZONE_PROMOTED && fate_in(before, {FATE_NONE, FATE_PROMOTION_PLAY_OFF})) {
    if (league_flags & LEAGUE_PROMOTION) give(FATE_PROMOTED);
    else if (league_flags & LEAGUE_QUALIFY_A) give(FATE_QUALIFIED_A);
    else if (league_flags & LEAGUE_QUALIFY_B) give(FATE_QUALIFIED_B);
  } else if (up == ZONE_PROMOTION_PLAY_OFF && before == FATE_NONE) {
    give(FATE_PROMOTION_PLAY_OFF);
  } else if (const int down = kept_zone_of(best); down == ZONE_RELEGATED) {
    fates_spoke_ = true;
    if (league_services.check_release_clauses) league_services.check_release_clauses(row.club, comp_record);
    if (fate_in(before, {FATE_NONE, FATE_RELEGATION_PLAY_OFF, FATE_EXCLUDED})) give(FATE_RELEGATED);
  } else if (down == ZONE_RELEGATION_PLAY_OFF && fate_in(before, {FATE_NONE, FATE_SAFE})) {
    give(FATE_RELEGATION_PLAY_OFF);
  }
  // Out of reach of every zone: the upper bound clears the promotion play-off places.
  if ((league_flags & LEAGUE_MARK_SAFE) && row.fate == FATE_NONE && best > promoted_places + playoff_up_places &&
      worst <= team_count - relegated_places - playoff_down_places) {
    bool zoneless = true;
    for (int p = best; p <= worst && zoneless; ++p) zoneless = kept_zone_of(p) == ZONE_NONE;
    if (zoneless) give(FATE_SAFE);
  }
  european_place(row);
  set_club_stage(row.club, stage_index, static_cast<int16_t>(position), static_cast<int16_t>(best),
                 static_cast<int16_t>(worst));
}

void LEAGUE::european_place(LEAGUE_TABLE_ROW& row) {
  const int place = row.best_position;
  if (place != row.worst_position || place >= EUROPEAN_PLACES_BELOW || stage_index != COMP_MAIN_OBJECT ||
      comp_above != -1 || !comp_is_club_division(comp_id()))
    return;
  CLUB_RUNTIME* runtime = club_runtime_of(row.club->id);
  const NATION* nation = league_nation(*this);
  if (!runtime || runtime->continental_place != -1 || !european(nation) || nation->id == named_index::SCOTLAND) return;
  int champions = 0, uefa = 0;
  if (!league_services.nation_places || !league_services.nation_places(nation, &champions, &uefa)) return;
  if (place <= champions) runtime->continental_place = named_index::EUROPEAN_CHAMPIONS_CUP;
  else if (place < champions + uefa) runtime->continental_place = named_index::UEFA_CUP;
}

bool LEAGUE::is_finished(int check_stages, int qualify) {
  if (!table || inactive || !active) return false;
  const bool main = stage_index == COMP_MAIN_OBJECT;
  if (!main || !season_done) {
    if (!main && season_done) return true;
    complete_rounds();
    if (!all_played(*this)) return false;
    if (!decider_pending && !season_done) settle_season();
  }
  if (check_stages && main) {
    for (int i = 0; i <= last_stage; ++i)
      if (has_stage(i) && !get_stage(i)->is_finished(0, 1)) return false;
    if (last_stage < stage_count - 1) return false;
  }
  if (!season_done) {
    if (qualify) qualify_by_table();
    season_done = 1;
  }
  return true;
}

void LEAGUE::settle_season() {
  if (comp_is_club_division(comp_id()) && match_days > SETTLE_MATCH_DAYS && league_services.add_league_positions)
    league_services.add_league_positions(this);
  pay_prize_money();
}

// ---- Fate news and careers ----

int LEAGUE::record_fate(CLUB* club, uint8_t fate, int, uint8_t*, FIXTURE*, MATCH_RECORD*) {
  if (fate == FATE_CHAMPIONS && league_services.add_league_champions) league_services.add_league_champions(club, comp_record);
  if (fate == FATE_PROMOTED && league_services.add_promotion) league_services.add_promotion(club, comp_record, 100);
  if (fate == FATE_RELEGATED && league_services.add_relegation) league_services.add_relegation(club, comp_record);
  return 0;
}

int LEAGUE::announce_fate(CLUB* club, uint8_t fate, int stage, FIXTURE* fixture, MATCH_RECORD* extra) {
  if (FRIENDLY::is_friendly_comp(comp_record)) return 0;
  COMP* main = main_object();
  uint8_t scope = 255;
  const int recorded = main->record_fate(club, fate, stage, &scope, fixture, extra);
  if (recorded == -1) return 0;
  if (!news_store || !club) return 1;
  NEWS_ITEM item(NEWS_COMP_FATE);
  const COMP* staged = (this == main && stage >= 0 && has_stage(stage)) ? get_stage(stage) : this;
  item.parameters[0] = club->id;
  item.parameters[1] = comp_id();
  item.parameters[2] = stage;
  item.parameters[3] = fate;
  item.parameters[4] = staged->stage_code;
  item.parameters[5] = recorded;
  if (scope != 255) {
    news_store->post(&item, club, comp_record, comp_record ? comp_record->nation : nullptr,
                     comp_record ? comp_record->continent : nullptr, static_cast<int8_t>(scope));
    return 1;
  }
  const COMP* above = comp_table_get(comp_above);
  const COMP* below = comp_table_get(comp_below);
  switch (fate) {
    case FATE_PROMOTED:
      news_store->post_to_competition(&item, comp_record);
      if (above) news_store->post_to_competition(&item, above->comp_record);
      break;
    case FATE_PROMOTION_PLAY_OFF:
    case FATE_RELEGATION_PLAY_OFF:
      news_store->post_to_competition(&item, comp_record);
      break;
    case FATE_RELEGATED:
      news_store->post_to_competition(&item, comp_record);
      if (below) news_store->post_to_competition(&item, below->comp_record);
      break;
    case FATE_CHAMPIONS:
      if (comp_above == -1 && comp_record && comp_record->nation) news_store->post_to_nation(&item, comp_record->nation);
      else news_store->post_to_competition(&item, comp_record);
      break;
    case FATE_QUALIFIED_B:
    case FATE_QUALIFIED_A:
    case FATE_SAFE:
      news_store->post_to_club(&item, club);
      break;
    default:
      break;
  }
  return 1;
}

// ---- Projections and ranks ----

int LEAGUE::expected_position(CLUB* club) {
  const LEAGUE_TABLE_ROW* own = find_row(club);
  if (!own) return 0;
  complete_rounds();
  struct PROJECTION {
    const LEAGUE_TABLE_ROW* row;
    float rate;
    int points, played, projected;
  };
  std::vector<PROJECTION> rows;
  for (int i = 0; i < team_count; ++i) {
    const TABLE_BLOCK& t = table[i].total;
    rows.push_back({&table[i], t.played ? static_cast<float>(t.points) / static_cast<float>(t.played) : 0.0f, t.points,
                    t.played, 0});
  }
  if (own->total.played * 3 < rounds) {
    std::stable_sort(rows.begin(), rows.end(), [](const PROJECTION& a, const PROJECTION& b) {
      const int ra = a.row->club ? a.row->club->reputation : -1, rb = b.row->club ? b.row->club->reputation : -1;
      return ra > rb;
    });
    const float w = static_cast<float>(win_points);
    for (size_t n = 0; n < rows.size(); ++n)
      rows[n].rate = 0.83f * w - (0.83f * w - 0.23f * w) / static_cast<float>(team_count) * static_cast<float>(n);
  }
  float own_rate = 0.0f;
  for (const PROJECTION& p : rows)
    if (p.row == own) own_rate = p.rate;
  const auto place_with = [&](float rate_of_club) {
    std::vector<PROJECTION> order = rows;
    for (PROJECTION& p : order) {
      const float rate = p.row == own ? rate_of_club : p.rate;
      p.projected = static_cast<int>(static_cast<float>(p.points) + static_cast<float>(rounds - p.played) * rate);
    }
    std::stable_sort(order.begin(), order.end(), [](const PROJECTION& a, const PROJECTION& b) { return a.projected > b.projected; });
    for (size_t i = 0; i < order.size(); ++i)
      if (order[i].row == own) return static_cast<int16_t>(i + 1);
    return static_cast<int16_t>(0);
  };
  const int16_t expected = place_with(own_rate);
  own_rate *= 1.5f;
  const int16_t best = place_with(own_rate);
  own_rate *= 4.0f / 9.0f;
  const int16_t worst = place_with(own_rate);
  set_club_stage(club, stage_index, expected, best, worst);
  return expected;
}

void LEAGUE::rank_teams() {
  COMP_STATS* store = comp_stats_of(this);
  if (!store) {
    ERROR_REPORT();
    return;
  }
  CLUB** clubs = nullptr;
  int16_t count = 0;
  get_clubs(&clubs, &count);
  if (!clubs) return;
  comp_rank_clubs(clubs, count);
  for (int i = 0; i < count; ++i)
    if (clubs[i]) store->set_final_position(clubs[i], static_cast<uint8_t>(i + 1));
  std::free(clubs);
}
