// The texts the tactics screen shows by number: the predefined formations' names and the captions
// of its views.
#pragma once
#include <cstddef>
#include <cstdint>

// A formation's name as shown: the eight standard names translated, any other as it stands.
void tactics_screens_formation_name(const char* name, char* out, size_t size);

constexpr int TACTICS_VIEW_FIRST = 1;
constexpr int TACTICS_VIEW_LAST = 21;
constexpr int TACTICS_VIEW_CONDITION = 2;
constexpr int TACTICS_VIEW_GOALS = 3;
constexpr int TACTICS_VIEW_FORM = 4;
constexpr int TACTICS_VIEW_AVERAGE_RATING = 5;
constexpr int TACTICS_VIEW_MATCH_RATING = 6;
constexpr int TACTICS_VIEW_PASSING = 7;  // the first of the player-instruction views
constexpr int TACTICS_VIEW_MARKING = 20;
constexpr int TACTICS_VIEW_MARKER = 21;
// The English template of view n's caption (" Position(s)" ...; formatted with an empty text for its
// COMMENT annotation); null outside 1..21.
const char* tactics_screens_view_caption(int view);
// The template of the slot's current choice in an instruction view (7-19) from its 64-bit player
// instruction word, null when the word holds no choice of that group; `ordinary` is set for the
// group's plain choice ("Team", "No", "Normal").
const char* tactics_screens_instruction_choice(int view, uint64_t word, bool* ordinary);
// The bit number of the choice a click sets next (the group's choices in turn), -1 when the word
// holds no choice of the view's group.
int tactics_screens_instruction_next(int view, uint64_t word);
