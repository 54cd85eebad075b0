// A person's personal remarks (the "Future" rows of his transfer page): the values they are chosen
// from, the pure rules from those values to the rows, and the filler that reads the game's records.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The full name (first and second name) of a person of the football world who wants to finish his
// university course before he moves; the sample world's generator gives one young player that name.
constexpr char REMARKS_UNIVERSITY_NAME[] = "Tomas Ellery-Vance";

// One remark row. A row with a link carries a 2007 button for the admired team-mate; other buttons
// (a disliked team-mate 2011, his club 2005, the clarification 5) come in button_code/button_data.
struct PERSONAL_REMARK {
  std::string text;
  int link_staff_id = -1;  // a 2007 button for the admired team-mate, else -1
  int button_code = 0;     // 2011 (data a staff id), 2005 (data a club id) or 5 (data 0); 0 none
  int button_data = 0;
  bool label_colour = false;  // drawn in the label colour (the offer under consideration)
  bool one_row = false;       // a one-row text, not wrapped
};

// A named text with the grammar byte that its "{}" directives take.
struct REMARK_NAME {
  std::string text;
  int grammar = 0;
};

// The admired team-mate (A) as the remarks read him.
struct REMARK_ADMIRED {
  bool exists = false;
  bool has_player = false;
  int id = -1;
  std::string name;  // name style 1
  int age = 0, professionalism = 0, caps = 0, leadership = 0;
  int reputation = 0, world_reputation = 0;
  bool listed = false;
  bool same_first_nation = false;  // he has a first nation and A's is the same
  bool same_position = false;      // their position codes are equal
  bool same_squad_flags = false;   // their staff flags bytes are equal
  bool has_contract = false;       // AC: A's contract with the club
  int contract_standing = 0, contract_missed = 0, contract_played = 0;
};

// One member of the disliked staff list (D).
struct REMARK_DISLIKED {
  int id = -1;
  std::string name;  // name style 1
  int job = 0;
  bool at_his_club = false;
  bool has_player = false;
  int professionalism = 0, ambition = 0, age = 0;
  int ability = 0, goalkeeper = 0, teamwork = 0;  // of his player record
  bool listed_by_club = false;
};

// Everything the rules read, filled by the filler or by hand.
struct REMARKS_SNAPSHOT {
  int language = 0;

  // The person.
  int id = 0, age = 0;
  int ambition = 0, determination = 0, loyalty = 0, pressure = 0, professionalism = 0, temperament = 0;
  int caps = 0, flags = 0, job = 0;
  int joined = 0;  // days since he joined his club
  bool has_player = false, has_non_player = false;
  int ability = 0, potential = 0, reputation = 0, world_reputation = 0;
  int forward_rating = 0;  // position rating as a forward
  int aggression = 0, leadership = 0, stamina = 0, work_rate = 0;  // player bytes 28, 47, 60, 68
  std::string position_title;  // his position's title in lower case
  bool has_nation = false;
  REMARK_NAME nationality;   // his first nation's adjective
  REMARK_NAME home_nation;   // his first nation's short name
  bool builtin_name = false;  // his full name is the built-in person's
  bool retired_internationals = false;
  int retirement_state = 0;
  bool considering_offer = false;
  REMARK_NAME offer_club;  // the viewer's club, full name

  // The contract C and its club K.
  bool has_contract = false;
  int squad_status = 0, satisfaction = 0, standing = 0, played_run = 0, missed_run = 0, wage = 0;
  int signed_days = 0, left_days = 0;
  bool free_transfer = false, part_time = false;
  uint32_t concerns = 0, grievances = 0;  // F and G
  std::string end_date;  // the contract's end date, numeric
  int club_id = -1;
  REMARK_NAME club_name;  // short name
  int club_reputation = 0, trend = 0, unrest = 0;
  bool club_has_nation = false;
  REMARK_NAME club_nation;              // K's nation's name
  REMARK_NAME club_nationality;         // K's nation's adjective
  bool nations_differ_in_referees = false;  // his and K's nations exist, differ, and differ in byte 118
  bool national_side = false;
  bool has_finance = false;
  int top_wage = 0;
  bool has_assistant = false;
  bool in_season = false;

  // K's manager M and the board.
  bool has_manager = false;
  std::string manager_name;  // style 5
  bool manager_has_non_player = false;
  int manager_reputation = 0, manager_days = 0, manager_tactics = 0, manager_selection = 0;
  bool favours_manager = false;
  bool manager_object = false;
  int confidence = 0;

  // League values (EXP, PROJ, WIN, LOSE count only beyond 8 games).
  int games = 0, expected = 0, projected = 0, wins = 0, defeats = 0;

  // Short tests and services.
  bool listed = false, listed_by_club = false, listed_by_request = false, loan_listed = false;
  bool agreed_transfer = false, unhappy = false, has_loan_contract = false;
  bool has_dispute = false, dispute_at_club = false, dispute_manager = false;
  bool awol = false, injured = false;
  int form = 0, appearances = 0;
  double rating = 6.5, average_rating = 6.8;
  bool story_kind2 = false;
  int story_code = 0;
  int rated_status = 0;  // R
  bool dislikes_club = false, favours_club = false;
  bool club_favours_him = false, club_dislikes_him = false;
  int interested_clubs = 0;
  bool out_offer = false;   // OUT, the agreed future transfer the viewer may know of
  bool out_bid = false;     // OUT's offer exists
  int out_bidder_reputation = 0;
  bool viewer_controls_own_club = false, viewer_controls_club = false;

  // Related persons (empty: none) and the team-mates.
  std::string sold_youngster, sold_star, signed_rival;  // style 5
  REMARK_ADMIRED admired;
  int disliked_count = 0;
  REMARK_DISLIKED disliked[3];
};

// The rows the rules give for the values, in their order.
std::vector<PERSONAL_REMARK> staff_screens_remarks_rows(const REMARKS_SNAPSHOT& s);
// Reads the game's records of the person into the snapshot; false when there is no such person.
bool staff_screens_remarks_snapshot(int staff_id, REMARKS_SNAPSHOT* s);
// The filler and the rules, for the screen.
std::vector<PERSONAL_REMARK> staff_screens_personal_remarks(int staff_id);
