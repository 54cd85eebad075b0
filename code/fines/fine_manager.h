// FINE_MANAGER: the managers' warnings and fines of their players. The recent actions with the
// date until which each counts, the assistants' later comments, and a count per club of the
// actions its players saw as undeserved. No money moves: a fine is a disciplinary step only.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "framework/date.h"

struct CLUB;
struct STAFF;

#pragma pack(push, 1)
struct FINE_RECORD {
  int32_t player_id;
  uint8_t reason;
  uint8_t accepted;  // 1 when the player saw it as deserved
  DATE until;        // the day of the action plus its level in weeks
};
static_assert(sizeof(FINE_RECORD) == 14, "a disciplinary action is stored as 14 bytes");

struct FINE_FOLLOW_UP {
  int32_t assistant_id;
  int32_t player_id;
  uint8_t kind;  // FINE_WEAR_DOWN or FINE_WEAR_UP
  DATE date;     // the day the assistant comments
};
static_assert(sizeof(FINE_FOLLOW_UP) == 17, "an assistant's follow-up is stored as 17 bytes");
#pragma pack(pop)

// Levels: an official warning, a fine of one or of two weeks' wages.
constexpr int FINE_WARNING = 1;
constexpr int FINE_MOST_LEVEL = 3;
// Reasons; an absentee's reason 0 or 1 becomes FINE_REASON_ABSENT.
enum FINE_REASON : int {
  FINE_NO_REASON = 0,
  FINE_UNPROFESSIONAL = 1,
  FINE_DISMISSAL = 2,
  FINE_VIOLENT = 3,
  FINE_POOR_PERFORMANCE = 4,
  FINE_REASON_ABSENT = 5,
};
constexpr int FINE_REASONS_SHOWN = 5;
// The player's reaction (news 3014).
constexpr int FINE_UNFAIR = 0;
constexpr int FINE_UNREST = 1;
constexpr int FINE_ACCEPTED = 2;
// What changed in an accepting player (news 3014 parameter 11).
constexpr int FINE_MORE_PROFESSIONAL = 0x01;
constexpr int FINE_MORE_WORK = 0x02;
constexpr int FINE_CALMER = 0x04;
constexpr int FINE_LESS_AGGRESSIVE = 0x08;
constexpr int FINE_MORE_DETERMINED = 0x10;
// Follow-up kinds: his wear went down, or up.
constexpr uint8_t FINE_WEAR_DOWN = 1;
constexpr uint8_t FINE_WEAR_UP = 2;
constexpr int FINE_MOST_COUNT = 100;

constexpr const char* FINE_ENTRY_NAME = "fine.dat";

// The player's part in his club's latest played match of the last 8 weeks, as the decision reads
// it: whether there was one, whether its record is of his club, and his entry's cards.
struct FINE_LAST_MATCH {
  bool played = false;
  bool names_club = false;
  bool took_part = false;
  uint8_t yellow_cards = 0;
  uint8_t red_cards = 0;
  uint8_t first_card_reason = 0;
  uint8_t second_card_reason = 0;
};
// Read from the fixture calendar and the match store (tests put in their own).
extern FINE_LAST_MATCH (*fine_last_match)(const STAFF& player);
FINE_LAST_MATCH fine_last_match_played(const STAFF& player);

class FINE_MANAGER {
 public:
  // With an archive reads "fine.dat"; without one (or when that fails) no actions, no follow-ups
  // and every club's count 0.
  explicit FINE_MANAGER(const char* archive);

  // ---- fine_file.cpp ----
  bool load_from_disk(const char* archive);
  bool read_entry(const uint8_t* bytes, size_t size);
  bool save_to_disk(const char* archive) const;
  std::vector<uint8_t> save_bytes() const;

  // ---- fine_manager.cpp ----
  // The disciplinary action of the level (1-3) for the reason; nothing without a playing record,
  // a main contract with a club and a contract with that club.
  void fine_player(STAFF* player, int level, int reason);
  bool is_accepted(STAFF* player, int level, int reason);
  // Every action that no longer counts and every follow-up that is due goes.
  void process_day();
  int halve_fine_count(const CLUB* club);
  void clear_fine_count(const CLUB* club);
  int fine_count(const CLUB* club) const;

  const std::vector<FINE_RECORD>& actions() const { return actions_; }
  const std::vector<FINE_FOLLOW_UP>& follow_ups() const { return follow_ups_; }
  const std::vector<int8_t>& counts() const { return counts_; }
  // The actions taken in this game so far, and those the players saw as deserved (the headless
  // run's counts).
  int32_t action_count = 0;
  int32_t accepted_count = 0;

 private:
  int8_t* count_of(const CLUB* club);
  // The board's view of an undeserved action; false when the board's anger ends the action.
  bool board_objects(STAFF& player, CLUB& club, int level, int reason);
  // The player (and his team-mates) take an undeserved action; false when it ends unrecorded.
  bool player_resents(STAFF& player, CLUB& club, int level, int reason);
  void deserved_but_resented(STAFF& player, CLUB& club, int level, int reason);
  int improve(STAFF& player, CLUB& club, int level, int reason, uint8_t* follow_up);
  void record(const STAFF& player, int level, int reason, bool accepted);

  std::vector<FINE_RECORD> actions_;
  std::vector<FINE_FOLLOW_UP> follow_ups_;
  std::vector<int8_t> counts_;
};

extern FINE_MANAGER* current_fine_manager;
// Each action as it is decided, for an onlooker (the headless run prints them).
extern void (*fine_observer)(const STAFF* player, const CLUB* club, int level, int reason, bool accepted);

// The module row.
bool fine_create(const char* archive);
int fine_save(const char* archive);
void fine_free();

// ---- fine_news.cpp: news 3014, 6020 and 5012 ----
// The reason's words (capitalised for lists, lower case inside sentences); reason 5 reads as
// reason 0. A buffer shorter than 50 gets an empty text.
void fine_reason_text(int reason, char* buffer, int length, bool lower_case);
void fine_post_player_reaction(STAFF* player, int reason, int reaction, int level, int changes);
void fine_post_board_concern(CLUB* club, bool first_concern);
void fine_post_coach_opinion(STAFF* assistant, STAFF* player, int kind);
void fine_register_texts();
