// What a decided cup tie gives: the winner going on (and a semi-final loser to the third-place
// match), the fates of the final, the standing codes, the round's prizes, the fate news and the
// careers, the final placings of the season, the starting ranks and the second leg's rules.
#include <algorithm>
#include <vector>

#include "code/comp/calendar_rows.h"
#include "code/comp/comp_news.h"
#include "code/comp/comp_result_news.h"
#include "code/comp/comp_stats.h"
#include "code/comp/comp_util.h"
#include "code/comp/cup.h"
#include "code/comp/cup_services.h"
#include "code/comp/fixture.h"
#include "code/comp/friendly.h"
#include "code/comp/key_nation.h"
#include "code/comp/league_services.h"
#include "code/database/club_staff.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/named_indexes.h"
#include "code/news/news.h"
#include "code/database/staff_runtime.h"
#include "framework/message_box.h"

namespace {
constexpr uint8_t NO_SCOPE = 255;

bool is_record(const CLUB_COMP* record, int32_t index) { return record && index >= 0 && record->id == index; }

// Whether the competition is the main cup of its nation's group.
bool is_nations_main_cup(const CLUB_COMP* record) {
  const int entry = record && record->nation ? key_nation_find_entry(record->nation) : -1;
  return entry >= 0 && key_nation_table[entry].main_cup == record;
}

bool european(const CLUB_COMP* record) {
  const NATION* nation = record ? record->nation : nullptr;
  return nation && nation->continent && nation->continent->id == named_index::EUROPE;
}

// The continental place a cup winner earns: the UEFA Cup, never in place of a Champions Cup place.
void uefa_cup_place(CLUB* club, bool only_when_none) {
  CLUB_RUNTIME* runtime = club ? club_runtime_of(club->id) : nullptr;
  if (!runtime || named_index::UEFA_CUP < 0) return;
  if (only_when_none && runtime->continental_place != -1) return;
  if (runtime->continental_place == named_index::EUROPEAN_CHAMPIONS_CUP && named_index::EUROPEAN_CHAMPIONS_CUP >= 0)
    return;
  runtime->continental_place = named_index::UEFA_CUP;
}

CLUB* host_side(const COMP& cup) {
  if (!league_services.hosts_for_season) return nullptr;
  int32_t host = -1, co_host = -1;
  const int hosts = league_services.hosts_for_season(cup.comp_record ? cup.comp_record->id : -1, cup.season, &host, &co_host);
  const auto nation_of = [](int32_t id) { return id >= 0 && id < db_nation_count ? &db_nations[id] : nullptr; };
  NATION* first = nation_of(host);
  NATION* second = nation_of(co_host);
  if (hosts == 2 && first && second && second->reputation_level > first->reputation_level) first = second;
  return hosts >= 1 && first ? nation_national_side(first) : nullptr;
}
}  // namespace

// ---- Advancing ----

void CUP::advance(int r, int t, bool tie_home_won, FIXTURE* fixture, MATCH_RECORD* match) {
  CUP_TIE& tie = ties[r][t];
  const int16_t winner = tie_home_won ? tie.home : tie.away;
  const int16_t loser = tie_home_won ? tie.away : tie.home;
  if (winner < 0 || loser < 0) {
    ERROR_REPORT();
    return;
  }
  CLUB* winner_club = entries[winner].club;
  CLUB* loser_club = entries[loser].club;
  if (tie.next_tie < 0 || tie.next_round < 0 || tie.next_round >= meetings) {
    const bool third_place = rounds[r].round_code == CUP_CODE_THIRD_PLACE;
    entries[winner].fate = third_place ? CUP_FATE_THIRD : CUP_FATE_WINNER;
    entries[loser].fate = third_place ? CUP_FATE_FOURTH : CUP_FATE_RUNNER_UP;
    announce_fate(winner_club, entries[winner].fate, stage_index, fixture, match);
    announce_fate(loser_club, entries[loser].fate, stage_index, fixture, match);
    stamp_club_stage(winner, r);
    stamp_club_stage(loser, r);
    pay_tie_prizes(winner, loser, r, fixture);
    check_finished();
    return;
  }
  CUP_TIE& next = ties[tie.next_round][tie.next_tie];
  cup_set_side(next, tie.next_side != 0, winner);
  announce_fate(winner_club, CUP_FATE_IN, stage_index, fixture, match);
  // A semi-final loser plays for third place: announced as out, its fate waits for that match.
  const bool to_third_place = has_third_place() && r == meetings - 3;
  const int third_tie = to_third_place ? std::min<int>(tie.next_tie, rounds[meetings - 1].tie_count - 1) : 0;
  if (to_third_place) {
    CUP_TIE& third = ties[meetings - 1][third_tie];
    cup_set_side(third, tie.next_side != 0, loser);
  } else {
    entries[loser].fate = CUP_FATE_OUT;
  }
  announce_fate(loser_club, CUP_FATE_OUT, stage_index, fixture, match);
  stamp_club_stage(winner, r);
  stamp_club_stage(loser, r);
  pay_tie_prizes(winner, loser, r, fixture);
  make_late_fixture(tie.next_round, tie.next_tie);
  if (to_third_place) make_late_fixture(meetings - 1, third_tie);
}

