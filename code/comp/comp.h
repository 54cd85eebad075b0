#pragma once
// COMP: the base class of every running competition. A COMP joins one database competition record
// (CLUB_COMP) to the running state of one season: its stages, its statistics store, its place in
// the chain of divisions, its prize pool and its match rules. Leagues and cups derive from it, and
// every national and international competition class from them; the daily loop, the match day and
// the season change reach a competition only through the virtual operations below, through
// comp_table (code/comp/comp_table.h) and through the functions of code/comp/comp_queries.h.
//
// A competition is a main object (stage_index -1) with up to stage_count stages in next_stages;
// each stage is a complete league or cup of its own that shares its main object's comp_record and
// reaches its main object through comp_table.
#include <cstdint>
#include <cstdio>

class COMP_TEXT;
struct CLUB;
struct CLUB_COMP;
struct COMP_STATS;
struct DATE;
struct FIXTURE;
struct MATCH_RECORD;
struct NEWS_ITEM;

// The kinds of competition (COMP::kind).
constexpr uint8_t COMP_KIND_CUP = 1;
constexpr uint8_t COMP_KIND_LEAGUE = 2;
// The scopes (COMP::scope).
constexpr uint8_t COMP_SCOPE_NATIONAL = 1;
constexpr uint8_t COMP_SCOPE_INTERNATIONAL = 2;
constexpr uint8_t COMP_SCOPE_NATIONAL_TEAMS = 4;
// stage_index of a main object and of a table that belongs to no main object.
constexpr int8_t COMP_MAIN_OBJECT = -1;
constexpr int8_t COMP_FREE_TABLE = -2;
// A stage title's buffer holds at least this many bytes.
constexpr int COMP_STAGE_TITLE_MINIMUM = 30;

// One club entry kept for derived classes: the club and two bytes of their own.
struct COMP_CLUB_ENTRY {
  CLUB* club;
  uint8_t data[2];
};

// A per-club record of derived classes' tables over several seasons (19 bytes as stored): the
// club id, a value, the season, and three (points, games) pairs of the latest seasons.
#pragma pack(push, 1)
struct COMP_AGGREGATE_ENTRY {
  int32_t club_id;
  float value;
  int16_t season;
  struct {
    int16_t points;
    int8_t games;
  } seasons[3];
};
#pragma pack(pop)
static_assert(sizeof(COMP_AGGREGATE_ENTRY) == 19, "COMP_AGGREGATE_ENTRY is stored as 19 bytes");

// The COMP::flags bit of a competition whose clubs wear squad numbers.
constexpr uint8_t COMP_USES_SQUAD_NUMBERS = 0x2;

class COMP {
 public:
  COMP();
  COMP(const COMP&) = delete;
  COMP& operator=(const COMP&) = delete;

