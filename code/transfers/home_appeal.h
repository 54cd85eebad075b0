// What a club's rating of another club's player works out of the club he would leave (the appeal
// of staying, his language there and the marks they set) and of him alone, kept by a caller that
// rates one player for many clubs in a row while nothing it reads changes: an interest call.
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

// What every rating of the player reads of him and of the club he would leave, whichever club
// rates him: whether he is barred from every move (retiring, an agreed future transfer), his main
// contract's club (none for a trial one) and his contract there, and, each asked when a rating
// first needs it, his listings, his likes of that club and of its manager and the squad status a
// rating of another club reads.
struct PLAYER_SIDE {
  const STAFF* person = nullptr;  // whom it holds, null for nobody
  bool barred = false;
  const CLUB* club = nullptr;
  STAFF_CONTRACT* contract = nullptr;
  // -1 until asked, then 0 or 1 (the status: its value).
  int8_t listed = -1;          // transfer-listed at that club
  int8_t listed_by_club = -1;  // listed by that club
  int8_t loan_listed = -1;     // any of his contracts carries the loan listing
  int8_t dislikes = -1;        // he dislikes that club
  int8_t favours = -1;         // he favours it
  int8_t dislikes_manager = -1;  // he dislikes its manager
  int8_t favours_manager = -1;   // he favours its manager
  int8_t status = -1;
};

// A few views (the roles of one club's needs give a few sets of weights), the oldest replaced,
// and the player's side.
struct HOME_APPEALS {
  static constexpr int SIZE = 8;
  HOME_APPEAL views[SIZE];
  int count = 0;
  int next = 0;
  PLAYER_SIDE side;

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
