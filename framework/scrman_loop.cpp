// The screen loop: every human decision of the game is taken inside SCREEN_MANAGER::monitor.
#include "framework/lang_format.h"
#include "framework/main.h"
#include "framework/message_box.h"
#include "framework/network.h"
#include "framework/graphics.h"
#include "framework/scrman.h"
#include "framework/utils.h"
#include "platform/input.h"
#include "platform/system.h"

namespace {
void report(int line) { error_report("scrman.cpp", line); }

// Without anything to do the loop waits briefly for a window event instead of spinning.
constexpr int idle_wait_ms = 10;

void default_idle_wait() {
  uint32_t before = utils_clock();
  if (platform::wait_input(idle_wait_ms)) return;
  // Without a window the wait returns at once: sleep the rest of the interval.
  uint32_t waited = utils_clock() - before;
  if (waited < static_cast<uint32_t>(idle_wait_ms)) platform::sleep_ms(idle_wait_ms - static_cast<int>(waited));
}

// Pops and dialog chains that call handlers again are bounded, so that a handler answering the
// same code forever cannot hang the loop.
constexpr int max_codes_per_turn = 256;
// Messages dropped when a run of the loop starts: a few for each PC.
constexpr int stale_message_limit = 16 * screen_player_slots;
}  // namespace

bool SCREEN_MANAGER::monitor() {
  monitor_begin();
  for (;;) {
    if (monitor_turn()) break;
    bool idle = run_event == -1 && joined_slot == -1 && !run_message_read;
    for (int s = 0; s < screen_player_slots && idle; ++s)
      if (entry_counts[s] > 0 && slots[s][0].dirty) idle = false;
    if (idle) wait_idle();
  }
  return monitor_end();
}

void SCREEN_MANAGER::wait_idle() { (idle_wait ? idle_wait : default_idle_wait)(); }

void SCREEN_MANAGER::monitor_begin() {
  running = 1;
  bool is_565 = graphics_is_565();
  local_display->sender_is_565 = is_565;
  mirror_display->sender_is_565 = is_565;
  local_display->dimmed = 0;
  run_start_time = platform::time_seconds();
  run_all_done = false;
  run_last_code = 0;
  run_event = -1;
  run_rotating_slot = 0;
  run_message_read = false;
  start_run_entries();
  if (network) {
    // What the PCs sent while no loop ran is dropped: a bounded number of messages, the PCs taking
    // turns, so that a PC sending without pause cannot keep the loop from starting.
    int16_t player = 0;
    for (int i = 0; i < stale_message_limit && network->poll(send_buffer, player); ++i) {
    }
  }
}

void SCREEN_MANAGER::start_run_entries() {
  for (int s = 0; s < screen_player_slots; ++s) {
    for (int k = 0; k < entry_counts[s]; ++k) {
      MANAGER_ENTRY& e = slots[s][k];
      if (!e.dirty) {
        e.inactive = 1;
        e.done = 1;
        continue;
      }
      e.inactive = 0;
      e.done = 0;
      // The first entry that takes part becomes the slot's current manager.
      if (slots[s][0].inactive) exchange_entries(s, 0, k);
    }
  }
}

void SCREEN_MANAGER::redraw_pass() {
  for (int s = 0; s < screen_player_slots; ++s) {
    MANAGER_ENTRY& e = slots[s][0];
    if (!e.dirty) continue;
    current_player = static_cast<int16_t>(s);
    e.dirty = 0;
    if (entry_counts[s] == 0 || !e.current) continue;
    if (s == 0) mouse_buttons[0] = mouse_buttons[1] = 0;
    DISPLAY& d = *e.display;
    d.reset(1);
    d.building = 1;
    e.current->draw();
    d.building = 0;
    d.dimmed = 0;
    if (e.network_id == 0)
      d.redraw();
    else
      d.send_screen(network, e.network_id);
  }
}

