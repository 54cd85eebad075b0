// The judge a club's searches chose for a player's fee estimate, kept for the players after him
// whom the choice reads alike.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>

struct STAFF;

// A club's searches' choices of the judge of a player, by what the choice reads of him
// (CLUB_JUDGES::choice_key): which of the search's kept sides is the judge's (CLUB_JUDGES::side)
// and the manager's tie to the player. They hold while the club's judges read as when they were
// kept (CLUB_JUDGES::print). A club meets a hundred keys and more over its searches (a key holds
// the player's nations); once SLOTS * 3 / 4 are kept, further choices are worked out each time.
class JUDGE_CHOICES {
 public:
  struct CHOICE {
    int8_t side = -1;  // 0 the manager's, 1 + place a scout's
    int8_t manager_relation = 4;
  };
  // The words of what a club's judges read of themselves when they choose (CLUB_JUDGES::print).
  static constexpr int PRINT_WORDS = 8 * 7;
  using PRINT = uint64_t[PRINT_WORDS];

  // Takes the judges' print: the choices kept under another are forgotten.
  void hold(const PRINT& print) {
    if (std::memcmp(print_, print, sizeof(PRINT)) == 0) return;
    std::memcpy(print_, print, sizeof(PRINT));
    std::memset(keys_, 0, sizeof(keys_));
    kept_ = 0;
  }
  const CHOICE* recall(uint64_t key) const {
    for (size_t at = slot_of(key);; at = (at + 1) % SLOTS) {
      if (keys_[at] == key) return &choices_[at];
      if (keys_[at] == 0) return nullptr;
    }
  }
  void keep(uint64_t key, const CHOICE& choice) {
    if (kept_ >= SLOTS * 3 / 4) return;
    size_t at = slot_of(key);
    while (keys_[at] != 0) at = (at + 1) % SLOTS;
    keys_[at] = key;
    choices_[at] = choice;
    ++kept_;
  }

 private:
  static constexpr size_t SLOTS = 256;
  static size_t slot_of(uint64_t key) { return static_cast<size_t>((key * 0x9E3779B97F4A7C15ull) >> 56); }
  PRINT print_ = {};           // all 0 at first, as the print of a club without people
  uint64_t keys_[SLOTS] = {};  // 0: a free slot (a key is never 0)
  CHOICE choices_[SLOTS];
  size_t kept_ = 0;
};
