// The injury manager's news: a new injury (type 2000, whose text the news writes), a return to
// light or full training (type 2001, whose text is built here), the notices that announce returns
// of the human managers' players, and the short texts the screens show of an injury.
#include <algorithm>
#include <cstdio>

#include "code/comp/comp_names.h"
#include "code/comp/comp_text_names.h"
#include "code/comp/tableless.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/database/people_names.h"
#include "code/database/record_utils.h"
#include "code/fitness/injury_manager.h"
#include "code/fitness/injury_texts.h"
#include "code/fitness/injury_types.h"
#include "code/match_stats/match_stats.h"
#include "code/news/news.h"
#include "code/news/news_item.h"
#include "code/news/news_services.h"
#include "code/news/news_text.h"
#include "code/news/news_text_parts.h"
#include "framework/comp_text.h"
#include "framework/game_entry.h"
#include "framework/lang_format.h"
#include "framework/message_box.h"

using namespace news_words;

namespace {

constexpr int32_t NEWS_INJURY = 2000;
constexpr int32_t NEWS_RETURN = 2001;
constexpr int32_t RESULT_MARKER = 270569;
constexpr uint8_t RESULT_CURSOR = 16;
constexpr int LONG_INJURY = 100;
constexpr int STAR = 8000;
constexpr int NEWS_CLUBS = 30;
constexpr int NEWS_CLUB_FLAGS = 90;
constexpr int LIGHT_NOTICE_DAYS = 5;
constexpr int HUMAN_MANAGERS = 16;
constexpr int SHORT_TEXT = 50;

int32_t name_id(const NAME_ENTRY* entry) { return entry ? entry->id : -1; }

bool human_club(const CLUB* club) { return club && human_controls_club(club, 0, 1); }

void post_to_clubs(NEWS_ITEM& item, STAFF& person) {
  CLUB* clubs[NEWS_CLUBS] = {};
  int found = 0;
  if (news_services.news_clubs) found = news_services.news_clubs(&person, NEWS_CLUB_FLAGS, clubs, NEWS_CLUBS);
  else if (person.club) clubs[found++] = person.club;  // without the transfers only his own club hears
  for (int i = 0; i < found; ++i) news_store->post_to_club(&item, clubs[i]);
  if (found < NEWS_CLUBS && person.national_side) news_store->post_to_club(&item, person.national_side);
}

}  // namespace

void INJURY_MANAGER::post_injury_news(STAFF* person, const INJURY_RECORD& injury, int32_t place_id) {
  if (!news_store || !person || !person->player) return;
  NEWS_ITEM item(NEWS_INJURY);
  item.set_parameter(0, person->id);
  item.set_parameter(1, name_id(person->first_name));
  item.set_parameter(2, name_id(person->second_name));
  item.set_parameter(3, name_id(person->common_name));
  item.set_parameter(4, injury.type);
  item.set_parameter(5, injury.date.day);
  item.set_parameter(6, injury.date.year);
  item.set_parameter(7, injury.days_out);
  item.set_parameter(8, person->birth_date.day);
  item.set_parameter(9, person->birth_date.year);
  const RESULT_REF match = injury.match;
  const bool in_match = match.goals_for != -1;
  item.set_parameter(10, in_match ? match.club_id : -1);
  item.set_parameter(11, in_match ? match.opponent_id : -1);
  item.set_parameter(12, in_match ? match.comp_id : -1);
  item.set_parameter(13, place_id);
  item.set_parameter(14, person->club ? person->club->id : -1);
  if (in_match) {
    item.set_parameter(15, RESULT_MARKER);
    uint8_t cursor = RESULT_CURSOR;
    record_pack_result(&match, &item, &cursor);
  }
  if (injury.days_out > LONG_INJURY) {
    if (person->player->world_reputation > STAR) news_store->post_to_all(&item);
    else post_to_clubs(item, *person);
    return;
  }
  CLUB* club = person->club;
  if (!human_club(club)) return;
  news_store->post_to_club(&item, club);
  const int32_t main = game_services.main_contract_club ? game_services.main_contract_club(person) : -1;
  if (main >= 0 && main < db_club_count && main != club->id) news_store->post_to_club(&item, &db_clubs[main]);
  if (person->national_side) news_store->post_to_club(&item, person->national_side);
}

void INJURY_MANAGER::post_return_news(STAFF* person, int stage, int type, int scope, int days) {
  if (!person) return;
  int32_t outcome = -1, mood = 0;
  if (!treatment_outcome(*person, stage, type, &outcome, &mood)) return;
  if (!news_store || (scope == 0 && !human_club(person->club))) return;
  NEWS_ITEM item(NEWS_RETURN);
  const int32_t values[] = {stage,
                            type,
                            person->id,
                            name_id(person->first_name),
                            name_id(person->second_name),
                            name_id(person->common_name),
                            person->birth_date.day,
                            person->birth_date.year,
                            stage == 0 ? days : 0,
                            outcome,
                            mood};
  for (int k = 0; k < static_cast<int>(std::size(values)); ++k) item.set_parameter(static_cast<int8_t>(k), values[k]);
  CLUB* club = person->club;
  NATION* nation = club ? club->nation : person->nation;
  CONTINENT* continent = nation ? nation->continent : nullptr;
  news_store->post(&item, club, nullptr, nation, continent, static_cast<int8_t>(scope));
}

