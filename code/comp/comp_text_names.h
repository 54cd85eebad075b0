#pragma once
// Names as the competition texts put them into their templates: the words, the grammar byte that
// goes with them and the link that makes them clickable.
#include <cstdint>
#include <initializer_list>

class COMP_TEXT;
struct CLUB;
struct CLUB_COMP;

struct TEXT_NAME {
  char text[200] = "";
  int8_t grammar = 0;
  int32_t link = 0;  // 0 for no link
  void* record = nullptr;
};

// The record of an id, or null for an id outside its table.
CLUB* comp_text_club(int32_t id);
CLUB_COMP* comp_text_comp(int32_t id);

// A club's full (long) or short name, linked to the club.
TEXT_NAME club_text_name(CLUB* club, bool full);
// A competition's full name with a stage (long names) or its short name, linked to the
// competition.
TEXT_NAME comp_text_name(CLUB_COMP* record, bool full, int16_t stage_code = 0);
// The record of a group link (LINK_COMPETITION_ROUND), which opens the competition at the group:
// the competition id from bit 22 and the group code's low 11 bits from bit 11, unsigned so that
// ids from 512 up keep their value.
void* comp_group_link(const CLUB_COMP* comp, int16_t group_code);
// Adds the names' links (those with a link and words).
void comp_text_add_links(COMP_TEXT* out, std::initializer_list<const TEXT_NAME*> names);
// Sets the text and adds the names' links.
void comp_text_set(COMP_TEXT* out, const char* text, const TEXT_NAME* a, const TEXT_NAME* b = nullptr,
                   const TEXT_NAME* c = nullptr, const TEXT_NAME* d = nullptr);
