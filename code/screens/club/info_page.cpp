// The club screen's information page: its View menu and General Info (nation or continent,
// status, financial standing, stadium and facilities, training ground, badge and the non-playing
// staff). The statistics and money views are in info_views.cpp.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "code/club/finance_manager.h"
#include "code/club/finance_record.h"
#include "code/database/club_staff.h"
#include "code/database/db_names.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/named_indexes.h"
#include "code/database/nationality.h"
#include "code/database/people_names.h"
#include "code/database/staff_runtime.h"
#include "code/national/national_teams.h"
#include "code/screens/club/club_info.h"
#include "code/screens/club/club_screen.h"
#include "code/screens/club/parts.h"
#include "code/screens/setup/setup_screens.h"
#include "framework/display.h"
#include "framework/area.h"
#include "framework/font.h"
#include "framework/guio.h"
#include "framework/graphics.h"
#include "framework/lang_format.h"
#include "framework/picture.h"
#include "framework/scrman.h"
#include "framework/utils.h"
#include "framework/utils_text.h"

namespace {

SCREEN_MANAGER& sm() { return screen_manager; }

constexpr int32_t LEFT_ALIGNED = 0x9;
constexpr uint8_t STAFF_RUNTIME_CHAIRMAN_SHOWN = 0x40;

struct INFO_VIEW {
  intptr_t bit;
  const char* text;
  bool own_only;
};
constexpr INFO_VIEW INFO_VIEWS[] = {{1, " General Info", false},
                                    {16, " Stats", false},
                                    {2, " Finances", true},
                                    {4, " Income", true},
                                    {8, " Expenditure", true}};

void add_row(int16_t area, int32_t row, const char* label, const char* value, uint16_t colour = colour_light_grey) {
  char text[200];
  lang_format(text, label, "");
  sm().add_area_text(area, 0, row, 0, 0, LEFT_ALIGNED, CLUB_PAGE_FONT, colour_white, text);
  sm().add_area_text(area, 1, row, 0, 0, LEFT_ALIGNED, CLUB_PAGE_FONT, colour, value);
}

void nation_row(int16_t area, const CLUB* club, bool national) {
  char text[200];
  if (national) {
    const CONTINENT* continent = club->nation ? club->nation->continent : nullptr;
    if (continent) std::snprintf(text, sizeof text, "%s", continent->name);
    else lang_format(text, "Unknown<%s - COMMENT - continent>", "");
    add_row(area, 0, "  Continent", text);
    return;
  }
  lang_format(text, "  Nation", "");
  sm().add_area_text(area, 0, 0, 0, 0, LEFT_ALIGNED, CLUB_PAGE_FONT, colour_white, text);
  using namespace named_index;
  if (club->id == SWANSEA_CITY || club->id == CARDIFF_CITY || club->id == WREXHAM) {
    lang_format(text, "Wales<%s - COMMENT - Country Name>", "");
    sm().add_area_text(area, 1, 0, 0, 0, LEFT_ALIGNED, CLUB_PAGE_FONT, colour_light_grey, text);
  } else if (club->nation) {
    sm().add_area_button(area, 1, 0, 0, 0, LEFT_ALIGNED, CLUB_PAGE_FONT, colour_light_grey, club->nation->name, 2005,
                         reinterpret_cast<intptr_t>(nation_national_side(club->nation)));
  } else {
    lang_format(text, "Unknown<%s - COMMENT - nation>", "");
    sm().add_area_text(area, 1, 0, 0, 0, LEFT_ALIGNED, CLUB_PAGE_FONT, colour_light_grey, text);
  }
}

const char* status_template(const CLUB* club, bool national_or_all_star) {
  if (national_or_all_star) return "-";
  switch (club->professional_status) {
    case 1: return "Professional";
    case 2: return "Semi-Professional";
    case 3: return "Amateur";
    default: return "Unknown<%s - COMMENT - club professional status>";
  }
}

const char* finances_template(const CLUB* club, bool national_or_all_star) {
  if (national_or_all_star) return "-";
  const CLUB_FINANCE* record = current_finance_manager ? current_finance_manager->get_club_finance(club) : nullptr;
  if (!record) return "-";
  switch (record->get_financial_state()) {
    case 2: return "Rich";
    case 1: return "Secure";
    case 0: return "Ok<%s - COMMENT - finances>";
    case -1: return "Insecure<%s - COMMENT - finances>";
    default: return record->crisis_state == 1 ? "Bankrupt" : "Insecure<%s - COMMENT - finances>";
  }
}

}  // namespace

