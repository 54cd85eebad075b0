// The squad numbers request (news 24) and the registration request (news 25): posting them to a
// club's human manager and their texts.
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "code/comp/comp_text_names.h"
#include "code/comp/squad_manager.h"
#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/named_indexes.h"
#include "code/news/news.h"
#include "code/news/news_item.h"
#include "framework/comp_text.h"
#include "framework/lang_format.h"
#include "framework/message_box.h"

namespace {

constexpr int TEXT_SIZE = 1000;
constexpr int REGISTRATION_LIMIT = 25;
constexpr int LATER_STAGES = 3;
constexpr int32_t NOT_COUNTED = 0x80;
// Parameters of the registration request.
enum : int8_t { P_CLUB, P_COMP, P_PHASE, P_FINALISED, P_LIMIT, P_REGISTERED, P_SINCE };

// Registered players of the club (its squad with its linked club's) not barred from the list.
int registered_count(const CLUB* club) {
  STAFF* squad[CLUB_SQUAD_PLACES];
  if (!club_squad_with_linked(club, squad, false)) return 0;
  int count = 0;
  for (const STAFF* person : squad)
    count += person && person->id < db_staff_count && person->registration_state != 0 &&
             !(person->registration_state & REGISTRATION_BARRED);
  return count;
}

// The text's second part, appended to the first: formatted with one number.
void append(char* text, int size, const char* format, int value) {
  char part[TEXT_SIZE];
  lang_format(part, sizeof part, format, value);
  const size_t used = std::strlen(text);
  std::snprintf(text + used, static_cast<size_t>(size) - used, "%s", part);
}

const char* phase_headline(int phase) {
  switch (phase) {
    case 1: return "{}<%s - Club Name(e.g.Chelsea)>{} to register players for qualifying phase";
    case 2: return "{}<%s - Club Name(e.g.Chelsea)>{} to register players for next phase";
    default: return "{}<%s - Club Name(e.g.Chelsea)>{} to register players for later stages";
  }
}

// Phase 2: how many more may be registered (M) for the first group stage of the Champions League
// or the first three rounds of another competition.
const char* next_phase_text(bool champions, int more, bool first_time) {
  if (more == 1)
    return champions ? "{}<%s - Club Name(e.g.Chelsea)>{} may register one more player to be eligible for the first "
                       "group stage of the {}<%s - Competition Name(e.g.UEFA Cup)>{}."
                     : "{}<%s - Club Name(e.g.Chelsea)>{} may register one more player to be eligible for the first "
                       "three rounds of the {}<%s - Competition Name(e.g.UEFA Cup)>{}.";
  if (first_time)
    return champions ? "{}<%s - Club Name(e.g.Chelsea)>{} may register <%d - number(e.g.2)> players to be eligible "
                       "for the first group stage of the {}<%s - Competition Name(e.g.UEFA Cup)>{}."
                     : "{}<%s - Club Name(e.g.Chelsea)>{} may register <%d - number(e.g.2)> players to be eligible "
                       "for the first three rounds of the {}<%s - Competition Name(e.g.UEFA Cup)>{}.";
  return champions ? "{}<%s - Club Name(e.g.Chelsea)>{} may register <%d - number(e.g.2)> more players to be "
                     "eligible for the first group stage of the {}<%s - Competition Name(e.g.UEFA Cup)>{}."
                   : "{}<%s - Club Name(e.g.Chelsea)>{} may register <%d - number(e.g.2)> more players to be "
                     "eligible for the first three rounds of the {}<%s - Competition Name(e.g.UEFA Cup)>{}.";
}

const char* later_stages_text(int registered) {
  if (registered == 24)
    return "{}<%s - Club Name(e.g.Chelsea)>{} may register one additional player and two replacement players to be "
           "eligible for the later stages of the {}<%s - Competition Name(e.g.UEFA Cup)>{}.";
  if (registered == 25)
    return "{}<%s - Club Name(e.g.Chelsea)>{} may register two additional players to be eligible for the later "
           "stages of the {}<%s - Competition Name(e.g.UEFA Cup)>{}. These players must replace two players already "
           "registered.";
  return "{}<%s - Club Name(e.g.Chelsea)>{} may register two additional players and two replacement players to be "
         "eligible for the later stages of the {}<%s - Competition Name(e.g.UEFA Cup)>{}.";
}

// What a finalised list of phase 2 added: G players registered since.
void next_phase_outcome(char* text, int size, int since, bool first_time) {
  if (since & NOT_COUNTED) return;
  if (since == 0) append(text, size, "\n\nNo further players were registered.", 0);
  else if (since == 1) append(text, size, "\n\nOne more player has been registered.", 0);
  else if (first_time) append(text, size, "\n\n<%d - number(e.g.2)> players were registered.", since);
  else append(text, size, "\n\n<%d - number(e.g.2)> more players were registered.", since);
}

}  // namespace

