// The nominations screen of an award decided by the human managers' vote: the shortlist's
// candidates; a manager invited to vote who has not voted chooses a candidate (his pending vote,
// confirmed on the candidate's profile) or goes Back without one. Also the news action of the
// invitation to vote.
#include "code/awards/awards.h"
#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_world_records.h"
#include "code/database/people_names.h"
#include "code/game/hooks.h"
#include "code/news/news.h"
#include "code/news/news_item.h"
#include "code/news/news_services.h"
#include "code/screens/awards/award_screens.h"
#include "code/screens/awards/parts.h"
#include "code/screens/menubar/menubar.h"
#include "code/screens/setup/setup_screens.h"
#include "framework/display.h"
#include "framework/font.h"
#include "framework/graphics.h"
#include "framework/gui_utils.h"
#include "framework/lang_format.h"
#include "framework/message_box.h"
#include "framework/scrman.h"

namespace {

SCREEN_MANAGER& sm() { return screen_manager; }

AWARD* nominated_award() { return reinterpret_cast<AWARD*>(sm().get_value(AWARD_CELL_ENTRY)); }
bool voting() { return sm().get_value(AWARD_CELL_VOTING) != 0; }

int viewer_vote(const AWARD& award) { return award.shortlist ? award.shortlist->get_vote(award_viewer()) : -2; }

void add_candidate(int16_t area, int32_t row, const AWARD& award, int index, int vote) {
  const AWARD_CANDIDATE& c = award.shortlist->candidates[static_cast<size_t>(index)];
  STAFF* person = award_staff(c.staff_id);
  if (!person) return;
  CLUB* club = award_club(c.club_id);
  char name[NAME_BUFFER_MINIMUM] = "", text[NAME_BUFFER_MINIMUM + 4];
  staff_name(person, name, sizeof name, 1);
  lang_format(text, "  %s", name);
  const bool choosing = voting() && vote == -1;
  const uint16_t colour = vote == index ? colour_yellow : award_person_colour(person, club);
  sm().add_area_button(area, 0, row, 0, 0, AWARD_LEFT, AWARD_FONT, colour, text,
                       choosing ? NOMINATIONS_CODE_CHOOSE : 2007, reinterpret_cast<intptr_t>(person));
  if (club)
    sm().add_area_button(area, 1, row, 0, 0, AWARD_LEFT, AWARD_FONT, award_value_colour(), club->short_name, 2005,
                         reinterpret_cast<intptr_t>(club));
  if (NATION* nation = person->nation)
    sm().add_area_button(area, 2, row, 0, 0, AWARD_LEFT, AWARD_FONT, award_value_colour(), nation->short_name, 2005,
                         reinterpret_cast<intptr_t>(nation_national_side(nation)));
}

// Back cancels the choice; Next only when there is a later screen.
void add_voting_buttons() {
  static constexpr uint8_t WIDTHS[2] = {3, 1};
  const int16_t area = sm().display().add_area(100, 555, 790, 590, 2, WIDTHS, 1, nullptr, 1, 0, -1);
  if (area < 0) return;
  char text[20];
  sm().add_area_button(area, 0, 0, 0x30, colour_grey, AWARD_CENTRED, AWARD_FONT, colour_light_grey,
                       lang_format(text, "Back"), NOMINATIONS_CODE_CANCEL, 0);
  lang_format(text, "Next");
  if (!sm().is_last_screen())
    sm().add_area_button(area, 1, 0, 0x30, colour_grey, AWARD_CENTRED, AWARD_FONT, colour_light_grey, text,
                         screen_forward, 0);
  else
    sm().add_area_text(area, 1, 0, 0x30, colour_grey, AWARD_CENTRED, AWARD_FONT, colour_dark_grey, text);
}

}  // namespace

void award_screens_open_nominations(AWARD* award) {
  if (!award) {
    ERROR_REPORT();
    return;
  }
  const int vote = viewer_vote(*award);
  if (!sm().add_screen(award_screens_draw_nominations, award_screens_handle_nominations, vote == -1 ? 1 : 0)) return;
  sm().set_value(AWARD_CELL_ENTRY, reinterpret_cast<intptr_t>(award));
  sm().set_value(AWARD_CELL_VOTING, vote == -1 ? 1 : 0);
}

void award_screens_draw_nominations() {
  AWARD* award = nominated_award();
  if (!award) {
    ERROR_REPORT();
    return;
  }
  award_background(*award);
  uint16_t fore = colour_light_grey, back = colour_navy;
  award_title_colours(*award, &fore, &back);
  sm().add_title(back, fore, award->record ? award->record->name : "");
  menubar_build(4, 0);
  char text[40];
  sm().add_subtitle(lang_format(text, "Nominations"));
  static constexpr uint8_t WIDTHS[3] = {3, 2, 2};
  const int rows = std::max(1, 374 / font_line_height(AWARD_FONT));
  const int16_t area = sm().display().add_area(110, 145, 780, 535, 3, WIDTHS, rows, nullptr, 1, 0, -1);
  const int vote = viewer_vote(*award);
  int32_t row = 0;
  const int count = award->shortlist ? static_cast<int>(award->shortlist->candidates.size()) : 0;
  for (int c = 0; area >= 0 && c < count; ++c) {
    if (!award_staff(award->shortlist->candidates[static_cast<size_t>(c)].staff_id)) continue;
    add_candidate(area, row++, *award, c, vote);
  }
  if (voting())
    add_voting_buttons();
  else
    gui_back_next_buttons(!sm().is_first_screen(1), !sm().is_last_screen());
}

int32_t award_screens_handle_nominations(int16_t event) {
  const int32_t code = event >= 0 ? setup_event_code(event) : 0;
  AWARD* award = nominated_award();
  AWARD_MANAGER* m = award_manager();
  if (award && m && code == NOMINATIONS_CODE_CHOOSE) {
    auto* candidate = reinterpret_cast<STAFF*>(setup_event_data(event));
    m->set_pending_vote(award_viewer(), candidate, award->set_index, award->entry_index);
    game_hooks.staff_screens_open_profile(candidate, 1, 1, 0);
    return screen_redraw;
  }
  if (award && m && code == NOMINATIONS_CODE_CANCEL) {
    m->set_pending_vote(award_viewer(), nullptr, award->set_index, award->entry_index);
    return screen_close_dialog;
  }
  return setup_pass_on(event);
}

void award_screens_news_nominations(STAFF* manager, int32_t item_id) {
  NEWS_ITEM item;
  if (!news_store || !news_store->find_item(manager, item_id, &item)) return;
  AWARD_MANAGER* m = award_manager();
  AWARD* award = m ? m->entry(item.parameters[0], item.parameters[1]) : nullptr;
  if (award) award_screens_open_nominations(award);
}

void award_screens_install_news_actions() {
  news_services.award_nominations_action = award_screens_news_nominations;
  news_services.award_shortlist_count = [](int32_t set, int32_t entry) {
    AWARD_MANAGER* m = award_manager();
    AWARD* award = m ? m->entry(set, entry) : nullptr;
    return award && award->shortlist ? static_cast<int>(award->shortlist->candidates.size()) : 0;
  };
}

void award_screens_remove_news_actions() {
  news_services.award_nominations_action = nullptr;
  news_services.award_shortlist_count = nullptr;
}
