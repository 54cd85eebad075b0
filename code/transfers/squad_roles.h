// The squad roles a club has or would give a person (1 Key ... 7 Not Needed, 8 on trial), their
// sentences, who may take them and the largest fee a club pays for a role; for screens and dialogs.
#pragma once
#include <cstdint>

struct CLUB;
struct STAFF;

// The role type (1-8) the club has for the person, 7 when it has none; `kind_out` (may be null)
// receives the kind of job concerned (a shortlist entry's kind, else his job code).
int squad_role_of(const CLUB* club, const STAFF* person, int* kind_out = nullptr);
// The role's sentence ("Uncertain" for a code outside 1-8); nothing written (error box) for a
// buffer under 30 bytes.
void squad_role_sentence(int role, char* out, int out_size);
// Whether the person may be given the role (types 5 and 6 need a player under 24).
bool squad_role_allowed(const STAFF* person, int role);
// The largest fee the club pays for the person in the role, -1 for no limit.
int32_t squad_role_fee_limit(const CLUB* club, const STAFF* person, int role);
