// The national teams' news names: sides, squads and competitions with their links, and lists of
// names joined with "and".
#include "code/national/news_words.h"

#include <cstdio>

#include "code/database/club_names.h"
#include "code/database/club_staff.h"
#include "code/database/db_world_records.h"
#include "code/national/internal.h"
#include "framework/comp_text.h"
#include "framework/lang_format.h"

using namespace national_detail;

namespace national_words {

TEXT_NAME side_text_name(CLUB* side, bool squad_form, bool b_squad) {
  TEXT_NAME name;
  if (!side || !side->nation) return name;
  if (squad_form) {
    club_name(side, b_squad, name.text, sizeof name.text, 3, true);
    name.grammar = side->name_gender;
  } else {
    std::snprintf(name.text, sizeof name.text, "%s", side->nation->name);
    name.grammar = side->nation->name_gender;
  }
  name.record = side;
  name.link = b_squad ? LINK_B_SQUAD : LINK_CLUB;
  return name;
}

TEXT_NAME club_text_name_of_comp(int32_t comp_id) {
  CLUB_COMP* comp = comp_at(comp_id);
  return comp ? comp_text_name(comp, true) : TEXT_NAME{};
}

bool side_is_second(const CLUB* side) { return side && club_is_second_national_side(side); }

std::string name_list(const std::vector<TEXT_NAME>& names) {
  static constexpr const char* FORMS[] = {
      "{}<%s - Team 1(e.g.England)>{}",
      "{}<%s - Team 1(e.g.England)>{} and {}<%s - Team 2(e.g.Germany)>{}",
      "{}<%s - Team 1(e.g.England)>{}, {}<%s - Team 2(e.g.Germany)>{} and {}<%s - Team 3(e.g.Holland)>{}",
      "{}<%s - Team 1(e.g.England)>{}, {}<%s - Team 2(e.g.Germany)>{}, {}<%s - Team 3(e.g.Holland)>{} and {}<%s - "
      "Team 4(e.g.Russia)>{}",
      "{}<%s - Team 1(e.g.England)>{}, {}<%s - Team 2(e.g.Germany)>{}, {}<%s - Team 3(e.g.Holland)>{}, {}<%s - "
      "Team 4(e.g.Russia)>{} and {}<%s - Team 5(e.g.Spain)>{}"};
  if (names.empty()) return "";
  const size_t n = std::min<size_t>(names.size(), std::size(FORMS));
  char text[TEXT_SIZE];
  news_words::format_names(text, sizeof text, FORMS[n - 1], names.data(), n);
  return text;
}

std::string people_list(const std::vector<news_event::PERSON_TEXT>& people) {
  char text[TEXT_SIZE] = "";
  if (people.size() == 1) return people[0].text;
  if (people.size() == 2)
    lang_format(text, "<%s - Player 1> and <%s - Player 2>", people[0].text, people[1].text);
  else if (people.size() >= 3)
    lang_format(text, "<%s - Player 1>, <%s - Player 2> and <%s - Player 3>", people[0].text, people[1].text,
                people[2].text);
  return text;
}

}  // namespace national_words
