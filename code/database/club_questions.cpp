// One-line questions many modules ask: a player's transfer and loan listing, the nation groups the
// contract rules treat alike, and whether a club takes part in the running game.
#include "code/database/club_questions.h"

#include <initializer_list>

#include "code/comp/comp_table.h"
#include "code/comp/key_nation.h"
#include "code/database/club_staff.h"
#include "code/database/club_standing.h"
#include "code/database/db_tables.h"
#include "code/database/game_services.h"
#include "code/database/named_indexes.h"
#include "code/database/nationality.h"
#include "code/game/loop.h"

namespace {

constexpr int LISTED_BY_CLUB = 0x1;
constexpr int LISTED_FOR_LOAN = 0x2;
constexpr int LISTED_BY_REQUEST = 0x8;
constexpr int32_t NATIONAL_SIDE_PLAYERS = 150;

// The club whose contract with the person is read: the one given, else his main contract's.
const CLUB* contract_club(const STAFF* person, const CLUB* club) {
  if (club || !person || !game_services.main_contract_club) return club;
  const int32_t id = game_services.main_contract_club(person);
  return id >= 0 && id < db_club_count ? &db_clubs[id] : nullptr;
}

// The status flags of the person's contract with the club, -1 when there is none.
int listing_flags(const STAFF* person, const CLUB* club) {
  if (!person || !club || !game_services.club_contract_flags) return -1;
  return game_services.club_contract_flags(person, club);
}

bool has_flag(const STAFF* person, const CLUB* club, int mask) {
  const int flags = listing_flags(person, contract_club(person, club));
  return flags >= 0 && (flags & mask);
}

}  // namespace

bool staff_transfer_listed_by_club(const STAFF* person, const CLUB* club) {
  club = contract_club(person, club);
  const int flags = listing_flags(person, club);
  if (flags < 0 || !(flags & LISTED_BY_CLUB)) return false;
  return person->club_job != JOB_PLAYER_COACH || human_controls_club(club, 1, 1);
}

bool staff_transfer_listed(const STAFF* person, const CLUB* club) {
  return has_flag(person, club, LISTED_BY_CLUB | LISTED_BY_REQUEST);
}

bool staff_listed_flag2(const STAFF* person, const CLUB* club) { return has_flag(person, club, LISTED_FOR_LOAN); }

STAFF_LISTING staff_listing(const STAFF* person, const CLUB* club) {
  const int flags = listing_flags(person, contract_club(person, club));
  if (flags < 0) return {false, false};
  return {(flags & (LISTED_BY_CLUB | LISTED_BY_REQUEST)) != 0, (flags & LISTED_FOR_LOAN) != 0};
}

bool staff_listed_by_request(const STAFF* person, const CLUB* club) {
  return has_flag(person, club, LISTED_BY_REQUEST);
}

bool nation_work_permit_free(const NATION* nation) {
  if (!nation) return false;
  if (transfer_system_change_in_force) return true;
  if (nation->id == named_index::BRAZIL) return true;
  if (!nation->continent || nation->continent->id != named_index::EUROPE) return false;
  using namespace named_index;
  return !nation_is(nation, {POLAND, TURKEY, CROATIA, RUSSIA});
}

bool nation_in_uk_and_ireland(const NATION* nation) {
  using namespace named_index;
  return nation_is(nation, {ENGLAND, SCOTLAND, REPUBLIC_OF_IRELAND, WALES, NORTHERN_IRELAND});
}

bool nation_is_major(const NATION* nation) {
  using namespace named_index;
  return nation_is(nation, {ENGLAND, FRANCE, GERMANY, ITALY, SPAIN, HOLLAND});
}

bool club_in_major_nation(const CLUB* club) { return club && nation_is_major(club->nation); }

bool club_nation_not_argentina(const CLUB* club) {
  return club && club->nation && club->nation->id != named_index::ARGENTINA;
}

bool club_outside_argentina_france_croatia(const CLUB* club) {
  using namespace named_index;
  return club && club->nation && !nation_is(club->nation, {ARGENTINA, FRANCE, CROATIA});
}

bool club_is_active(const CLUB* club) {
  if (!club || !club->nation) return false;
  if (club_is_national_side(club)) {
    return !club_is_second_national_side(club) && club->nation->player_count > NATIONAL_SIDE_PLAYERS;
  }
  if (!club->division || club_is_linked_reserve(club)) return false;
  return comp_table_of(club->division) && (club->nation->flags & 0x3);
}

int club_key_nation(const CLUB* club) { return club ? key_nation_club_dates(club, nullptr, nullptr) : 0; }

bool club_has_or_lends(const CLUB* club, const STAFF* person) {
  if (!club || !person) return false;
  if (person->club == club) return true;
  return game_services.main_contract_club && game_services.main_contract_club(person) == club->id;
}