// ---- The texts of the General Info rows ----

void club_info_stadium_text(const CLUB* club, char* text, int size) {
  const STADIUM* stadium = club->stadium;
  if (!stadium) {
    lang_format(text, static_cast<size_t>(size), club_is_national_side(club) ? "Various" : "Unknown<%s - COMMENT - stadium>", "");
    return;
  }
  const CITY* city = stadium->city;
  const char* name = stadium_display_name(stadium);
  const int8_t g = stadium->name_gender;
  const int8_t cg = city ? city->name_gender : 100;
  if (club->owns_stadium) {
    if (city) lang_format(text, static_cast<size_t>(size), "{}<%s - stadium>{}, {}<%s - city>{}", g, g, cg, cg, name, city->name);
    else std::snprintf(text, static_cast<size_t>(size), "%s", name);
    return;
  }
  const CLUB* owner = nullptr;
  for (int32_t i = 0; db_clubs && i < db_club_count && !owner; ++i)
    if (&db_clubs[i] != club && db_clubs[i].stadium == stadium && db_clubs[i].owns_stadium) owner = &db_clubs[i];
  if (owner) {
    const int8_t og = owner->name_gender;
    if (city)
      lang_format(text, static_cast<size_t>(size),
                  "{}<%s - stadium>{}, {}<%s - city>{} (Ground owned by {}<%s - COMMENT - Club Name (eg. Crystal Palace)>{})",
                  g, g, cg, cg, og, og, name, city->name, owner->name);
    else
      lang_format(text, static_cast<size_t>(size),
                  "{}<%s - stadium>{} (Ground owned by {}<%s - COMMENT - Club Name (eg. Crystal Palace)>{})", g, g, og, og,
                  name, owner->name);
  } else if (city) {
    lang_format(text, static_cast<size_t>(size), "{}<%s - stadium>{} (Rented Stadium), {}<%s - city>{}", g, g, cg, cg, name,
                city->name);
  } else {
    lang_format(text, static_cast<size_t>(size), "{}<%s - stadium>{} (Rented Stadium)", g, g, name);
  }
}

void club_info_facilities_text(const STADIUM* stadium, char* text, int size) {
  if (!stadium || stadium->capacity == 0) {
    std::snprintf(text, static_cast<size_t>(size), "-");
    return;
  }
  const long capacity = stadium->capacity, seated = stadium->seated_capacity;
  const bool roof = stadium->retractable_roof != 0, heating = stadium->undersoil_heating != 0;
  const auto s = static_cast<size_t>(size);
  if (seated >= capacity) {
    if (roof && heating) lang_format(text, s, "<%ld - capacity> all seater with retractable roof and under-soil heating", capacity);
    else if (roof) lang_format(text, s, "<%ld - capacity> all seater with retractable roof", capacity);
    else if (heating) lang_format(text, s, "<%ld - capacity> all seater with under-soil heating", capacity);
    else lang_format(text, s, "<%ld - capacity> (all seated)", capacity);
  } else if (seated > 0) {
    if (roof && heating)
      lang_format(text, s, "<%ld - capacity> (<%ld - seated capacity> seated) with retractable roof and under-soil heating",
                  capacity, seated);
    else if (roof) lang_format(text, s, "<%ld - capacity> (<%ld - seated capacity> seated) with retractable roof", capacity, seated);
    else if (heating)
      lang_format(text, s, "<%ld - capacity> (<%ld - seated capacity> seated) with under-soil heating", capacity, seated);
    else lang_format(text, s, "<%ld - capacity> (<%ld - seated capacity> seated)", capacity, seated);
  } else {
    if (roof && heating) lang_format(text, s, "<%ld - capacity> with retractable roof and under-soil heating", capacity);
    else if (roof) lang_format(text, s, "<%ld - capacity> with retractable roof", capacity);
    else if (heating) lang_format(text, s, "<%ld - capacity> with under-soil heating", capacity);
    else lang_format(text, s, "<%ld - capacity>", capacity);
  }
}