  // ---- The 36 operations, in slot order ----
  // 0: frees club_entries, aggregate_entries, the stages and the statistics store.
  virtual ~COMP();
  // 1: a played fixture of the competition; 1.
  virtual int process_fixture(FIXTURE* fixture, MATCH_RECORD* match);
  // 2: rolls the competition into its next season.
  virtual void new_season();
  // 3: a top division whose season is over, and every division below it finished too.
  virtual bool all_divisions_finished();
  // 4: whether the season is over.
  virtual bool is_finished(int check_stages, int qualify);
  // 5: the daily step.
  virtual bool process_day(const DATE& date, int flag);
  // 6, 7: the competition's working file; load gives 0 when nothing was read.
  virtual int load_from_disk(int flag);
  virtual void save_to_disk(int flag);
  // 8, 9: a derived class's own part of the working file; load gives 1 when it read its part
  // whole (the base has none), 0 after the error box.
  virtual int load_extra(std::FILE* file);
  virtual void save_extra(std::FILE* file);
  // The bytes save_extra writes.
  virtual int extra_size() const;
  // Whether the state a working file holds (read whole into `read`, an object of the layout's base
  // class) suits this competition's class; false refuses the file. The base takes any.
  virtual bool working_file_fits(const COMP& read) const;
  // 10: builds and enters the next stage.
  virtual void next_stage();
  // 11: switches the competition off for the rest of the season; non-zero keeps it out of the
  // season-end check.
  virtual int deactivate();
  // 12: the season's winner, runner-up, third and host into the competition history.
  virtual void record_final_placings();
  // 13: a stage has finished.
  virtual void on_stage_end(COMP* stage);
  // 14: the title of the stage or round a club reached (kind: its progress code) into text of at
  // least 30 bytes; 1, or 0 (error box) for a shorter buffer.
  virtual int stage_title(char* text, int length, int16_t stage_code, int16_t round_code, int kind, const CLUB* club);
  // 15: the calendar of stage stage_index (-1 the main object): malloc'ed rows (SCHEDULE_DAY for a
  // league, CUP_ROUND for a cup, code/comp/calendar_rows.h) that the caller frees, with their
  // count, the stage code and whether they are league rows; null for none.
  virtual void* build_calendar(int stage_index, int16_t* row_count, int16_t* stage_code, int8_t* is_league);
  // 16, 17: announce and record a club's fate.
  virtual int announce_fate(CLUB* club, uint8_t fate, int stage_index, FIXTURE* fixture, MATCH_RECORD* extra);
  virtual int record_fate(CLUB* club, uint8_t fate, int stage_index, uint8_t* scope_out, FIXTURE* fixture,
                          MATCH_RECORD* extra);
  // 18: the text of a fate news item, the full text (long_form 1) or the headline.
  virtual int fate_text(const NEWS_ITEM& item, int long_form, COMP_TEXT* out);
  // 19: the label beside a team in a stage: its place in a league table, its division's or
  // nation's abbreviation in a cup. Writes into text (length bytes) and returns it.
  virtual const char* team_label(char* text, int length, CLUB* club, int stage_index);
  // 20: the placings a season's end shows (2: winner and runner-up).
  virtual uint8_t placings_count();
  // 21: the importance of a fixture for one side (0 home, 1 away).
  virtual uint8_t fixture_importance(FIXTURE* fixture, int side, uint8_t* goals_needed);
  // 22: the clubs of the competition and its stages, at most 200, in a malloc'ed array that the
  // caller frees; the count. No array and 0 (error box) when memory runs out.
  virtual int16_t list_clubs(CLUB*** out);
  // 23: each club's starting rank into the statistics store.
  virtual void rank_teams();
  // 24: whether the fixture is a first match (its round code has leg digit 0).
  virtual bool is_first_match(FIXTURE* fixture, FIXTURE* other);
  // 25: whether the fixture calendar may move a clashing fixture; 1.
  virtual int allow_fixture_move(FIXTURE* fixture);
  // 26: stores a club's three progress codes in the main object's statistics store.
  virtual void set_club_stage(CLUB* club, int stage_index, int16_t code1, int16_t code2, int16_t code3);
  // 27: a main competition's prizes for its stages.
  virtual void pay_stage_prizes();
  // 28, 29: a national team's progress against expectation.
  virtual int16_t team_progress_rating(CLUB* club);
  virtual bool team_progress_verdict(CLUB* club);
  // 30: the finals a qualifying competition leads to.
  virtual CLUB_COMP* final_tournament();
  // 31: the main object's substitute numbers into the fixture's substitution word.
  virtual void apply_substitution_rules(FIXTURE* fixture);
  // 32: whether a club takes part; 33: its projected placings (through set_club_stage).
  virtual bool has_team(CLUB* club);
  virtual int expected_position(CLUB* club);
  // 34: whether the tournament has host nations.
  virtual bool has_host_nation();
  // 35: the season's rules; 1.
  virtual int setup_season_rules();

  // ---- What the framework asks of a stage's table or draw ----
  // Leagues answer with their table rows in table order, cups with their entries; the base has
  // none. A participant may be null (an empty place).
  virtual int16_t participant_count() const;
  virtual CLUB* participant(int16_t index) const;
  // A league row's fate, a cup entry's state (255 when there is none).
  virtual uint8_t participant_state(int16_t index) const;
  // A league row's best and worst reachable positions; false when it has none.
  virtual bool participant_positions(int16_t index, int16_t* best, int16_t* worst) const;
  // Cups: the rounds, their codes, the next round to arrange, and the round code of the latest
  // arranged round that holds a tie of the club (0 when none).
  virtual int16_t round_count() const;
  virtual int16_t round_code(int16_t round) const;
  virtual int16_t next_round_to_arrange() const;
  virtual int16_t club_round_code(const CLUB* club) const;
  // The club's index among the participants, or -1.
  int16_t participant_index(const CLUB* club) const;

