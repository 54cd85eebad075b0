// The world ranking of national teams and the European seeding, as the screens and the news
// actions read them. The international competitions keep them and hand them over through
// fifa_rankings_install and uefa_seeding_install; until they do, the game has neither (no
// ranking, no seeding): fifa_rankings() and uefa_seeding() answer null.
#pragma once
#include <cstdint>
#include <vector>

#include "framework/date.h"

struct CLUB;
struct NATION;

// A nation's place in the world ranking: the nation id and its points.
struct FIFA_RANKING_ENTRY {
  int32_t nation_id = -1;
  float points = 0.0F;
};

struct FIFA_RANKINGS {
  std::vector<FIFA_RANKING_ENTRY> entries;
  DATE updated;  // the date of the last update

  // A new array (malloc'ed, the caller frees it) of the entries of the nations that belong to a
  // continent, highest points first (equal points by nation id); null with count 0 for none.
  FIFA_RANKING_ENTRY* sorted_nations(int32_t* count) const;
};

// A nation's entry in the European seeding: its coefficient and its places in the three European
// club competitions.
struct UEFA_SEEDING_ENTRY {
  NATION* nation = nullptr;
  float coefficient = 0.0F;
  uint8_t champions_cup_places = 0;
  uint8_t uefa_cup_places = 0;
  uint8_t intertoto_places = 0;
};

constexpr int UEFA_INTERTOTO_APPLICANTS = 30;

struct UEFA_SEEDING {
  int16_t year = 0;  // the first year of the European season
  std::vector<UEFA_SEEDING_ENTRY> nations;
  std::vector<CLUB*> intertoto_applicants;

  const UEFA_SEEDING_ENTRY* nation_table(int32_t* count) const;
  // Adds the club to the Intertoto applicants; false (nothing added) when 30 have applied. A club
  // that has applied already counts as applied.
  bool apply_intertoto(CLUB* club);
};

// The game's world ranking and European seeding; null while none is kept.
FIFA_RANKINGS* fifa_rankings();
UEFA_SEEDING* uefa_seeding();
// Hands over the ranking or seeding the game keeps (null: none); the caller keeps ownership.
void fifa_rankings_install(FIFA_RANKINGS* rankings);
void uefa_seeding_install(UEFA_SEEDING* seeding);
