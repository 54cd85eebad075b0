// The tactics screen in a running match: substitutions and exchanges on the screen's copies of the
// side's match players, what the rows tell of the match (minutes, man markers), Ok's questions and
// the changes carried into the engine with their commentary.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "code/comp/squad_manager.h"
#include "code/database/people_names.h"
#include "code/match/match_eng.h"
#include "code/match/match_events.h"
#include "code/screens/tactics/screen_data.h"
#include "code/selection/team_selection.h"
#include "framework/lang_format.h"
#include "framework/message_box.h"
#include "framework/utils_text.h"

namespace {
constexpr int STYLE_FULL_NAME = 1;
constexpr int NAME_SIZE = 120;
// Four or more substitutions are told as one number in words.
constexpr int SUBSTITUTIONS_IN_WORDS = 4;

bool bad_row(int row) { return row < 0 || row >= TACTICS_ROWS; }

bool on_pitch(TACTICS_SCREEN_DATA& d, int row, int* slot) { return tactics_screens_row_on_pitch(d, row, slot, 0) != 0; }

// The slot a player leaving the pitch frees: his own, or the one he keeps while off for treatment.
int slot_of(const TACTICS_MATCH_PLAYER& p) {
  return p.formation_slot == TACTICS_SLOT_TREATED ? p.previous_slot : p.formation_slot;
}

int named_rows(const TACTICS_SCREEN_DATA& d) {
  return d.have_fixture ? TACTICS_STARTERS + (d.fixture.match_word & 0xF) : TACTICS_ROWS;
}

int substitutions_left(const TACTICS_SCREEN_DATA& d) { return d.engine ? d.engine->managers[d.side].substitutes_left : 0; }

// The entry of the visit's substitutions that brought the row on, -1 none.
int entry_bringing_on(const TACTICS_EDIT_STATE& s, int row) {
  for (int i = 0; i < s.substitution_count; ++i)
    if (s.coming_on[i] == row) return i;
  return -1;
}

void row_name(TACTICS_SCREEN_DATA& d, int row, char* out, int size) {
  out[0] = 0;
  if (const STAFF* person = tactics_screens_row_player(d, row, 0))
    staff_name(person, out, static_cast<int16_t>(size), STYLE_FULL_NAME);
}

// The squad number a sentence gives the row's player: his number when the club uses them (not
// for a second team), else the row number.
int shirt_of(TACTICS_SCREEN_DATA& d, int row) {
  const STAFF* person = tactics_screens_row_player(d, row, 0);
  if (!d.second_team && person && squad_uses_numbers(d.club, nullptr)) {
    const int number = std::abs(squad_player_number(person, d.club));
    if (number > 0) return number;
  }
  return row + 1;
}

// The row on the pitch whose player stands best at the club (the first on a tie), -1 none.
int best_on_pitch(TACTICS_SCREEN_DATA& d) {
  int best = -1, best_score = 0;
  for (int row = 0; row < TACTICS_ROWS; ++row) {
    const TACTICS_MATCH_PLAYER& p = d.current.players[row];
    if (!p.staff || p.formation_slot >= FORMATION_SLOTS) continue;
    const int score = team_selection_score(p.staff, nullptr, d.club);
    if (best < 0 || score > best_score) {
      best = row;
      best_score = score;
    }
  }
  return best;
}

bool captain_on_pitch(TACTICS_SCREEN_DATA& d) {
  for (int row = 0; row < TACTICS_ROWS; ++row) {
    const STAFF* person = tactics_screens_row_player(d, row, 0);
    if (person && person->id == d.current.captain) return on_pitch(d, row, nullptr);
  }
  return false;
}

void add_sentence(std::string& text, const char* sentence) {
  if (!text.empty()) text += "\n\n";
  text += sentence;
}

void substitution_sentences(TACTICS_SCREEN_DATA& d, std::string& text) {
  const TACTICS_EDIT_STATE& s = d.current;
  char sentence[600];
  if (s.substitution_count >= SUBSTITUTIONS_IN_WORDS) {
    char words[60];
    utils_number_words(s.substitution_count, words, sizeof(words), 1);
    lang_format(sentence, "You have made <%s - number> substitutions.", words);
    add_sentence(text, sentence);
    return;
  }
  for (int i = 0; i < s.substitution_count; ++i) {
    char on[NAME_SIZE], off[NAME_SIZE];
    row_name(d, s.coming_on[i], on, sizeof(on));
    row_name(d, s.going_off[i], off, sizeof(off));
    lang_format(sentence, "<%d - shirt1> <%s - player1> has been brought on to replace <%d - shirt2> <%s - player2>.",
                shirt_of(d, s.coming_on[i]), on, shirt_of(d, s.going_off[i]), off);
    add_sentence(text, sentence);
  }
}

void captain_sentence(TACTICS_SCREEN_DATA& d, std::string& text) {
  const int best = best_on_pitch(d);
  if (captain_on_pitch(d) || best < 0) return;
  char name[NAME_SIZE], sentence[400];
  row_name(d, best, name, sizeof(name));
  lang_format(sentence, "You have not selected a captain. <%s - player> will be selected as captain.", name);
  add_sentence(text, sentence);
}

// Set-piece takers within the named squad who have left the pitch (not the unused substitutes).
void takers_sentence(TACTICS_SCREEN_DATA& d, std::string& text) {
  const TACTICS_EDIT_STATE& s = d.current;
  int rows[TACTICS_SET_PIECE_KINDS * 2];
  int count = 0;
  for (const STAFF* taker : s.set_piece_takers) {
    if (!taker) continue;
    for (int row = 0; row < named_rows(d); ++row) {
      if (s.players[row].staff != taker || on_pitch(d, row, nullptr) || s.players[row].formation_slot == TACTICS_SLOT_BENCH)
        continue;
      bool seen = false;
      for (int k = 0; k < count; ++k) seen = seen || rows[k] == row;
      if (!seen) rows[count++] = row;
    }
  }
  if (count == 0) return;
  char list[600], name[NAME_SIZE], joined[600], sentence[800];
  row_name(d, rows[0], list, sizeof(list));
  for (int k = 1; k < count; ++k) {
    row_name(d, rows[k], name, sizeof(name));
    const char* join = count == 2 ? "<%s - player 1> and <%s - player 2>"
                       : k + 1 < count ? "<%s - players list>, <%s - player>"
                                       : "<%s - players list>, and <%s - player>";
    lang_format(joined, join, list, name);
    std::snprintf(list, sizeof(list), "%s", joined);
  }
  if (count == 1)
    lang_format(sentence, "<%s - player> has been specified as a set piece taker, but is no longer on the pitch.", list);
  else
    lang_format(sentence, "<%s - players list> have been specified as set piece takers, but are no longer on the pitch.",
                list);
  add_sentence(text, sentence);
}

// The slot's man-marking target as the formation and the engine give it.
STAFF* marked_by_slot(TACTICS_SCREEN_DATA& d, int row, int slot, int opposition) {
  const FORMATION& f = opposition ? d.engine->formations[d.is_home] : d.current.formation;
  const uint8_t marking = f.get_marking(slot);
  if (!(marking & MARKING_MAN)) return nullptr;
  if (marking & MARKING_NAMED_OPPONENT) return f.get_slot_player(slot);
  if (!(marking & MARKING_OPPONENT_BY_POSITION)) return nullptr;
  const int opponent = tactics_screens_row_direct_opponent(d, row, opposition);
  return opponent == TACTICS_NO_OPPONENT ? nullptr : tactics_screens_row_player(d, opponent, opposition ? 0 : 1);
}
}  // namespace