// Takes the turn's event. False when the turn ends without serving a slot: a message from a PC
// without a slot was dropped, or a joined slot had gone (then `restart` is set).
bool SCREEN_MANAGER::take_event(int16_t& slot, int16_t& event, bool& restart) {
  event = -1;
  restart = false;
  if (joined_slot != -1) {
    slot = joined_slot;
    joined_slot = -1;
    if (entry_counts[slot] > 0) return true;
    restart = true;
    return false;
  }
  int16_t from = 0;
  if (network && network->poll(send_buffer, from)) {
    run_message_read = true;
    sender = from;
    for (int s = 0; s < screen_player_slots; ++s) {
      if (entry_counts[s] == 0 || slots[s][0].network_id != from) continue;
      slot = static_cast<int16_t>(s);
      current_player = slot;
      if (!slots[s][0].inactive)
        event = slots[s][0].display->dispatch_message(network, from, send_buffer);
      return true;
    }
    return false;
  }
  // Local input, the rotating slot moving on to the next slot that takes part.
  int r = run_rotating_slot;
  for (;;) {
    if (++r >= screen_player_slots) {
      r = 0;
      break;
    }
    if (entry_counts[r] > 0 && !slots[r][0].inactive) break;
  }
  run_rotating_slot = static_cast<int16_t>(r);
  slot = static_cast<int16_t>(r);
  current_player = slot;
  if (r == 0 && !slots[0][0].inactive) event = local_display->get_input();
  return true;
}

int32_t SCREEN_MANAGER::call_handler(int16_t event) {
  MANAGER_ENTRY& e = entry();
  if (e.inactive) return 0;
  if (local_command && object_command(event) == static_cast<int16_t>(local_command_code)) {
    local_command(0);
    return screen_redraw;
  }
  return e.current->handle(event);
}

bool SCREEN_MANAGER::monitor_turn() {
  run_last_code = 0;
  run_message_read = false;
  redraw_pass();
  pump_messages();
  int16_t slot = 0;
  int16_t event = -1;
  bool restart = false;
  bool served = take_event(slot, event, restart);
  run_event = event;
  if (restart) {
    run_all_done = false;
    return false;
  }
  if (served) {
    current_player = slot;
    // The local turn comes back to slot 0 even when it has no entries: nothing to serve there.
    if (slot < 0 || slot >= screen_player_slots || entry_counts[slot] == 0) served = false;
    else if (!entry().current) served = recover_empty_slot();
  }
  if (served) {
    int32_t code = call_handler(event);
    release_finished_sound();
    run_last_code = act_on_code(slot, event, code);
    run_all_done = all_done();
    if (after_turn) after_turn();
  }
  return run_all_done || run_last_code == screen_leave_loop;
}

// A slot left without a screen is reported once and given the default screen; without one it
// counts as done, so that the run can end instead of failing the same check on every turn.
bool SCREEN_MANAGER::recover_empty_slot() {
  report(__LINE__);
  if (add_default_screen()) return false;
  MANAGER_ENTRY& e = entry();
  e.done = 1;
  e.inactive = 1;
  run_all_done = all_done();
  return false;
}

bool SCREEN_MANAGER::all_done() const {
  for (int s = 0; s < screen_player_slots; ++s)
    if (entry_counts[s] > 0 && !slots[s][0].done) return false;
  return true;
}

int32_t SCREEN_MANAGER::act_on_code(int16_t slot, int16_t event, int32_t code) {
  current_player = slot;
  for (int round = 0; round < max_codes_per_turn; ++round) {
    MANAGER_ENTRY& e = entry();
    switch (code) {
      case screen_home:
        run_leave(e);
        if (e.first) {
          e.current = e.first;
          e.dirty = 1;
        }
        return code;
      case screen_back:
        run_leave(e);
        if (e.current && e.current->earlier && !e.current->must_see) {
          e.current = e.current->earlier;
          e.dirty = 1;
        }
        return code;
      case screen_forward:
        run_leave(e);
        if (e.current && e.current->later) {
          e.current = e.current->later;
          e.dirty = 1;
        }
        return code;
      case screen_redraw:
      case screen_redraw_again:
        e.dirty = 1;
        return code;
      case screen_finish:
      case screen_finish_for_good:
      case screen_finish_pc:
      case screen_finish_checked:
        return finish(code);
      case screen_close_dialog:
      case screen_close_dialog_chain:
        code = pop_dialog(code);
        if (code == 0) {
          entry().dirty = 1;
          return code;
        }
        continue;
      case screen_end_client:
        send_finish(sender);
        [[fallthrough]];
      default:
        // Nothing to do: a clicked object's screen is shown again without being rebuilt.
        if (event != -1 && !entry().dirty) redraw(0, 0);
        return code;
    }
  }
  return 0;
}

