// Brazil's two national cups: the Brazilian cup of 71 clubs from January to July, and the
// champions cup of the nine state champions in June and July. Both keep their entrants in the
// competition's extra list (COMP::club_entries, marked 255), which the season refills.
#pragma once
#include <cstdint>
#include <vector>

#include "code/comp/nations/nation_cup.h"
#include "code/comp/nations/nation_league.h"

// The Brazilian cup: seven two-legged rounds; 54 clubs from the first round, 7 join in the second,
// 5 in the third and 5 in the fourth, in the order of the extra list.
class BRA_CUP : public NATION_CUP {
 public:
  static constexpr int ENTRIES = 71;
  // Where the late entrants stand in the list: from the second, third and fourth round.
  static constexpr int SECOND_ROUND_FROM = 54, THIRD_ROUND_FROM = 61, FOURTH_ROUND_FROM = 66;

  BRA_CUP(int16_t season_year, CLUB_COMP* record);

  // The entries from the extra list (a new game makes the list first).
  int enter_clubs() override;

  // A new game's list: the 71 clubs by their full names, or when any is missing the list built
  // again from the state championships. True when the list holds 71 clubs.
  bool set_named_entries();
  // The list from the state championships' clubs by reputation: each state's best club enters
  // late (by the state's group), up to five more first-division clubs from the second round, the
  // others from the first round up to their state's quota. True when the groups came out 54, 7,
  // 5 and 5.
  bool build_entries_from_states();

 protected:
  // The list a working file holds must be 71 distinct clubs.
  bool working_file_fits(const COMP& read) const override;
};

// The champions cup: a preliminary group of three (entries 0-2), two groups of four (the
// preliminary group's winner with entries 3-5, its runner-up with entries 6-8), then a two-legged
// knock-out of the groups' top two. It waits, inactive and without a table, until the state
// championships have entered their champions and started it.
class BRA_CHAMP_CUP : public NATION_LEAGUE {
 public:
  static constexpr int ENTRIES = 9;
  static constexpr int GROUP_1 = 0, GROUP_2 = 1, KNOCK_OUT = 2;

  BRA_CHAMP_CUP(int16_t season_year, CLUB_COMP* record);

  // The nine entries are set: the expected places, the preliminary group and its fixtures; the
  // cup becomes active. False (error box, the cup stays idle) when an entry is empty or repeated.
  bool start();

  // Idle until started: the season change then restarts it as a finished one.
  bool is_finished(int check_stages, int qualify) override;
  // The season's parts go and the cup waits again, without a table.
  void new_season() override;
  // The groups after the preliminary group, the knock-out after the groups.
  void next_stage() override;
  // The knock-out's placings.
  void record_final_placings() override;
  // Mode -1 the preliminary group's days, 0 and 1 the groups', 2 the knock-out's rounds. Days that
  // have passed (a late start) move on by whole weeks.
  void* build_calendar(int stage_index, int16_t* row_count, int16_t* stage_code, int8_t* is_league) override;
  int record_fate(CLUB* club, uint8_t fate, int stage_index, uint8_t* scope_out, FIXTURE* fixture,
                  MATCH_RECORD* extra) override;
  int fate_text(const NEWS_ITEM& item, int long_form, COMP_TEXT* out) override;
  // Expected places by entry: 1, 2, 3, 3, 5, 5, 7, 7, 9.
  void rank_teams() override;
  void set_club_stage(CLUB* club, int stage_index, int16_t code1, int16_t code2, int16_t code3) override;

  // A new game's entries: the named clubs, then for each still empty entry the best club of its
  // states.
  void set_named_entries();

 protected:
  // The list a working file holds must be nine entries with no club twice.
  bool working_file_fits(const COMP& read) const override;

 private:
  bool build_preliminary();
  void build_groups();
  void build_knockout();
};

// ---- What both cups share (bra_lists.cpp) ----

// A new extra list of `count` empty entries, marked 255; false (error box of the source and
// line) when it cannot be had.
bool bra_make_extra_list(COMP& comp, int count, const char* source, int line);
// The clubs of the state championships (at most 200, in club-table order), the most reputed
// first; clubs of equal reputation keep their order.
std::vector<CLUB*> bra_state_clubs_by_reputation();
// The state championship (its row in BRA_STATES) the club is linked to, or -1.
int bra_state_of(const CLUB& club);
// Whether a working file's extra list suits a cup of `count` entries: that many, no club twice,
// and (unless `empty_allowed`) none empty.
bool bra_extra_list_fits(const COMP& read, int count, bool empty_allowed);
