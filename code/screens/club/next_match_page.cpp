// The club screen's Next Match page: one coming fixture of the club in detail (competition, date,
// venue, the state of the tie, the rules if the scores are level, the last meeting, weather,
// pitch, referee and each side's team news), stepping to the fixtures before and after it.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "code/comp/comp_club_side.h"
#include "code/comp/comp_names.h"
#include "code/comp/comp.h"
#include "code/comp/comp_table.h"
#include "code/comp/fix_man.h"
#include "code/comp/fixture.h"
#include "code/comp/friendly.h"
#include "code/database/club_staff.h"
#include "code/database/nationality.h"
#include "code/database/db_names.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/named_indexes.h"
#include "code/database/people_names.h"
#include "code/fitness/discipline_manager.h"
#include "code/fitness/fitness_look.h"
#include "code/fitness/injury_manager.h"
#include "code/fitness/injury_texts.h"
#include "code/match_day/match_conditions.h"
#include "code/screens/club/club_matches.h"
#include "code/screens/club/club_screen.h"
#include "code/screens/club/parts.h"
#include "code/screens/club/past_meetings.h"
#include "code/screens/setup/setup_screens.h"
#include "code/screens/comp/fixture_row.h"
#include "code/screens/comp/progress_graph.h"
#include "code/contracts/manager.h"
#include "code/contracts/staff_contract.h"
#include "code/national/national_teams.h"
#include "code/people/people_services.h"
#include "code/transfers/manager.h"
#include "code/weather/weather.h"
#include "framework/byte_list.h"
#include "framework/display.h"
#include "framework/font.h"
#include "framework/game_entry.h"
#include "framework/graphics.h"
#include "framework/gui_utils.h"
#include "framework/lang_format.h"
#include "framework/scrman.h"

