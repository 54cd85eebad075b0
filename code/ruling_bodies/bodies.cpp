// The 42 ruling bodies by number: the world body, the continental bodies and the league and cup
// bodies of the nations whose competitions run, each with its slot, region and the condition on
// which it is built. Until each body gets a class with its own booking rules, every body is a
// STAND_IN_BODY whose one rule is that a dismissal bans for one match.
#include <cstdio>
#include <iterator>

#include "code/comp/fixture.h"
#include "code/comp/fixture_record.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/named_indexes.h"
#include "code/fitness/discipline_manager.h"
#include "code/match_stats/match_record.h"
#include "code/ruling_bodies/ruling_body.h"
#include "framework/game_entry.h"
#include "framework/lang_format.h"

namespace {

enum REGION_KIND : uint8_t { REGION_WORLD, REGION_CONTINENT, REGION_NATION };

struct BODY_ROW {
  uint8_t kind;         // RULING_BODY_KIND
  REGION_KIND region_kind;
  const int32_t* region;  // the named index of its nation or continent
};

// Indexed by body number.
const BODY_ROW BODIES[RULING_BODY_COUNT] = {
    {BODY_WORLD, REGION_WORLD, nullptr},              // 0 international
    {BODY_CONTINENTAL, REGION_CONTINENT, &named_index::EUROPE},    // 1 Europe
    {BODY_CONTINENTAL, REGION_CONTINENT, &named_index::SOUTH_AMERICA},
    {BODY_LEAGUE, REGION_NATION, &named_index::ARGENTINA},
    {BODY_LEAGUE, REGION_NATION, &named_index::BELGIUM},
    {BODY_CUP, REGION_NATION, &named_index::BELGIUM},
    {BODY_LEAGUE, REGION_NATION, &named_index::BRAZIL},
    {BODY_CUP, REGION_NATION, &named_index::BRAZIL},
    {BODY_LEAGUE, REGION_NATION, &named_index::DENMARK},
    {BODY_LEAGUE, REGION_NATION, &named_index::ENGLAND},
    {BODY_LEAGUE, REGION_NATION, &named_index::FINLAND},          // 10
    {BODY_CUP, REGION_NATION, &named_index::FINLAND},
    {BODY_LEAGUE, REGION_NATION, &named_index::FRANCE},
    {BODY_LEAGUE, REGION_NATION, &named_index::GERMANY},
    {BODY_CUP, REGION_NATION, &named_index::GERMANY},
    {BODY_LEAGUE, REGION_NATION, &named_index::HOLLAND},
    {BODY_LEAGUE, REGION_NATION, &named_index::REPUBLIC_OF_IRELAND},
    {BODY_LEAGUE, REGION_NATION, &named_index::ITALY},
    {BODY_CUP, REGION_NATION, &named_index::ITALY},
    {BODY_LEAGUE, REGION_NATION, &named_index::JAPAN},
    {BODY_CUP, REGION_NATION, &named_index::JAPAN},               // 20
    {BODY_LEAGUE, REGION_NATION, &named_index::NORWAY},
    {BODY_CUP, REGION_NATION, &named_index::NORWAY},
    {BODY_LEAGUE, REGION_NATION, &named_index::PORTUGAL},
    {BODY_LEAGUE, REGION_NATION, &named_index::SCOTLAND},
    {BODY_CUP, REGION_NATION, &named_index::SCOTLAND},
    {BODY_LEAGUE, REGION_NATION, &named_index::SPAIN},
    {BODY_CUP, REGION_NATION, &named_index::SPAIN},
    {BODY_LEAGUE, REGION_NATION, &named_index::SWEDEN},
    {BODY_CUP, REGION_NATION, &named_index::SWEDEN},
    {BODY_LEAGUE, REGION_NATION, &named_index::UNITED_STATES},    // 30
    {BODY_LEAGUE, REGION_NATION, &named_index::POLAND},
    {BODY_LEAGUE, REGION_NATION, &named_index::GREECE},
    {BODY_LEAGUE, REGION_NATION, &named_index::CROATIA},
    {BODY_LEAGUE, REGION_NATION, &named_index::AUSTRALIA},
    {BODY_CONTINENTAL, REGION_CONTINENT, &named_index::OCEANIA},
    {BODY_LEAGUE, REGION_NATION, &named_index::NORTHERN_IRELAND},
    {BODY_LEAGUE, REGION_NATION, &named_index::TURKEY},
    {BODY_CUP, REGION_NATION, &named_index::TURKEY},
    {BODY_LEAGUE, REGION_NATION, &named_index::RUSSIA},
    {BODY_LEAGUE, REGION_NATION, &named_index::WALES},            // 40
    {BODY_CONTINENTAL, REGION_CONTINENT, &named_index::ASIA},
};

constexpr int8_t STAND_IN_SEVERITY = 10;

NATION* nation_at(int32_t id) { return id >= 0 && id < db_nation_count ? &db_nations[id] : nullptr; }
CONTINENT* continent_at(int32_t id) { return id >= 0 && id < db_continent_count ? &db_continents[id] : nullptr; }

bool playable(const NATION* nation) { return nation && (nation->flags & 0x03) != 0; }

// The body of a continent (255 for a continent without one).
uint8_t continental_body(int32_t continent) {
  for (int n = 0; n < RULING_BODY_COUNT; ++n)
    if (BODIES[n].region_kind == REGION_CONTINENT && *BODIES[n].region == continent && continent >= 0) return static_cast<uint8_t>(n);
  return NO_BODY;
}

// The league or cup body of a nation (255 when it has none).
uint8_t national_body(int32_t nation, uint8_t kind) {
  for (int n = 0; n < RULING_BODY_COUNT; ++n)
    if (BODIES[n].region_kind == REGION_NATION && BODIES[n].kind == kind && *BODIES[n].region == nation && nation >= 0)
      return static_cast<uint8_t>(n);
  return NO_BODY;
}

// A body without booking rules of its own yet: a player sent off is banned for the body's next
// match, from the day of the dismissal.
class STAND_IN_BODY : public RULING_BODY {
 public:
  using RULING_BODY::RULING_BODY;

