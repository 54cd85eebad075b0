// The tactics screen's edits by dragging and clicking: the captain and penalty tags, the labels of
// the starting eleven, the markers on the pitch (positions, runs and spots of a ball zone), the
// instruction and marking cycles of the list and the choice of ball zone.
#include <bit>
#include <cmath>

#include "code/database/db_people_records.h"
#include "code/screens/tactics/parts.h"
#include "code/screens/tactics/pitch.h"
#include "code/screens/tactics/screen_data.h"
#include "framework/display.h"
#include "framework/message_box.h"
#include "framework/scrman.h"

namespace {
SCREEN_MANAGER& sm() { return screen_manager; }

// A drop nearer than this to no position is no drop.
constexpr double NEAREST_LIMIT = 800.0;
constexpr int POSITION_COUNT = 31;
constexpr uint64_t INSTRUCTION_WORD = (uint64_t{1} << 48) - 1;

// The positions a marker can be dropped on: the goalkeeper, then each line's five sides.
struct POSITION_TABLE {
  POSITION_FLAGS entries[POSITION_COUNT] = {};
  constexpr POSITION_TABLE() {
    constexpr POSITION_FLAGS lines[] = {POSITION_SWEEPER,   POSITION_DEFENDER,           POSITION_DEFENSIVE_MIDFIELDER,
                                        POSITION_MIDFIELDER, POSITION_ATTACKING_MIDFIELDER, POSITION_FORWARD};
    constexpr POSITION_FLAGS sides[] = {POSITION_LEFT, POSITION_LEFT_CENTRE, POSITION_CENTRE, POSITION_RIGHT_CENTRE,
                                        POSITION_RIGHT};
    int n = 0;
    entries[n++] = POSITION_GOALKEEPER;
    for (POSITION_FLAGS line : lines)
      for (POSITION_FLAGS side : sides) entries[n++] = static_cast<POSITION_FLAGS>(line | side);
  }
};
constexpr POSITION_TABLE POSITIONS;

bool bad_row(intptr_t row) { return row < 0 || row >= TACTICS_ROWS; }
bool bad_slot(intptr_t slot) { return slot < 0 || slot >= FORMATION_SLOTS; }

int phase_of(const TACTICS_EDIT_STATE& s) { return s.page == TACTICS_PAGE_WITH_BALL ? 1 : 0; }

// What the dragged object was dropped on: a row (its row target, tag or label), or a penalty place.
struct DROP {
  int row = -1;
  int place = -1;
};
DROP dropped_on(int16_t event) {
  DROP drop;
  const int16_t target = sm().object_drop_target(event);
  if (target < 0) return drop;
  const int32_t code = sm().display().object_code(target);
  const intptr_t data = sm().display().object_data(target);
  if (code == TACTICS_PENALTY_TAG && data >= 0 && data < TACTICS_PENALTY_TAKERS)
    drop.place = static_cast<int>(data);
  else if ((code == TACTICS_ROW || code == TACTICS_CAPTAIN_TAG || code == TACTICS_LABEL) && !bad_row(data))
    drop.row = static_cast<int>(data);
  return drop;
}

int32_t captain_dropped(TACTICS_SCREEN_DATA& d, int row) {
  const STAFF* person = row >= 0 ? tactics_screens_row_player(d, row, 0) : nullptr;
  if (!person || person->id == d.current.captain || !d.begin_change()) return 0;
  d.current.captain = person->id;
  d.current.changed = 1;
  return screen_redraw;
}

int32_t penalty_dropped(TACTICS_SCREEN_DATA& d, intptr_t place, const DROP& drop) {
  if (place < 0 || place >= TACTICS_PENALTY_TAKERS) {
    ERROR_REPORT();
    return 0;
  }
  const int k = static_cast<int>(place);
  if (drop.place >= 0) return tactics_screens_swap_penalty_order(d, k, drop.place) ? screen_redraw : 0;
  if (drop.row < 0 || d.current.penalty_order[k] == drop.row || !tactics_screens_row_on_pitch(d, drop.row, nullptr, 0))
    return 0;
  return tactics_screens_set_penalty_order(d, k, drop.row) ? screen_redraw : 0;
}

int32_t label_dropped(TACTICS_SCREEN_DATA& d, intptr_t row, int onto) {
  if (bad_row(row) || onto < 0 || onto == row) return 0;
  const int a = static_cast<int>(row);
  if (d.engine) return tactics_screens_swap_rows(d, a, onto) ? screen_redraw : 0;
  // Outside a match the screen arranges the eleven who start; who is selected stays as it is.
  if (a >= TACTICS_STARTERS || onto >= TACTICS_STARTERS || !d.begin_change()) return 0;
  if (!d.current.formation.swap_slots(a, onto)) {
    d.undo_change();
    return 0;
  }
  d.current.changed = 1;
  return screen_redraw;
}

int32_t instruction_clicked(TACTICS_SCREEN_DATA& d, intptr_t value) {
  const int slot = static_cast<int>((value >> 6) & 0x1F);
  const uint64_t bit = instruction_bit(static_cast<int>(value & 0x3F));
  if (bad_slot(slot) || !bit) {
    ERROR_REPORT();
    return 0;
  }
  tactics_screens_set_player_instruction(d, slot, static_cast<uint32_t>(bit), static_cast<uint32_t>(bit >> 32));
  return screen_redraw;
}

int32_t marking_clicked(TACTICS_SCREEN_DATA& d, intptr_t slot) {
  if (bad_slot(slot)) {
    ERROR_REPORT();
    return 0;
  }
  const int s = static_cast<int>(slot);
  const uint8_t kind = d.current.formation.get_marking(s) & (MARKING_NONE | MARKING_ZONAL | MARKING_MAN);
  const uint8_t next = kind == MARKING_NONE ? MARKING_ZONAL : kind == MARKING_ZONAL ? MARKING_MAN : MARKING_NONE;
  tactics_screens_set_marking(d, s, next);
  return screen_redraw;
}

int32_t marker_dropped(TACTICS_SCREEN_DATA& d, int16_t event, intptr_t slot, bool run) {
  const GUIO* marker = sm().display().object(event);
  if (bad_slot(slot) || !marker) {
    ERROR_REPORT();
    return 0;
  }
  const int s = static_cast<int>(slot);
  if (d.current.page != TACTICS_PAGE_OVERVIEW) {
    if (run) return 0;
    return tactics_screens_drop_on_grid(d, s, marker->drop_x1, marker->drop_y1, marker->drop_x2, marker->drop_y2)
               ? screen_redraw
               : 0;
  }
  const int x = (marker->drop_x1 + marker->drop_x2) / 2, y = (marker->drop_y1 + marker->drop_y2) / 2;
  return tactics_screens_drop_on_position(d, s, x, y, run ? 1 : 0) ? screen_redraw : 0;
}

int32_t zone_clicked(TACTICS_SCREEN_DATA& d, intptr_t value) {
  const intptr_t column = value / 100, row = value % 100;
  if (value < 0 || column >= FORMATION_COLUMN_THIRDS || row >= FORMATION_ROW_BANDS) {
    ERROR_REPORT();
    return 0;
  }
  TACTICS_EDIT_STATE& s = d.current;
  s.previous_zone_column = s.zone_column;
  s.previous_zone_row = s.zone_row;
  s.zone_column = static_cast<int16_t>(column);
  s.zone_row = static_cast<int16_t>(row);
  s.previous_page = s.page;
  return screen_redraw;
}

// The change of one slot's spot on the shown zone and page, under the guard.
bool spot_change(TACTICS_SCREEN_DATA& d, int slot, FORMATION_SPOT spot) {
  TACTICS_EDIT_STATE& s = d.current;
  const int phase = phase_of(s);
  const uint8_t other = s.formation.find_slot_at_spot(phase, s.zone_column, s.zone_row, spot);
  if (other == slot || !d.begin_change()) return false;
  const bool done = other != 255 ? s.formation.swap_spots(slot, other, phase, s.zone_column, s.zone_row)
                                 : s.formation.set_spot(slot, phase, s.zone_column, s.zone_row, spot);
  if (!done) {
    d.undo_change();
    return false;
  }
  s.changed = 1;
  return true;
}
}  // namespace

