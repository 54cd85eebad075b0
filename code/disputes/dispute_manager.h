#pragma once
// DISPUTE_MANAGER: the players' complaints to the Player Status Committee against their clubs, once
// the transfer system change is in force. One byte per staff record (1 while he has a complaint)
// and the list of complaints with their hearing dates and rulings; the Evening step hears the
// cases that are due. Saved as the entry "dispute.dat". One instance per game
// (`current_dispute_manager`, null before).
#include <cstddef>
#include <cstdint>
#include <vector>

#include "framework/date.h"

struct CLUB;
struct STAFF;

#pragma pack(push, 1)
struct DISPUTE_RECORD {
  int32_t player_id;
  int32_t club_id;  // the club complained against
  DATE hearing;
  uint8_t ruling;  // 0 the committee upholds the complaint, any other value it dismisses it
};
static_assert(sizeof(DISPUTE_RECORD) == 17, "a complaint is stored as 17 bytes");
#pragma pack(pop)

// The reasons (news parameter 6) and the stages (parameter 9) of news 3049.
constexpr int DISPUTE_BLOCKED_MOVE = 1;
constexpr int DISPUTE_WAGES = 2;
constexpr int DISPUTE_MISTREATED = 3;
constexpr int DISPUTE_VERBAL_ATTACK = 4;
constexpr int DISPUTE_FILED = 0;
constexpr int DISPUTE_DISMISSED = 1;
constexpr int DISPUTE_UPHELD = 2;
constexpr int DISPUTE_WITHDRAWN = 3;

constexpr const char* DISPUTE_ENTRY_NAME = "dispute.dat";
// Saves up to this version carry no complaints the game can read.
constexpr int64_t DISPUTE_OLDEST_VERSION = 254021;

class DISPUTE_MANAGER {
 public:
  // With an archive reads "dispute.dat"; without one (or when that fails) nobody has a complaint.
  explicit DISPUTE_MANAGER(const char* archive);

  // ---- dispute_file.cpp ----
  bool load_from_disk(const char* archive);
  bool read_entry(const uint8_t* bytes, size_t size);
  bool save_to_disk(const char* archive) const;
  std::vector<uint8_t> save_bytes() const;

  void raise_dispute(STAFF* player, CLUB* club, int reason, int flag);
  // His dispute byte (0 for an id outside the staff table). A set byte is cleared first when the
  // transfer system change is not in force, and unless `test_only` when he has no main contract.
  int get_dispute(STAFF* person, bool test_only);
  // The club id of his complaint, -1 without one.
  int32_t find_dispute(const STAFF* person) const;
  void remove_dispute(STAFF* person);
  void process_day();

  const std::vector<uint8_t>& states() const { return states_; }
  const std::vector<DISPUTE_RECORD>& disputes() const { return disputes_; }
  // The complaints filed and upheld so far (the headless run's counts).
  int32_t filed_count = 0;
  int32_t upheld_count = 0;

 private:
  uint8_t* state_of(const STAFF* person);
  const uint8_t* state_of(const STAFF* person) const;
  void rule(const DISPUTE_RECORD& record);

  std::vector<DISPUTE_RECORD> disputes_;
  std::vector<uint8_t> states_;
};

extern DISPUTE_MANAGER* current_dispute_manager;

bool dispute_create(const char* archive);
int dispute_save(const char* archive);
void dispute_free();

// ---- dispute_news.cpp: news 3049 ----
void dispute_post_news(STAFF* player, CLUB* club, int stage, int reason, int flag);
void dispute_register_texts();
