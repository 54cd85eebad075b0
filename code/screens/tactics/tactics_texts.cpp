// The predefined formations' names and the captions of the tactics screen's views.
#include "code/screens/tactics/tactics_texts.h"

#include <cstdio>
#include <iterator>

#include "framework/lang_format.h"
#include "framework/utils_text.h"

namespace {
const char* const STANDARD_NAMES[] = {"4-4-2 Defensive", "4-4-2 Attacking", "4-4-2 Diamond", "3-5-2 Defensive",
                                      "3-5-2 Attacking", "5-3-2 Defensive", "5-3-2 Attacking", "Sweeper"};

const char* const VIEW_CAPTIONS[] = {
    " Position(s)",        " Condition",          " Goals",           " Form",
    " Average Rating",     " Match Rating",       " Passing",         " Tackling",
    " Pressing",           " Pass To",            " Set Pieces (A)",  " Set Pieces (D)",
    " Free Role",          " Forward Runs",       " Run With Ball",   " Hold Up Ball",
    " Long Shots",         " Try Through Balls",  " Cross Ball",      " Marking<%s - COMMENT - marking type>",
    " Marker"};
static_assert(std::size(VIEW_CAPTIONS) == TACTICS_VIEW_LAST);

struct CHOICE {
  int bit;
  const char* text;
};
struct CHOICES {
  int count;
  CHOICE choices[5];
};
// The choices of views 7-19 in the order a click cycles them; the first is the plain one.
const CHOICES INSTRUCTION_CHOICES[] = {
    {5,
     {{0, "Team<%s - COMMENT - passing instruction>"},
      {1, "Mixed<%s - COMMENT - passing instruction>"},
      {2, "Short<%s - COMMENT - passing instruction>"},
      {3, "Direct<%s - COMMENT - passing instruction>"},
      {4, "Long<%s - COMMENT - passing instruction>"}}},
    {4,
     {{9, "Team<%s - COMMENT - tackling>"},
      {10, "Normal<%s - COMMENT - tackling>"},
      {11, "Easy<%s - COMMENT - tackling>"},
      {12, "Hard<%s - COMMENT - tackling>"}}},
    {3, {{13, "Team<%s - COMMENT - pressing>"}, {14, "No<%s - COMMENT - pressing>"}, {15, "Yes<%s - COMMENT - pressing>"}}},
    {4,
     {{5, "R/L/C<%s - COMMENT - pass to>"},
      {6, "Left<%s - COMMENT - pass to>"},
      {7, "Centre<%s - COMMENT - pass to>"},
      {8, "Right<%s - COMMENT - pass to>"}}},
    {3,
     {{16, "Normal<%s - COMMENT - normal position for attacking set pieces>"},
      {30, "Back<%s - COMMENT - drop back for attacking set pieces>"},
      {17, "Forward<%s - COMMENT - push forward for attacking set pieces>"}}},
    {3,
     {{18, "Normal<%s - COMMENT - normal position for defensive set pieces>"},
      {19, "Back<%s - COMMENT - drop back for defensive set pieces>"},
      {31, "Forward<%s - COMMENT - push forward for defensive set pieces>"}}},
    {2, {{20, "No"}, {21, "Yes"}}},
    {2, {{22, "No"}, {23, "Yes"}}},
    {2, {{24, "No"}, {25, "Yes"}}},
    {2, {{26, "No"}, {27, "Yes"}}},
    {2, {{28, "No"}, {29, "Yes"}}},
    {2, {{33, "No"}, {32, "Yes"}}},
    {2, {{35, "No"}, {34, "Yes"}}},
};
static_assert(std::size(INSTRUCTION_CHOICES) == TACTICS_VIEW_MARKING - TACTICS_VIEW_PASSING);
}  // namespace

const char* tactics_screens_instruction_choice(int view, uint64_t word, bool* ordinary) {
  if (view < TACTICS_VIEW_PASSING || view >= TACTICS_VIEW_MARKING) return nullptr;
  const CHOICES& group = INSTRUCTION_CHOICES[view - TACTICS_VIEW_PASSING];
  for (int i = 0; i < group.count; ++i) {
    if (!(word >> group.choices[i].bit & 1)) continue;
    if (ordinary) *ordinary = i == 0;
    return group.choices[i].text;
  }
  return nullptr;
}

int tactics_screens_instruction_next(int view, uint64_t word) {
  if (view < TACTICS_VIEW_PASSING || view >= TACTICS_VIEW_MARKING) return -1;
  const CHOICES& group = INSTRUCTION_CHOICES[view - TACTICS_VIEW_PASSING];
  for (int i = 0; i < group.count; ++i)
    if (word >> group.choices[i].bit & 1) return group.choices[(i + 1) % group.count].bit;
  return -1;
}

void tactics_screens_formation_name(const char* name, char* out, size_t size) {
  if (!out || size == 0) return;
  for (const char* standard : STANDARD_NAMES) {
    if (name && utils_compare_text(name, standard, 0, 0) == 0) {
      lang_format(out, size, standard);
      return;
    }
  }
  std::snprintf(out, size, "%s", name ? name : "");
}

const char* tactics_screens_view_caption(int view) {
  return view >= TACTICS_VIEW_FIRST && view <= TACTICS_VIEW_LAST ? VIEW_CAPTIONS[view - 1] : nullptr;
}