void squad_post_numbers_request(CLUB* club) {
  if (!club || !news_store) return;
  NEWS_ITEM item(NEWS_SQUAD_NUMBERS, 0);
  item.set_parameter(0, club->id);
  item.set_parameter(1, 0);
  news_store->post_to_club(&item, club);
}

void squad_post_registration_request(CLUB* club, const CLUB_COMP* comp, int phase) {
  if (!club || !comp || !news_store) return;
  const int registered = registered_count(club);
  if (registered == REGISTRATION_LIMIT && phase != LATER_STAGES) return;
  const int limit = phase == LATER_STAGES && registered <= REGISTRATION_LIMIT - 2 ? registered + 2 : REGISTRATION_LIMIT;
  using namespace named_index;
  const int32_t comp_id = INTER_TOTO_CUP >= 0 && comp->id == INTER_TOTO_CUP && UEFA_CUP >= 0 ? UEFA_CUP : comp->id;
  NEWS_ITEM item(NEWS_SQUAD_REGISTRATION, 0);
  const int32_t values[] = {club->id, comp_id, phase, 0, limit, registered, 0};
  for (int8_t k = 0; k < 7; ++k) item.set_parameter(k, values[k]);
  news_store->post_to_club(&item, club);
}

int squad_news_numbers_request(const NEWS_ITEM& item, int full, COMP_TEXT& out) {
  TEXT_NAME club = club_text_name(comp_text_club(item.get_parameter(0)), full != 0);
  if (!club.record) {
    ERROR_REPORT();
    return 0;
  }
  char text[TEXT_SIZE];
  const int8_t g = club.grammar;
  if (!full) {
    lang_format(text, "{}<%s - Club Name(e.g.Chelsea)>{} squad numbers to be decided", g, g, club.text);
  } else {
    lang_format(text,
                "{}<%s - Club Name(e.g.Chelsea)>{} have been requested to submit their squad numbers list for the "
                "forthcoming season.",
                g, g, club.text);
    if (item.get_parameter(1)) append(text, sizeof text, "\n\nThe list has been submitted.", 0);
  }
  comp_text_set(&out, text, &club);
  return 1;
}

int squad_news_registration_request(const NEWS_ITEM& item, int full, COMP_TEXT& out) {
  TEXT_NAME club = club_text_name(comp_text_club(item.get_parameter(P_CLUB)), full != 0);
  if (!club.record) {
    ERROR_REPORT();
    return 0;
  }
  const int phase = item.get_parameter(P_PHASE);
  const int8_t g = club.grammar;
  char text[TEXT_SIZE];
  if (!full) {
    lang_format(text, sizeof text, phase_headline(phase), g, g, club.text);
    comp_text_set(&out, text, &club);
    return 1;
  }
  CLUB_COMP* record = comp_text_comp(item.get_parameter(P_COMP));
  TEXT_NAME comp = comp_text_name(record, true);
  const int8_t c = comp.grammar;
  const int limit = item.get_parameter(P_LIMIT), registered = item.get_parameter(P_REGISTERED);
  const bool finalised = item.get_parameter(P_FINALISED) != 0;
  const int since = item.get_parameter(P_SINCE);
  if (phase == 1) {
    lang_format(text,
                "{}<%s - Club Name(e.g.Chelsea)>{} have been requested to register a maximum of <%d - "
                "number(e.g.25)> players to be eligible for the qualifying phase of the {}<%s - Competition "
                "Name(e.g.UEFA Cup)>{}.",
                g, g, c, c, club.text, limit, comp.text);
    if (finalised && !(since & NOT_COUNTED))
      append(text, sizeof text, "\n\n<%d - Number(e.g.24)> players were registered.", since);
  } else if (phase == 2) {
    const bool champions = named_index::EUROPEAN_CHAMPIONS_CUP >= 0 && record &&
                           record->id == named_index::EUROPEAN_CHAMPIONS_CUP;
    const int more = limit - registered;
    const bool first_time = registered == 0;
    const char* format = next_phase_text(champions, more, first_time);
    if (more == 1) lang_format(text, sizeof text, format, g, g, c, c, club.text, comp.text);
    else lang_format(text, sizeof text, format, g, g, c, c, club.text, more, comp.text);
    if (finalised) next_phase_outcome(text, sizeof text, since, first_time);
  } else {
    lang_format(text, sizeof text, later_stages_text(registered), g, g, c, c, club.text, comp.text);
    if (finalised) append(text, sizeof text, "\n\nThe registration list for this season has been finalised.", 0);
  }
  comp_text_set(&out, text, &club, &comp);
  return 1;
}
