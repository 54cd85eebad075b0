// A fixture in 18 news parameters and back, and a list of fixtures put into fixture order.
#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

#include "code/comp/comp_util.h"
#include "code/comp/fixture.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/news/news_item.h"
#include "framework/byte_list.h"
#include "framework/message_box.h"
#include "framework/utils_text.h"

namespace {

// The fixture's fields in parameter order; outcome bytes are sign-extended.
void fields(const FIXTURE& f, int32_t (&out)[COMP_FIXTURE_REF_PARAMETERS]) {
  const int32_t values[COMP_FIXTURE_REF_PARAMETERS] = {
      f.home_id, f.away_id, static_cast<int8_t>(f.home_outcome), static_cast<int8_t>(f.away_outcome), f.stadium_id,
      f.comp_id, static_cast<int8_t>(f.stage_index), f.stage_code, f.round_code, f.home_goals, f.away_goals,
      f.home_aggregate, f.away_aggregate, f.home_extra_time, f.away_extra_time, f.day, f.year, f.match_number};
  std::copy(values, values + COMP_FIXTURE_REF_PARAMETERS, out);
}

template <class RECORD>
RECORD* record_of(RECORD* table, int32_t count, int32_t id) {
  return table && id >= 0 && id < count ? &table[id] : nullptr;
}

}  // namespace

void comp_pack_fixture_ref(const FIXTURE* fixture, NEWS_ITEM* item, uint8_t* index) {
  if (!fixture || !item || !index) {
    ERROR_REPORT();
    return;
  }
  int32_t values[COMP_FIXTURE_REF_PARAMETERS];
  fields(*fixture, values);
  for (int32_t value : values) item->set_parameter(static_cast<int8_t>((*index)++), value);
}

void comp_unpack_fixture_ref(const NEWS_ITEM* item, FIXTURE* fixture, uint8_t* index) {
  if (!fixture || !item || !index) {
    ERROR_REPORT();
    return;
  }
  int32_t v[COMP_FIXTURE_REF_PARAMETERS];
  for (int32_t& value : v) value = item->get_parameter(static_cast<int8_t>((*index)++));
  FIXTURE& f = *fixture;
  f.home_id = v[0];
  f.away_id = v[1];
  f.home_outcome = static_cast<uint8_t>(v[2]);
  f.away_outcome = static_cast<uint8_t>(v[3]);
  f.stadium_id = v[4];
  f.comp_id = v[5];
  f.stage_index = static_cast<uint8_t>(v[6]);
  f.stage_code = static_cast<int16_t>(v[7]);
  f.round_code = static_cast<int16_t>(v[8]);
  f.home_goals = static_cast<uint8_t>(v[9]);
  f.away_goals = static_cast<uint8_t>(v[10]);
  f.home_aggregate = static_cast<uint8_t>(v[11]);
  f.away_aggregate = static_cast<uint8_t>(v[12]);
  f.home_extra_time = static_cast<uint8_t>(v[13]);
  f.away_extra_time = static_cast<uint8_t>(v[14]);
  f.day = static_cast<int16_t>(v[15]);
  f.year = static_cast<int16_t>(v[16]);
  f.match_number = v[17];
  f.home = record_of(db_clubs, db_club_count, f.home_id);
  f.away = record_of(db_clubs, db_club_count, f.away_id);
  f.stadium = record_of(db_stadiums, db_stadium_count, f.stadium_id);
  f.comp = record_of(db_club_comps, db_comp_count, f.comp_id);
}

int comp_compare_fixtures(const void* a, const void* b) {
  const FIXTURE& x = *static_cast<const FIXTURE*>(a);
  const FIXTURE& y = *static_cast<const FIXTURE*>(b);
  if (x.stage_index != y.stage_index) return static_cast<int8_t>(x.stage_index) - static_cast<int8_t>(y.stage_index);
  if (x.stage_code != y.stage_code) return x.stage_code - y.stage_code;
  if (x.round_index != y.round_index) return x.round_index - y.round_index;
  if (x.round_code != y.round_code) return x.round_code - y.round_code;
  return utils_compare_text(x.home ? x.home->short_name : "", y.home ? y.home->short_name : "", 1, 26);
}

int comp_fixture_list_copy(BYTE_LIST* list) {
  if (!list || list->count == 0) {
    ERROR_REPORT();
    return 0;
  }
  const int n = list->count;
  std::unique_ptr<FIXTURE[]> fixtures(new (std::nothrow) FIXTURE[static_cast<size_t>(n)]);
  if (!fixtures) {
    ERROR_REPORT();
    return 0;
  }
  int copied = 0;
  for (BYTE_LIST_NODE* node = list->head; node && copied < n; node = node->next) {
    if (node->length != static_cast<int16_t>(sizeof(FIXTURE))) continue;
    std::memcpy(&fixtures[copied++], node->data, sizeof(FIXTURE));
  }
  std::sort(fixtures.get(), fixtures.get() + copied,
            [](const FIXTURE& a, const FIXTURE& b) { return comp_compare_fixtures(&a, &b) < 0; });
  list->clear();
  for (int i = 0; i < copied; ++i) list->append(&fixtures[i], static_cast<int>(sizeof(FIXTURE)));
  return 1;
}