  void card_rule(const MATCH_RECORD_PLAYER& entry, const FIXTURE& fixture) override {
    if (entry.red_cards == 0) return;
    RULING_BODY_PLAYER* record = get_player_record(entry.staff_id, true);
    if (!record) return;
    if (record->dismissals < UINT8_MAX) ++record->dismissals;
    QUEUED_BAN queued{};
    queued.ban = BAN_RECORD{};
    queued.ban.matches = 1;
    queued.ban.days = MATCH_BAN;
    queued.ban.start = current_date;
    queued.ban.bodies[kind()] = number();
    queued.ban.reason = BAN_RED_CARD;
    queued.ban.count = 1;
    queued.ban.flags = entry.reserved == 0 ? BAN_NOT_APPEALABLE : 0;
    queued.due = current_date;
    queued.staff_id = entry.staff_id;
    queued.fixture = fixture_to_record(fixture);
    queued.applied = 0;
    queue_ban(queued);
  }

  // The body's region: its nation's or continent's name, or the world.
  void body_name(char* buffer, int size, int) const override {
    if (!buffer || size <= 0) return;
    const NATION* n = nation_at(nation());
    const CONTINENT* c = continent_at(continent());
    if (n) std::snprintf(buffer, static_cast<size_t>(size), "%s", n->name);
    else if (c) std::snprintf(buffer, static_cast<size_t>(size), "%s", c->name);
    else lang_format(buffer, static_cast<size_t>(size), "World");
  }
};

}  // namespace

bool ruling_body_built(int number) {
  if (number < 0 || number >= RULING_BODY_COUNT) return false;
  const BODY_ROW& row = BODIES[number];
  if (row.region_kind == REGION_NATION) return playable(nation_at(*row.region));
  if (row.region != &named_index::OCEANIA) return true;
  // Oceania's body runs when a nation of Oceania plays its competitions.
  for (int32_t n = 0; n < db_nation_count; ++n)
    if (playable(&db_nations[n]) && db_nations[n].continent && db_nations[n].continent->id == named_index::OCEANIA && named_index::OCEANIA >= 0)
      return true;
  return false;
}

RULING_BODY* ruling_body_create(int number) {
  if (!ruling_body_built(number)) return nullptr;
  const BODY_ROW& row = BODIES[number];
  int32_t nation = -1, continent = -1;
  uint8_t family[BODY_SLOTS] = {NO_BODY, NO_BODY, NO_BODY, WORLD_BODY};
  if (row.region_kind == REGION_NATION) {
    nation = *row.region;
    const NATION* record = nation_at(nation);
    continent = record && record->continent ? record->continent->id : -1;
    family[BODY_LEAGUE] = national_body(nation, BODY_LEAGUE);
    family[BODY_CUP] = national_body(nation, BODY_CUP);
  } else if (row.region_kind == REGION_CONTINENT) {
    continent = *row.region;
  }
  if (row.region_kind != REGION_WORLD) family[BODY_CONTINENTAL] = continental_body(continent);
  return new STAND_IN_BODY(row.kind, static_cast<uint8_t>(number), STAND_IN_SEVERITY, nation, continent, family);
}