// A tie whose fixtures were made while a side was open gets them once both sides hold teams.
void CUP::make_late_fixture(int r, int t) {
  CUP_TIE& tie = ties[r][t];
  if (tie.state != CUP_TIE_FIXTURES_MADE || tie.home < 0 || tie.away < 0) return;
  set_home_sides(r, t);
  if (!entries[tie.home].club || !entries[tie.away].club) ERROR_REPORT();
  FIXTURE first = tie_fixture(r, t);
  file_tie_fixtures(r, t, first, true);
}

void CUP::check_finished() {
  const int entered = entered_count();
  for (int i = 0; i < entered; ++i)
    if (entries[i].fate == CUP_FATE_IN) return;
  finished = 1;
}

// ---- Standing codes ----

void CUP::stamp_club_stage(int entry, int round) {
  if (!entries || entry < 0 || entry >= team_count || round < 0 || round >= meetings) return;
  const uint8_t fate = entries[entry].fate;
  const bool third_place = has_third_place();
  const int final_row = third_place ? meetings - 2 : meetings - 1;
  int16_t code = 0, middle = 1;
  if (round == final_row) {
    code = fate == CUP_FATE_WINNER ? 1 : third_place ? 2 : static_cast<int16_t>(rounds[final_row].tie_count + 1);
    middle = code;
  } else if (third_place && round == meetings - 1) {
    code = middle = fate == CUP_FATE_THIRD ? 3 : 4;
  } else if (fate == CUP_FATE_OUT) {
    code = middle = placing_code(round);
  } else if (round == final_row - 1) {
    code = third_place ? 4 : 2;
  } else {
    code = placing_code(round + 1);
  }
  set_club_stage(entries[entry].club, stage_index, code, middle, code);
}

// ---- The second leg ----

void CUP::carry_second_leg_rules(FIXTURE* second, const CUP_TIE& tie) {
  if (!second || second->round_index < 0 || second->round_index >= meetings) return;
  second->rules = static_cast<uint16_t>(second->rules | rounds[second->round_index].rules[1]);
  if (!(second->rules & CUP_RULE_HIGHER_SEED) || tie.home < 0 || tie.away < 0) return;
  const int8_t home_seed = entries[tie.home].seed, away_seed = entries[tie.away].seed;
  if (home_seed == away_seed) {
    second->rules = static_cast<uint16_t>((second->rules & ~CUP_RULE_HIGHER_SEED) | FIXTURE_RULE_PENALTIES);
  } else if (home_seed < away_seed) {
    // The tie's home team, away in the second leg, is the higher seed.
    second->rules = static_cast<uint16_t>((second->rules & ~CUP_RULE_HIGHER_SEED) | CUP_RULE_AWAY_HIGHER_SEED);
  }
}

// ---- Prizes ----

