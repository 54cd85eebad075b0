// Player slots, the managers who share a PC in turn, and the local side of the network game.
#include <cstring>

#include "framework/display.h"
#include "framework/display_cache.h"
#include "framework/message_box.h"
#include "framework/network.h"
#include "framework/screen_message_kinds.h"
#include "framework/scrman.h"

namespace {
void joined_from_network(int16_t network_id) { screen_manager.on_player_joined(network_id); }
void left_from_network(int16_t network_id) { screen_manager.on_player_left(network_id); }
}  // namespace

void SCREEN_MANAGER::exchange_entries(int slot, int a, int b) {
  if (a == b) return;
  MANAGER_ENTRY held = slots[slot][a];
  slots[slot][a] = slots[slot][b];
  slots[slot][b] = held;
}

void SCREEN_MANAGER::set_up_entry(MANAGER_ENTRY& e, int16_t network_id) {
  e = MANAGER_ENTRY{};
  e.network_id = network_id;
  e.dirty = 1;
  e.reported_area = -1;
  e.display = network_id == 0 ? local_display.get() : mirror_display.get();
  e.time_stamp = -1;
}

MANAGER_ENTRY* SCREEN_MANAGER::find_entry(MANAGER_KEY manager) {
  for (int s = 0; s < screen_player_slots; ++s)
    for (int k = 0; k < entry_counts[s]; ++k)
      if (slots[s][k].manager == manager) return &slots[s][k];
  return nullptr;
}

bool SCREEN_MANAGER::send_to(int16_t network_id) {
  if (!network) return false;
  return network->send(send_buffer.data, send_buffer.length, network_id);
}

int16_t SCREEN_MANAGER::slot_of_pc(int16_t network_id) const {
  for (int s = 0; s < screen_player_slots; ++s)
    if (entry_counts[s] > 0 && slots[s][0].network_id == network_id) return static_cast<int16_t>(s);
  return -1;
}

void SCREEN_MANAGER::send_finish(int16_t network_id) {
  if (!network) return;
  const uint8_t finish = message_finish;
  network->send(&finish, 1, network_id);
}

void SCREEN_MANAGER::on_player_joined(int16_t network_id) {
  if (network && !network_game_active) return;
  int slot = slot_of_pc(network_id);
  for (int s = 0; s < screen_player_slots && slot < 0; ++s)
    if (entry_counts[s] == 0) slot = s;
  if (slot < 0 || entry_counts[slot] >= screen_slot_entries) return;
  if (network && network->hosting && network_id != 0) {
    // The host keeps each joined PC's screens as sent, from the moment the PC joins.
    display_cache_create(screen_player_slots);
    if (entry_counts[slot] == 0) display_cache_forget(slot);
  }
  for (int k = entry_counts[slot]; k > 0; --k) slots[slot][k] = slots[slot][k - 1];
  ++entry_counts[slot];
  set_up_entry(slots[slot][0], network_id);
  int16_t saved = current_player;
  current_player = static_cast<int16_t>(slot);
  if (join_callback) {
    join_callback(network_id);
    joined_slot = static_cast<int16_t>(slot);
  } else if (entry_counts[slot] > 1) {
    // A manager added to a PC that is in use waits behind the one who plays now.
    slots[slot][0].inactive = 1;
    slots[slot][0].dirty = 0;
    exchange_entries(slot, 0, 1);
  }
  current_player = saved;
}

void SCREEN_MANAGER::add_manager(PLAYER_CALLBACK join, PLAYER_CALLBACK leave, MANAGER_KEY manager) {
  leave_callback = leave;
  int slot = current_player;
  int16_t network_id = slots[slot][0].network_id;
  if (manager == 0) {
    join_callback = join;
    on_player_joined(network_id);
    return;
  }
  join_callback = nullptr;
  int before = entry_counts[slot];
  on_player_joined(network_id);
  // A full slot (or a refused join) adds no entry; the manager then is not given one.
  if (entry_counts[slot] > before && entry_counts[slot] > 1) slots[slot][1].manager = manager;
  join_callback = join;
}

void SCREEN_MANAGER::remove_manager(MANAGER_KEY manager, int16_t slot) {
  int k = 0;
  if (slot == -1) {
    for (int s = 0; s < screen_player_slots && slot == -1; ++s)
      for (int j = entry_counts[s] - 1; j >= 0; --j)
        if (slots[s][j].manager == manager) {
          slot = static_cast<int16_t>(s);
          k = j;
          break;
        }
    if (slot == -1) return;
  }
  if (slot < 0 || slot >= screen_player_slots || entry_counts[slot] == 0) return;
  if (slot == current_player) current_player = 0;
  int16_t saved = current_player;
  current_player = slot;
  if (k == 0)
    run_leave(slots[slot][0]);
  else
    exchange_entries(slot, k, 0);
  int16_t removed_id = slots[slot][0].network_id;
  close_screens();
  display_cache_forget(slot);
  if (leave_callback) leave_callback(removed_id);
  current_player = saved;
  int count = entry_counts[slot];
  for (int j = 1; j < count; ++j) slots[slot][j - 1] = slots[slot][j];
  slots[slot][count - 1] = MANAGER_ENTRY{};
  --entry_counts[slot];
  if (entry_counts[slot] > 0) {
    slots[slot][0].dirty = 1;
  } else if (slot == 0) {
    set_up_entry(slots[0][0], 0);
    entry_counts[0] = 1;
    int16_t held = current_player;
    current_player = 0;
    add_default_screen();
    current_player = held;
  } else {
    forget_sound_requests(slot);
    // The joined PC has no manager left: its loop ends.
    send_finish(removed_id);
  }
}

