// The club information page's texts and figures: the stadium, facilities and training-ground
// texts, the badge picture, the non-playing staff in their order, the squad statistics, and the
// Stats and money views.
#pragma once
#include <cstdint>
#include <vector>

struct CLUB;
struct STADIUM;
struct STAFF;

void club_info_stadium_text(const CLUB* club, char* text, int size);
void club_info_facilities_text(const STADIUM* stadium, char* text, int size);
// The English template of the training-ground row.
const char* club_info_training_template(const CLUB* club);
// The path of the club's badge picture; false when it has none (only Spanish clubs have one).
bool club_badge_picture(const CLUB* club, char* path, int size);
// Up to 21 people: chairman, directors, manager, assistant, coaches, scouts, physios, then those of
// the linked club; sorted by job (a player/manager as a manager), then by name.
std::vector<STAFF*> club_info_staff_list(const CLUB* club);
// Whether the money view (2, 4 or 8) is offered for the club: only to its own manager.
bool club_info_shows_money(const CLUB* club, intptr_t view);

// What the Stats view counts over the squad being viewed.
struct SQUAD_STATISTICS {
  int players = 0;
  int injured = 0;
  float average_age_first_team = 0.0f;
  float average_age_squad = 0.0f;
  int64_t squad_wage_bill = 0;
  int64_t first_team_wage_bill = 0;
  int64_t average_wage = 0;
  int64_t average_first_team_wage = 0;
  STAFF* oldest = nullptr;
  STAFF* youngest = nullptr;
  STAFF* highest_wage_player = nullptr;
  int32_t highest_wage = 0;
  STAFF* lowest_wage_player = nullptr;
  int32_t lowest_wage = 0;
  int total_caps = 0;
  STAFF* highest_capped = nullptr;
  STAFF* lowest_capped = nullptr;
  STAFF* highest_valued = nullptr;
  int internationals = 0;
  int under_21 = 0;
  int foreign = 0;
  int non_eu = 0;
  int home_nation = 0;
};
// Fills the record (cleared first) for the club's squad; for a national side the squad of the
// side flag's side.
void club_squad_statistics(const CLUB* club, int second_side, SQUAD_STATISTICS* out);

void club_info_draw_stats(CLUB* club, int32_t top, int32_t bottom);
void club_info_draw_money(CLUB* club, int view, int32_t top, int32_t bottom);