TACTICS_MATCH_PLAYER tactics_screens_engine_player(const TACTICS_SCREEN_DATA& d, int row) {
  if (!d.engine || bad_row(row)) return TACTICS_MATCH_PLAYER{};
  return tactics_screens_snapshot(d.engine->players[d.side][row]);
}

int tactics_screens_substitutions_open(const TACTICS_SCREEN_DATA& d) {
  if (!d.engine || !d.changes_allowed || d.view_only) return 0;
  const int open = substitutions_left(d) - d.current.substitution_count;
  return open > 0 ? open : 0;
}

int tactics_screens_is_unused_substitute(const TACTICS_SCREEN_DATA& d, int row) {
  if (bad_row(row)) {
    ERROR_REPORT();
    return 0;
  }
  return d.engine && d.current.players[row].formation_slot == TACTICS_SLOT_BENCH ? 1 : 0;
}

int tactics_screens_swap_rows(TACTICS_SCREEN_DATA& d, int a, int b) {
  if (bad_row(a) || bad_row(b)) {
    ERROR_REPORT();
    return 0;
  }
  if (!d.engine || a == b) return 0;
  int slot_a = -1, slot_b = -1;
  const bool a_on = on_pitch(d, a, &slot_a), b_on = on_pitch(d, b, &slot_b);
  const bool a_bench = tactics_screens_is_unused_substitute(d, a) != 0;
  const bool b_bench = tactics_screens_is_unused_substitute(d, b) != 0;
  if (a_bench && b_on) return tactics_screens_make_substitution(d, a, b);
  if (a_on && b_bench) return tactics_screens_make_substitution(d, b, a);
  if (!a_on || !b_on || !d.begin_change()) return 0;
  if (!d.current.formation.swap_slots(slot_a, slot_b)) {
    d.undo_change();
    return 0;
  }
  d.current.changed = 1;
  return 1;
}

