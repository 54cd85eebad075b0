// A judging club's manager as its players' values read him, and the judges a market window keeps
// by club: the searches of a window value their candidates through the candidates' clubs, a few
// thousand clubs asked again and again. A club's manager, his club and his eye stay as they are in
// a window unless someone moves (person_moved) or the contract pass changes its clubs, and either
// forgets every judge kept.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

struct CLUB;
struct STAFF;

// The manager, his club, his id, the judging rating his eye for potential gives at his ability
// (what his view of a player's potential reads of his record; with whether he has a record of
// them), and the club's own id. Taken once a club in each Evening pass, forgotten with whether a
// human runs the club.
struct CLUB_JUDGE {
  const STAFF* judge = nullptr;
  const CLUB* judge_club = nullptr;
  int32_t judge_id = -1;
  int32_t club_id = -1;
  uint8_t eye = 0;
  bool has_eye = false;
  bool known = false;
  bool operator==(const CLUB_JUDGE&) const = default;
};

class CLUB_JUDGE_MEMO {
 public:
  // A window opens over a table of `clubs` clubs (`checking`: every judge recalled is to be held
  // against the records) and closes; outside one nothing is kept.
  void hold(size_t clubs, bool checking) {
    if (kept_.size() != clubs) kept_.resize(clubs);
    checking_ = checking;
    held_ = true;
    forget();
  }
  void release() {
    held_ = false;
    forget();
  }
  // Forgets every judge kept.
  void forget() { ++stamp_; }
  bool checking() const { return checking_; }
  // The judge kept for the club at this place of the table, null when none is.
  const CLUB_JUDGE* recall(size_t at) const {
    return held_ && at < kept_.size() && kept_[at].stamp == stamp_ ? &kept_[at].judge : nullptr;
  }
  void keep(size_t at, const CLUB_JUDGE& judge) {
    if (held_ && at < kept_.size()) kept_[at] = {judge, stamp_};
  }

 private:
  struct KEPT {
    CLUB_JUDGE judge;
    uint32_t stamp = 0;
  };
  bool held_ = false;
  bool checking_ = false;
  uint32_t stamp_ = 1;  // a club's judge is kept while its stamp is this
  std::vector<KEPT> kept_;
};
