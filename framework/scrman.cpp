// The screen manager's own state: its construction and teardown, each entry's screen stack (adding,
// closing and must-see screens), and the parameter cells of the current screen.
#include "framework/scrman.h"

#include <cstring>
#include <new>

#include "framework/display_cache.h"
#include "framework/game_entry.h"
#include "framework/main.h"
#include "framework/message_box.h"
#include "framework/network.h"

SCREEN_MANAGER screen_manager;

namespace {
// Failing checks of the screen manager are reported under its own source name.
void report(int line) { error_report("scrman.cpp", line); }

// A check that cannot go on without a current screen: the report, then the fatal end.
[[noreturn]] void no_current_screen(int line) {
  report(line);
  fatal_exit();
}

void free_cell(SCREEN_CELL& cell) {
  if (cell.owned) delete[] reinterpret_cast<char*>(cell.value);
  cell.value = 0;
  cell.owned = 0;
}
}  // namespace

SCREEN_MANAGER::SCREEN_MANAGER()
    : local_display(std::make_unique<DISPLAY>(0)), mirror_display(std::make_unique<DISPLAY>(1)) {
  construct_state();
  screen_manager_install_window_callbacks();
}

SCREEN_MANAGER::~SCREEN_MANAGER() { destroy_state(); }

void SCREEN_MANAGER::construct_state() {
  for (auto& slot : slots)
    for (auto& e : slot) e = MANAGER_ENTRY{};
  std::memset(entry_counts, 0, sizeof(entry_counts));
  std::memset(remote_sound_flags, 0, sizeof(remote_sound_flags));
  default_screen = DEFAULT_SCREEN{};
  local_command = nullptr;
  local_command_code = local_command_replacement = 0;
  pending_manager = 0;
  send_buffer.clear();
  current_player = 0;
  joined_slot = -1;
  sender = 0;
  network_game_active = returning = waiting_for_host = running = 0;
  after_turn = nullptr;
  background_off = 0;
  pending_command = 0;
  dialog_purpose = dialog_answer = 0;
  join_callback = leave_callback = nullptr;
  sound_requests.clear();
  set_up_entry(slots[0][0], 0);
  entry_counts[0] = 1;
}

// At process exit the game has been freed already: the screens left are freed without calling
// them, since their leave callbacks would reach into the freed game.
void SCREEN_MANAGER::destroy_state() {
  free_all_lists();
  if (network) {
    shutdown_network();
    delete network;
    network = nullptr;
  }
}

void SCREEN_MANAGER::reset_all() {
  free_all_lists();
  if (network) {
    delete network;
    network = nullptr;
  }
  display_cache_free();
  // Fresh displays: no background, no print job, nothing from the screens before.
  local_display->reset(1);
  mirror_display->reset(1);
  local_display = std::make_unique<DISPLAY>(0);
  mirror_display = std::make_unique<DISPLAY>(1);
  construct_state();
  screen_manager_install_window_callbacks();
}

// ---- screen lists ----

void SCREEN_MANAGER::free_screen(SCREEN* screen) {
  for (auto& cell : screen->cells) free_cell(cell);
  delete screen;
}

void SCREEN_MANAGER::run_leave(MANAGER_ENTRY& e) {
  if (e.current && e.current->leave) e.current->leave();
}

// A screen that leaves the list while the game goes on runs its close callback first, as the
// current screen, so it frees (or hands on) what its cells hold.
void SCREEN_MANAGER::close_dropped(MANAGER_ENTRY& e, SCREEN* screen) {
  if (!screen->close) return;
  SCREEN* current = e.current;
  e.current = screen;
  screen->close();
  e.current = current;
}

void SCREEN_MANAGER::free_after(MANAGER_ENTRY& e, SCREEN* screen) {
  SCREEN* later = screen->later;
  while (later) {
    SCREEN* next = later->later;
    if (later->must_see) --e.must_see_count;
    --e.screen_count;
    close_dropped(e, later);
    free_screen(later);
    later = next;
  }
  screen->later = nullptr;
  e.last = screen;
}

void SCREEN_MANAGER::drop_oldest(MANAGER_ENTRY& e) {
  SCREEN* oldest = e.first;
  e.first = oldest->later;
  if (e.first) e.first->earlier = nullptr;
  --e.screen_count;
  close_dropped(e, oldest);
  free_screen(oldest);
}