TACTICS_PITCH tactics_screens_pitch_area() {
  const float margin = 2 * TACTICS_PITCH_SCALE;
  return {static_cast<int>(TACTICS_PITCH_LEFT + margin), static_cast<int>(TACTICS_PITCH_TOP + margin),
          static_cast<int>(TACTICS_PITCH_RIGHT - margin), static_cast<int>(TACTICS_PITCH_BOTTOM - margin)};
}

bool tactics_screens_point_of(const FORMATION& f, POSITION_FLAGS position, const TACTICS_PITCH& p, int* x, int* y) {
  const POSITION_FLAGS line_bits = position & 0x7F;
  bool centre = false;
  for (int s = 0; s < FORMATION_SLOTS && !centre; ++s) {
    const POSITION_FLAGS other = f.get_position(s, false);
    centre = (other & line_bits) && (other & POSITION_CENTRE);
  }
  return tactics_screens_position_point(position, p.left, p.top, p.right, p.bottom, x, y, centre ? 1 : 0) != 0;
}

void tactics_screens_spot_point(const FORMATION_SPOT& s, const TACTICS_PITCH& p, int* x, int* y) {
  const int w = p.right - p.left, h = p.bottom - p.top;
  *x = p.left + (2 * s.x + 1) * w / (2 * FORMATION_GRID_COLUMNS);
  *y = p.bottom - (2 * s.y + 1) * h / (2 * FORMATION_GRID_ROWS);
}