void INJURY_MANAGER::daily_notices() {
  for (int h = 0; h < HUMAN_MANAGERS && db_staff_count >= HUMAN_MANAGERS; ++h) {
    const CLUB* club = db_staff[db_staff_count - HUMAN_MANAGERS + h].club;
    if (!club) continue;
    for (STAFF* person : club->squad) {
      FITNESS_RECORD* r = person ? record(person->id) : nullptr;
      if (!r || r->current_injury < 0 || r->current_injury >= slot_count()) continue;
      const INJURY_RECORD injury = injuries_[static_cast<size_t>(r->current_injury)];
      if (current_date.days_since(injury.date) == injury.days_light && injury.days_light > LIGHT_NOTICE_DAYS &&
          !r->light_notice) {
        r->light_notice = 1;
        post_return_news(person, 0, injury.type, 0, injury.days_out - injury.days_light);
      }
      refresh_player(person);
    }
  }
  // The dated notices of a loaded game, in date order.
  for (const DATED_NOTICE& n : std::vector<DATED_NOTICE>(notices_)) {
    if (n.staff_id < 0 || n.staff_id >= db_staff_count) continue;
    if (n.light == current_date) post_return_news(&db_staff[n.staff_id], 0, n.type, n.scope, n.full.days_since(n.light));
    if (n.full == current_date) post_return_news(&db_staff[n.staff_id], 1, n.type, n.scope, 0);
  }
  notices_.erase(std::remove_if(notices_.begin(), notices_.end(), [](const DATED_NOTICE& n) { return n.full < current_date; }),
                 notices_.end());
}

void INJURY_MANAGER::count_injuries(const NATION* nation, int* count, int* longest) const {
  *count = *longest = 0;
  for (int32_t id = 0; id < std::min(record_count(), db_staff_count); ++id) {
    const FITNESS_RECORD& r = records_[static_cast<size_t>(id)];
    if (r.current_injury < 0 || r.current_injury >= slot_count()) continue;
    const INJURY_RECORD& injury = injuries_[static_cast<size_t>(r.current_injury)];
    const CLUB* club = db_staff[id].club;
    if (current_date.days_since(injury.date) >= injury.days_out || (nation && (!club || club->nation != nation))) continue;
    ++*count;
    *longest = std::max<int>(*longest, injury.days_out);
  }
}

// ---- The short texts of the screens ----

void injury_current_text(STAFF* person, char* buffer, int length, int form) {
  if (!person) {
    ERROR_REPORT();
    return;
  }
  if (!injury_manager || !buffer || length <= 0 || !injury_manager->record(person->id)) return;
  const INJURY_RECORD* injury = injury_manager->look_current_injury(person);
  if (!injury) lang_format(buffer, static_cast<size_t>(length), "None<%s - COMMENT - no injury>", "");
  else injury_name_text(injury->type, buffer, length, form);
}

int injury_time_left_text(STAFF* person, char* buffer, int length, bool to_full_training, int form) {
  if (!buffer || length <= 0) return 0;
  buffer[0] = 0;
  const INJURY_RECORD* injury = injury_manager && person ? injury_manager->look_current_injury(person) : nullptr;
  if (!injury) return 0;
  const int target = to_full_training ? injury->days_out : injury->days_light;
  return time_length_text(target - current_date.days_since(injury->date), buffer, static_cast<size_t>(length), form);
}

void injury_history_match_text(const INJURY_RECORD& entry, COMP_TEXT& out) {
  const RESULT_REF m = entry.match;
  TEXT_NAME club = club_text_name(comp_text_club(m.club_id), true);
  TEXT_NAME opponent = club_text_name(comp_text_club(m.opponent_id), true);
  char score[SHORT_TEXT], text[TEXT_SIZE];
  const int high = std::max<int>(m.goals_for, m.goals_against), low = std::min<int>(m.goals_for, m.goals_against);
  lang_format(score, "<%d - Team Goals 1>-<%d - Team Goals 2>", high, low);
  const char* words =
      m.goals_for > m.goals_against
          ? "  Injured in {}<%s - Team Name(e.g.Falkirk)>{s} <%s - Score(e.g.3-2)> win over {}<%s - Team Name(e.g.Hearts)>{}"
      : m.goals_for == m.goals_against
          ? "  Injured in {}<%s - Team Name(e.g.Falkirk)>{s} <%s - Score(e.g.3-2)> draw with {}<%s - Team Name(e.g.Hearts)>{}."
          : "  Injured in {}<%s - Team Name(e.g.Falkirk)>{s} <%s - Score(e.g.3-2)> defeat against {}<%s - Team "
            "Name(e.g.Hearts)>{}.";
  lang_format(text, words, club.grammar, club.grammar, opponent.grammar, opponent.grammar, club.text, score, opponent.text);
  out.set_text(text);
  CLUB_COMP* comp = m.comp_id >= 0 && m.comp_id < db_comp_count ? &db_club_comps[m.comp_id] : nullptr;
  if (comp && comp_is_tableless(comp)) {
    char name[SHORT_TEXT * 2], part[SHORT_TEXT * 3];
    comp_full_name(comp, m.stage_code, m.round_code, 1, name, sizeof name);
    lang_format(part, " (<%s - Competition Name>)", name);
    out.append_text(part);
  }
  comp_text_add_links(&out, {&club, &opponent});
  if (match_stats_data && match_stats_data->match_is_fixture(m.match_number, m.club_id, m.opponent_id, m.date.day, m.date.year))
    out.add_link(score, LINK_MATCH, reinterpret_cast<void*>(static_cast<intptr_t>(m.match_number)));
}
