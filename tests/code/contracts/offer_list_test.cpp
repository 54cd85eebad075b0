// The list of contract offers against a plain vector of the same offers: the order of the list,
// of each person's chain and of what the finds return stay the vector's through additions,
// removals (a walk removing the offer it stands on among them) and the closing up of holes.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "code/contracts/offer_list.h"

namespace {

CONTRACT_OFFER_RECORD offer(int32_t person, int32_t club) {
  CONTRACT_OFFER_RECORD r{};
  r.terms.staff_id = person;
  r.terms.club_id = club;
  return r;
}

// The list and the vector it must read as.
struct LISTS {
  CONTRACT_OFFER_LIST list;
  std::vector<CONTRACT_OFFER_RECORD> plain;

  void add(int32_t person, int32_t club) {
    list.push_back(offer(person, club));
    plain.push_back(offer(person, club));
  }
  // The person's first offer with the club leaves both.
  void remove(int32_t person, int32_t club) {
    list.remove(list.find(person, [club](const CONTRACT_OFFER_RECORD& r) { return r.terms.club_id == club; }));
    const auto at = std::find_if(plain.begin(), plain.end(), [&](const CONTRACT_OFFER_RECORD& r) {
      return r.terms.staff_id == person && r.terms.club_id == club;
    });
    if (at != plain.end()) plain.erase(at);
  }
  // The clubs of the person's offers, through his chain and in the vector. The records are packed,
  // so their fields are copied out before a vector takes them (it would bind a reference to them).
  std::vector<int32_t> chain(int32_t person) const {
    std::vector<int32_t> clubs;
    for (int32_t at = list.first_of(person); at != CONTRACT_OFFER_LIST::NONE; at = list.next_of(at))
      if (list.at(at).terms.staff_id == person) clubs.push_back(int32_t{list.at(at).terms.club_id});
    return clubs;
  }
  std::vector<int32_t> expected_chain(int32_t person) const {
    std::vector<int32_t> clubs;
    for (const CONTRACT_OFFER_RECORD& r : plain)
      if (r.terms.staff_id == person) clubs.push_back(int32_t{r.terms.club_id});
    return clubs;
  }
  void expect_same(const char* when) const {
    std::vector<std::pair<int32_t, int32_t>> in_list, in_plain;
    for (const CONTRACT_OFFER_RECORD& r : list) in_list.emplace_back(int32_t{r.terms.staff_id}, int32_t{r.terms.club_id});
    for (const CONTRACT_OFFER_RECORD& r : plain) in_plain.emplace_back(int32_t{r.terms.staff_id}, int32_t{r.terms.club_id});
    EXPECT_EQ(in_list, in_plain) << when;
    EXPECT_EQ(list.size(), plain.size()) << when;
    EXPECT_TRUE(list.chains_hold()) << when;
    for (const int32_t person : PEOPLE) EXPECT_EQ(chain(person), expected_chain(person)) << when << ", person " << person;
  }
  // Two people below 0 share a chain; 700 lies beyond the chains' heads at first.
  static constexpr int32_t PEOPLE[] = {-2, -1, 0, 1, 2, 700};
};

TEST(OfferListTest, TheListReadsAsTheVectorThroughRemovalsAndClosingUp) {
  LISTS l;
  // Offers of the people in turn (club = the offer's number), every third one removed as it
  // goes: the heads, middles and ends of the chains.
  for (int32_t club = 0; club < 300; ++club) {
    l.add(LISTS::PEOPLE[club % 6], club);
    const int32_t gone = club - (club / 3) % 3;
    if (club % 3 == 2) l.remove(LISTS::PEOPLE[gone % 6], gone);
  }
  l.expect_same("after the additions");
  // Most offers go, leaving more holes than offers: the next addition closes them up.
  for (int32_t club = 0; club < 300; ++club)
    if (club % 5 != 0) l.remove(LISTS::PEOPLE[club % 6], club);
  l.expect_same("with the holes");
  l.add(1, 1000);
  l.add(-2, 1001);
  l.expect_same("closed up");
  // A walk of a person's chain that removes each offer it stands on goes on to the next.
  for (int32_t at = l.list.first_of(0); at != CONTRACT_OFFER_LIST::NONE; at = l.list.next_of(at)) l.list.remove(at);
  l.plain.erase(std::remove_if(l.plain.begin(), l.plain.end(), [](const CONTRACT_OFFER_RECORD& r) { return r.terms.staff_id == 0; }),
                l.plain.end());
  l.expect_same("his offers removed on a walk");
  l.add(0, 2000);
  l.expect_same("a new offer after them");
}

TEST(OfferListTest, AFindComparesThePersonAndGivesHisFirstOffer) {
  CONTRACT_OFFER_LIST list;
  list.push_back(offer(-2, 5));
  list.push_back(offer(-1, 5));
  list.push_back(offer(3, 5));
  list.push_back(offer(3, 6));
  const auto any = [](const CONTRACT_OFFER_RECORD&) { return true; };
  EXPECT_EQ(list.find(-1, any), 1) << "the chain below 0 holds -2 first";
  EXPECT_EQ(list.find(3, any), 2);
  EXPECT_EQ(list.find(4, any), CONTRACT_OFFER_LIST::NONE);
  list.assign({offer(3, 6), offer(3, 5)});
  EXPECT_EQ(list.find(3, [](const CONTRACT_OFFER_RECORD& r) { return r.terms.club_id == 5; }), 1) << "assigned in order";
  EXPECT_EQ(list.find(-1, any), CONTRACT_OFFER_LIST::NONE) << "the old chains are gone";
}

}  // namespace
