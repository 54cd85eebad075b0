// What a club's rating of another club's player works out of the club he would leave (the appeal
// of staying, his language there and the marks they set), kept by a caller that rates one player
// for many clubs in a row while nothing it reads changes: an interest call.
#pragma once
#include <cstdint>

struct CLUB;
struct STAFF;
struct STAFF_CONTRACT;

struct HOME_APPEAL {
  // What the view was worked out from: the player, his club and contract there, its grievances,
  // whether the rating was for a loan, and the weights of what the player cares for (the need's
  // role scales the first).
  const STAFF* person = nullptr;
  const CLUB* club = nullptr;
  const STAFF_CONTRACT* contract = nullptr;
  uint32_t grievances = 0;
  bool loan = false;
  float wa = 0, wb = 0, wc = 0;
  // The view: the appeal of staying, the language factor there (1 for a club of no nation), its
  // division term, whether it plays in a continental competition, the reason marks it set.
  int32_t appeal = 0;
  double language = 1;
  int32_t division = 0;
  bool continental = false;
  uint32_t reasons = 0;

  bool same_key(const HOME_APPEAL& o) const {
    return person == o.person && club == o.club && contract == o.contract && grievances == o.grievances &&
           loan == o.loan && wa == o.wa && wb == o.wb && wc == o.wc;
  }
  bool same_view(const HOME_APPEAL& o) const {
    return appeal == o.appeal && language == o.language && division == o.division && continental == o.continental &&
           reasons == o.reasons;
  }
};

// A few views (the roles of one club's needs give a few sets of weights), the oldest replaced.
struct HOME_APPEALS {
  static constexpr int SIZE = 8;
  HOME_APPEAL views[SIZE];
  int count = 0;
  int next = 0;

  const HOME_APPEAL* find(const HOME_APPEAL& key) const {
    for (int i = 0; i < count; ++i)
      if (views[i].same_key(key)) return &views[i];
    return nullptr;
  }
  void keep(const HOME_APPEAL& view) {
    views[next] = view;
    next = (next + 1) % SIZE;
    if (count < SIZE) ++count;
  }
};