int32_t SCREEN_MANAGER::finish(int32_t code) {
  int slot = current_player;
  MANAGER_ENTRY& e = slots[slot][0];
  if (e.must_see_count > 0) {
    SCREEN* unanswered = nullptr;
    for (SCREEN* s = e.last; s && !unanswered; s = s->earlier)
      if (s->must_see && (!s->close || code == screen_finish_checked)) unanswered = s;
    if (unanswered) {
      // The manager must answer that screen first.
      e.current = unanswered;
      e.dirty = 1;
      select_pending_manager();
      return 0;
    }
    code = 0;
  }
  if (code == screen_finish_for_good) {
    e.done = 1;
    e.inactive = 1;
  } else if (!e.inactive) {
    e.done = !e.done;  // a second Continue withdraws the first
  }
  e.dirty = 1;
  // Hot seat: the next manager of this PC who takes part and has not finished gets his turn.
  for (int k = 0; k < entry_counts[slot]; ++k) {
    MANAGER_ENTRY& other = slots[slot][k];
    if (code == screen_finish_pc && !other.inactive) {
      other.done = slots[slot][0].done;
      other.dirty = 1;
    }
    if (!other.inactive && !other.done) {
      exchange_entries(slot, 0, k);
      slots[slot][0].dirty = 1;
      break;
    }
  }
  select_pending_manager();
  return code;
}

void SCREEN_MANAGER::select_pending_manager() {
  if (!pending_manager) return;
  select_manager(pending_manager);
  pending_manager = 0;
}

int32_t SCREEN_MANAGER::pop_dialog(int32_t code) {
  MANAGER_ENTRY& e = entry();
  run_leave(e);
  if (code == screen_close_dialog) {
    for (;;) {
      SCREEN* top = e.last;
      bool was_must_see = top->must_see != 0;
      if (was_must_see) --e.must_see_count;
      if (!top->earlier) {
        e.must_see_count = 0;
        return screen_finish;
      }
      e.last = e.current = top->earlier;
      e.last->later = nullptr;
      free_screen(top);
      --e.screen_count;
      if (was_must_see) break;
    }
  } else {
    SCREEN* bottom = nullptr;
    for (SCREEN* s = e.last; s && !bottom; s = s->earlier)
      if (s->must_see && (!s->earlier || !s->earlier->must_see)) bottom = s;
    if (bottom && bottom == e.first) {
      e.must_see_count = 0;
      return screen_finish;
    }
    if (bottom) {
      e.last = e.current = bottom->earlier;
      e.last->later = nullptr;
      for (SCREEN* s = bottom; s;) {
        SCREEN* next = s->later;
        if (s->must_see) --e.must_see_count;
        --e.screen_count;
        free_screen(s);
        s = next;
      }
    }
  }
  returning = 1;
  int32_t result = e.current->handle(-1);
  returning = 0;
  return result;
}

bool SCREEN_MANAGER::monitor_end() {
  char text[100];
  show_progress(lang_format(text, "Processing, Please Wait ..."), 0, 0, -1);
  for (int s = 0; s < screen_player_slots; ++s) {
    if (entry_counts[s] == 0) continue;
    current_player = static_cast<int16_t>(s);
    for (int k = 0; k < entry_counts[s]; ++k) {
      exchange_entries(s, 0, k);
      close_entry_for_end(slots[s][0]);
    }
  }
  current_player = 0;
  local_display->dimmed = 1;
  running = 0;
  return run_last_code == screen_finish;
}

void SCREEN_MANAGER::close_entry_for_end(MANAGER_ENTRY& e) {
  if (e.current) {
    run_closes(e);
    run_leave(e);
    e.display->reset(1);
  }
  e.dirty = 0;
  close_screens();
}
