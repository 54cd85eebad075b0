// The one squad list builder (filter groups, sort keys with the name tie-break), the players'
// status marks and the availability test, shared by the club, numbers, registration, bid, profile
// and printout screens.
#pragma once
#include <cstdint>
#include <vector>

struct CLUB;
struct FIXTURE;
struct MATCH_RECORD;
struct PLAYER;
struct STAFF;
struct DATE;

// Sort keys (one bit, plus the reversal flag; bits 0x40000000 and 0x80000000 are carried along).
enum SQUAD_SORT_KEY : int32_t {
  SORT_PICKED = 0x1,
  SORT_STATUS = 0x2,
  SORT_NAME = 0x4,
  SORT_POSITION = 0x8,
  SORT_SQUAD_STATUS = 0x10,
  SORT_SQUAD_NUMBER = 0x20,
  SORT_REGISTRATION = 0x40,
  SORT_FORM = 0x80,
  SORT_MORALE = 0x100,
  SORT_CONDITION = 0x200,
  SORT_STATISTIC = 0x400,
  SORT_ATTRIBUTE = 0x800,
  SORT_NATION_CODE = 0x1000,
  SORT_NATIONALITY = 0x2000,
  SORT_AGE = 0x4000,
  SORT_CAPS = 0x8000,
  SORT_INT_GOALS = 0x10000,
  SORT_WAGE = 0x20000,
  SORT_EXPIRY = 0x40000,
  SORT_VALUE = 0x80000,
  SORT_GOALS = 0x100000,
  SORT_CONCEDED = 0x200000,
  SORT_ASSISTS = 0x400000,
  SORT_RATING = 0x800000,
  SORT_RELEASES = 0x2000000,
  SORT_FITNESS_LEVEL = 0x4000000,
  SORT_RUNTIME_BYTE = 0x8000000,
  SORT_APPEARANCES = 0x10000000,
  SORT_PROTECTED = 0x20000000,
};
constexpr int32_t SORT_REVERSED = 0x1000000;
constexpr int32_t SORT_KEPT_FLAGS = static_cast<int32_t>(0xC0000000u);

// Filter flags: one choice per group; a group's "all" bit skips its test.
constexpr int32_t FILTER_ALL_POSITIONS = 0x1;
constexpr int32_t FILTER_GOALKEEPERS = 0x2;
constexpr int32_t FILTER_DEFENDERS = 0x4;
constexpr int32_t FILTER_MIDFIELDERS = 0x8;
constexpr int32_t FILTER_ATTACKERS = 0x10;
constexpr int32_t FILTER_ALL_SIDES = 0x20;
constexpr int32_t FILTER_LEFT = 0x40;
constexpr int32_t FILTER_CENTRAL = 0x80;
constexpr int32_t FILTER_RIGHT = 0x100;
constexpr int32_t FILTER_THIS_SQUAD = 0x200;
constexpr int32_t FILTER_BOTH_SQUADS = 0x400;
constexpr int32_t FILTER_ANY_AVAILABILITY = 0x800;
constexpr int32_t FILTER_AVAILABLE = 0x1000;
constexpr int32_t FILTER_UNAVAILABLE = 0x2000;
constexpr int32_t FILTER_ANY_EUROPEAN = 0x4000;
constexpr int32_t FILTER_EUROPEAN = 0x8000;
constexpr int32_t FILTER_WITH_TEMPORARY = 0x10000;
constexpr int32_t FILTER_NO_TEMPORARY = 0x20000;
constexpr int32_t FILTER_ANY_REGISTRATION = 0x40000;
constexpr int32_t FILTER_NOT_BARRED = 0x80000;
constexpr int32_t FILTER_ANY_CONTRACT = 0x100000;
constexpr int32_t FILTER_CONTRACTED = 0x200000;
constexpr int32_t FILTER_DEFAULT = 0x154A21;
constexpr int32_t FILTER_EVERYONE = 0x164C21;  // every player but temporary ones
// The group masks, in the order of the filter table.
constexpr int32_t FILTER_GROUPS[] = {0x1F, 0x1E0, 0x600, 0x3800, 0xC000, 0x30000, 0xC0000, 0x300000};
// The group holding the choice, 0 for none.
int32_t squad_filter_group(int32_t choice);
// Whether the player's natural positions pass the filter's position and side groups.
bool squad_passes_position(const PLAYER* player, int32_t filter);
// A filter choice replaces its group's; false when it is no choice or already set.
bool squad_filter_choose(intptr_t& filter, intptr_t choice);

// Status codes 1-25 of the marks.
constexpr int STATUS_NONE = 25;

struct SQUAD_LIST_REQUEST {
  CLUB* club = nullptr;
  bool reserve = false;
  int32_t sort_key = SORT_NAME;
  int name_style = 3;
  int scope = 6;
  int statistic = -1;
  int attribute = -1;
  int32_t filter = FILTER_DEFAULT;
  const MATCH_RECORD* last_match = nullptr;  // for key 0x1 and the squad test of another's side
  const FIXTURE* next_fixture = nullptr;     // for availability and the status marks
  int first_by_name = 0;                     // the first n sorted again by name
  STAFF* const* places = nullptr;            // 50 places used instead of the club's squad
  bool penalty_order = false;                // key 0x1 uses the penalty order
  const STAFF* viewer = nullptr;             // the viewing manager (none: the current slot's)
};

// Clears `out` and fills it; 1 (also for an empty list), 0 with the error box without a club or
// a list.
int club_screens_build_squad_list(const SQUAD_LIST_REQUEST& request, std::vector<STAFF*>* out);
// By value with name style 4, every player but temporary ones, the first n again by name.
int club_screens_squad_list_by_value(CLUB* club, std::vector<STAFF*>* out, int n);
// By name with name style 3, every player but temporary ones.
int club_screens_squad_list_for_printout(CLUB* club, std::vector<STAFF*>* out);

// The status code 1-25 (club and fixture may be absent); 0 with the error box without a player.
int club_screens_player_status_code(STAFF* player, const CLUB* club, const FIXTURE* next_fixture);
// The mark of a code into `text` and its profile link code (0 none); the link's data goes to
// `link_data` (the player, or the side of an international duty).
int club_screens_status_mark(int code, STAFF* player, const CLUB* club, bool national, char* text, int size,
                             intptr_t* link_data);
// Whether the player may play in the fixture for the club on the date.
bool club_screens_player_available(STAFF* player, const FIXTURE* fixture, const CLUB* club, const DATE* date);

// Orders attribute codes by their short names; a code outside 1-31 sorts last.
int attribute_name_compare(int a, int b);

// Whether the person is a temporary player (an id at or beyond the staff count).
bool squad_is_temporary(const STAFF* person);
