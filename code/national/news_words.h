// What the national teams' news texts share: names of sides and competitions with their links,
// and lists of names joined with "and".
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "code/comp/comp_text_names.h"
#include "code/news/news_event_parts.h"

struct CLUB;

namespace national_words {

constexpr int TEXT_SIZE = 2000;
constexpr int32_t LINK_B_SQUAD = 2006;

// The side's nation by name (squad 0) or the side's name in its squad form ("Scotland Under 21",
// "Scotland 'B'"), linked to the side (its 'B' page for the 'B' squad).
TEXT_NAME side_text_name(CLUB* side, bool squad_form, bool b_squad);
// A competition by id, linked; empty for an id that names none.
TEXT_NAME club_text_name_of_comp(int32_t comp_id);
bool side_is_second(const CLUB* side);
// "A and B", "A, B and C" ... up to five names (more are left out).
std::string name_list(const std::vector<TEXT_NAME>& names);
std::string people_list(const std::vector<news_event::PERSON_TEXT>& people);

}  // namespace national_words

// The match report (36) and the qualifiers (44).
void national_news_register_report_texts();
