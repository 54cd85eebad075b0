// The base transfer rules (no windows, everything allowed), their window tests, and the rules
// table of 27 slots with the creator each national class registers.
#include "code/transfers/rules.h"

#include <cstring>

#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/named_indexes.h"
#include "framework/game_entry.h"

namespace {

constexpr int NO_WINDOW_DAYS = 365;

// Each slot's nation, or for slot 0 the continent of Europe.
struct RULES_SLOT {
  int32_t* nation;
  int32_t* continent;
};
const RULES_SLOT rules_slots[TRANSFER_RULES_COUNT] = {
    {nullptr, &named_index::EUROPE},
    {&named_index::ARGENTINA, nullptr},
    {&named_index::AUSTRALIA, nullptr},
    {&named_index::BELGIUM, nullptr},
    {&named_index::BRAZIL, nullptr},
    {&named_index::CROATIA, nullptr},
    {&named_index::DENMARK, nullptr},
    {&named_index::ENGLAND, nullptr},
    {&named_index::FINLAND, nullptr},
    {&named_index::FRANCE, nullptr},
    {&named_index::GERMANY, nullptr},
    {&named_index::GREECE, nullptr},
    {&named_index::HOLLAND, nullptr},
    {&named_index::REPUBLIC_OF_IRELAND, nullptr},
    {&named_index::ITALY, nullptr},
    {&named_index::JAPAN, nullptr},
    {&named_index::NORTHERN_IRELAND, nullptr},
    {&named_index::NORWAY, nullptr},
    {&named_index::POLAND, nullptr},
    {&named_index::PORTUGAL, nullptr},
    {&named_index::RUSSIA, nullptr},
    {&named_index::SCOTLAND, nullptr},
    {&named_index::SPAIN, nullptr},
    {&named_index::SWEDEN, nullptr},
    {&named_index::TURKEY, nullptr},
    {&named_index::UNITED_STATES, nullptr},
    {&named_index::WALES, nullptr},
};

TRANSFER_RULES_CREATOR creators[TRANSFER_RULES_COUNT] = {};

int32_t index_of(const int32_t* named) { return named ? *named : -1; }

}  // namespace

DATE WINDOW_DATE::to_date(int year) const { return DATE::from_day_month_year(day, month, year, weekday); }

TRANSFER_RULES::TRANSFER_RULES(int rules_id, int32_t nation, int32_t continent)
    : rules_id_(static_cast<int8_t>(rules_id)) {
  if (nation >= 0 && nation < db_nation_count) {
    nation_ = &db_nations[nation];
    continent_ = nation_->continent;
    kind_ = RULES_KIND_NATION;
  } else if (continent >= 0 && continent < db_continent_count) {
    continent_ = &db_continents[continent];
    kind_ = RULES_KIND_CONTINENT;
  }
}

void TRANSFER_RULES::daily_update(const DATE&) {}
void TRANSFER_RULES::on_transfer(const TRANSFER_OFFER*) {}
void TRANSFER_RULES::on_loan(const TRANSFER_OFFER*) {}
int TRANSFER_RULES::check_offer(const TRANSFER_OFFER*, const CLUB*, const DATE&, int16_t* reason) {
  if (reason) *reason = 0;
  return 1;
}
int TRANSFER_RULES::check_transfer(const CLUB*, const STAFF*, const CLUB*, const DATE&, int16_t* reason) {
  if (reason) *reason = 0;
  return 1;
}
int TRANSFER_RULES::spare_check(int32_t, int32_t, int32_t) { return 1; }
uint8_t TRANSFER_RULES::eligible_to_play(const STAFF*, const FIXTURE*) { return 0; }
void TRANSFER_RULES::get_squad_limits(const FIXTURE*, SQUAD_LIMITS* limits) {
  if (!limits) return;
  std::memset(limits->limits, 0xFF, sizeof limits->limits);
  limits->comp_id = -1;
}
int TRANSFER_RULES::check_loan(const CLUB*, const STAFF*, char*, int16_t* reason) {
  if (reason) *reason = 0;
  return 1;
}
int TRANSFER_RULES::check_loan_return(const CLUB*, const STAFF*, char*, const DATE*, int) { return 1; }

// The month after the current one; the season change a year on.
void TRANSFER_RULES::next_move_date(const CLUB*, const CLUB*, int* month, int* year, int* season_month,
                                    int* season_year, const STAFF*) {
  const int now = current_date.month();
  const int next = now >= 11 ? 0 : now + 1;
  const int next_year = current_date.year + (now >= 11 ? 1 : 0);
  if (month) *month = next;
  if (year) *year = next_year;
  if (season_month) *season_month = next;
  if (season_year) *season_year = current_date.year + 1;
}

void TRANSFER_RULES::post_deadline_news(const WINDOW_DATE&, int, int) {}
void TRANSFER_RULES::deadline_news_text(const NEWS_ITEM*, int, COMP_TEXT*) {}

void TRANSFER_RULES::set_windows(const TRANSFER_WINDOW* windows, int count) {
  windows_.reset();
  window_count_ = 0;
  if (!windows || count <= 0) return;
  windows_ = std::make_unique<TRANSFER_WINDOW[]>(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    windows_[i] = windows[i];
    windows_[i].open.rules_id = windows_[i].close.rules_id = rules_id_;
  }
  window_count_ = static_cast<int8_t>(count);
}

bool TRANSFER_RULES::window_contains(const DATE& date, const TRANSFER_WINDOW& window) {
  const DATE opens = window.open.to_date(date.year);
  const DATE closes = window.close.to_date(date.year);
  const bool opened = !(date < opens);
  const bool not_closed = !(closes < date);
  if (window.open.month > window.close.month) return opened || not_closed;
  return opened && not_closed;
}

bool TRANSFER_RULES::find_window(const DATE& date, const TRANSFER_WINDOW** found) const {
  if (found) *found = nullptr;
  if (window_count_ == 0) return true;
  for (int i = 0; i < window_count_; ++i) {
    if (!window_contains(date, windows_[i])) continue;
    if (found) *found = &windows_[i];
    return true;
  }
  return false;
}

int TRANSFER_RULES::days_to_deadline() const {
  const TRANSFER_WINDOW* window = nullptr;
  if (!find_window(current_date, &window) || !window) return NO_WINDOW_DAYS;
  DATE closes = window->close.to_date(current_date.year);
  if (closes < current_date) closes = window->close.to_date(current_date.year + 1);
  return closes.days_since(current_date);
}

void transfer_rules_set_creator(int rules_id, TRANSFER_RULES_CREATOR creator) {
  if (rules_id >= 0 && rules_id < TRANSFER_RULES_COUNT) creators[rules_id] = creator;
}

std::unique_ptr<TRANSFER_RULES> transfer_rules_create(int rules_id) {
  if (rules_id < 0 || rules_id >= TRANSFER_RULES_COUNT) return nullptr;
  const int32_t nation = index_of(rules_slots[rules_id].nation);
  const int32_t continent = index_of(rules_slots[rules_id].continent);
  if (creators[rules_id]) return std::unique_ptr<TRANSFER_RULES>(creators[rules_id](rules_id, nation, continent));
  return std::make_unique<TRANSFER_RULES>(rules_id, nation, continent);
}