const char* club_info_training_template(const CLUB* club) {
  const auto level = static_cast<int8_t>(club->training_facilities);
  if (level > 15) return "Top facilities plus youth academy";
  const int divisor = level <= 1 ? 1 : level;
  const int quotient = club->reputation / divisor;
  if (quotient <= 400) return "Good facilities";
  if (quotient <= 600) return "Adequate facilities";
  if (quotient <= 800) return "Need some investment";
  if (quotient <= 1000) return "Need major investment";
  return "Awful facilities";
}

// ---- The badge ----

namespace {
struct BADGE {
  const char* club;
  const char* file;
};
// Club names in the database's encoding (Windows-1252).
constexpr BADGE BADGES[] = {
    {"C.D. Alav\xe9s", "alaves.BDG"},  // Alavés
    {"Athletic Club de Bilbao", "athletico bilbao.BDG"},
    {"F.C. Barcelona", "barca.BDG"},
    {"Real Betis Balompi\xe9", "betis.BDG"},  // Balompié
    {"Real Club Celta de Vigo", "celta.BDG"},
    {"Deportivo de La Coru\xf1" "a", "deportivo.BDG"},  // Coruña
    {"R.C.D. Espanyol", "espanyol.BDG"},
    {"U.D. Las Palmas", "las palmas.BDG"},
    {"M\xe1laga C.F.", "malaga.BDG"},  // Málaga
    {"R.C.D. Mallorca", "mallorca.BDG"},
    {"Club Atl\xe9tico Osasuna", "osasuna.BDG"},  // Atlético
    {"Rayo Vallecano de Madrid", "vallecano.BDG"},
    {"Real Madrid C.F.", "real madrid.BDG"},
    {"Real Sociedad C.F.", "sociedad.BDG"},
    {"Sevilla C.F.", "sevilla.BDG"},
    {"C.D. Tenerife", "tenerife.BDG"},
    {"Valencia C.F.", "valencia.BDG"},
    {"Real Valladolid", "valladolid.BDG"},
    {"Villarreal C.F.", "villareal.BDG"},
    {"Real Zaragoza", "zaragoza.BDG"},
    {"Albacete Balompi\xe9", "albacete.BDG"},  // Balompié
    {"Atl\xe9tico de Madrid", "athletico madrid.BDG"},  // Atlético
    {"C.D. Badajoz", "badajoz.BDG"},
    {"Burgos C.F.", "burgos.BDG"},
    {"C\xf3rdoba C.F.", "cordoba.BDG"},  // Córdoba
    {"S.D. \xc9ibar", "eibar.BDG"},  // Éibar
    {"Polideportivo Ejido", "ejido.BDG"},
    {"Elche C.F.", "elche.BDG"},
    {"Extremadura C.F.", "extremadura.BDG"},
    {"Racing de Ferrol", "ferrol.BDG"},
    {"Real Ja\xe9n C.F.", "jaen.BDG"},  // Jaén
    {"C.D. Legan\xe9s", "leganes.BDG"},  // Leganés
    {"Levante U.D.", "levante.BDG"},
    {"Real Murcia C.F.", "murcia.BDG"},
    {"Gimn\xe1stic Tarragona", "gimnastic.BDG"},  // Gimnástic
    {"C.D. Numancia", "numancia.BDG"},
    {"Real Oviedo C.F.", "oviedo.BDG"},
    {"Racing Club de Santander", "santander.BDG"},
    {"Recreativo de Huelva", "recreativo.BDG"},
    {"U.D. Salamanca", "salamanca.BDG"},
    {"Real Sporting de Gij\xf3n", "sporting de gijon.BDG"},  // Gijón
    {"Xerez C.D.", "xerex.BDG"},
};
static_assert(sizeof(BADGES) / sizeof(BADGES[0]) == 42);
}  // namespace

