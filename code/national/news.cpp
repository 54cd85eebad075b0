// The national teams' news items as they are posted: a squad picked (29), a human national manager
// asked to pick one (30), a player out of a squad (32), a player brought in (33), a replacement
// to call up (34), the players of a club in an international (36) and the day's qualifiers (44).
#include <algorithm>
#include <span>
#include <vector>

#include "code/comp/fix_man.h"
#include "code/comp/fixture.h"
#include "code/comp/major_tournament.h"
#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/database/named_indexes.h"
#include "code/database/record_utils.h"
#include "code/fitness/injury_manager.h"
#include "code/fitness/injury_types.h"
#include "code/match_stats/match_record.h"
#include "code/national/internal.h"
#include "code/national/national_news.h"
#include "code/national/national_services.h"
#include "code/national/national_teams.h"
#include "code/news/news.h"
#include "code/news/news_event_parts.h"
#include "code/news/news_item.h"
#include "framework/game_entry.h"
#include "framework/inplace_list.h"
#include "framework/stable_insertion_sort.h"
#include "framework/utils.h"

using namespace national_detail;
using news_event::put_person;

namespace {

constexpr int MOST_NAMED_PLAYERS = 3;
constexpr int MOST_LISTED_OPPONENTS = 3;
constexpr int MOST_REPORTED = 4;
constexpr int SELECTION_DAYS = 14;

int32_t id_of(const CLUB* club) { return club ? club->id : -1; }

void post_to_human_club(NEWS_ITEM& item, CLUB* club) {
  if (news_store && club && human_controls_club(club, 0, 1)) news_store->post_to_club(&item, club);
}

// The club of his main contract, when another than his club.
CLUB* contract_club(const STAFF* person) {
  const int32_t id = game_services.main_contract_club ? game_services.main_contract_club(person) : -1;
  CLUB* club = club_at(id);
  return club != person->club ? club : nullptr;
}

void fill_person_item(NEWS_ITEM& item, STAFF* person, const NATION* nation, int level) {
  put_person(item, 0, person);
  item.set_parameter(4, id_of(NATIONAL_TEAMS::level_side(nation, level)));
  item.set_parameter(5, level == SQUAD_LEVEL_B);
}

}  // namespace

int national_figure_word(const MATCH_RECORD_PLAYER& row, bool man_of_the_match) {
  int word = 0;
  const int goals = row.goals;
  if (goals == 1) word |= FIGURE_ONE_GOAL;
  else if (goals == 2) word |= FIGURE_TWO_GOALS;
  else if (goals == 3) word |= FIGURE_HAT_TRICK;
  else if (goals >= 4 && goals <= 8) word |= FIGURE_HATFUL;
  if (row.red_cards) word |= FIGURE_SENT_OFF;
  if (man_of_the_match) word |= FIGURE_MAN_OF_THE_MATCH;
  if (row.penalties_taken - row.penalties_scored == 1) word |= FIGURE_MISSED_PENALTY;
  return word;
}

std::vector<int32_t> NATIONAL_TEAMS::list_opponents(const CLUB* side, const FIXTURE& fixture) const {
  std::vector<int32_t> out;
  if (!side) return out;
  auto opponent = [&](const FIXTURE& f) -> const CLUB* {
    const CLUB* o = f.home == side ? f.away : f.home;
    if (club_is_second_national_side(side) && o && !club_is_second_national_side(o)) o = nation_second_side(o->nation);
    return o;
  };
  if (const CLUB* o = opponent(fixture)) out.push_back(o->id);
  if (!fixture_calendar) return out;
  const DATE day = fixture_date(fixture);
  BYTE_LIST later;
  fixture_calendar->collect_fixtures(day.add_days(1), day.add_days(SELECTION_DAYS), side->id, &later, FIX_ANY,
                                     FIX_ANY_STAGE, FIX_ANY);
  for (BYTE_LIST_NODE* node = later.head; node; node = node->next) {
    const FIXTURE& f = *reinterpret_cast<const FIXTURE*>(node->data);
    if (is_major_international_tournament(f.comp)) continue;
    if (const CLUB* o = opponent(f)) out.push_back(o->id);
  }
  return out;
}