namespace {

SCREEN_MANAGER& sm() { return screen_manager; }

constexpr int32_t LEFT_ALIGNED = 0x9;
constexpr int32_t CENTRED = 0xC;
constexpr int CLUB_WEEKS = 8;
constexpr int NATIONAL_WEEKS = 24;
constexpr int SQUAD_PLACES = 50;
constexpr uint8_t REPLAY_BIT = 0x04;  // of the substitution word's high byte
constexpr uint16_t RULE_BEST_OF_THREE = 0x0010;
constexpr uint16_t RULE_HOME_SEEDED = 0x0800;
constexpr uint16_t RULE_AWAY_SEEDED = 0x1000;

const FIXTURE* shown() { return reinterpret_cast<const FIXTURE*>(club_cell(CLUB_CELL_NEXT_FIXTURE)); }

int weeks_of(const CLUB* club) { return club_is_national_side(club) ? NATIONAL_WEEKS : CLUB_WEEKS; }

// The club's fixtures of the side from first to last, as copies.
std::vector<FIXTURE> fixtures_between(const CLUB* club, const DATE& first, const DATE& last, bool reserve) {
  std::vector<FIXTURE> out;
  if (!fixture_calendar || last < first) return out;
  BYTE_LIST list;
  fixture_calendar->collect_fixtures(first, last, club->id, &list, FIX_ANY, FIX_ANY_STAGE, reserve ? 0 : 1);
  for (const BYTE_LIST_NODE* n = list.head; n; n = n->next) {
    if (n->length != static_cast<int16_t>(sizeof(FIXTURE))) continue;
    FIXTURE f;
    std::memcpy(&f, n->data, sizeof f);
    out.push_back(f);
  }
  return out;
}

std::vector<FIXTURE> earlier(const CLUB* club, const FIXTURE& f, bool reserve) {
  const DATE date = fixture_date(f);
  return fixtures_between(club, date.subtract_weeks(static_cast<uint8_t>(weeks_of(club))), date.subtract_days(1), reserve);
}

std::vector<FIXTURE> later(const CLUB* club, const FIXTURE& f, bool reserve) {
  const DATE date = fixture_date(f);
  return fixtures_between(club, date.add_days(1), date.add_weeks(static_cast<uint8_t>(weeks_of(club))), reserve);
}

CLUB* opponent_of(const CLUB* club, const FIXTURE& f) { return f.home == club ? f.away : f.home; }

// ---- The list of details ----

struct DETAILS {
  int16_t area = -1;
  int32_t row = 0;
  void label(const char* format_template) {
    char text[100];
    lang_format(text, format_template);
    sm().add_area_text(area, 0, row, 0, 0, LEFT_ALIGNED, CLUB_PAGE_FONT, colour_grey, text);
  }
  void value(const char* text, int32_t code = 0, intptr_t data = 0, uint16_t colour = colour_light_grey) {
    if (code) sm().add_area_button(area, 1, row, 0, 0, LEFT_ALIGNED, CLUB_PAGE_FONT, colour, text, code, data);
    else sm().add_area_text(area, 1, row, 0, 0, LEFT_ALIGNED, CLUB_PAGE_FONT, colour, text);
  }
  void line(const char* label_template, const char* text, int32_t code = 0, intptr_t data = 0) {
    if (label_template) label(label_template);
    value(text, code, data);
    ++row;
  }
};

bool name_is_linked(const FIXTURE& f) {
  return f.comp && comp_table_get(f.comp_id) && f.comp_id != named_index::RESERVE && !FRIENDLY::is_self(f.comp) &&
         FRIENDLY::date_in_tournament(f.comp, fixture_date(f));
}

void add_name(DETAILS& d, const FIXTURE& f) {
  char name[COMP_FULL_NAME_MINIMUM + 20] = "";
  if (f.comp) comp_fixture_full_name(&f, COMP_NAME_LONG, name, sizeof name);
  const bool linked = name_is_linked(f);
  sm().add_area_text(d.area, 0, d.row, 0, 0, LEFT_ALIGNED, CLUB_PAGE_FONT, colour_light_grey, "");
  d.line(nullptr, name, linked ? FIXTURE_LINK_STAGE_ROUND : 0,
         linked ? static_cast<intptr_t>(fixture_row_stage_link(f.comp_id, f.stage_code, f.round_code)) : 0);
}

void add_date(DETAILS& d, const FIXTURE& f) {
  char date[80], text[160];
  const DATE when = fixture_date(f);
  when.format_long_weekday_day_month(date, sizeof date, 255);
  const int32_t days = when.days_since(current_date);
  if (days == 0) lang_format(text, "{}<%s - date> (today)", 0, date);
  else if (days == 1) lang_format(text, "{}<%s - date> (tomorrow)", 0, date);
  else lang_format(text, "{}<%s - date> (<%d - days> days)", 0, date, days);
  d.line("  Date", text);
}

void add_venue(DETAILS& d, const FIXTURE& f) {
  char text[160];
  if (!f.stadium) lang_format(text, "Unknown<%s - COMMENT - venue>", "");
  else if (f.stadium->city) std::snprintf(text, sizeof text, "%s, %s", f.stadium->name, f.stadium->city->name);
  else std::snprintf(text, sizeof text, "%s", f.stadium->name);
  d.line("  Venue", text);
}

void add_aggregate(DETAILS& d, const FIXTURE& f) {
  char text[200];
  const CLUB* home = f.home;
  const CLUB* away = f.away;
  if (!home || !away) return;
  if (f.rules & RULE_BEST_OF_THREE) {
    const int h = f.home_outcome, a = f.away_outcome;
    if (h == 1 && a == 1) lang_format(text, "1-1 in best of three games");
    else if (h == 1 && a == 0)
      lang_format(text, "{}<%s - team>{} lead 1-0 in best of three games", home->short_name_gender,
                  home->short_name_gender, home->short_name);
    else if (h == 0 && a == 1)
      lang_format(text, "{}<%s - team>{} lead 1-0 in best of three games", away->short_name_gender,
                  away->short_name_gender, away->short_name);
    else lang_format(text, "Best of three games to be played");
  } else if (static_cast<int8_t>(f.home_aggregate) >= 0) {
    const int h = static_cast<int8_t>(f.home_aggregate), a = static_cast<int8_t>(f.away_aggregate);
    if (h == a) {
      lang_format(text, "<%d - home score>-<%d - away score> on aggregate", h, a);
    } else {
      const CLUB* lead = h > a ? home : away;
      lang_format(text, "{}<%s - team>{} lead <%d - score>-<%d - opposition score> on aggregate", lead->short_name_gender,
                  lead->short_name_gender, lead->short_name, std::max(h, a), std::min(h, a));
    }
  } else {
    return;
  }
  d.line("  Aggregate", text);
}

void add_rules(DETAILS& d, const FIXTURE& f) {
  char text[200];
  // No competition limits its match squads yet.
  d.line("  Match Rules", lang_format(text, "No player restrictions"));
  char lines[CLUB_RULE_LINES][200];
  const int n = club_next_match_rule_lines(f, f.home ? f.home->short_name : "", f.away ? f.away->short_name : "", lines);
  for (int i = 0; i < n; ++i) d.line(nullptr, lines[i]);
}

// The last meeting before today of the two sides (postponed and abandoned ones passed over).
bool last_meeting(const CLUB* club, const CLUB* other, bool reserve, FIXTURE* out) {
  if (!fixture_calendar || !other) return false;
  FIX_POSITION at{current_date.year, current_date.day, 0};
  if (at.day > 0) --at.day;
  else return false;
  BYTE_LIST list;
  fixture_calendar->club_fixtures(&at, 0, FIX_ANY, FIX_ANY, FIX_ANY, club->id, other->id, 0, &list, FIX_PLAYED,
                                  FIX_ANY_STAGE, reserve ? 0 : 1, 0);
  for (const BYTE_LIST_NODE* n = list.head; n; n = n->next) {
    if (n->length != static_cast<int16_t>(sizeof(FIXTURE))) continue;
    FIXTURE f;
    std::memcpy(&f, n->data, sizeof f);
    if (f.home_goals == FIXTURE_POSTPONED || f.home_goals == FIXTURE_ABANDONED || fixture_unplayed(f)) continue;
    if (!(fixture_date(f) < current_date)) continue;
    if (!out->home || fixture_date(*out) < fixture_date(f)) *out = f;
  }
  return out->home != nullptr;
}

void add_last_meeting(DETAILS& d, const CLUB* club, const CLUB* other, bool reserve) {
  FIXTURE m;
  m.home = nullptr;
  d.label("  Last Meeting");
  if (!last_meeting(club, other, reserve, &m) || !m.home || !m.away) {
    d.value("-");
    ++d.row;
    return;
  }
  const bool extra = static_cast<int8_t>(m.home_extra_time) >= 0;
  char result[20], name[COMP_FULL_NAME_MINIMUM + 20] = "", date[40], text[400];
  std::snprintf(result, sizeof result, "%d-%d", extra ? m.home_extra_time : m.home_goals,
                extra ? m.away_extra_time : m.away_goals);
  if (m.comp) comp_fixture_full_name(&m, COMP_NAME_SHORT, name, sizeof name);
  fixture_date(m).format_numeric(date, sizeof date, 255);
  lang_format(text, "{}<%s - home club>{} <%s - result> {}<%s - away club>{}, <%s - fixture> {}<%s - date>",
              m.home->short_name_gender, m.home->short_name_gender, m.away->short_name_gender, m.away->short_name_gender,
              0, m.home->short_name, result, m.away->short_name, name, date);
  const bool stored = fixture_row_match_stored(m);
  const bool comp_linked = name_is_linked(m);
  // One link for the composite text: the played match, else the competition.
  d.value(text, stored ? FIXTURE_LINK_PLAYED : comp_linked ? FIXTURE_LINK_COMPETITION : 0,
          stored ? m.match_number : comp_linked ? reinterpret_cast<intptr_t>(m.comp) : 0);
  ++d.row;
}

void add_weather(DETAILS& d, const FIXTURE& f) {
  const int32_t days = fixture_date(f).days_since(current_date);
  char text[200];
  MATCH_CONDITIONS conditions{};
  const bool known = days < 14 && weather_data;
  if (known) {
    weather_data->get_match_weather(&conditions, &f);
    weather_describe(text, sizeof text, conditions);
  } else {
    lang_format(text, "Unknown<%s - COMMENT - conditions>", "");
  }
  d.line(days == 0 ? "  Weather" : "  Weather Forecast", text);
  if (days != 0 || !known) return;
  weather_pitch_condition_text(text, sizeof text, weather_pitch_condition(conditions, &f));
  d.line("  Pitch Condition", text);
}

void add_referee(DETAILS& d, const FIXTURE& f) {
  if (f.referee < 0 || f.referee >= db_official_count) return;
  const OFFICIAL& o = db_officials[f.referee];
  char text[200];
  club_referee_text(text, sizeof text, o.first_name ? o.first_name->text : "", o.second_name ? o.second_name->text : "",
                    o.ability, database_name_language());
  d.line("  Referee", text);
}

// ---- Team news ----

struct NEWS_PASS {
  const CLUB* side;
  const FIXTURE& fixture;
  int32_t days;
  int same_body;  // unplayed fixtures up to this one whose competition has the same ruling body
  int coming;     // unplayed fixtures from today up to this one
};

constexpr int DEBUT_DAYS = 100;

// Away with a national side (or a club side other than this one) on the match day.
bool international_item(STAFF* p, const NEWS_PASS& n, const char* name, char* text, int size) {
  if (!current_national_teams || n.side == p->national_side) return false;
  char status[200];
  const CLUB* with = current_national_teams->format_international_status(p, fixture_date(n.fixture), n.side, status,
                                                                         sizeof status, nullptr);
  if (!with) return false;
  const int language = current_language();
  if (club_is_national_side(with) || (language != LANGUAGE_ENGLISH && language != LANGUAGE_US_ENGLISH))
    lang_format(text, static_cast<size_t>(size), "<%s - Staff Name> away on international duty with {}<%s Nation Name eg Ireland>{}",
                with->short_name_gender, with->short_name_gender, name, with->short_name);
  else std::snprintf(text, static_cast<size_t>(size), "%s away playing with %s", name, with->short_name);
  return true;
}

bool doubtful_item(STAFF* p, const NEWS_PASS& n, const char* name, char* text, int size) {
  const INJURY_RECORD* injury = fitness_look_injury(p);
  if (!injury || n.days < injury->days_light || n.days + 3 >= injury->days_out) return false;
  char kind[100];
  injury_current_text(p, kind, sizeof kind, 0);
  lang_format(text, static_cast<size_t>(size), "<%s - Staff Name> doubtful (<%s - Injury type eg broken leg>)", name, kind);
  return true;
}

bool debut_item(STAFF* p, const NEWS_PASS& n, const char* name, char* text, int size) {
  if (club_is_national_side(n.side) || n.coming != 1 || FRIENDLY::is_friendly_comp(n.fixture.comp)) return false;
  const DATE joined = p->club_joined;
  if (current_date.days_since(joined) >= DEBUT_DAYS || !people_services.club_appearances || !current_contract_manager)
    return false;
  if (people_services.club_appearances(p, n.side) != 0) return false;
  const STAFF_CONTRACT* contract = current_contract_manager->get_contract(p);
  const int status = contract ? contract->squad_status() : 0;
  if (status < 1 || status > 3) return false;
  lang_format(text, static_cast<size_t>(size), "<%s - Staff Name> set for debut", name);
  return true;
}

bool considered(const STAFF* p, const CLUB* side) {
  if (!p || !p->player) return false;
  if (current_contract_manager && current_contract_manager->get_loan_contract(p)) return false;
  if (current_transfer_manager && current_transfer_manager->needs_work_permit(p, side, false)) return false;
  if ((p->squad_flags & 0x3) == 2) return false;
  if (club_is_national_side(side) && (p->squad_flags & 0x8)) return false;
  return true;
}

// The item of a pass for the player, or false when the pass does not name him.
bool pass_item(int pass, STAFF* p, const NEWS_PASS& n, char* text, int size) {
  char name[NAME_BUFFER_MINIMUM];
  staff_name(p, name, sizeof name, 1);
  switch (pass) {
    case 0: return international_item(p, n, name, text, size);
    case 1:
      if (!current_transfer_manager || !current_transfer_manager->check_player_eligibility(p, &n.fixture)) return false;
      lang_format(text, static_cast<size_t>(size), "<%s - Staff Name> ineligible", name);
      return true;
    case 2:
      if (!n.fixture.comp || !discipline_manager ||
          !discipline_manager->is_suspended(p, n.fixture.comp_id, n.same_body, &n.fixture))
        return false;
      lang_format(text, static_cast<size_t>(size), "<%s - Staff Name> suspended", name);
      return true;
    case 3: {
      const INJURY_RECORD* injury = fitness_look_injury(p);
      if (!injury || INJURY_MANAGER::state_of(injury) != INJURY_STATE_OUT || injury->full_countdown <= n.days) return false;
      char kind[100];
      injury_current_text(p, kind, sizeof kind, 0);
      lang_format(text, static_cast<size_t>(size), "<%s - Staff Name> out (<%s - Injury type eg broken leg>)", name, kind);
      return true;
    }
    case 4: return doubtful_item(p, n, name, text, size);
    case 5: return debut_item(p, n, name, text, size);
    default: return false;
  }
}

void add_team_news(DETAILS& d, const CLUB* side, const FIXTURE& f, int same_body, int coming) {
  const NEWS_PASS n{side, f, fixture_date(f).days_since(current_date), same_body, coming};
  bool named[SQUAD_PLACES] = {};
  bool header = false;
  char text[300];
  for (int pass = 0; pass < 6; ++pass) {
    for (int i = 0; i < SQUAD_PLACES; ++i) {
      STAFF* p = side->squad[i];
      if (named[i] || !considered(p, side) || !pass_item(pass, p, n, text, sizeof text)) continue;
      if (!header) {
        char title[100];
        lang_format(title, "  {}<%s - Team Name eg Arsenal>{} News", side->short_name_gender, side->short_name_gender,
                    side->short_name);
        sm().add_area_button(d.area, 0, d.row, 0, 0, LEFT_ALIGNED, CLUB_PAGE_FONT, colour_grey, title, FIXTURE_LINK_CLUB,
                             reinterpret_cast<intptr_t>(side));
        header = true;
      }
      named[i] = true;
      d.value(text, 2007, reinterpret_cast<intptr_t>(p));
      ++d.row;
    }
  }
}

// The fixtures still to play from today up to the shown one: all of them, and those whose
// competition shares its ruling body.
struct COMING {
  int all = 0;
  int same_body = 0;
};
COMING coming_count(const CLUB* club, const FIXTURE& f, bool reserve) {
  COMING c;
  const COMP* comp = comp_table_get(f.comp_id);
  for (const FIXTURE& g : fixtures_between(club, current_date, fixture_date(f), reserve)) {
    if (!fixture_unplayed(g)) continue;
    ++c.all;
    const COMP* other = comp_table_get(g.comp_id);
    if (comp && comp->ruling_body != 255 && other && other->ruling_body == comp->ruling_body) ++c.same_body;
  }
  return c;
}

void add_navigation(CLUB* club, const FIXTURE& f, bool reserve, int32_t top) {
  char word[40], text[60];
  lang_format(word, "Date");
  const std::vector<FIXTURE> before = earlier(club, f, reserve);
  const bool back = !before.empty() && fixture_unplayed(before.back());
  const bool on = !later(club, f, reserve).empty();
  std::snprintf(text, sizeof text, "<< %s", word);
  if (back) sm().add_button(CLUB_PAGE_LEFT, top, 220, top + 20, 0x30, colour_grey, CENTRED, CLUB_PAGE_FONT, colour_light_grey,
                            text, CLUB_NEXT_MATCH_EARLIER, 0);
  else sm().add_text(CLUB_PAGE_LEFT, top, 220, top + 20, 0, 0, CENTRED, CLUB_PAGE_FONT, colour_grey, text);
  std::snprintf(text, sizeof text, "%s >>", word);
  if (on) sm().add_button(670, top, CLUB_PAGE_RIGHT, top + 20, 0x30, colour_grey, CENTRED, CLUB_PAGE_FONT, colour_light_grey,
                          text, CLUB_NEXT_MATCH_LATER, 0);
  else sm().add_text(670, top, CLUB_PAGE_RIGHT, top + 20, 0, 0, CENTRED, CLUB_PAGE_FONT, colour_grey, text);
  LEAGUE* stage = nullptr;
  LEAGUE_TABLE_ROW *home = nullptr, *away = nullptr;
  if (comp_screens_find_progress_rows(&f, &stage, &home, &away))
    sm().add_button(230, top, 330, top + 20, 0x30, colour_grey, CENTRED, CLUB_PAGE_FONT, colour_light_grey,
                    lang_format(text, "Progress"), CLUB_NEXT_MATCH_PROGRESS, 0);
}

// The side the manager would compare with, for the Past Meetings drop-down; null for a plain button.
const CLUB* own_side_to_compare(const CLUB* club) {
  const STAFF* manager = club_screen_manager();
  if (!manager) return nullptr;
  if (club_is_national_side(club)) {
    const CLUB* side = manager->national_side;
    if (club_is_second_national_side(club) || !side || side->nation == club->nation) return nullptr;
    return side;
  }
  const CLUB* own = manager->club;
  if (!own || own == club || own == club_linked_club(club, nullptr, false)) return nullptr;
  return own;
}

void add_past_meetings(const CLUB* club, const CLUB* other, int32_t top) {
  char text[100];
  lang_format(text, "Past Meetings");
  const CLUB* own = own_side_to_compare(club);
  if (!own) {
    sm().add_button(340, top, 460, top + 20, 0x30, colour_grey, CENTRED, CLUB_PAGE_FONT, colour_light_grey, text,
                    CLUB_NEXT_MATCH_PAST_MEETINGS, 0);
    return;
  }
  const int16_t menu = setup_menu(340, top, 460, top + 20, text);
  for (const CLUB* side : {other, own}) {
    if (side == own && own == other) continue;
    lang_format(text, "Against {}<%s - Club Name>{}", side->short_name_gender, side->short_name_gender, side->short_name);
    setup_menu_item(menu, text, CLUB_NEXT_MATCH_PAST_MEETINGS, side == other ? 0 : reinterpret_cast<intptr_t>(side), false,
                    false);
  }
}

void add_title(const CLUB* club, const CLUB* other, const FIXTURE& f, int32_t top) {
  char text[160];
  const int side = comp_club_side(club, &f);
  if (side == SIDE_HOME)
    lang_format(text, "{}<%s - club>{} (Home)", other->short_name_gender, other->short_name_gender, other->name);
  else if (side == SIDE_AWAY)
    lang_format(text, "{}<%s - club>{} (Away)", other->short_name_gender, other->short_name_gender, other->name);
  else std::snprintf(text, sizeof text, "%s", other->name);
  sm().add_button(CLUB_PAGE_LEFT, top + 30, CLUB_PAGE_RIGHT, top + 55, 0x30, club_screen_back(), CENTRED, CLUB_PAGE_FONT,
                  club_screen_fore(), text, FIXTURE_LINK_CLUB, reinterpret_cast<intptr_t>(other));
}

void no_fixture_panel(const CLUB* club, bool reserve, int32_t top, int32_t bottom) {
  char text[200];
  lang_format(text, !reserve                     ? "There are no forthcoming matches to be played."
                    : club_is_national_side(club) ? "There are no forthcoming 'B' international matches to be played."
                                                  : "There are no forthcoming reserve matches to be played.");
  gui_text_panel(CLUB_PAGE_LEFT, top, CLUB_PAGE_RIGHT, bottom, 0x30, colour_navy, 10, CLUB_PAGE_FONT, colour_light_grey, text,
                 nullptr);
}

int32_t step(CLUB* club, bool later_one) {
  const FIXTURE* f = shown();
  if (!f) return 0;
  const bool reserve = club_cell(CLUB_CELL_RESERVE) != 0;
  const std::vector<FIXTURE> found = later_one ? later(club, *f, reserve) : earlier(club, *f, reserve);
  if (found.empty()) return 0;
  const FIXTURE next = later_one ? found.front() : found.back();
  if (char* copy = sm().set_buffer(CLUB_CELL_NEXT_FIXTURE, sizeof(FIXTURE))) std::memcpy(copy, &next, sizeof next);
  return screen_redraw_again;
}

}  // namespace