bool club_badge_picture(const CLUB* club, char* path, int size) {
  if (!club || !club->nation || club->nation->id != named_index::SPAIN) return false;
  int main_club = 1;
  const CLUB* linked = club_linked_club(club, &main_club, true);
  // A reserve club shows the badge of the club it belongs to.
  const CLUB* named = linked && !main_club ? linked : club;
  const char* name = club_display_name(named);
  if (!name) return false;
  for (const BADGE& badge : BADGES) {
    if (std::strcmp(badge.club, name) != 0) continue;
    const char* joined = utils_make_path("KZ3_PICTURES", badge.file);
    if (!joined) return false;
    std::snprintf(path, static_cast<size_t>(size), "%s", joined);
    return utils_file_exists(path) != 0;
  }
  return false;
}

// ---- The non-playing staff ----

std::vector<STAFF*> club_info_staff_list(const CLUB* club) {
  std::vector<STAFF*> people;
  auto add_of = [&people](const CLUB* c) {
    auto add = [&people](STAFF* person) {
      if (person && people.size() < 21) people.push_back(person);
    };
    add(c->chairman);
    for (STAFF* d : c->directors) add(d);
    add(c->manager);
    add(c->assistant_manager);
    for (STAFF* p : c->coaches) add(p);
    for (STAFF* p : c->scouts) add(p);
    for (STAFF* p : c->physios) add(p);
  };
  add_of(club);
  if (const CLUB* linked = club_linked_club(club, nullptr, true)) add_of(linked);
  const bool national = club_is_national_side(club);
  auto job_key = [national](const STAFF* p) {
    const int job = national ? p->national_job : p->club_job;
    return job == 12 ? 5 : job;  // a player/manager ranks as a manager
  };
  std::stable_sort(people.begin(), people.end(), [&job_key](const STAFF* a, const STAFF* b) {
    const int ja = job_key(a), jb = job_key(b);
    if (ja != jb) return ja < jb;
    char na[NAME_BUFFER_MINIMUM], nb[NAME_BUFFER_MINIMUM];
    staff_name(a, na, sizeof na, 1);
    staff_name(b, nb, sizeof nb, 1);
    return utils_compare_text(na, nb, 0, 0) < 0;
  });
  return people;
}