  // ---- Stages ----
  // The main object for -1, stage i for 0..last_stage; anything else shows the error box and
  // gives null.
  COMP* get_stage(int index);
  // Whether the index names an existing stage (-1 the main object), without a box.
  bool has_stage(int index) const;
  // The stage a screen shows first.
  int current_stage();
  // The first stage of the run of stages whose codes share a group with stage i's.
  int group_first_stage(int index);
  // Whether round r of stage i has been reached (1) or not (0).
  int round_reached(int index, int round);
  // The main object: this for a main object or a free table, else comp_table's slot of the
  // competition id (this when the slot is empty).
  COMP* main_object();
  // Whether set_club_stage's codes are worked out from the codes given and this competition's own
  // rows alone (no other competition's table is read): a league's fates that would give the same
  // codes again then need not write them.
  virtual bool stage_codes_are_own() const { return true; }
  // The competition id (-1 without a record).
  int32_t comp_id() const;
  // Puts a stage in at index 0..stage_count-1 (next_stages is made for stage_count on first use,
  // last_stage follows the highest index, a stage already there is deleted): the competition owns
  // it from then on. 1; 0 (error box, the stage deleted) for an index out of range or no memory.
  int set_stage(int index, COMP* stage);
  // A stage made for `owner` (none: nothing) plays under its record and substitute rules.
  void follow_owner(const COMP* owner);
  // Deletes the stages and next_stages; last_stage becomes -1.
  void free_stages();
  // Frees club_entries and aggregate_entries and sets their counts to 0.
  void free_entry_lists();

  // ---- The record ----
  CLUB_COMP* comp_record = nullptr;
  COMP_STATS* stats = nullptr;  // owned; only a main object has one
  COMP** next_stages = nullptr;  // owned, with the stages in it (set_stage)
  COMP_CLUB_ENTRY* club_entries = nullptr;  // malloc'ed, owned
  COMP_AGGREGATE_ENTRY* aggregate_entries = nullptr;  // malloc'ed, owned
  int32_t comp_above = -1;
  int32_t comp_below = -1;
  int32_t venue_stadium_id = -1;
  int32_t prize_pool = 0;
  int32_t stage_count = 0;
  int32_t last_stage = -1;
  int16_t aggregate_count = 0;
  int16_t club_entry_count = 0;
  int16_t club_entry_capacity = 0;
  int16_t stage_code = 0;
  int16_t meetings = 0;
  int16_t team_count = 0;
  int16_t season = 0;
  uint8_t scope = COMP_SCOPE_NATIONAL;
  uint8_t kind = 0;
  int8_t stage_index = COMP_MAIN_OBJECT;
  int32_t active = 1;
  uint8_t subs_named = 5;
  uint8_t subs_used = 3;
  uint8_t reserved_flag = 0;
  int32_t placings_done = 0;
  uint8_t ruling_body = 255;
  uint8_t importance = 20;
  uint8_t flags = 0;  // COMP_USES_SQUAD_NUMBERS
  // The club entries hold the competition's qualifiers (each entry's first byte non-zero when the
  // place is filled, its second the reason: 1 host nation, 2 previous winner), not its seeds.
  uint8_t entrants_qualify = 0;
  char file_name[80] = "";
};

// Called by a competition whose working file could not be written whole; the whole-game save
// (key_nation_save_comps) then fails. comp_working_file_failures counts them since the last reset.
void comp_working_file_failed();
int32_t comp_working_file_failures(bool reset);

// Sort orders of derived classes' aggregate tables. By value: {id, value} entries, highest value
// first, then by id. By column: aggregate entries by one of their four 16-bit columns (0 season,
// 1-3 the points of the latest seasons), highest first, then by club id; any other column makes
// every entry equal.
struct COMP_ID_VALUE {
  int32_t id;
  float value;
};
bool comp_compare_by_value(const COMP_ID_VALUE& a, const COMP_ID_VALUE& b);
struct COMP_COLUMN_ORDER {
  int column;
  bool operator()(const COMP_AGGREGATE_ENTRY& a, const COMP_AGGREGATE_ENTRY& b) const;
};