int SCREEN_MANAGER::swap_managers(MANAGER_KEY a, MANAGER_KEY b) {
  int slot = current_player;
  MANAGER_ENTRY* entry_a = nullptr;
  MANAGER_ENTRY* entry_b = nullptr;
  for (int k = 0; k < entry_counts[slot]; ++k) {
    if (slots[slot][k].manager == a && !entry_a) entry_a = &slots[slot][k];
    if (slots[slot][k].manager == b && !entry_b) entry_b = &slots[slot][k];
  }
  if (!entry_a || !entry_b) return 0;
  entry_a->manager = b;
  entry_b->manager = a;
  return 1;
}

void SCREEN_MANAGER::select_manager(MANAGER_KEY manager) {
  int slot = current_player;
  for (int k = 0; k < entry_counts[slot]; ++k) {
    MANAGER_ENTRY& e = slots[slot][k];
    if (e.manager != manager) continue;
    if (e.inactive || e.done) return;
    exchange_entries(slot, 0, k);
    slots[slot][0].dirty = 1;
    return;
  }
}

void SCREEN_MANAGER::get_managers(MANAGER_KEY* out, int16_t& count, int16_t slot) {
  count = 0;
  if (slot < 0 || slot >= screen_player_slots) return;
  for (int k = 0; k < entry_counts[slot]; ++k) out[k] = slots[slot][k].manager;
  count = entry_counts[slot];
}

void SCREEN_MANAGER::forget_managers() {
  for (int s = 0; s < screen_player_slots; ++s)
    for (int k = 0; k < entry_counts[s]; ++k) slots[s][k].manager = 0;
}

int16_t SCREEN_MANAGER::find_player_of_manager(MANAGER_KEY manager) {
  if (manager == 0) return -1;
  for (int s = 0; s < screen_player_slots; ++s)
    for (int k = 0; k < entry_counts[s]; ++k)
      if (slots[s][k].manager == manager) return static_cast<int16_t>(s);
  return -1;
}

int SCREEN_MANAGER::is_manager_inactive(MANAGER_KEY manager) {
  MANAGER_ENTRY* e = find_entry(manager);
  return e ? e->inactive : 1;
}

int SCREEN_MANAGER::is_manager_done(MANAGER_KEY manager) {
  MANAGER_ENTRY* e = find_entry(manager);
  return e ? e->done : 1;
}

void SCREEN_MANAGER::set_manager_done(MANAGER_KEY manager, int32_t value) {
  if (MANAGER_ENTRY* e = find_entry(manager)) e->done = value;
}

int SCREEN_MANAGER::is_pc_done(int16_t network_id) {
  for (int s = 0; s < screen_player_slots; ++s)
    if (entry_counts[s] > 0 && slots[s][0].network_id == network_id && !slots[s][0].done) return 0;
  return 1;
}

int SCREEN_MANAGER::count_waiting_managers() {
  int count = 0;
  int slot = current_player;
  for (int k = 0; k < entry_counts[slot]; ++k)
    if (!slots[slot][k].inactive && !slots[slot][k].done) ++count;
  return count;
}

int SCREEN_MANAGER::count_inactive_players() {
  int count = 0;
  for (int s = 0; s < screen_player_slots; ++s)
    if (entry_counts[s] == 0 || slots[s][0].inactive) ++count;
  return count;
}

int SCREEN_MANAGER::count_managers() {
  int total = 0;
  for (int16_t count : entry_counts) total += count;
  return total;
}

// ---- the network game ----

int SCREEN_MANAGER::connect(PLAYER_CALLBACK join, PLAYER_CALLBACK leave) {
  join_callback = join;
  leave_callback = leave;
  disconnect();
  if (network_factory) network = network_factory(joined_from_network, left_from_network);
  return network != nullptr;
}

void SCREEN_MANAGER::disconnect() {
  if (!network) return;
  shutdown_network();
  delete network;
  network = nullptr;
}

int SCREEN_MANAGER::get_local_addresses(char* out) {
  return network ? network->list_local_addresses(out) : 0;
}

void SCREEN_MANAGER::on_player_left(int16_t network_id) {
  // This PC (network id 0) is never lost; its slot would only be refilled.
  if (!network_game_active || network_id == 0) return;
  for (int s = 0; s < screen_player_slots; ++s)
    while (entry_counts[s] > 0 && slots[s][0].network_id == network_id)
      remove_manager(slots[s][0].manager, static_cast<int16_t>(s));
}

void SCREEN_MANAGER::shutdown_network() {
  if (!network) return;
  display_cache_free();
  forget_sound_requests(-1);
  if (!network_game_active) return;
  network_game_active = 0;
  send_finish(0);
  for (int s = 1; s < screen_player_slots; ++s) {
    if (entry_counts[s] == 0) continue;
    int16_t network_id = slots[s][0].network_id;
    while (entry_counts[s] > 0) remove_manager(slots[s][0].manager, static_cast<int16_t>(s));
    network->drop_player(network_id);
  }
}
