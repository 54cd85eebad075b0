#pragma once
// One-line questions that many modules ask about people, clubs and nations: whether a player is
// transfer listed, listed for loan or listed at his own request; whether a nation is one the
// contract and transfer rules treat alike, belongs to the United Kingdom and Ireland or is one of
// the six major football nations; whether a club takes part in the running game. Nations and clubs
// are compared with their named indexes.
#include <cstdint>

struct CLUB;
struct NATION;
struct STAFF;

// ---- Listing flags of a person's contract with the club (null: the club of his main contract).
// No person, no main contract or no contract with the club gives false.
// Listed by the club (0x1), and the club is run by a human manager or the person is no
// player/coach: a player/coach listed by a computer club does not count.
bool staff_transfer_listed_by_club(const STAFF* person, const CLUB* club);
// Listed by the club or at his own request (0x1 or 0x8).
bool staff_transfer_listed(const STAFF* person, const CLUB* club);
// Listed for loan (0x2).
bool staff_listed_flag2(const STAFF* person, const CLUB* club);
// Listed at his own request (0x8).
bool staff_listed_by_request(const STAFF* person, const CLUB* club);
// What staff_transfer_listed and staff_listed_flag2 answer, from one look at the contract.
struct STAFF_LISTING {
  bool transfer;  // by the club or at his own request
  bool loan;
};
STAFF_LISTING staff_listing(const STAFF* person, const CLUB* club);

// ---- Nations (false without a nation) ----
// True once the transfer-system change is in force; before, for Brazil and for the European
// nations except Poland, Turkey, Croatia and Russia (a nation without a continent: false).
bool nation_work_permit_free(const NATION* nation);
// England, Scotland, the Republic of Ireland, Wales or Northern Ireland.
bool nation_in_uk_and_ireland(const NATION* nation);
// England, France, Germany, Italy, Spain or Holland.
bool nation_is_major(const NATION* nation);

// ---- Clubs (false without a club or without its nation) ----
bool club_in_major_nation(const CLUB* club);
bool club_nation_not_argentina(const CLUB* club);
// Whether the person plays for the club or is lent out by it (its club holds his main contract).
bool club_has_or_lends(const CLUB* club, const STAFF* person);
bool club_outside_argentina_france_croatia(const CLUB* club);
// Whether the club plays in the running game: a main national side of a nation with more than 150
// players (a second side never); any other club with a division whose competition runs, that is
// not the reserve club of a linked pair, of a nation whose competitions are played (flags bit 0
// or 1).
bool club_is_active(const CLUB* club);
// Whether the current date lies in the season of the club's nation's competition group
// (key_nation_club_dates): 1 or 0; 0 without a club.
int club_key_nation(const CLUB* club);
