// MEDIA_MANAGER: the memory of the press. The stories it has run about people and clubs (with the
// line the manager took in answer) and the clubs' transfer interest in players, both kept sorted;
// saved as the entry "media.dat". One instance per game (`media_store`, null before).
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "framework/date.h"

struct CLUB;
struct CLUB_COMP;
struct FIXTURE;
struct MATCH_NOTE;
struct STAFF;
struct STAFF_CONTRACT;

#pragma pack(push, 1)
struct STORY_RECORD {
  DATE date;         // the day the story was stored
  int32_t person;    // staff id, -1 for a story about a club only
  int32_t club;      // club id, -1 for none
  uint8_t response;  // 0 none yet, 1 the first option, 2 the second (critical) line, 3 "No Comment"
  int16_t code;      // the story's situation
  int32_t news_type;
};
static_assert(sizeof(STORY_RECORD) == 23, "a story is stored as 23 bytes");

struct TRANSFER_INTEREST {
  int32_t person;
  int32_t club;  // the interested club
  DATE date;
  uint8_t rumour_state;  // 0 not yet reported, 1 reported, 2 the player has since asked to leave
  int32_t fee;           // at most 50,000,000
  int32_t factor;        // interest factor times 100
};
static_assert(sizeof(TRANSFER_INTEREST) == 25, "a transfer interest is stored as 25 bytes");
#pragma pack(pop)

constexpr const char* MEDIA_ENTRY_NAME = "media.dat";
// Saves up to this version hold stories of 22 bytes, the code a single signed byte.
constexpr int64_t MEDIA_SHORT_STORY_VERSION = 254006;
// The club story whose existence is checked for any person and any date.
constexpr int32_t MEDIA_CLUB_CLASH_TYPE = 3039;
// A news type of -1 in a search matches a story of any type.
constexpr int32_t MEDIA_ANY_TYPE = -1;

class MEDIA_MANAGER {
 public:
  // With an archive reads "media.dat"; without one (or when that fails) the store is empty.
  explicit MEDIA_MANAGER(const char* archive);

  // ---- media_file.cpp ----
  bool load_from_disk(const char* archive);
  // Takes the entry's bytes read with the saved game's version; a damaged entry empties the store.
  bool read_entry(const uint8_t* bytes, size_t size);
  bool save_to_disk(const char* archive) const;
  std::vector<uint8_t> save_bytes() const;

  // ---- media_manager.cpp ----
  // Stores a story dated today; the code is a signed byte (130 is kept as -126).
  void add_story(const STAFF* person, const CLUB* club, int32_t news_type, int code, int response);
  // Whether the story (person or a club story, club, type, code) is held, dated on `since` or
  // later when given. Type 3039 asks for any person and date; type -1 for any type.
  bool story_exists(const STAFF* person, const CLUB* club, int32_t news_type, int code, const DATE* since) const;
  bool has_story(const STAFF* person) const;
  // The manager's answer to the stored story (person, club, type, code as a signed byte); false
  // when none is held.
  bool set_story_response(int32_t person, int32_t club, int32_t news_type, int code, int response);
  // Whether a story names him with response 2 (the manager took the critical line).
  bool has_story_kind2(const STAFF* person) const;
  // The code of his first story of the club-related kinds, 0 without one (or without a club).
  int16_t club_story_code(const STAFF* person) const;
  // Forgets stories older than 100 days (a 3039 story after 40 to 79 days).
  void expire_stories();

  // ---- the story triggers: each posts its news item when the people and clubs it needs are
  // there, stores the story and lets a computer manager answer (player_stories.cpp,
  // praise_story.cpp, club_stories.cpp) ----
  // 3024: the press questions the player (code: the situation); `other` a person the story names.
  void player_complaint_story(STAFF* person, CLUB* club, int code, const FIXTURE* fixture, STAFF* other);
  // 3033: the player speaks out (the match note's person, club, flag byte, confirmed byte, other
  // person and code).
  void player_blast_story(const MATCH_NOTE& request, const FIXTURE* fixture);
  // 3037: the press praises the player (43 and 51 from the people update, 52 from match day).
  void player_praise_story(STAFF* person, CLUB* club, int code, const FIXTURE* fixture);
  // 3039: the club in the spotlight; a is a byte (a run's length), b an int32 (-1 from most).
  void run_ended_story(CLUB* club, int code, STAFF* person, const FIXTURE* fixture, int a, int32_t b);
  // 3046: the player's temper after a foul on the opponent.
  void player_temper_story(STAFF* person, STAFF* opponent, const FIXTURE* fixture);
  // 3048: the player wants first-team football (form 0 the people update, 1 thanks, 2 renewed).
  void player_wants_games_story(STAFF* person, int form);
  // 6030: the manager's comments on a situation (a) about the person, with the caller's values.
  void press_reaction_story(CLUB* club, STAFF* person, int situation, int b, int c, int d);
  // 6032: a newspaper's expose of the club's finances.
  void finance_expose_story(CLUB* club);
  // 3045: a signing reaction (form 1 the player, form 2 naming the team-mate); 3044: a sale.
  void signing_reaction_story(STAFF* person, CLUB* club, int form, int value, STAFF* team_mate);
  void sale_reaction_story(CLUB* club, CLUB* buyer, STAFF* sold, STAFF* team_mate);
  // The stories after a manager's answer (reply_stories.cpp): 3034 his assistant reports the
  // player's reaction, 3035 the player apologises, 3023 his agent talks of a move (form: the
  // player's reaction), 3036 the player dismisses the claims (answer: the manager's).
  void assistant_report_story(STAFF* person, CLUB* club, int code, int extra);
  void player_apology_story(STAFF* person, CLUB* club, int code);
  void agent_talks_story(STAFF* person, CLUB* club, int form, int code);
  void player_dismisses_story(STAFF* person, CLUB* club, int code, int answer);
  // 46: the manager's reaction to a trophy (kind 1, or 3 for the second call).
  void trophy_reaction_story(CLUB* club, const CLUB_COMP* competition, int kind);
  // 3019: the press report of a player caught on camera.
  void match_incident_story(STAFF* person, CLUB* club, const FIXTURE* fixture);

