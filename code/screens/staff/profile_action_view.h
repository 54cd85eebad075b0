// What the profile's actions read of a person for the manager of the current player slot: his
// contracts and their club, whether the manager runs it, his own bid, and the club whose staff
// report on the player.
#pragma once

struct CLUB;
struct STAFF;
struct STAFF_CONTRACT;
struct TRANSFER_OFFER;

struct PROFILE_ACTION_VIEW {
  STAFF* person = nullptr;
  STAFF* manager = nullptr;  // the manager of the current player slot
  CLUB* club = nullptr;      // his club
  STAFF_CONTRACT* contract = nullptr;
  STAFF_CONTRACT* loan = nullptr;
  CLUB* contract_club = nullptr;
  bool contract_controlled = false;
  bool trial = false;
  bool player = false;
  bool in_table = false;
  bool retired = false;
  bool director = false;
  bool future = false;
  bool on_free_list = false;
  TRANSFER_OFFER* own_bid = nullptr;  // the last of the person's offers made by the manager's club

  // Whether the manager of the current player slot decides for the side.
  bool controls(const CLUB* side) const;
};

PROFILE_ACTION_VIEW profile_action_view(STAFF* person);
// The club whose staff report on the player: his club, or its main club when it is the second
// club of a linked pair; null without a club.
CLUB* profile_action_report_club(const STAFF* person);
// The coach who reports on him: the report club's assistant manager unless that is the player,
// else the first of its coaches who is not; null.
STAFF* profile_action_coach(const STAFF* person);
