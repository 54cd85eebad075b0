// The on-disk form of one transfer offer: its 65-byte record (the two list references written as
// 0), the int16 count and ids of its linked offers, the int16 count and 7-byte entries of its
// exchange players. An offer is copied through its record too.
#include <cstddef>
#include <cstdint>

#include "code/game/saved_entry.h"
#include "code/transfers/offer.h"

namespace {

#pragma pack(push, 1)
struct OFFER_RECORD {
  uint32_t linked_reference;  // carries nothing on disk
  uint32_t exchange_reference;
  int32_t club_id;
  int32_t person_id;
  int8_t person_answer;
  int8_t job;
  DATE decision_date;
  int8_t decision_slot;
  int32_t fee;
  uint8_t loan;
  int32_t id;
  int32_t transfer_id;
  int32_t negotiation;
  int8_t state;
  int8_t public_offer;
  uint8_t talk_round;
  uint8_t free_move;
  uint8_t move_byte;
  uint32_t fee_kind_word;
  int32_t appearance_money;
  int8_t appearance_count;
  int32_t international_money;
  int8_t international_count;
  int8_t sell_on_percent;
  int8_t instalment_months;
};
#pragma pack(pop)
static_assert(sizeof(OFFER_RECORD) == TRANSFER_OFFER_RECORD_BYTES);
static_assert(offsetof(OFFER_RECORD, decision_date) == 18);
static_assert(offsetof(OFFER_RECORD, id) == 32);
static_assert(offsetof(OFFER_RECORD, state) == 44);
static_assert(offsetof(OFFER_RECORD, fee_kind_word) == 49);
static_assert(offsetof(OFFER_RECORD, international_money) == 58);

OFFER_RECORD record_of(const TRANSFER_OFFER& o) {
  OFFER_RECORD r{};
  r.club_id = o.club_id;
  r.person_id = o.person_id;
  r.person_answer = o.person_answer;
  r.job = o.job;
  r.decision_date = o.decision_date;
  r.decision_slot = o.decision_slot;
  r.fee = o.fee;
  r.loan = o.loan;
  r.id = o.id;
  r.transfer_id = o.transfer_id;
  r.negotiation = o.negotiation;
  r.state = o.state;
  r.public_offer = o.public_offer;
  r.talk_round = o.talk_round;
  r.free_move = o.free_move;
  r.move_byte = o.move_byte;
  r.fee_kind_word = o.fee_kind_word;
  r.appearance_money = o.appearance_money;
  r.appearance_count = o.appearance_count;
  r.international_money = o.international_money;
  r.international_count = o.international_count;
  r.sell_on_percent = o.sell_on_percent;
  r.instalment_months = o.instalment_months;
  return r;
}

void take_record(const OFFER_RECORD& r, TRANSFER_OFFER& o) {
  o.club_id = r.club_id;
  o.person_id = r.person_id;
  o.person_answer = r.person_answer;
  o.job = r.job;
  o.decision_date = r.decision_date;
  o.decision_slot = r.decision_slot;
  o.fee = r.fee;
  o.loan = r.loan;
  o.id = r.id;
  o.transfer_id = r.transfer_id;
  o.negotiation = r.negotiation;
  o.state = r.state;
  o.public_offer = r.public_offer;
  o.talk_round = r.talk_round;
  o.free_move = r.free_move;
  o.move_byte = r.move_byte;
  o.fee_kind_word = r.fee_kind_word;
  o.appearance_money = r.appearance_money;
  o.appearance_count = r.appearance_count;
  o.international_money = r.international_money;
  o.international_count = r.international_count;
  o.sell_on_percent = r.sell_on_percent;
  o.instalment_months = r.instalment_months;
}

void put_count(ENTRY_OUT& out, size_t count) {
  const auto n = static_cast<int16_t>(count);
  out.put(&n, 2);
}

bool take_count(ENTRY_IN& in, int16_t& count) { return in.take(&count, 2) && count >= 0; }

// The list of an offer whose linked ids name a lower offer already read is that offer's list, which
// must hold the same ids; null when it does not.
std::shared_ptr<std::vector<int32_t>> shared_list(const std::vector<int32_t>& ids, int32_t own,
                                                  const std::vector<std::unique_ptr<TRANSFER_OFFER>>& offers) {
  for (int32_t id : ids) {
    if (id < 0 || id >= own || static_cast<size_t>(id) >= offers.size() || !offers[id]) continue;
    const auto& list = offers[id]->linked_offers;
    if (list) return *list == ids ? list : nullptr;
  }
  return std::make_shared<std::vector<int32_t>>(ids);
}

}  // namespace

// Every field but the two lists goes through the record, and the exchange list is copied.
std::unique_ptr<TRANSFER_OFFER> TRANSFER_OFFER::copy_terms() const {
  auto copy = std::make_unique<TRANSFER_OFFER>();
  copy->take_terms_of(*this);
  return copy;
}

void TRANSFER_OFFER::take_terms_of(const TRANSFER_OFFER& other) {
  take_record(record_of(other), *this);
  exchange_players = other.exchange_players;
}

void save_offer(const TRANSFER_OFFER& offer, ENTRY_OUT& out) {
  const OFFER_RECORD record = record_of(offer);
  out.put(&record, sizeof record);
  const size_t linked = offer.linked_offers ? offer.linked_offers->size() : 0;
  put_count(out, linked);
  if (linked) out.put(offer.linked_offers->data(), 4 * linked);
  put_count(out, offer.exchange_players.size());
  if (!offer.exchange_players.empty())
    out.put(offer.exchange_players.data(), sizeof(EXCHANGE_ENTRY) * offer.exchange_players.size());
}

bool load_offer(ENTRY_IN& in, TRANSFER_OFFER& offer,
                const std::vector<std::unique_ptr<TRANSFER_OFFER>>* offers) {
  OFFER_RECORD record;
  int16_t linked = 0, exchange = 0;
  if (!in.take(&record, sizeof record) || !take_count(in, linked)) return false;
  take_record(record, offer);
  // A counter-proposal belongs to no group of linked offers.
  if (!offers && linked != 0) return false;
  std::vector<int32_t> ids(static_cast<size_t>(linked));
  if (linked && !in.take(ids.data(), 4 * ids.size())) return false;
  if (linked) {
    offer.linked_offers = shared_list(ids, offer.id, *offers);
    if (!offer.linked_offers) return false;
  }
  if (!take_count(in, exchange)) return false;
  offer.exchange_players.resize(static_cast<size_t>(exchange));
  return exchange == 0 || in.take(offer.exchange_players.data(), sizeof(EXCHANGE_ENTRY) * offer.exchange_players.size());
}
