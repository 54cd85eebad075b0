// The staff ratings a window's last staff search worked out, by place of the window's copy of the
// staff table, kept for the next search of the same club's job through the same judge (a club's
// needs of one job are searched one after another): the job's score and, for a candidate it came
// to consider, the club's rating of him for the job with the wage check. Both read only records
// that stay as they are in a window unless their writers tell it (person_moved, contract_changed,
// a club's reputations or recorded reputation changed), and a told change forgets every rating
// kept. A search holds the ticket its beginning gave: a search begun inside it for another club or
// job, or a told change, ends what the ticket recalls and keeps.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

struct STAFF;

class STAFF_RATING_MEMO {
 public:
  // A search of the club's job through the judge begins over the copy (the table copied and its
  // order count then) with `places` places: the ratings kept hold only for the same club, job,
  // judge and copy, else they are forgotten. The search's ticket.
  uint32_t begin(int32_t club, int job, const STAFF* judge, const void* table, uint32_t orders, int places) {
    const KEY key{club, job, judge, table, orders};
    if (!(key == key_)) forget();
    key_ = key;
    if (kept_.size() < static_cast<size_t>(places)) kept_.resize(static_cast<size_t>(places));
    if (considered_.size() < static_cast<size_t>(places)) considered_.resize(static_cast<size_t>(places));
    return stamp_;
  }
  // Forgets every rating kept.
  void forget() {
    ++stamp_;
    key_ = KEY{};
  }
  // The rating kept for the place, when it answers a search that passes over every rating at or
  // below `beaten`: one worked out in full answers any search; one that may have been answered
  // early (at or below the mark it was worked out for) only a search that passes it over too.
  bool recall(uint32_t ticket, int place, int beaten, int32_t* rating) const {
    const auto at = static_cast<size_t>(place);
    if (ticket != stamp_ || place < 0 || at >= kept_.size() || kept_[at].stamp != stamp_) return false;
    const KEPT& k = kept_[at];
    const bool full = k.rating < 0 || k.rating > k.beaten;
    if (!full && k.rating > beaten) return false;
    *rating = k.rating;
    return true;
  }
  // Whether what the ticket's search kept still holds (no search begun inside it for another club
  // or job, no told change since): a rating recalled for it then is recalled alike until it keeps
  // one for the same place.
  bool holds(uint32_t ticket) const { return ticket == stamp_; }
  // Asks for the place's kept rating ahead of a recall of it.
  void prefetch(int place) const {
    if (place >= 0 && static_cast<size_t>(place) < kept_.size()) __builtin_prefetch(&kept_[static_cast<size_t>(place)]);
  }
  // Keeps the rating worked out for the place for a search that passed over those at or below
  // `beaten`.
  void keep(uint32_t ticket, int place, int beaten, int32_t rating) {
    const auto at = static_cast<size_t>(place);
    if (ticket == stamp_ && place >= 0 && at < kept_.size()) kept_[at] = {rating, beaten, stamp_};
  }
  // The club's rating with the wage check kept for the place, when there is one for the ticket.
  bool recall_considered(uint32_t ticket, int place, double* rating) const {
    const auto at = static_cast<size_t>(place);
    if (ticket != stamp_ || place < 0 || at >= considered_.size() || considered_[at].stamp != stamp_) return false;
    *rating = considered_[at].rating;
    return true;
  }
  // Keeps the club's rating with the wage check worked out for the place.
  void keep_considered(uint32_t ticket, int place, double rating) {
    const auto at = static_cast<size_t>(place);
    if (ticket == stamp_ && place >= 0 && at < considered_.size()) considered_[at] = {rating, stamp_};
  }

 private:
  struct KEY {
    int32_t club = -1;
    int job = -1;
    const STAFF* judge = nullptr;
    const void* table = nullptr;
    uint32_t orders = 0;
    bool operator==(const KEY&) const = default;
  };
  struct KEPT {
    int32_t rating = 0;
    int32_t beaten = 0;
    uint32_t stamp = 0;
  };
  struct CONSIDERED {
    double rating = 0;
    uint32_t stamp = 0;
  };
  KEY key_;
  uint32_t stamp_ = 1;  // a place's rating is kept while its stamp is this
  std::vector<KEPT> kept_;
  std::vector<CONSIDERED> considered_;  // apart from kept_, which every look at a place reads
};