void NATIONAL_TEAMS::post_squad_selected(CLUB* side, bool second_squad, const FIXTURE* fixture, int32_t comp_id,
                                         bool major, const std::vector<int32_t>* opponents) {
  if (!news_store || !side) return;
  const uint8_t bit = second_squad ? SQUAD_SECOND_NATIONAL : SQUAD_NATIONAL;
  std::vector<int32_t> made;
  bool listed = opponents != nullptr;
  for (int i = 0; i < CLUB_SQUAD_PLACES;) {
    STAFF* first = side->squad[i];
    CLUB* club = first ? first->club : nullptr;
    INPLACE_LIST<STAFF*, CLUB_SQUAD_PLACES> players;
    int k = i;
    for (; k < CLUB_SQUAD_PLACES && side->squad[k] && side->squad[k]->club == club && club; ++k)
      if (side->squad[k]->squad_flags & bit) players.push_back(side->squad[k]);
    i = std::max(k, i + 1);
    if (!club || players.empty() || !NEWS::club_gets_news(club)) continue;
    if (!listed && !major && fixture) {
      made = list_opponents(side, *fixture);
      opponents = &made;
      listed = true;
    }
    NEWS_ITEM item(NEWS_SQUAD_SELECTED);
    item.set_parameter(0, side->id);
    item.set_parameter(1, club->id);
    item.set_parameter(2, major);
    item.set_parameter(3, comp_id);
    item.set_parameter(4, static_cast<int32_t>(players.size()));
    item.set_parameter(5, second_squad);
    const int n = opponents ? static_cast<int>(opponents->size()) : 0;
    item.set_parameter(6, n);
    for (int o = 0; o < n && n <= MOST_LISTED_OPPONENTS; ++o)
      item.set_parameter(static_cast<int8_t>(7 + o), (*opponents)[static_cast<size_t>(o)]);
    if (players.size() <= MOST_NAMED_PLAYERS)
      for (size_t p = 0; p < players.size(); ++p) put_person(item, static_cast<int>(10 + 4 * p), players[p]);
    news_store->post_to_club(&item, club);
  }
}

void NATIONAL_TEAMS::post_select_request(CLUB* side, bool second_squad, const FIXTURE* fixture) {
  if (!news_store || !side) return;
  STAFF* manager = side->manager;
  if (!manager && side->nation) {
    const CLUB* main = nation_national_side(side->nation);
    manager = main ? main->manager : nullptr;
  }
  if (!manager) return;
  const bool major = fixture && is_major_international_tournament(fixture->comp);
  NEWS_ITEM item(NEWS_SELECT_REQUEST);
  item.set_parameter(0, side->id);
  item.set_parameter(1, second_squad);
  item.set_parameter(2, 0);
  item.set_parameter(3, major);
  item.set_parameter(5, fixture ? fixture->comp_id : -1);
  item.set_parameter(6, fixture ? fixture->day : 0);
  item.set_parameter(7, fixture ? fixture->year : 0);
  if (fixture && !major) {
    const std::vector<int32_t> opponents = list_opponents(side, *fixture);
    const int n = static_cast<int>(opponents.size());
    item.set_parameter(4, n);
    for (int o = 0; o < n && n <= MOST_LISTED_OPPONENTS; ++o)
      item.set_parameter(static_cast<int8_t>(8 + o), opponents[static_cast<size_t>(o)]);
  }
  news_store->add(&item, manager);
}

void NATIONAL_TEAMS::post_player_removed(STAFF* person, const NATION* nation, int level) {
  if (!person) return;
  NEWS_ITEM item(NEWS_PLAYER_REMOVED);
  fill_person_item(item, person, nation, level);
  const INJURY_RECORD* injury = injury_manager ? injury_manager->get_current_injury(person) : nullptr;
  item.set_parameter(6, injury && injury_type_valid(injury->type) ? injury_type_row(injury->type).area : 0);
  post_to_human_club(item, person->club);
  post_to_human_club(item, contract_club(person));
}

void NATIONAL_TEAMS::post_call_up(STAFF* person, const NATION* nation, int level) {
  if (!person) return;
  NEWS_ITEM item(NEWS_CALL_UP);
  fill_person_item(item, person, nation, level);
  post_to_human_club(item, person->club);
  post_to_human_club(item, contract_club(person));
}

void NATIONAL_TEAMS::post_replacement_needed(STAFF* person, const NATION* nation, int level, int group) {
  if (!news_store || !person) return;
  NEWS_ITEM item(NEWS_REPLACEMENT_NEEDED);
  fill_person_item(item, person, nation, level);
  const INJURY_RECORD* injury = injury_manager ? injury_manager->get_current_injury(person) : nullptr;
  item.set_parameter(6, injury && injury_type_valid(injury->type) ? injury_type_row(injury->type).area : 0);
  item.set_parameter(7, 0);
  CLUB* side = level_side(nation, level);
  item.set_parameter(8, side ? club_count_squad(side, level_bit(level), false) : 0);
  item.set_parameter(9, group);
  item.set_parameter(10, level);
  item.set_parameter(11, nation ? nation->id : -1);
  CLUB* main = nation ? nation_national_side(nation) : nullptr;
  if (side && human_controls_club(side, 0, 1)) news_store->post_to_club(&item, side);
  else if (main && human_controls_club(main, 0, 1)) news_store->post_to_club(&item, main);
}