int SCREEN_MANAGER::add_screen(SCREEN_CALLBACK draw, SCREEN_HANDLER handle, int must_see,
                               SCREEN_CALLBACK leave, SCREEN_CALLBACK close) {
  MANAGER_ENTRY& e = entry();
  bool substituted = false;
  if (e.manager == 0 && e.screen_count == 0 && default_screen.draw) {
    draw = default_screen.draw;
    handle = default_screen.handle;
    must_see = default_screen.must_see;
    leave = default_screen.leave;
    close = default_screen.close;
    substituted = true;
  }
  if (!draw || !handle) {
    report(__LINE__);
    return 0;
  }
  if (e.current && must_see) {
    // A must-see screen is opened at most once per list: show the one already there instead.
    for (SCREEN* s = e.first; s; s = s->later) {
      if (!s->must_see || s->draw != draw) continue;
      SCREEN* shown = s;
      for (SCREEN* t = s; t; t = t->later)
        if (t->must_see) shown = t;
      if (shown->draw == draw) e.current = shown;
      // The manager has an unanswered dialog: he takes part in the next run.
      e.dirty = 1;
      return 0;
    }
  }
  if (e.current && e.current != e.last) free_after(e, e.current);
  if (e.screen_count > screen_list_limit) {
    if (e.first->must_see) return 0;
    drop_oldest(e);
  }
  run_leave(e);
  SCREEN* screen = new SCREEN{};
  screen->draw = draw;
  screen->handle = handle;
  screen->must_see = must_see;
  screen->leave = leave;
  screen->close = close;
  std::strcpy(screen->name, "\\");
  if (must_see) ++e.must_see_count;
  screen->earlier = e.last;
  if (e.last) e.last->later = screen;
  e.last = screen;
  if (!e.first) e.first = screen;
  e.current = screen;
  ++e.screen_count;
  e.inactive = 0;
  e.reported_area = -1;
  e.reported_first_row = 0;
  if (must_see) e.done = 0;
  e.dirty = 1;
  if (substituted)
    for (int i = 0; i < default_screen.count; ++i) set_value(i, default_screen.values[i], 0);
  return 1;
}

template <typename F>
void SCREEN_MANAGER::for_each_matching_entry(MANAGER_KEY manager, F&& operation) {
  int16_t saved = current_player;
  for (int s = 0; s < screen_player_slots; ++s) {
    int count = entry_counts[s];
    if (count == 0) continue;
    current_player = static_cast<int16_t>(s);
    if (manager == 0 || slots[s][0].manager == manager) operation();
    for (int k = 1; k < count; ++k) {
      exchange_entries(s, 0, k);
      if (manager == 0 || slots[s][0].manager == manager) operation();
    }
    if (count > 1) exchange_entries(s, 0, 1);
  }
  current_player = saved;
}

int SCREEN_MANAGER::add_screen_to_all(MANAGER_KEY manager, SCREEN_CALLBACK draw,
                                      SCREEN_HANDLER handle, int must_see, SCREEN_CALLBACK leave,
                                      SCREEN_CALLBACK close) {
  for_each_matching_entry(manager, [&] { add_screen(draw, handle, must_see, leave, close); });
  return 1;
}

void SCREEN_MANAGER::set_default_screen(SCREEN_CALLBACK draw, SCREEN_HANDLER handle,
                                        int must_see, SCREEN_CALLBACK leave,
                                        SCREEN_CALLBACK close, const intptr_t* values,
                                        int16_t count) {
  default_screen = DEFAULT_SCREEN{};
  default_screen.draw = draw;
  default_screen.handle = handle;
  default_screen.must_see = must_see;
  default_screen.leave = leave;
  default_screen.close = close;
  if (count < 0 || !values) count = 0;
  if (count > screen_cell_count) count = screen_cell_count;
  for (int i = 0; i < count; ++i) default_screen.values[i] = values[i];
  default_screen.count = count;
}

int SCREEN_MANAGER::add_default_screen() {
  if (!default_screen.draw || !add_screen(default_screen.draw, default_screen.handle, default_screen.must_see,
                                          default_screen.leave, default_screen.close))
    return 0;
  for (int i = 0; i < default_screen.count; ++i) set_value(i, default_screen.values[i], 0);
  return 1;
}

void SCREEN_MANAGER::close_screens() {
  MANAGER_ENTRY& e = entry();
  SCREEN* s = e.first;
  while (s) {
    SCREEN* next = s->later;
    free_screen(s);
    s = next;
  }
  e.first = e.last = e.current = nullptr;
  e.must_see_count = 0;
  e.screen_count = 0;
}

int SCREEN_MANAGER::close_player_screens() {
  MANAGER_ENTRY& e = entry();
  if (e.must_see_count > 0) {
    for (SCREEN* s = e.last; s; s = s->earlier) {
      if (s->must_see && !s->close) {
        e.current = s;
        e.dirty = 1;
        return 0;
      }
    }
  }
  if (e.current) {
    run_closes(e);
    run_leave(e);
    e.display->reset(1);
    e.current = nullptr;
  }
  e.dirty = 0;
  close_screens();
  return 1;
}