namespace {

void draw_staff(const CLUB* club, int32_t top, int32_t bottom) {
  char text[200];
  sm().add_text(CLUB_PAGE_LEFT, top, CLUB_PAGE_RIGHT, top + 20, 0, 0, 0x9, CLUB_PAGE_FONT, colour_white,
                lang_format(text, "Non-Playing Staff"));
  static constexpr uint8_t WEIGHTS[2] = {2, 3};
  const int rows = std::max(3, (bottom - top) / std::max(1, font_line_height(CLUB_PAGE_FONT)));
  const int16_t area = sm().display().add_area(CLUB_PAGE_LEFT, top, CLUB_PAGE_RIGHT, bottom, 2, WEIGHTS, rows, nullptr, 1, 0, -1);
  sm().add_area_text(area, 0, 1, 0x1000000, colour_white, 0, CLUB_PAGE_FONT, colour_white, "");
  const bool national = club_is_national_side(club);
  const std::vector<STAFF*> people = club_info_staff_list(club);
  int32_t row = 2;
  const STAFF* before = nullptr;
  for (STAFF* person : people) {
    if (person == before) continue;
    before = person;
    char name[NAME_BUFFER_MINIMUM];
    staff_name(person, name, sizeof name, 1);
    std::snprintf(text, sizeof text, "  %s", name);
    const int job = national ? person->national_job : person->club_job;
    const bool hidden_chairman = !national && job == 1 && db_staff_runtime && person->id < db_staff_runtime_count &&
                                 !(db_staff_runtime[person->id].level_flags & STAFF_RUNTIME_CHAIRMAN_SHOWN);
    if (hidden_chairman) sm().add_area_text(area, 0, row, 0, 0, LEFT_ALIGNED, CLUB_PAGE_FONT, colour_light_grey, text);
    else
      sm().add_area_button(area, 0, row, 0, 0, LEFT_ALIGNED, CLUB_PAGE_FONT, colour_light_grey, text, national ? 2012 : 2007,
                           reinterpret_cast<intptr_t>(person));
    const char* job_text = job_name(job, false, true, nullptr);
    sm().add_area_text(area, 1, row, 0, 0, LEFT_ALIGNED, CLUB_PAGE_FONT, colour_light_grey, job_text ? job_text : "");
    ++row;
  }
  if (row == 2)
    sm().add_area_text(area, 0, 2, 0, 0, LEFT_ALIGNED, CLUB_PAGE_FONT, colour_light_grey,
                       lang_format(text, "  Unknown<%s - COMMENT - non-playing staff>", ""));
  sm().area_set_first_row(area, static_cast<int32_t>(club_cell(CLUB_CELL_INFO_ROW)));
  club_set_cell(CLUB_CELL_INFO_AREA, area);
}

void draw_general(CLUB* club, int32_t top, int32_t bottom) {
  static constexpr uint8_t WEIGHTS[2] = {2, 5};
  char badge[400];
  const bool has_badge = club_badge_picture(club, badge, sizeof badge);
  const int16_t area = sm().display().add_area(CLUB_PAGE_LEFT, top + 65, has_badge ? 630 : CLUB_PAGE_RIGHT, top + 207, 2,
                                               WEIGHTS, 6, nullptr, 0, 0, -1);
  if (has_badge) {
    DISPLAY& d = sm().display();
    const int16_t frame = d.add_area(638, top + 65, 780, top + 207, 1, nullptr, 1, nullptr, area_no_margins, 0, -1);
    d.add_object(guio_picture, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, badge, 0, 0, 0, frame);
  }
  const bool national = club_is_national_side(club);
  const bool national_or_all_star = NATIONAL_TEAMS::is_national_or_all_star(club);
  char text[300];
  nation_row(area, club, national);
  add_row(area, 1, "  Status<%s - COMMENT - club professional status>", lang_format(text, status_template(club, national_or_all_star), ""));
  add_row(area, 2, "  Finances", lang_format(text, finances_template(club, national_or_all_star), ""));
  club_info_stadium_text(club, text, sizeof text);
  add_row(area, 3, "  Stadium", text);
  club_info_facilities_text(club->stadium, text, sizeof text);
  add_row(area, 4, "  Facilities", text);
  if (!national) add_row(area, 5, "  Training Ground", lang_format(text, club_info_training_template(club)));
  draw_staff(club, top + 212, bottom);
}

}  // namespace

bool club_info_shows_money(const CLUB* club, intptr_t view) {
  return (view == 2 || view == 4 || view == 8) && !club_is_national_side(club) && club_screen_runs(club);
}

void club_info_page_draw(int32_t top, int32_t bottom) {
  CLUB* club = club_screen_club();
  if (!club) return;
  intptr_t view = club_cell(CLUB_CELL_INFO_VIEW) & 0x1F;
  // Another manager's club and a national side show General Info in place of the money views.
  if (view != 16 && !club_info_shows_money(club, view)) view = 1;
  char text[60];
  const int16_t menu = setup_menu(CLUB_PAGE_LEFT, top, CLUB_PAGE_LEFT + 125, top + 20, lang_format(text, "View"));
  const bool own = !club_is_national_side(club) && club_screen_runs(club);
  const char* label = INFO_VIEWS[0].text;
  for (const INFO_VIEW& v : INFO_VIEWS) {
    if (v.own_only && !own) continue;
    setup_menu_item(menu, lang_format(text, v.text), CLUB_CODE_INFO_VIEW, v.bit, v.bit == view, false);
    if (v.bit == view) label = v.text;
  }
  lang_format(text, label);
  sm().add_text(CLUB_PAGE_LEFT, top + 25, CLUB_PAGE_RIGHT, top + 60, 0, 0, 0xC, CLUB_PAGE_FONT, colour_white,
                text[0] == ' ' ? text + 1 : text);
  if (view == 1) draw_general(club, top, bottom);
  else if (view == 16) club_info_draw_stats(club, top + 65, bottom);
  else club_info_draw_money(club, static_cast<int>(view), top + 65, bottom);
}
