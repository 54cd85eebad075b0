// What the contracts ask of the computer clubs' shortlists and valuations: how much a club wants
// a person, the role and job it has in mind for him, and whether it keeps a renewal entry for him.
// Until the shortlists exist a club rates its players 3.5 and its staff 1.5, sees each person in
// his present status and job, and keeps no renewal entries.
#pragma once
#include <cstdint>

struct CLUB;
struct STAFF;

struct SHORTLIST_VIEW {
  // The valuation ratio of the person for the club (0 a hard refusal); `reasons` may be null.
  double (*rate_player)(const STAFF* person, const CLUB* club, int wage_check, int loan, int role, int32_t* reasons);
  double (*rate_staff)(const STAFF* person, const CLUB* club, int wage_check, int job, int32_t* reasons);
  // The squad role (1-8) the club sees for a person who has no contract with it.
  int (*squad_role)(const CLUB* club, const STAFF* person);
  // The role and job the club has in mind when it offers the person a contract.
  void (*role_and_job)(const CLUB* club, const STAFF* person, int* role, int* job);
  // The club's shortlist keeps a contract-renewal entry for the person.
  bool (*has_renewal_entry)(const CLUB* club, const STAFF* person);
};
extern SHORTLIST_VIEW shortlist_view;

// Puts every answer back to the stand-ins above.
void shortlist_view_reset();