void CUP::pay_tie_prizes(int winner, int loser, int round, FIXTURE* fixture) {
  const CUP_ROUND& row = rounds[round];
  int32_t winner_prize = row.winner_prize, loser_prize = row.loser_prize;
  if (winner_prize == -1) {
    const int32_t share = prize_pool / (meetings - round) / (row.tie_count > 0 ? row.tie_count : 1);
    winner_prize = share;
    if (loser_prize == -1) {
      loser_prize = share / 4;
      winner_prize = share * 3 / 4;
    }
  }
  // A loser prize is derived only together with the winner's: alone it pays nothing.
  if (loser_prize < 0) loser_prize = 0;
  if (winner_prize > 0) {
    const bool next_is_third_place = has_third_place() && round + 1 == meetings - 1;
    const int16_t next_code = round + 1 < meetings && !next_is_third_place ? rounds[round + 1].round_code : 0;
    uint8_t position = entries[winner].fate;
    if (fixture && fixture->round_code == CUP_CODE_OTHER_THIRD_PLACE && position == CUP_FATE_WINNER) position = CUP_FATE_THIRD;
    comp_prize_news(this, entries[winner].club, winner_prize, position, next_code, fixture, PRIZE_FOR_WINNING);
    pay_prize(entries[winner].club, winner_prize);
  }
  if (loser_prize > 0) pay_prize(entries[loser].club, loser_prize);
}

void CUP::pay_prize(CLUB* club, int32_t amount) {
  if (club && league_services.add_competition_income) league_services.add_competition_income(club, amount);
  prize_pool -= amount;
}

// ---- Fate news and careers ----

int CUP::announce_fate(CLUB* club, uint8_t fate, int stage, FIXTURE* fixture, MATCH_RECORD* extra) {
  if (FRIENDLY::is_friendly_comp(comp_record)) return 0;
  uint8_t scope = NO_SCOPE;
  const int recorded = main_object()->record_fate(club, fate, stage, &scope, fixture, extra);
  if (recorded == -1 || !fixture || !club || !news_store) return 0;
  NEWS_ITEM item(NEWS_TIE_FATE);
  item.parameters[0] = club->id;
  item.parameters[1] = comp_id();
  item.parameters[2] = fate;
  item.parameters[3] = comp_result_rating(club, fixture);
  item.parameters[4] = recorded;
  uint8_t index = 5;
  comp_pack_fixture_ref(fixture, &item, &index);
  item.parameters[index] = next_round_code(fixture->round_index);
  if (scope != NO_SCOPE) {
    news_store->post(&item, club, comp_record, comp_record ? comp_record->nation : nullptr,
                     comp_record ? comp_record->continent : nullptr, static_cast<int8_t>(scope));
  } else if ((fate == CUP_FATE_WINNER && fixture->round_code == CUP_CODE_FINAL) ||
             (fate == CUP_FATE_THIRD && fixture->round_code == CUP_CODE_THIRD_PLACE)) {
    news_store->post_by_competition_scope(&item, comp_record);
  } else {
    news_store->post_to_club(&item, club);
  }
  return 1;
}

// The code of the row after the round; -1 after the last row or before the third-place row.
int16_t CUP::next_round_code(int round) const {
  if (!rounds || round < 0 || round + 1 >= meetings) return -1;
  if (has_third_place() && round + 1 == meetings - 1) return -1;
  return rounds[round + 1].round_code;
}

int CUP::record_fate(CLUB* club, uint8_t fate, int, uint8_t* scope, FIXTURE* fixture, MATCH_RECORD*) {
  if (!club || !fixture || fixture->type == FIXTURE_TYPE_FRIENDLY || stage_count > 0 || stage_index != COMP_MAIN_OBJECT)
    return 0;
  const int round = fixture->round_index;
  switch (fate) {
    case CUP_FATE_WINNER:
      if (cup_services.add_cup_winners) cup_services.add_cup_winners(club, fixture, scope);
      if (is_record(comp_record, named_index::ENGLISH_LEAGUE_CUP)) uefa_cup_place(club, false);
      else if (european(comp_record) && !FRIENDLY::is_friendly_comp(comp_record) && is_nations_main_cup(comp_record))
        uefa_cup_place(club, true);
      break;
    case CUP_FATE_RUNNER_UP:
      if (cup_services.add_cup_runners_up) cup_services.add_cup_runners_up(club, fixture, scope);
      break;
    case CUP_FATE_THIRD:
      if (cup_services.add_cup_third_place) cup_services.add_cup_third_place(club, fixture, scope);
      break;
    case CUP_FATE_IN:
      if (next_round_code(round) != -1 && cup_services.add_qualified && meetings > 1)
        cup_services.add_qualified(club, comp_record, fixture->stage_code, next_round_code(round),
                                   round * 99 / (meetings - 1) + 1);
      break;
    case CUP_FATE_OUT:
      if (cup_services.add_knocked_out)
        cup_services.add_knocked_out(club, comp_record, fixture->stage_code, fixture->round_code,
                                     round * 99 / meetings + 1);
      break;
    default:
      break;
  }
  return 0;
}