int instruction_bit_index(uint32_t low, uint32_t high) {
  if (high > 0xFFFF) return 255;
  const uint64_t word = (uint64_t{high} << 32) | low;
  return std::popcount(word) == 1 ? std::countr_zero(word) : 255;
}

uint64_t instruction_bit(int index) { return index >= 0 && index < 48 ? uint64_t{1} << index & INSTRUCTION_WORD : 0; }

int tactics_screens_drop_on_position(TACTICS_SCREEN_DATA& d, int slot, int x, int y, int run) {
  if (bad_slot(slot)) {
    ERROR_REPORT();
    return 0;
  }
  FORMATION& f = d.current.formation;
  const TACTICS_PITCH pitch = tactics_screens_pitch_area();
  int best = -1;
  double best_distance = NEAREST_LIMIT;
  for (int i = 0; i < POSITION_COUNT; ++i) {
    int px = 0, py = 0;
    if (!tactics_screens_point_of(f, POSITIONS.entries[i], pitch, &px, &py)) continue;
    const double distance = std::hypot(static_cast<double>(px - x), static_cast<double>(py - y));
    if (distance < best_distance) {
      best = i;
      best_distance = distance;
    }
  }
  if (best < 0) return 0;
  const POSITION_FLAGS position = POSITIONS.entries[best];
  if (run) {
    if (f.get_position(slot, true) == position || !d.begin_change()) return 0;
    d.current.formation.set_position(slot, position, true);
  } else {
    const uint8_t other = f.find_slot(position);
    if (other == slot || !d.begin_change()) return 0;
    FORMATION& edited = d.current.formation;
    if (!(other != 255 ? edited.swap_slots(slot, other) : edited.set_position(slot, position, false))) {
      d.undo_change();
      return 0;
    }
  }
  d.current.changed = 1;
  return 1;
}

int tactics_screens_drop_on_grid(TACTICS_SCREEN_DATA& d, int slot, int x1, int y1, int x2, int y2) {
  if (bad_slot(slot)) {
    ERROR_REPORT();
    return 0;
  }
  if (d.current.page == TACTICS_PAGE_OVERVIEW) return 0;
  const TACTICS_PITCH p = tactics_screens_pitch_area();
  const double w = static_cast<double>(p.right - p.left) / FORMATION_GRID_COLUMNS;
  const double h = static_cast<double>(p.bottom - p.top) / FORMATION_GRID_ROWS;
  double best_area = 0;
  FORMATION_SPOT best{};
  for (int c = 0; c < FORMATION_GRID_COLUMNS; ++c) {
    for (int r = 0; r < FORMATION_GRID_ROWS; ++r) {
      const double left = p.left + c * w, right = left + w;
      const double bottom = p.bottom - r * h, top = bottom - h;
      const double across = std::min<double>(right, x2) - std::max<double>(left, x1);
      const double along = std::min<double>(bottom, y2) - std::max<double>(top, y1);
      if (across <= 0 || along <= 0 || across * along <= best_area) continue;
      best_area = across * along;
      best.x = static_cast<int16_t>(c);
      best.y = static_cast<int16_t>(r);
    }
  }
  return best_area > 0 && spot_change(d, slot, best) ? 1 : 0;
}

int32_t tactics_screens_edit_command(TACTICS_SCREEN_DATA& d, int16_t event, int32_t command, intptr_t value) {
  if (d.view_only) return 0;
  switch (command) {
    case TACTICS_CAPTAIN_TAG:
      return captain_dropped(d, dropped_on(event).row);
    case TACTICS_PENALTY_TAG:
      return penalty_dropped(d, value, dropped_on(event));
    case TACTICS_LABEL:
      return label_dropped(d, value, dropped_on(event).row);
    case TACTICS_INSTRUCTION:
      return instruction_clicked(d, value);
    case TACTICS_MARKING:
      return marking_clicked(d, value);
    case TACTICS_MARKER:
    case TACTICS_MARKER_RUN:
      return marker_dropped(d, event, value, command == TACTICS_MARKER_RUN);
    case TACTICS_ZONE:
      return zone_clicked(d, value);
    default:
      return 0;
  }
}
