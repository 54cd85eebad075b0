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
    if (kept_.size() < people) {
      kept_.resize(people);
      kept_bits_.resize((people + 63) / 64, 0);
    }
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
  // The price kept for the person, null when none is (or the seller's mark has moved on). Most
  // asks are a slot's first of their player, whose line of kept_ lies far off in memory: the bit
  // of one kept since the last forgetting answers those without reading it.
  const KEPT_ASKING_PRICE* recall(int32_t person, const CLUB* seller, size_t club) const {
    const auto at = static_cast<size_t>(person);
    if (person < 0 || at >= kept_.size() || !(kept_bits_[at / 64] >> (at % 64) & 1)) return nullptr;
    const KEPT_ASKING_PRICE& k = kept_[at];
    return k.stamp == stamp_ && k.seller == seller && k.mark == mark_of(club) ? &k : nullptr;
  }
  void keep(int32_t person, size_t club, KEPT_ASKING_PRICE kept) {
    const auto at = static_cast<size_t>(person);
    if (depth_ == 0 || person < 0) return;
    if (at >= kept_.size()) kept_.resize(at + 1);
    if (at / 64 >= kept_bits_.size()) kept_bits_.resize(at / 64 + 1, 0);
    kept.stamp = stamp_;
    kept.mark = mark_of(club);
    kept_[at] = kept;
    uint64_t& word = kept_bits_[at / 64];
    if (!(word >> (at % 64) & 1)) kept_people_.push_back(person);
    word |= uint64_t{1} << (at % 64);
  }
  // Forgets the person's price, or every price kept.
  void forget_person(int32_t person) {
    const auto at = static_cast<size_t>(person);
    if (person >= 0 && at < kept_.size()) kept_[at].stamp = 0;
  }
  void forget() {
    if (++stamp_ == 0) ++stamp_;  // 0 marks a price never kept or forgotten alone
    for (const int32_t person : kept_people_) kept_bits_[static_cast<size_t>(person) / 64] = 0;
    kept_people_.clear();
  }

 private:
  std::vector<KEPT_ASKING_PRICE> kept_;  // by person id
  std::vector<uint64_t> kept_bits_;      // a bit a person id, set for one kept since the last forget()
  std::vector<int32_t> kept_people_;     // the people whose bits are set
  static constexpr int64_t NO_BALANCE = INT64_MIN;
  std::vector<uint32_t> marks_;          // by club place, moved on as the club searches for its needs
                                         // or asks with another balance
  std::vector<int64_t> balances_;        // by club place, the balance its kept prices were asked at
  uint32_t stamp_ = 1;
  int depth_ = 0;
  bool checking_ = false;
};
