#pragma once
// The computer clubs' transfer shortlists, kept by the market. Until the shortlists are built this
// holds none: its block in transfer.dat is read (older layouts included) and passed over, an empty
// block is written, and its operations do nothing (no club targets anybody, a club asked to let a
// player go refuses).
#include <cstdint>
#include <memory>
#include <vector>

struct CLUB;
struct ENTRY_IN;
struct ENTRY_OUT;
struct STAFF;

// The answers of sell_decision.
constexpr int SELL_ACCEPT = 0;
constexpr int SELL_NEGOTIATE = 1;
constexpr int SELL_REFUSE = 2;

class SHORTLIST_MANAGER {
 public:
  SHORTLIST_MANAGER() = default;

  // The block in transfer.dat; false when it is cut short or a count is negative.
  bool load(ENTRY_IN& in);
  void save(ENTRY_OUT& out) const;

  // The offers of the club's shortlist entry for the person are over.
  void clear_offers_for_person(const CLUB* club, const STAFF* person);
  // Clubs that target the person hear of another club's public bid.
  void mark_rival_interest(const STAFF* person, const CLUB* bidder, const std::shared_ptr<std::vector<int32_t>>& linked);
  // Whether the seller lets the person go to the bidder for the amount (or on loan).
  int sell_decision(const CLUB* seller, const STAFF* person, int32_t amount, const CLUB* bidder, bool loan);
  // The fee the club would pay for the person; whether it wants him offered in exchange for `fee`
  // (with `commit` he becomes the target of its matching need); how much it wants him (0 a hard
  // refusal, 2.75 another club's player as a start).
  int32_t estimate_fee(const CLUB* club, const STAFF* person);
  bool consider_offered_player(const CLUB* club, const STAFF* person, int32_t fee, bool commit);
  double rate_player(const CLUB* club, const STAFF* person);
  // The clubs (human-run only when asked) with the person on their shortlist, at most `capacity`
  // into `out`; their number.
  int get_interested_clubs(const STAFF* person, bool human_only, bool players, bool staff, CLUB** out, int capacity);
  // The flag byte of the club's entry for the person (as a player or as staff), -1 without one.
  int entry_flags(const CLUB* club, const STAFF* person, bool non_player);
  // The club's entry for the person is brought up to date after a deal (action 1: the deal is over).
  void update_entry(const CLUB* club, const STAFF* person, bool non_player, int action);
  // The club's entry for the person is tied to the offer that carries him.
  void link_offer(const CLUB* club, const STAFF* person, int32_t offer_id);
};
