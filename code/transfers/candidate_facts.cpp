// The facts a window of the market's own steps keeps of every person (world reputation, nation, his
// club's nation, caps, age), so that a search passes over the candidates it plainly does not know without
// reading their records; a person moved in the window is read from his record again.
#include <algorithm>

#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/transfers/shortlists.h"

namespace {

// The nation's index among the nations, -1 for none; false for one outside them.
bool nation_index(const NATION* n, int16_t* out) {
  *out = -1;
  if (!n) return true;
  if (!db_nations || n < db_nations || n >= db_nations + db_nation_count) return false;
  *out = static_cast<int16_t>(n - db_nations);
  return true;
}

CANDIDATE_FACTS facts_of(const STAFF& p, int32_t id) {
  CANDIDATE_FACTS f{0, -1, -1, 0, static_cast<uint8_t>(std::clamp<int>(p.age, 0, 255))};
  if (!p.player) f.flags |= CANDIDATE_NO_PLAYER;
  else f.world = p.player->world_reputation;
  if (p.caps > 0) f.flags |= CANDIDATE_CAPPED;
  const bool plain = p.id == id && nation_index(p.nation, &f.nation) &&
                     nation_index(p.club ? p.club->nation : nullptr, &f.club_nation);
  if (!plain) f.flags |= CANDIDATE_READ_RECORD;
  return f;
}

}  // namespace

void SHORTLIST_MANAGER::open_market_window() {
  market_window_open_ = true;
  facts_.clear();
}

void SHORTLIST_MANAGER::close_market_window() {
  market_window_open_ = false;
  facts_.clear();
}

void SHORTLIST_MANAGER::person_moved(const STAFF* person) {
  if (!person || person->id < 0 || static_cast<size_t>(person->id) >= facts_.size()) return;
  facts_[static_cast<size_t>(person->id)].flags |= CANDIDATE_READ_RECORD;
}

const CANDIDATE_FACTS* SHORTLIST_MANAGER::candidate_facts(int32_t person) {
  if (!market_window_open_ || person < 0 || person >= db_staff_count) return nullptr;
  if (facts_.empty()) {
    facts_.reserve(static_cast<size_t>(db_staff_count));
    for (int32_t id = 0; id < db_staff_count; ++id) facts_.push_back(facts_of(db_staff[id], id));
  }
  return static_cast<size_t>(person) < facts_.size() ? &facts_[static_cast<size_t>(person)] : nullptr;
}