  // ---- who comments, and how the dressing room reacts (reactions.cpp, transfer_reactions.cpp) ----
  // A famous former international who comments on the club or the player; null when none.
  STAFF* pick_pundit(const CLUB* club, const STAFF* player) const;
  // Another club's manager who comments on the club: a staff index, -1 for none.
  int32_t pick_rival_manager(const CLUB* club) const;
  // Team-mates (and the club) turn against a player who spoke out (30, 32) or is linked with the
  // clubs given (31).
  void teammates_reaction(int code, STAFF* player, CLUB* club, CLUB* const* clubs, int count);
  // Players of the interested club fear for their place.
  void squad_rumour_reaction(STAFF* player, CLUB* interested, CLUB* club, int answer);
  // Both squads react to a completed transfer (flag: an ordinary transfer).
  void transfer_squad_reaction(STAFF* player, CLUB* buyer, CLUB* seller, bool flag);
  // What the manager's answer (1-3) to a temper story (the other club's) or to a player who wants
  // games does to the player (answer_reactions.cpp).
  void temper_consequences(STAFF* player, CLUB* club, CLUB* other, int answer);
  void wants_games_consequences(STAFF* player, CLUB* club, int answer);

  // ---- the manager's answer to the press and what it brings (press_answers.cpp,
  // story_consequences.cpp, player_reaction.cpp, club_consequences.cpp) ----
  // How well the player judged himself against his form; 0 without his contract at the club.
  double performance_score(const STAFF* person, const CLUB* club, const STAFF_CONTRACT* contract, int code,
                           int answer, double club_form) const;
  // The manager's answer to a story with the code about the person (or none): 1 the first line,
  // 2 the second (critical) line, 3 "No Comment".
  int manager_response(STAFF* manager, STAFF* person, int code) const;
  // What the answer about a person brings to him, the squad and the club's and chairman's
  // confidence in the manager.
  void story_consequences(STAFF* person, CLUB* club, int code, int answer);
  // The player's and the squad's reaction (the mask's bits), with the squad confidence moved by
  // `change`.
  void player_reaction(CLUB* club, int code, int mask, double club_form, int answer, int change, STAFF* person);
  // What the answer to a story about the club brings: confidences and the board's expectations.
  void club_story_consequences(CLUB* club, int code, int answer, STAFF* person);

  // ---- transfer interest and rumours (rumours.cpp) ----
  // The club's interest in the person, once per club (the fee at most 50,000,000, the factor kept
  // times 100); every interest of the person forgotten; the Morning's rumours.
  void add_transfer_interest(const STAFF* person, const CLUB* club, int32_t fee, double factor);
  void remove_transfer_interest(const STAFF* person);
  void transfer_rumours();

  // ---- the supporters' and the board's reaction to the press (board_reactions.cpp) ----
  // The club's (or the chairman's) confidence in the manager moves with the press's change; a
  // move beyond 500 either way is reported (3040). The chairman's flag adds the board's
  // expectations.
  void club_media_reaction(CLUB* club, STAFF* person, int code, int change, int answer);
  void chairman_media_reaction(CLUB* club, STAFF* person, int code, int change, int answer, bool flag);

  const std::vector<STORY_RECORD>& stories() const { return stories_; }
  const std::vector<TRANSFER_INTEREST>& interests() const { return interests_; }
  // The interests heard of and the rumours written since the store was made (for the headless
  // run's press line).
  int64_t interests_heard() const { return interests_heard_; }
  int64_t rumours_written() const { return rumours_written_; }

 private:
  void clear();
  std::vector<STORY_RECORD>::const_iterator first_of(int32_t person) const;
  // The rumour of the interest at the index; false when an earlier rumour of the player stops it.
  bool write_rumour(size_t index, STAFF* player, CLUB* club, STAFF* manager);

  // One byte a staff record, set when it may be picked as a pundit (pundit_pool_), made afresh
  // first when the pool is stale.
  const std::vector<uint8_t>& pundit_pool() const;

  std::vector<STORY_RECORD> stories_;
  std::vector<TRANSFER_INTEREST> interests_;
  int64_t interests_heard_ = 0;
  int64_t rumours_written_ = 0;
  // The people who are, or within a week may be, old and capped enough to be pundits: the pundit
  // search draws thousands of records, and this keeps it from reading each. Rebuilt weekly.
  mutable std::vector<uint8_t> pundit_pool_;
  mutable DATE pundit_pool_date_;
  mutable const STAFF* pundit_pool_table_ = nullptr;
};

extern MEDIA_MANAGER* media_store;

// Story records in the store's order: person, club, news type, code.
bool media_story_before(const STORY_RECORD& a, const STORY_RECORD& b);
// Interest records in the store's order: person, club.
bool media_interest_before(const TRANSFER_INTEREST& a, const TRANSFER_INTEREST& b);

// The pundits saw what the referee missed: a player the match marked gets a one-match ban from a
// fortnight on, the press's report (3019) and the other club's dislike; once a mark.
void media_caught_on_camera(STAFF* person, CLUB* club, const FIXTURE* fixture);

bool media_create(const char* archive);
int media_save(const char* archive);
void media_free();