int tactics_screens_make_substitution(TACTICS_SCREEN_DATA& d, int on, int off) {
  if (bad_row(on) || bad_row(off)) {
    ERROR_REPORT();
    return 0;
  }
  if (!d.engine || !d.changes_allowed || !tactics_screens_is_unused_substitute(d, on) || !on_pitch(d, off, nullptr))
    return 0;
  const int again = entry_bringing_on(d.current, off);
  // A player brought on on this visit gives his place to another without a second substitution.
  if (again < 0 && (tactics_screens_substitutions_open(d) <= 0 || d.current.substitution_count >= TACTICS_SUBSTITUTIONS))
    return 0;
  if (!d.begin_change()) return 0;
  TACTICS_EDIT_STATE& s = d.current;
  int replaced = off;
  if (again >= 0) {
    replaced = s.going_off[again];
    s.players[off] = tactics_screens_engine_player(d, off);
    s.players[replaced] = tactics_screens_engine_player(d, replaced);
    s.coming_on[again] = static_cast<uint8_t>(on);
  } else {
    s.coming_on[s.substitution_count] = static_cast<uint8_t>(on);
    s.going_off[s.substitution_count] = static_cast<uint8_t>(off);
    ++s.substitution_count;
  }
  const uint8_t minute = d.engine->capped_minute();
  TACTICS_MATCH_PLAYER& coming = s.players[on];
  TACTICS_MATCH_PLAYER& going = s.players[replaced];
  coming.minute_on = minute;
  coming.formation_slot = static_cast<uint8_t>(slot_of(going));
  going.formation_slot = TACTICS_SLOT_SUBSTITUTED;
  going.minute_substituted = minute;
  going.substituted = 1;
  s.changed = 1;
  return 1;
}

