// Whether a great club rests its regulars: this match's importance is weighed against the club's
// next fixture within a week, and the larger the squad and the bigger the next match, the more
// regulars are set aside (`rotation_state` 0 many, 3 none).
#include <algorithm>
#include <iterator>

#include "code/comp/comp.h"
#include "code/comp/comp_queries.h"
#include "code/comp/comp_stats.h"
#include "code/comp/comp_table.h"
#include "code/comp/comp_util.h"
#include "code/comp/fix_man.h"
#include "code/comp/fixture.h"
#include "code/database/club_staff.h"
#include "code/database/db_tables.h"
#include "code/database/named_indexes.h"
#include "framework/byte_list.h"
#include "framework/game_entry.h"
#include "code/match/match_eng.h"
#include "code/match_day/match_manager.h"
#include "code/match_day/match_manager_internal.h"

namespace {

constexpr int32_t NO_COMPETITION = -2;
constexpr int ROTATING_REPUTATION = 5999;
constexpr int ROTATING_SQUAD = 30;
// The weight of the next fixture by the days until it, from one day to seven.
constexpr float DAYS_WEIGHT[] = {1.36f, 1.24f, 1.12f, 1.0f, 0.88f, 0.76f, 0.64f};

int competition_reputation(int32_t comp_id, const CLUB_COMP* record) {
  // The Inter-toto Cup counts as the UEFA Cup it leads to.
  if (comp_id >= 0 && comp_id == named_index::INTER_TOTO_CUP && named_index::UEFA_CUP >= 0 &&
      named_index::UEFA_CUP < db_comp_count)
    return db_club_comps[named_index::UEFA_CUP].reputation;
  return record ? record->reputation : 0;
}

int fixture_weight(const FIXTURE& f, const CLUB* opponent) {
  return competition_reputation(f.comp_id, f.comp) * 333 + (opponent ? opponent->reputation : 0) / 3;
}

bool is_rival(const CLUB* club, const CLUB* other) {
  return std::find(std::begin(club->rival_clubs), std::end(club->rival_clubs), other) !=
         std::end(club->rival_clubs);
}

bool deciding_round(int round) {
  return (round >= 120 && round <= 124) || (round >= 130 && round <= 135) ||
         (round >= 150 && round <= 155);
}

// This match's importance; sets `important_match`.
int this_match_weight(MATCH_MANAGER& m) {
  const FIXTURE& f = *m.fixture;
  int w = fixture_weight(f, m.opposition);
  bool champions = f.comp_id >= 0 && f.comp_id == named_index::EUROPEAN_CHAMPIONS_CUP;
  if ((f.type == 8 && (m.side == 1 || deciding_round(f.round_code))) ||
      (champions && f.stage_index == 255))
    m.important_match = 1;
  int crowd = side_crowd_factor(*m.engine, m.side);
  w = static_cast<int>(static_cast<float>(w) * std::min(1.0f + static_cast<float>(crowd) / 15.0f, 1.4f));
  if (comp_clubs_meeting_level(m.opposition, m.club) != 0) {
    m.important_match = 1;
    w = static_cast<int>(w * 1.75);
  } else if (is_rival(m.club, m.opposition)) {
    w = static_cast<int>(w * 1.5);
  }
  if (!comp_fixture_matters(comp_table_get(f.comp_id), m.club)) {
    m.important_match = 0;
    w = m.manager ? static_cast<int>(m.manager->field_92 * 0.04 * w) : w / 2;
  }
  return w;
}

// The next fixture's importance; -1 when it counts for nothing (no competition).
int next_match_weight(const MATCH_MANAGER& m, const FIXTURE& next) {
  if (next.comp_id == NO_COMPETITION) return -1;
  const CLUB* club = m.club;
  const CLUB* opponent = next.home == club ? next.away : next.home;
  int v = fixture_weight(next, opponent);
  if (comp_clubs_meeting_level(opponent, club) != 0) v = static_cast<int>(v * 1.5);
  else if (is_rival(club, opponent)) v = static_cast<int>(v * 1.35);
  if (!next.stadium || next.stadium != club->stadium)
    v = static_cast<int>(v * (opponent && opponent->nation == club->nation ? 1.1 : 1.2));
  COMP* comp = comp_table_get(next.comp_id);
  if (!comp_fixture_matters(comp, club)) return v / 3;
  if (comp_is_club_division(m.fixture->comp_id) && (next.type == 7 || next.type == 8)) {
    const COMP_CLUB_STATS* own = comp && comp->stats ? comp->stats->find_club(club) : nullptr;
    int position = own ? own->final_position : 0;
    if (position == 0) v /= 2;
    else if (position > 6) v = v * 6 / position;
  }
  return v;
}

}  // namespace

void weigh_importance(MATCH_MANAGER& m) {
  const FIXTURE* fixture = m.fixture;
  if (m.reserve_side || !fixture || !m.engine || m.human_controlled() || m.is_national()) return;
  if (m.club->reputation <= ROTATING_REPUTATION || fixture->comp_id == NO_COMPETITION) return;
  int squad = club_count_squad(m.club, 0, true);
  if (squad <= ROTATING_SQUAD || !fixture_calendar) return;
  BYTE_LIST ahead;
  if (fixture_calendar->collect_fixtures(current_date.add_days(1), current_date.add_days(7), m.club->id,
                                         &ahead, FIX_ANY, FIX_ANY_STAGE, 1) == 0 ||
      !ahead.head)
    return;
  int w = this_match_weight(m);
  const FIXTURE next = *reinterpret_cast<const FIXTURE*>(ahead.head->data);
  int v = next_match_weight(m, next);
  if (v < 0) return;
  DATE next_date = DATE::from_day_of_year(next.day, next.year);
  int days = std::clamp(next_date.days_since(current_date), 1, 7);
  v = static_cast<int>(static_cast<float>(v) * DAYS_WEIGHT[days - 1]);
  if (v > 2 * w && squad > 40 && w < 7000) m.rotation_state = 0;
  else if (v > 1.4 * w && squad > 35 && w < 8500) m.rotation_state = 1;
  else if (v > 1.1 * w && w < 10000) m.rotation_state = 2;
}
