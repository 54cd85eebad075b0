// What a club's screen lists of the market: the club's past moves in a period and its agreed
// future moves.
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/transfers/manager.h"

std::vector<PAST_TRANSFER> TRANSFER_MANAGER::get_past_transfers(const DATE& first, const DATE& last,
                                                                const CLUB* club) const {
  std::vector<PAST_TRANSFER> moves;
  if (!club) return moves;
  for (const PAST_TRANSFER& move : past_transfers_) {
    const DATE date = move.date;
    if (move.to_club != club->id && move.from_club != club->id) continue;
    if (date.is_before(first) || date.is_after(last)) continue;
    moves.push_back(move);
  }
  return moves;
}

std::vector<CLUB_FUTURE_TRANSFER> TRANSFER_MANAGER::get_club_future_transfer_list(const CLUB* club) const {
  std::vector<CLUB_FUTURE_TRANSFER> list;
  if (!club) return list;
  for (const FUTURE_TRANSFER& future : future_transfers_) {
    const TRANSFER_OFFER* offer = get_offer_slot(future.offer_id);
    if (!offer || offer->person_id < 0 || offer->person_id >= db_staff_count) continue;
    const STAFF& person = db_staff[offer->person_id];
    const int32_t from = person.club ? person.club->id : -1;
    if (offer->club_id != club->id && from != club->id) continue;
    CLUB_FUTURE_TRANSFER entry{};
    entry.staff_id = offer->person_id;
    entry.to_club = offer->club_id;
    entry.from_club = from;
    entry.fee = offer->fee;
    entry.kind = static_cast<uint8_t>(offer->loan ? 2 : offer->exchange_players.empty() ? 0 : 1);
    entry.stage = 6;
    entry.public_move = offer->public_offer ? 1 : 0;
    entry.date = future.date;
    list.push_back(entry);
  }
  return list;
}
