#pragma once
// What the competition base asks of the competition modules built beside it: the statistics store
// of a competition and the texts of cup ties. Each module fills in its entries when it is built;
// while an entry is empty the base answers as a game without that module: no statistics (nothing
// stored, no projected positions) and no text for a tie's fate.
#include <cstdint>

class COMP;
class COMP_TEXT;
struct CLUB;
struct COMP_STATS;
struct NEWS_ITEM;

struct COMP_SERVICES {
  // Frees a main object's statistics store.
  void (*stats_free)(COMP_STATS* stats) = nullptr;
  // Finds or adds the club's record and stores its three progress codes (for a league the
  // projected, best and worst final positions).
  void (*stats_set_club_stage)(COMP_STATS* stats, CLUB* club, int16_t code1, int16_t code2, int16_t code3) = nullptr;
  // The club's projected best and worst positions; false when the store holds no record of it.
  bool (*stats_projected_positions)(COMP_STATS* stats, const CLUB* club, int16_t* best, int16_t* worst) = nullptr;
  // The text of a tie's fate (an item that carries a fixture): the result text (long form) or the
  // final's headline. 1 when made.
  int (*tie_fate_text)(COMP* comp, const NEWS_ITEM& item, int long_form, COMP_TEXT* out) = nullptr;
};
extern COMP_SERVICES comp_services;
