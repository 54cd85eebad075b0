// The asking prices that a stretch of the clubs' searches asked, kept by player for the next buyer
// the seller does not mind: the searches of a club's needs, and of one club after another, ask the
// same players' prices again.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

struct CLUB;
struct CLUB_COMP;

// What a plain buyer's answer is kept with: the seller and what tells a plain buyer. One cache
// line a player.
struct alignas(64) KEPT_ASKING_PRICE {
  uint32_t stamp = 0;  // kept while it is the memo's
  uint32_t mark = 0;   // the seller's mark when kept
  const CLUB* seller = nullptr;
  const CLUB_COMP* division = nullptr;  // the seller's division
  const CLUB* rivals[3] = {};
  int32_t price = 0;
  int32_t glasgow_rival = -1;  // the id of the club a Glasgow seller minds most, else -1
  int32_t reputation = 0;  // the seller's
  bool above = false;      // the buyer's reputation was above the seller's by more than 750
  bool entry = false;      // one of the seller's entries targeted him
};

// For a plain buyer (not the other Glasgow club, not in the seller's division, not one of its
// rivals) the price reads of the buyer only whether its reputation is well above the seller's, so
// one plain buyer's answer is every such buyer's on the same side. The price reads the player's and
// the seller's records, which the searches never write, his interest count, which they write and
// tell, and whether the seller's needs name him, which only the seller's own searches write: a
// told change of a contract, a club, a reputation or the interest in him forgets what is kept, and
// so do the start and the end of a club's own searches for its players. Between the searches of a
// slot's deals money moves and needs change untold, so a kept price answers only while the
// seller's balance is the one it was kept at (a new balance forgets the seller's prices) and
// whether its needs name him is as it was.
class ASKING_PRICE_MEMO {
 public:
  // A stretch of searches opens and closes; a stretch opened inside another shares what it keeps
  // until the outer one closes. Outside one nothing is kept. `checking`: each recalled price is to
  // be held against the price asked afresh; `people`: the staff table's size.
  void hold(bool checking, size_t people) {
    if (depth_++ > 0) return;
    checking_ = checking;
    if (kept_.size() < people) kept_.resize(people);
    forget();
  }
  void release() {
    if (depth_ > 0 && --depth_ > 0) return;
    depth_ = 0;
    forget();
  }
  bool held() const { return depth_ > 0; }
  bool checking() const { return checking_; }
  // The club at this place of the club table starts or ends searching for its needs: the prices
  // kept of its players are forgotten.
  void needs_searched(size_t club) {
    if (club >= marks_.size()) marks_.resize(club + 1, 0);
    ++marks_[club];
  }
  uint32_t mark_of(size_t club) const { return club < marks_.size() ? marks_[club] : 0; }
  // The seller at this place asks with this balance: the prices kept of its players at another one
  // are forgotten.
  void seller_balance(size_t club, int64_t balance) {
    if (club >= marks_.size()) marks_.resize(club + 1, 0);
    if (club >= balances_.size()) balances_.resize(club + 1, NO_BALANCE);
    if (balances_[club] == balance) return;
    balances_[club] = balance;
    ++marks_[club];
  }
  // The price kept for the person, null when none is (or the seller's mark has moved on).
  const KEPT_ASKING_PRICE* recall(int32_t person, const CLUB* seller, size_t club) const {
    const auto at = static_cast<size_t>(person);
    if (person < 0 || at >= kept_.size()) return nullptr;
    const KEPT_ASKING_PRICE& k = kept_[at];
    return k.stamp == stamp_ && k.seller == seller && k.mark == mark_of(club) ? &k : nullptr;
  }
  void keep(int32_t person, size_t club, KEPT_ASKING_PRICE kept) {
    const auto at = static_cast<size_t>(person);
    if (depth_ == 0 || person < 0) return;
    if (at >= kept_.size()) kept_.resize(at + 1);
    kept.stamp = stamp_;
    kept.mark = mark_of(club);
    kept_[at] = kept;
  }
  // Forgets the person's price, or every price kept.
  void forget_person(int32_t person) {
    const auto at = static_cast<size_t>(person);
    if (person >= 0 && at < kept_.size()) kept_[at].stamp = 0;
  }
  void forget() {
    if (++stamp_ == 0) ++stamp_;  // 0 marks a price never kept or forgotten alone
  }

 private:
  std::vector<KEPT_ASKING_PRICE> kept_;  // by person id
  static constexpr int64_t NO_BALANCE = INT64_MIN;
  std::vector<uint32_t> marks_;          // by club place, moved on as the club searches for its needs
                                         // or asks with another balance
  std::vector<int64_t> balances_;        // by club place, the balance its kept prices were asked at
  uint32_t stamp_ = 1;
  int depth_ = 0;
  bool checking_ = false;
};