int club_next_match_rule_lines(const FIXTURE& f, const char* home, const char* away, char lines[CLUB_RULE_LINES][200]) {
  int n = 0;
  int level = 0;  // set by extra time, raised by each shoot-out, replay and the first seeding line
  const bool second_leg = f.round_code % 10 == 4;
  const uint16_t r = f.rules;
  auto add = [&](const char* format_template, const char* team = nullptr) {
    if (n >= CLUB_RULE_LINES) return;
    if (team) lang_format(lines[n], 200, format_template, 0, 0, team);
    else lang_format(lines[n], 200, format_template);
    ++n;
  };
  if (second_leg && !(r & (FIXTURE_RULE_NO_AWAY_GOALS | FIXTURE_RULE_AWAY_GOALS_AFTER_EXTRA_TIME)))
    add("Away goals used if scores are level after ninety minutes");
  if (r & FIXTURE_RULE_EXTRA_TIME) {
    add(r & FIXTURE_RULE_GOLDEN_GOAL ? "Golden goal extra time played if scores are level after ninety minutes"
                                     : "Extra time played if scores are level after ninety minutes");
    level = 1;
  }
  if (second_leg && (r & FIXTURE_RULE_AWAY_GOALS_AFTER_EXTRA_TIME) && (r & FIXTURE_RULE_EXTRA_TIME))
    add("Away goals used if scores are level after extra time");
  if (r & FIXTURE_RULE_PENALTIES) {
    add(level ? "Penalty shoot-out if scores are still level" : "Penalty shoot-out if scores are level after ninety minutes");
    ++level;
  }
  if (r & FIXTURE_RULE_LONG_SHOOT_OUT) {
    add(level ? "US-style shoot-out if scores are still level" : "US-style shoot-out if scores are level after ninety minutes");
    ++level;
  }
  if ((f.match_word >> 8) & REPLAY_BIT) {
    add(level ? "Match replayed if scores are still level" : "Match replayed if scores are level after ninety minutes");
    ++level;
  }
  bool seeded = false;
  for (const auto& [bit, team] : {std::pair{RULE_HOME_SEEDED, home}, std::pair{RULE_AWAY_SEEDED, away}}) {
    if (!(r & bit)) continue;
    add(level ? "{}<%s - team>{} win if scores are still level, due to higher seeding"
              : "{}<%s - team>{} win if scores are level after ninety minutes, due to higher seeding",
        team);
    if (!seeded) ++level;
    seeded = true;
  }
  if (n < CLUB_RULE_LINES) {
    lang_format(lines[n], 200, "<%d - subs named> subs named, maximum <%d - subs used> used", f.match_word & 0xF,
                (f.match_word >> 4) & 0xF);
    ++n;
  }
  return n;
}