void NATIONAL_TEAMS::post_match_report(CLUB* side, const FIXTURE& fixture, const MATCH_RECORD& record, int side_index,
                                       STAFF* captain, std::span<const int> rows) {
  if (!news_store || !side || rows.empty()) return;
  const MATCH_RECORD_TEAM& team = record.teams[side_index];
  struct PLAYED {
    STAFF* person;
    int row;
    int word;
  };
  INPLACE_LIST<PLAYED, MATCH_RECORD_PLAYERS> played;
  for (int row : rows) {
    const MATCH_RECORD_PLAYER entry = team.players[row];
    STAFF* p = staff_at(entry.staff_id);
    if (!p || !p->club) continue;
    const bool star = record.player_of_the_match >= 0 && entry.player_id == record.player_of_the_match;
    played.push_back(PLAYED{p, row, national_figure_word(entry, star)});
  }
  // By club, each club's players in slot order.
  stable_insertion_sort(played.begin(), played.end(),
                        [](const PLAYED& a, const PLAYED& b) { return a.person->club->id < b.person->club->id; });
  RESULT_REF result;
  record_fill_result(&fixture, side, &result);
  for (size_t i = 0; i < played.size();) {
    CLUB* club = played[i].person->club;
    size_t end = i;
    while (end < played.size() && played[end].person->club == club) ++end;
    INPLACE_LIST<PLAYED, MATCH_RECORD_PLAYERS> kept;
    kept.append(std::span<const PLAYED>(played.begin() + i, played.begin() + end));
    const int total = static_cast<int>(kept.size());
    i = end;
    if (!NEWS::club_gets_news(club)) continue;
    auto is_captain = [&](const PLAYED& p) { return p.person == captain; };
    auto captain_at = std::find_if(kept.begin(), kept.end(), is_captain);
    if (captain_at != kept.end()) std::rotate(kept.begin(), captain_at, captain_at + 1);
    stable_insertion_sort(kept.begin() + 1, kept.end(), [](const PLAYED& a, const PLAYED& b) { return a.word > b.word; });
    kept.truncate(MOST_REPORTED);
    NEWS_ITEM item(NEWS_MATCH_REPORT);
    uint8_t cursor = 0;
    record_pack_result(&result, &item, &cursor);
    const bool captain_here = captain && captain->club == club;
    if (captain_here) put_person(item, cursor, captain);
    else
      for (int k = 0; k < 4; ++k) item.set_parameter(static_cast<int8_t>(cursor + k), -1);
    cursor = static_cast<uint8_t>(cursor + 4);
    item.set_parameter(static_cast<int8_t>(cursor++), total);
    item.set_parameter(static_cast<int8_t>(cursor++), club->id);
    for (const PLAYED& p : kept) {
      put_person(item, cursor, p.person);
      cursor = static_cast<uint8_t>(cursor + 4);
    }
    cursor = static_cast<uint8_t>(cursor + 4 * (MOST_REPORTED - kept.size()));
    item.set_parameter(static_cast<int8_t>(cursor++), REPORT_MARKER);
    item.set_parameter(static_cast<int8_t>(cursor++), utils_random(2));
    for (const PLAYED& p : kept) item.set_parameter(static_cast<int8_t>(cursor++), p.word);
    news_store->post_to_club(&item, club);
  }
}

void NATIONAL_TEAMS::post_qualifiers() {
  while (!qualifiers.empty() && news_store) {
    CLUB_COMP* comp = qualifiers.front().comp;
    std::vector<CLUB*> sides;
    std::erase_if(qualifiers, [&](const QUALIFIER_ENTRY& e) {
      if (e.comp != comp) return false;
      sides.push_back(e.side);
      return true;
    });
    NEWS_ITEM item(NEWS_QUALIFIERS);
    item.set_parameter(0, comp->id);
    const int n = std::min<int>(static_cast<int>(sides.size()), NEWS_PARAMETERS - 7);
    item.set_parameter(1, n);
    item.set_parameter(2, utils_random(4));
    item.set_parameter(3, utils_random(2));
    int32_t host = -1, co_host = -1;
    if (national_services.tournament_hosts) national_services.tournament_hosts(comp->id, &host, &co_host);
    item.set_parameter(4, host < 0 ? 0 : host);
    item.set_parameter(5, co_host);
    item.set_parameter(6, current_date.year);
    std::stable_sort(sides.begin(), sides.end(), [](const CLUB* a, const CLUB* b) { return a->reputation > b->reputation; });
    for (int k = 0; k < n; ++k) item.set_parameter(static_cast<int8_t>(7 + k), sides[static_cast<size_t>(k)]->id);
    using named_index::EUROPE;
    const bool european = comp_is(comp, named_index::EUROPEAN_FOOTBALL_CHAMPIONSHIP) && EUROPE >= 0 &&
                          EUROPE < db_continent_count;
    if (european) news_store->post_to_continent(&item, &db_continents[EUROPE]);
    else news_store->post_to_all(&item);
  }
  qualifiers.clear();
}