void SCREEN_MANAGER::run_closes(MANAGER_ENTRY& e) {
  SCREEN* current = e.current;
  for (SCREEN* s = e.first; s; s = s->later) {
    if (!s->close) continue;
    // Each callback reads and frees its own screen's cells.
    e.current = s;
    s->close();
  }
  e.current = current;
}

bool SCREEN_MANAGER::is_first_screen(int override_must_see) {
  SCREEN* s = current_screen();
  if (!s) no_current_screen(__LINE__);
  return !s->earlier || (s->must_see && override_must_see == 0);
}

bool SCREEN_MANAGER::is_last_screen() {
  SCREEN* s = current_screen();
  if (!s) no_current_screen(__LINE__);
  return !s->later;
}

int SCREEN_MANAGER::is_must_see_screen() {
  SCREEN* s = current_screen();
  if (!s) no_current_screen(__LINE__);
  return s->must_see;
}

bool SCREEN_MANAGER::has_close_callback() {
  SCREEN* s = current_screen();
  if (!s) no_current_screen(__LINE__);
  return s->close != nullptr;
}

const char* SCREEN_MANAGER::screen_name() {
  SCREEN* s = current_screen();
  return s ? s->name : "";
}

void SCREEN_MANAGER::set_screen_name(const char* name) {
  SCREEN* s = current_screen();
  if (!s) return;
  // A longer name is cut to the field's 259 characters.
  std::snprintf(s->name, sizeof(s->name), "%s", name ? name : "");
}

int SCREEN_MANAGER::count_must_see() {
  int total = 0;
  for (auto& slot : slots)
    for (auto& e : slot) total += e.must_see_count;
  return total;
}

// ---- parameter cells ----

intptr_t SCREEN_MANAGER::get_value(int cell) {
  SCREEN* s = current_screen();
  if (!s) no_current_screen(__LINE__);
  if (cell < 0 || cell >= screen_cell_count) {
    report(__LINE__);
    return 0;
  }
  return s->cells[cell].value;
}

char* SCREEN_MANAGER::set_buffer(int cell, size_t size) {
  SCREEN* s = current_screen();
  if (!s) no_current_screen(__LINE__);
  if (cell < 0 || cell >= screen_cell_count || size == 0) {
    report(__LINE__);
    return nullptr;
  }
  char* block = new (std::nothrow) char[size]();
  SCREEN_CELL& c = s->cells[cell];
  free_cell(c);
  if (!block) {
    report(__LINE__);
    return nullptr;
  }
  c.value = reinterpret_cast<intptr_t>(block);
  c.owned = 1;
  return block;
}

const char* SCREEN_MANAGER::get_text(int cell) {
  intptr_t value = get_value(cell);
  SCREEN* s = current_screen();
  if (cell < 0 || cell >= screen_cell_count || !s->cells[cell].owned || value == 0) return "";
  return reinterpret_cast<const char*>(value);
}

void SCREEN_MANAGER::set_value(int cell, intptr_t value, int is_text) {
  SCREEN* s = current_screen();
  if (!s) no_current_screen(__LINE__);
  if (cell < 0 || cell >= screen_cell_count) {
    report(__LINE__);
    return;
  }
  SCREEN_CELL& c = s->cells[cell];
  if (!is_text || value == 0) {
    free_cell(c);
    c.value = value;
    return;
  }
  // Copy before freeing: the new text may be the cell's own.
  const char* text = reinterpret_cast<const char*>(value);
  size_t size = std::strlen(text) + 1;
  char* copy = new (std::nothrow) char[size];
  if (copy) std::memcpy(copy, text, size);
  free_cell(c);
  if (!copy) {
    report(__LINE__);
    return;
  }
  c.value = reinterpret_cast<intptr_t>(copy);
  c.owned = 1;
}

void SCREEN_MANAGER::set_value_all(MANAGER_KEY manager, int cell, intptr_t value, int is_text) {
  for_each_matching_entry(manager, [&] { set_value(cell, value, is_text); });
}

void SCREEN_MANAGER::free_all_lists() {
  int16_t saved = current_player;
  for (int s = 0; s < screen_player_slots; ++s) {
    current_player = static_cast<int16_t>(s);
    for (int k = 0; k < entry_counts[s]; ++k) {
      exchange_entries(s, 0, k);
      close_screens();
    }
  }
  current_player = saved;
}
