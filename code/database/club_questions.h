#pragma once
// One-line questions that many modules ask about a club's nation.

struct CLUB;

// Whether the club's nation is not Argentina (also true for a club without a nation, and while
// the database has no Argentina); false for no club.
bool club_nation_not_argentina(const CLUB* club);
