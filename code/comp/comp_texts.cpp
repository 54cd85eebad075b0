// The texts every competition gives of itself: stage titles, team labels and the fate news.
#include <cstdio>

#include "code/comp/comp.h"
#include "code/comp/comp_names.h"
#include "code/comp/comp_result_news.h"
#include "code/comp/comp_table.h"
#include "code/comp/comp_text_names.h"
#include "code/comp/friendly.h"
#include "code/comp/round_codes.h"
#include "code/database/db_world_records.h"
#include "code/news/news_item.h"
#include "framework/comp_text.h"
#include "framework/lang_format.h"
#include "framework/message_box.h"
#include "framework/utils_text.h"

namespace {

constexpr int32_t NEWS_TIE_FATE = 16;  // a cup tie's fate: the item carries the fixture

// The fate news texts by fate: the headline (with the competition's short name for the
// champions only) and the full text (with the competition's full name).
struct FATE_TEXT {
  uint8_t fate;
  const char* headline;
  bool headline_names_comp;
  const char* full;
};

constexpr FATE_TEXT fate_texts[] = {
    {0, "{}<%s - Team Name (e.g. Falkirk)>{} win promotion", false,
     "{}<%s - Team Name(e.g.Falkirk)>{} have won promotion from the {}<%s - Competition Name(e.g.First Division)>{}."},
    {1, "{}<%s - Team Name (e.g. Falkirk)>{} reach playoffs", false,
     "{}<%s - Team Name(e.g.Falkirk)>{} have achieved a playoff place in the {}<%s - Competition Name(e.g.First "
     "Division)>{}."},
    {2, "{}<%s - Team Name (e.g. Falkirk)>{} drop into playoffs", false,
     "{}<%s - Team Name(e.g.Falkirk)>{} have dropped into the playoffs in the {}<%s - Competition Name(e.g.First "
     "Division)>{}."},
    {3, "{}<%s - Team Name (e.g. Falkirk)>{} relegated", false,
     "{}<%s - Team Name(e.g.Falkirk)>{} have been relegated from the {}<%s - Competition Name(e.g.First Division)>{}."},
    {5, "{}<%s - Team Name (e.g. Falkirk)>{} win {}<%s - Competition Name(e.g.First Division)>{}", true,
     "{}<%s - Team Name(e.g.Falkirk)>{} have won the {}<%s - Competition Name(e.g.First Division)>{} championship."},
};

const FATE_TEXT* fate_text_of(uint8_t fate) {
  for (const FATE_TEXT& t : fate_texts)
    if (t.fate == fate) return &t;
  return nullptr;
}

}  // namespace

int COMP::stage_title(char* text, int length, int16_t stage, int16_t round, int kind, const CLUB*) {
  if (!text || length < COMP_STAGE_TITLE_MINIMUM) {
    ERROR_REPORT();
    return 0;
  }
  auto size = static_cast<size_t>(length);
  if (comp_round_group(stage) != -1) {
    if (kind == 0 || kind == 6 || kind == 7 || kind == 8) {
      lang_format(text, size, "Qualified {}<%s - Ignore>From Groups", 100, "");
    } else {
      lang_format(text, size, "Group Stage");
    }
  } else if (kind == 1) {
    lang_format(text, size, "Winners");
  } else if (stage == 0 && round == 0 && kind == 2) {
    lang_format(text, size, "Runners Up");
  } else if (stage == 0 && round == 0 && kind == 3) {
    lang_format(text, size, "Third Placed");
  } else {
    // The names need a buffer of their own size; the title takes what fits.
    char name[COMP_STAGE_ROUND_MINIMUM];
    comp_stage_round_name(stage, round, name, sizeof name, ROUND_NAME_LONG);
    std::snprintf(text, size, "%s", name);
  }
  return 1;
}

const char* COMP::team_label(char* text, int length, CLUB* club, int stage) {
  if (!text || length <= 0) return text;
  text[0] = 0;
  COMP* main = this;
  if (!FRIENDLY::is_friendly_comp(comp_record)) {
    if (COMP* listed = comp_table_of(comp_record)) main = listed;
  }
  if (!main->has_stage(stage)) {
    ERROR_REPORT();
    return text;
  }
  COMP* table = main->get_stage(stage);
  auto size = static_cast<size_t>(length);
  if (table->kind == COMP_KIND_LEAGUE) {
    int16_t index = table->participant_index(club);
    if (index >= 0) std::snprintf(text, size, "%s", utils_ordinal_text(static_cast<uint32_t>(index + 1), 0));
  } else if (table->kind == COMP_KIND_CUP && club) {
    if (main->scope == COMP_SCOPE_NATIONAL && club->division) {
      std::snprintf(text, size, "%s", club->division->abbreviation);
    } else if (main->scope == COMP_SCOPE_INTERNATIONAL && club->nation) {
      std::snprintf(text, size, "%s", club->nation->abbreviation);
    }
  }
  return text;
}

int COMP::fate_text(const NEWS_ITEM& item, int long_form, COMP_TEXT* out) {
  if (!out) return 0;
  if (item.type_id == NEWS_TIE_FATE) return comp_tie_fate_text(item, long_form, out);
  CLUB* club = comp_text_club(item.get_parameter(0));
  CLUB_COMP* record = comp_text_comp(item.get_parameter(1));
  auto fate = static_cast<uint8_t>(item.get_parameter(3));
  auto stage = static_cast<int16_t>(item.get_parameter(4));
  if (!club || !record) {
    ERROR_REPORT();
    return 0;
  }
  char text[2000];
  const FATE_TEXT* words = fate_text_of(fate);
  if (!words) {
    lang_format(text, "ERROR: No league fate yet for %s", record->short_name);
    out->set_text(text);
    return 1;
  }
  TEXT_NAME team = club_text_name(club, long_form != 0);
  if (!long_form && !words->headline_names_comp) {
    lang_format(text, words->headline, team.grammar, team.grammar, team.text);
    comp_text_set(out, text, &team);
    return 1;
  }
  TEXT_NAME comp = comp_text_name(record, long_form != 0, stage);
  lang_format(text, long_form ? words->full : words->headline, team.grammar, team.grammar, comp.grammar,
              comp.grammar, team.text, comp.text);
  if (long_form && fate == 5 && FRIENDLY::is_friendly_comp(record)) comp.link = 0;
  comp_text_set(out, text, &team, &comp);
  return 1;
}
