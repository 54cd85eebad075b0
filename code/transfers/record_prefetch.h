// Asks for the records a look at a person reads beyond his own (his playing and non-playing
// records, his club's nation and reputation, his main contract) ahead of the look, so that a walk
// over many people finds them at hand. Only the speed depends on it.
#pragma once
#include <cstddef>
#include <cstdint>

#include "code/contracts/manager.h"
#include "code/database/db_people_records.h"
#include "code/database/db_world_records.h"
#include "code/database/preferences_prefetch.h"
#include "code/database/staff_runtime.h"
#include "framework/prefetch_lines.h"

// Always inlined: the compiler takes a function made of nothing but prefetches for one without
// effects and drops every call to it that it has not inlined first (it did so here, and the walks
// and the facts' taking went without these requests).
// His own record's lines.
[[gnu::always_inline]] inline void prefetch_record(const STAFF& v) {
  prefetch_whole(&v);
}

// His playing and non-playing records and his club's nation and reputation.
[[gnu::always_inline]] inline void prefetch_own_records(const STAFF& v) {
  // A playing record of 70 bytes lies across two lines (or three) in most of its places.
  if (v.player) prefetch_whole(v.player);
  if (v.non_player) {
    // His reputations and his attributes (bytes 14-34), which may lie across two lines.
    __builtin_prefetch(v.non_player);
    __builtin_prefetch(reinterpret_cast<const char*>(v.non_player) + offsetof(NON_PLAYER, youngsters));
  }
  if (v.club) {
    __builtin_prefetch(&v.club->nation);
    __builtin_prefetch(&v.club->reputation);
  }
}

// The run-time record of the person of id `id` (which names his contracts' places).
[[gnu::always_inline]] inline void prefetch_runtime_record(int32_t id) {
  if (db_staff_runtime && id >= 0 && id < db_staff_runtime_count) __builtin_prefetch(&db_staff_runtime[id]);
}

// The main contract of the person of id `id` (its place read from his run-time record).
[[gnu::always_inline]] inline void prefetch_main_contract_of(int32_t id) {
  CONTRACT_MANAGER* contracts = current_contract_manager;
  if (contracts && db_staff_runtime && id >= 0 && id < db_staff_runtime_count) {
    const int32_t main = db_staff_runtime[id].main_contract;
    if (main >= 0 && main < static_cast<int32_t>(contracts->contracts.size())) {
      // A contract's 80 bytes lie across two lines in three places of four.
      const char* contract = reinterpret_cast<const char*>(&contracts->contracts[static_cast<size_t>(main)]);
      __builtin_prefetch(contract);
      __builtin_prefetch(contract + sizeof(STAFF_CONTRACT) - 1);
    }
  }
}

// His main contract.
[[gnu::always_inline]] inline void prefetch_main_contract(const STAFF& v) { prefetch_main_contract_of(v.id); }

// All of the records beyond his own, for the person of id `id` (known to the caller, so that the
// contract's place is not asked after his record's id).
[[gnu::always_inline]] inline void prefetch_linked_records(const STAFF& v, int32_t id) {
  prefetch_own_records(v);
  prefetch_main_contract_of(id);
}