// ---- The season's end ----

void CUP::record_final_placings() {
  CLUB* placed[3] = {nullptr, nullptr, nullptr};
  for (int i = 0; entries && i < team_count; ++i) {
    const uint8_t fate = entries[i].fate;
    if (fate >= CUP_FATE_WINNER && fate <= CUP_FATE_THIRD && !placed[fate - 1]) placed[fate - 1] = entries[i].club;
  }
  COMP_STATS* store = comp_stats_of(this);
  if (is_record(comp_record, named_index::WELSH_PREMIER_CUP) && store) {
    placed[2] = nullptr;
    for (int32_t i = 0; i < store->club_count && !placed[2]; ++i)
      if (store->clubs[i].progress[0] == CUP_FATE_THIRD && store->clubs[i].club_id >= 0 &&
          store->clubs[i].club_id < db_club_count)
        placed[2] = &db_clubs[store->clubs[i].club_id];
  }
  CLUB* host = main_object()->has_host_nation() ? host_side(*this) : nullptr;
  comp_history_add(this, placed[0], placed[1], placed[2], host);
  if (!FRIENDLY::is_friendly_comp(comp_record) && is_nations_main_cup(comp_record)) report_semi_finalists();
}

void CUP::report_semi_finalists() {
  int semi = -1, final_row = -1;
  for (int r = 0; rounds && r < meetings; ++r) {
    if (rounds[r].round_code == CUP_CODE_SEMI_FINAL) semi = r;
    if (rounds[r].round_code == CUP_CODE_FINAL) final_row = r;
  }
  if (semi < 0 || final_row < 0 || !cup_services.record_cup_semi_finalists) return;
  const CUP_TIE& final_tie = ties[final_row][0];
  int32_t losers[2] = {-1, -1};
  int found = 0;
  bool open_side = false;
  for (int t = 0; t < rounds[semi].tie_count && found < 2 && !open_side; ++t)
    for (int16_t side : {ties[semi][t].home, ties[semi][t].away}) {
      open_side = side < 0;
      if (open_side) break;
      if (side == final_tie.home || side == final_tie.away || found >= 2) continue;
      losers[found++] = entries[side].club ? entries[side].club->id : -1;
    }
  if (found > 0) cup_services.record_cup_semi_finalists(comp_id(), losers[0], losers[1]);
}

// The clubs by strength, handed their places in groups: both finalists first, then as many as
// each row from the semi-final back has ties.
void CUP::rank_teams() {
  COMP_STATS* store = comp_stats_of(this);
  if (!store) {
    ERROR_REPORT();
    return;
  }
  if (!entries || !rounds || meetings <= 0) return;
  std::vector<CLUB*> clubs;
  for (int i = 0; i < team_count; ++i) clubs.push_back(entries[i].club);
  comp_rank_clubs(clubs.data(), static_cast<int>(clubs.size()));
  const int last_but_one = meetings >= 2 ? meetings - 2 : 0;
  size_t at = 0;
  int counted = 0;
  const auto give = [&](int size) {
    const int position = counted + 1;
    for (int k = 0; k < size; ++k, ++at) {
      if (at >= clubs.size() || !clubs[at]) return false;
      store->set_final_position(clubs[at], static_cast<uint8_t>(position > 255 ? 255 : position));
    }
    counted += size;
    return true;
  };
  if (!give(rounds[last_but_one].tie_count)) return;
  for (int r = last_but_one; r >= 0; --r)
    if (!give(rounds[r].tie_count)) return;
}
