// Ban appeals: the association's decision on a human manager's appeal against a player's ban,
// queued two days, then carried out through the bans' own reduction with the verdict's news.
#include <algorithm>
#include <cstring>

#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/database/named_indexes.h"
#include "code/database/nationality.h"
#include "code/database/staff_runtime.h"
#include "code/fitness/fitness_services.h"
#include "code/jobs/job_market.h"
#include "code/jobs/requests.h"
#include "code/jobs/util.h"
#include "code/officials/officials_manager.h"
#include "framework/game_entry.h"
#include "framework/message_box.h"
#include "framework/utils.h"

namespace {

#pragma pack(push, 1)
// The stored appeal, field by field.
struct APPEAL {
  int32_t player;
  uint8_t verdict;
  DATE due;
  int8_t slots[4];
  uint8_t detail;
  uint8_t matches;
  int16_t days;
  int8_t match_cut;
  int16_t day_cut;
  uint8_t kind;
};
#pragma pack(pop)
static_assert(sizeof(APPEAL) == sizeof(BAN_APPEAL), "an appeal is stored as 25 bytes");

constexpr int KIND_NO_REDUCTION = 3;
constexpr int KIND_NEVER_4 = 4;
constexpr int KIND_NEVER_0 = 0;

BAN_APPEAL pack(const APPEAL& a) {
  BAN_APPEAL b;
  std::memcpy(b.bytes, &a, sizeof b.bytes);
  return b;
}
APPEAL unpack(const BAN_APPEAL& b) {
  APPEAL a;
  std::memcpy(&a, b.bytes, sizeof a);
  return a;
}

bool club_of(const CLUB* club, std::initializer_list<int32_t> nations) { return club && nation_is(club->nation, nations); }

// Whether the club may appeal for the player: his club, or the club that lends him out.
bool appeals_for(const CLUB* club, const STAFF* player) {
  if (!club || !player) return false;
  if (player->club == club) return true;
  return game_services.main_contract_club && game_services.main_contract_club(player) == club->id;
}

}  // namespace

int MANAGER_MANAGER::ban_appeal(STAFF* player, CLUB* appellant, int flag, const int8_t slots[4], int detail,
                                int matches, int days, int kind, int32_t official) {
  if (!player || !player->player || !appeals_for(appellant, player)) return 0;
  APPEAL a{};
  a.player = player->id;
  a.due = current_date.add_days(2);
  for (int i = 0; i < 4; ++i) a.slots[i] = slots ? slots[i] : -1;
  a.detail = static_cast<uint8_t>(detail);
  a.matches = static_cast<uint8_t>(matches);
  a.days = static_cast<int16_t>(days);
  a.match_cut = -1;
  a.day_cut = -1;
  a.kind = static_cast<uint8_t>(kind);
  int v = 1;
  auto queue = [&] {
    a.verdict = static_cast<uint8_t>(v);
    appeals.push_back(pack(a));
    return v;
  };
  const OFFICIAL* ref = official >= 0 && official < db_official_count ? &db_officials[official] : nullptr;
  const int mark = ref && officials_manager_data ? officials_manager_data->get_last_rating(ref) : 6;
  if (mark > 6) {
    if (flag) {
      v = 0;
      return queue();
    }
  } else if (flag) {
    v = 0;
  }
  CLUB* club = player->club;
  MANAGER_CLUB_RECORD* r = record(club);
  STAFF* manager = club ? club->manager : nullptr;
  if (!r || !manager || !manager->non_player) {
    v = 0;
    return queue();
  }
  const int C = club->reputation, R = manager->non_player->current_reputation;
  int allowance = C > 6750 ? 7 : C > 4250 ? 5 : C > 2000 ? 3 : 2;
  allowance += R > 6750 ? 3 : R > 4250 ? 1 : 0;
  const int n = r->appeal_count >> 3;
  // The press's story has no module of its own yet; whether it reacted still weighs.
  bool press = false;
  if (n > 3) {
    const int form = jobs::expectation_form(club);
    press = (form < -3 && utils_random(5) == 0) || (n > 5 && utils_random(5) == 0) ||
            (form >= 0 && utils_random(5) == 0);
  }
  if (n >= allowance && flag && utils_random(10000) > C) {
    v = 0;
    return queue();
  }
  if (kind == KIND_NO_REDUCTION) v = 0;
  if (!press && utils_random(1000) == 0) press = true;
  r->appeal_count = static_cast<uint8_t>((((n + 1) & 31) << 3) | (r->appeal_count & 7));
  const PLAYER* p = player->player;
  int q = p->field_37 + p->aggression - player->professionalism;
  if (p->world_reputation > 5250) q = static_cast<int>(q * 1.5);
  const int s = static_cast<int>((C + R) * 0.5) - 125 * q;
  if (s > 6250) {
    if (utils_random(3) == 0) v = 0;
  } else if (s > 3250) {
    if (utils_random(20) != 0) v = 0;
  } else if (utils_random(50) != 0) {
    v = 0;
  }
  if (club_of(club, {named_index::GREECE, named_index::AUSTRALIA})) v = 0;
  if (v == 0 && kind != KIND_NO_REDUCTION) {
    int cut = 10 * (p->aggression * p->aggression - player->professionalism * player->professionalism +
                    p->field_37 * p->field_37);
    if (!flag) cut -= 6000;
    if (!club_of(club, {named_index::ARGENTINA, named_index::FRANCE, named_index::CROATIA}) && days > 60) {
      if (C > utils_random(10000) + cut + 3250) {
        v = 2;
        const int d = utils_random(5);
        a.day_cut = static_cast<int16_t>(d == 0 ? 40 : d == 1 ? 30 : d == 2 ? 20 : 10);
      }
    } else if (!club_of(club, {named_index::ARGENTINA})) {
      if (matches > 3 && C > utils_random(12500) + cut + 3250) {
        v = 2;
        if (club_of(club, {named_index::FRANCE})) a.match_cut = 1;
        else if (club_of(club, {named_index::GREECE}) || matches > 5) a.match_cut = static_cast<int8_t>(1 + utils_random(2));
        else a.match_cut = 1;
      } else if (matches == 3 && (r->appeal_count >> 3) < allowance && C > utils_random(15000) + cut + 4250) {
        v = 2;
        a.match_cut = 1;
      }
    }
  }
  if (kind == KIND_NEVER_4 || kind == KIND_NEVER_0 || press) {
    v = 0;
    a.match_cut = -1;
    a.day_cut = -1;
  }
  return queue();
}

void MANAGER_MANAGER::process_appeals() {
  for (size_t i = 0; i < appeals.size();) {
    const APPEAL a = unpack(appeals[i]);
    if (jobs_after(a.due, current_date)) {
      ++i;
      continue;
    }
    appeals.erase(appeals.begin() + static_cast<std::ptrdiff_t>(i));
    STAFF* player = a.player >= 0 && a.player < db_staff_count ? &db_staff[a.player] : nullptr;
    if (!player) {
      ERROR_REPORT();
      continue;
    }
    // Without the bans' side of appeals no ban can be cut: the appeal is announced as dismissed.
    const int verdict = fitness_services.apply_appeal_result ? a.verdict : 0;
    if (verdict != 0)
      for (int8_t slot : a.slots)
        if (slot >= 0)
          fitness_services.apply_appeal_result(player, slot, a.detail, a.matches, a.days, a.match_cut, a.day_cut,
                                               a.kind);
    jobs_post_ban_appeal_verdict(player, verdict, a.match_cut, a.day_cut, a.kind);
  }
}
