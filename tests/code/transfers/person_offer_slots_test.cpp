// The market's offer slots by person: each person's chain holds exactly his slots through
// additions and removals at the heads, middles and ends of the chains, and a cleared index none.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "code/transfers/person_offer_slots.h"

namespace {

// The index beside a plain map of each person's slots.
struct SLOTS {
  PERSON_OFFER_SLOTS index;
  std::map<int32_t, std::set<int32_t>> plain;

  void add(int32_t person, int32_t slot) {
    index.add(person, slot);
    plain[person].insert(slot);
  }
  void remove(int32_t person, int32_t slot) {
    index.remove(person, slot);
    plain[person].erase(slot);
  }
  std::set<int32_t> chain_of(int32_t person) const {
    std::set<int32_t> slots;
    for (int32_t at = index.first_of(person); at != PERSON_OFFER_SLOTS::NONE && slots.size() <= 1000; at = index.next_of(at))
      EXPECT_TRUE(slots.insert(at).second) << "slot " << at << " twice in the chain of " << person;
    return slots;
  }
  void expect_same(const std::string& when) const {
    for (const auto& [person, slots] : plain) EXPECT_EQ(chain_of(person), slots) << person << ", " << when;
  }
};

TEST(PersonOfferSlotsTest, EachChainHoldsHisSlotsThroughAdditionsAndRemovals) {
  SLOTS s;
  constexpr int32_t PEOPLE[] = {0, 7, 3, 900};
  // Slots given to the people in turn, every third one's predecessor-but-one removed as it goes:
  // the heads, middles and ends of the chains.
  for (int32_t slot = 0; slot < 120; ++slot) {
    s.add(PEOPLE[slot % 4], slot);
    if (slot % 3 == 2) {
      const int32_t gone = slot - (slot / 3) % 3 * 4;
      if (gone >= 0 && s.plain[PEOPLE[gone % 4]].count(gone)) s.remove(PEOPLE[gone % 4], gone);
    }
  }
  s.expect_same("after the additions");
  // Emptied slots taken again, by other people than before.
  for (int32_t slot = 0; slot < 120; slot += 5) {
    if (s.plain[PEOPLE[slot % 4]].count(slot)) s.remove(PEOPLE[slot % 4], slot);
    s.add(PEOPLE[(slot + 1) % 4], slot);
  }
  s.expect_same("slots taken again");
  for (int32_t slot : std::set<int32_t>(s.plain[7])) s.remove(7, slot);
  s.expect_same("one person's slots all gone");
  EXPECT_EQ(s.index.first_of(7), PERSON_OFFER_SLOTS::NONE);
  EXPECT_EQ(s.index.first_of(5000), PERSON_OFFER_SLOTS::NONE) << "a person beyond the chains";
  s.index.clear();
  for (const int32_t person : PEOPLE) EXPECT_EQ(s.index.first_of(person), PERSON_OFFER_SLOTS::NONE);
}

}  // namespace
