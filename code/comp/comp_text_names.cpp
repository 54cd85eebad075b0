// Clubs, competitions and groups as the competition texts put them into their templates: the
// words, their grammar byte and their link.
#include "code/comp/comp_text_names.h"

#include <cstdint>
#include <cstdio>

#include "code/comp/comp_names.h"
#include "code/database/club_names.h"
#include "code/database/db_tables.h"
#include "framework/comp_text.h"

CLUB* comp_text_club(int32_t id) { return db_clubs && id >= 0 && id < db_club_count ? &db_clubs[id] : nullptr; }

CLUB_COMP* comp_text_comp(int32_t id) {
  return db_club_comps && id >= 0 && id < db_comp_count ? &db_club_comps[id] : nullptr;
}

TEXT_NAME club_text_name(CLUB* club, bool full) {
  TEXT_NAME name;
  if (!club) return name;
  club_name(club, false, name.text, sizeof name.text, full ? 3 : 1, false);
  name.grammar = full ? club->name_gender : club->short_name_gender;
  name.link = LINK_CLUB;
  name.record = club;
  return name;
}

TEXT_NAME comp_text_name(CLUB_COMP* record, bool full, int16_t stage_code) {
  TEXT_NAME name;
  if (!record) return name;
  if (full) {
    comp_full_name(record, stage_code, 0, COMP_NAME_LONG, name.text, sizeof name.text);
    name.grammar = comp_name_grammar(record, stage_code, 0, 1);
  } else {
    std::snprintf(name.text, sizeof name.text, "%s", record->short_name);
    name.grammar = record->short_name_gender;
  }
  name.link = LINK_COMPETITION;
  name.record = record;
  return name;
}

void* comp_group_link(const CLUB_COMP* comp, int16_t group_code) {
  uint32_t packed = static_cast<uint32_t>(comp->id) << 22 | (static_cast<uint32_t>(group_code) & 0x7FF) << 11;
  return reinterpret_cast<void*>(static_cast<uintptr_t>(packed));
}

void comp_text_set(COMP_TEXT* out, const char* text, const TEXT_NAME* a, const TEXT_NAME* b, const TEXT_NAME* c,
                   const TEXT_NAME* d) {
  out->set_text(text);
  comp_text_add_links(out, {a, b, c, d});
}

void comp_text_add_links(COMP_TEXT* out, std::initializer_list<const TEXT_NAME*> names) {
  for (const TEXT_NAME* name : names)
    if (name && name->link && name->text[0]) out->add_link(name->text, name->link, name->record);
}
