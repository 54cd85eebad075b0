// The contract offers awaiting their answers, in the order they were made (the order every reader
// and the saved file see), with each person's offers chained in that order, so that finding,
// adding and removing one reads only his. A removed offer leaves a hole that the list closes only
// at an addition once the holes outnumber the offers: a removal moves no other offer, and a
// record found stays where it is until the next addition.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "code/contracts/records.h"

class CONTRACT_OFFER_LIST {
 public:
  static constexpr int32_t NONE = -1;

  // The offers in order, holes passed over.
  template <typename LIST, typename RECORD>
  class ITERATOR {
   public:
    ITERATOR(LIST* list, size_t place) : list_(list), place_(place) { skip(); }
    RECORD& operator*() const { return list_->records_[place_]; }
    RECORD* operator->() const { return &list_->records_[place_]; }
    ITERATOR& operator++() {
      ++place_;
      skip();
      return *this;
    }
    bool operator==(const ITERATOR& other) const { return place_ == other.place_; }

   private:
    void skip() {
      while (place_ < list_->records_.size() && list_->gone_[place_]) ++place_;
    }
    LIST* list_;
    size_t place_;
  };
  using iterator = ITERATOR<CONTRACT_OFFER_LIST, CONTRACT_OFFER_RECORD>;
  using const_iterator = ITERATOR<const CONTRACT_OFFER_LIST, const CONTRACT_OFFER_RECORD>;
  iterator begin() { return {this, 0}; }
  iterator end() { return {this, records_.size()}; }
  const_iterator begin() const { return {this, 0}; }
  const_iterator end() const { return {this, records_.size()}; }

  size_t size() const { return live_; }
  bool empty() const { return live_ == 0; }
  // The offer `index` places from the front (a walk of the list).
  CONTRACT_OFFER_RECORD& operator[](size_t index);
  // Adds the offer at the end (may throw std::bad_alloc, the list as it was); the offer as stored.
  CONTRACT_OFFER_RECORD& push_back(CONTRACT_OFFER_RECORD record);
  // The list becomes these offers, in this order.
  void assign(std::vector<CONTRACT_OFFER_RECORD> records);
  void clear() { assign({}); }

  // A person's offers in order: his first offer's place, and the place of the offer after one of
  // his (NONE: no more). Offers of a person id below 0 share one chain, which holds any such id:
  // a walk compares the person.
  int32_t first_of(int32_t person) const;
  int32_t next_of(int32_t place) const { return next_[static_cast<size_t>(place)]; }
  CONTRACT_OFFER_RECORD& at(int32_t place) { return records_[static_cast<size_t>(place)]; }
  const CONTRACT_OFFER_RECORD& at(int32_t place) const { return records_[static_cast<size_t>(place)]; }
  int32_t place_of(const CONTRACT_OFFER_RECORD& record) const {
    return static_cast<int32_t>(&record - records_.data());
  }
  // Whether every person's chain holds his offers, in order, and nothing else (for the check mode).
  bool chains_hold() const;
  // The offer at the place leaves the list; the place after it stays what it was, so that a walk
  // of a chain may remove the offer it stands on and go on.
  void remove(int32_t place);
  // The place of the person's first offer that passes the test, NONE for none.
  template <typename TEST>
  int32_t find(int32_t person, TEST test) {
    for (int32_t at = first_of(person); at != NONE; at = next_of(at))
      if (const CONTRACT_OFFER_RECORD& r = records_[static_cast<size_t>(at)]; r.terms.staff_id == person && test(r)) return at;
    return NONE;
  }

 private:
  std::vector<CONTRACT_OFFER_RECORD> records_;
  std::vector<int32_t> next_;   // by place
  std::vector<uint8_t> gone_;   // by place: 1 for a hole
  std::vector<int32_t> first_;  // by person id
  int32_t first_below_zero_ = NONE;
  size_t live_ = 0;
  int32_t& head_of(int32_t person);
  void link(int32_t place);
  void close_up();
};