void club_referee_text(char* out, int size, const char* first, const char* second, int strictness, int name_language) {
  const char* graded = nullptr;
  if (name_language == 0) {
    if (strictness == 20) graded = "%s %s (Harsh)";
    else if (strictness > 14) graded = "%s %s (Strict)";
    else if (strictness <= 5) graded = "%s %s (Lenient)";
  }
  if (graded) lang_format(out, static_cast<size_t>(size), graded, first, second);
  else std::snprintf(out, static_cast<size_t>(size), "%s %s", first, second);
}

void club_next_match_page_draw(int32_t top, int32_t bottom) {
  CLUB* club = club_screen_club();
  if (!club) return;
  const bool reserve = club_cell(CLUB_CELL_RESERVE) != 0;
  const FIXTURE* shown_fixture = shown();
  CLUB* other = shown_fixture ? opponent_of(club, *shown_fixture) : nullptr;
  if (!shown_fixture || !other) return no_fixture_panel(club, reserve, top, bottom);
  const FIXTURE f = *shown_fixture;
  add_navigation(club, f, reserve, top);
  add_title(club, other, f, top);
  add_past_meetings(club, other, top);
  static constexpr uint8_t WEIGHTS[2] = {3, 5};
  const int line = std::max(1, font_line_height(CLUB_PAGE_FONT));
  const int rows = std::max(1, (bottom - top - 81) / line);
  DETAILS d;
  d.area = sm().display().add_area(CLUB_PAGE_LEFT, top + 65, CLUB_PAGE_RIGHT, bottom, 2, WEIGHTS, rows, nullptr, 1, 0, -1);
  add_name(d, f);
  add_date(d, f);
  add_venue(d, f);
  add_aggregate(d, f);
  add_rules(d, f);
  add_last_meeting(d, club, other, reserve);
  add_weather(d, f);
  add_referee(d, f);
  if (reserve || !f.home || !f.away) return;
  const COMING coming = coming_count(club, f, reserve);
  add_team_news(d, f.home, f, coming.same_body, coming.all);
  add_team_news(d, f.away, f, coming.same_body, coming.all);
}

bool club_next_match_page_events(int16_t event, int32_t code, intptr_t data, int32_t* result) {
  CLUB* club = club_screen_club();
  if (!club || event < 0) return false;
  switch (code) {
    case CLUB_NEXT_MATCH_PROGRESS:
      if (shown()) comp_screens_open_progress_graph(shown());
      *result = screen_redraw;
      return true;
    case CLUB_NEXT_MATCH_PAST_MEETINGS: {
      const FIXTURE* f = shown();
      CLUB* other = data ? reinterpret_cast<CLUB*>(data) : f ? opponent_of(club, *f) : nullptr;
      past_meetings_open(club, other, club_cell(CLUB_CELL_RESERVE) ? 1 : 0);
      *result = screen_redraw;
      return true;
    }
    case CLUB_NEXT_MATCH_EARLIER: *result = step(club, false); return true;
    case CLUB_NEXT_MATCH_LATER: *result = step(club, true); return true;
    default: return false;
  }
}
