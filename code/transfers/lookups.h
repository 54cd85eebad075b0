#pragma once
// The market's lookups: a person or club by id (null outside the tables), whether a club is run by
// a human manager now, whether a person is out on loan, and an offer's person, bidder and seller (the club of the person's
// contract, none for a trial).
#include <cstdint>

#include "code/database/db_tables.h"

struct TRANSFER_OFFER;

namespace market {
// Inline: the walks ask them once a place.
inline STAFF* staff_of(int32_t id) { return id >= 0 && id < db_staff_count ? &db_staff[id] : nullptr; }
inline CLUB* club_of(int32_t id) { return id >= 0 && id < db_club_count ? &db_clubs[id] : nullptr; }
bool human(const CLUB* club);
bool on_loan(const STAFF* person);
STAFF* person_of(const TRANSFER_OFFER& offer);
CLUB* bidder_of(const TRANSFER_OFFER& offer);
CLUB* seller_of(const TRANSFER_OFFER& offer);
}  // namespace market