void tactics_screens_event_tag(const TACTICS_SCREEN_DATA& d, int row, char* out, int size, bool* warning) {
  if (!out || size <= 0) return;
  out[0] = 0;
  if (bad_row(row)) {
    ERROR_REPORT();
    return;
  }
  const TACTICS_MATCH_PLAYER& p = d.current.players[row];
  if (!d.engine || !p.staff) return;
  const auto length = static_cast<size_t>(size);
  const struct {
    uint8_t minute;
    const char* text;
    bool warning;
  } tags[] = {{p.minute_injured, "inj <%d - minute>", true},
              {p.minute_sent_off, "off <%d - minute>", true},
              {p.minute_substituted, "sub <%d - minute>", true},
              {p.minute_on, "on <%d - minute>", false}};
  for (const auto& tag : tags) {
    if (tag.minute == 255) continue;
    lang_format(out, length, tag.text, tag.minute + 1);
    if (warning) *warning = tag.warning;
    return;
  }
}

STAFF* tactics_screens_marked_player(TACTICS_SCREEN_DATA& d, int row) {
  int slot = -1;
  if (bad_row(row) || !d.opponent || !on_pitch(d, row, &slot)) return nullptr;
  return marked_by_slot(d, row, slot, 0);
}

STAFF* tactics_screens_marker(TACTICS_SCREEN_DATA& d, int row) {
  const STAFF* person = bad_row(row) ? nullptr : tactics_screens_row_player(d, row, 0);
  if (!person || !d.engine || !d.opponent) return nullptr;
  for (int other = 0; other < TACTICS_ROWS; ++other) {
    int slot = -1;
    if (!tactics_screens_row_on_pitch(d, other, &slot, 1)) continue;
    if (marked_by_slot(d, other, slot, 1) == person) return tactics_screens_row_player(d, other, 1);
  }
  return nullptr;
}

void tactics_screens_leave_warnings(TACTICS_SCREEN_DATA& d, char* out, int size) {
  if (!out || size <= 0) return;
  out[0] = 0;
  if (!d.engine) return;
  std::string text;
  substitution_sentences(d, text);
  captain_sentence(d, text);
  takers_sentence(d, text);
  if (!text.empty() && d.changes_allowed) {
    char question[100];
    add_sentence(text, lang_format(question, "Return to the match ?"));
  }
  std::snprintf(out, static_cast<size_t>(size), "%s", text.c_str());
}

void tactics_screens_choose_captain(TACTICS_SCREEN_DATA& d) {
  const int best = best_on_pitch(d);
  if (!d.engine || captain_on_pitch(d) || best < 0 || !d.begin_change()) return;
  d.current.captain = d.current.players[best].staff->id;
  d.current.changed = 1;
}

void tactics_screens_commit_substitutions(TACTICS_SCREEN_DATA& d) {
  KZ3_MATCH_ENGINE* e = d.engine;
  if (!e) return;
  const TACTICS_EDIT_STATE& s = d.current;
  const int side = d.side;
  const int count = s.substitution_count;
  if (count > 0) e->raise_team_event(count >= 3 ? 8025 : count == 2 ? 8028 : 8026, side);
  const uint8_t minute = e->capped_minute();
  for (int i = 0; i < count; ++i) {
    MATCH_PLAYER& coming = e->players[side][s.coming_on[i]];
    MATCH_PLAYER& going = e->players[side][s.going_off[i]];
    if (coming.formation_slot != SLOT_BENCH || !(going.formation_slot >= 0 || going.formation_slot == SLOT_INJURED))
      continue;  // the match moved on meanwhile: nothing to carry out for this entry
    const int slot = going.formation_slot == SLOT_INJURED ? going.previous_slot : going.formation_slot;
    e->bring_on_player(coming);
    coming.minute_on = minute;
    coming.formation_slot = static_cast<int8_t>(slot);
    e->remove_player_from_pitch(going, -1);
    going.formation_slot = SLOT_SUBSTITUTED;
    going.minute_off = minute;
    going.substituted = 1;
    --e->managers[side].substitutes_left;
    e->raise_player_event(going.minute_injured != MINUTE_NONE ? 8407 : 8027, &coming, &going);
  }
  e->clear_goalkeeper(side);
  e->get_goalkeeper(side);
  e->count_players_on_pitch(side);
  e->update_cohesion(side);
  e->managers[side].assess_situation();
  e->assign_man_marking();
}
