// The spare match records, kept for the thread.
#include "code/match_day/record_spares.h"

#include <memory>
#include <new>
#include <type_traits>
#include <vector>

#include "code/match_stats/match_record.h"

namespace {

static_assert(std::is_trivially_destructible_v<MATCH_RECORD>, "a spare record is made anew in its own bytes");

std::vector<std::unique_ptr<MATCH_RECORD>>& spares() {
  thread_local std::vector<std::unique_ptr<MATCH_RECORD>> kept;
  return kept;
}

}  // namespace

MATCH_RECORD* match_record_take() {
  std::vector<std::unique_ptr<MATCH_RECORD>>& kept = spares();
  if (kept.empty()) return new (std::nothrow) MATCH_RECORD();
  MATCH_RECORD* record = kept.back().release();
  kept.pop_back();
  // Value-initialised in place: every byte zero again, padding included, as in a new record.
  return new (record) MATCH_RECORD();
}

void match_record_give_back(MATCH_RECORD*& record) {
  if (record) spares().emplace_back(record);
  record = nullptr;
}
