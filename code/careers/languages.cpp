// The people's foreign-language skills: the sorted list kept in the statistics store, the skill a
// person has at a club, learning and forgetting, the exposure a nationality gives, and the list a
// new game seeds from nationalities and years abroad.
#include <algorithm>
#include <bit>
#include <cstdint>

#include "code/careers/player_stats.h"
#include "code/contracts/staff_contract.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/named_indexes.h"
#include "code/game/game.h"
#include "code/people/people_services.h"
#include "framework/main.h"
#include "framework/message_box.h"

namespace {
constexpr int TOP_LEVEL = 10;
constexpr int LANGUAGE_GROWTH = 100;
constexpr int FIRST_LANGUAGE = 1;
constexpr int LAST_LANGUAGE = 64;
constexpr int NORWEGIAN = 22;
constexpr int SWEDISH = 30;
constexpr int DANISH = 32;
constexpr int DUTCH = 7;

bool before(const LANGUAGE_SKILL& a, const LANGUAGE_SKILL& b) {
  return a.staff_id != b.staff_id ? a.staff_id < b.staff_id : a.language < b.language;
}

int capped(int level) { return std::min(level, TOP_LEVEL); }

bool speaks_natively(const STAFF* person, int language) {
  return (person->nation && person->nation->main_language == language) ||
         (person->second_nation && person->second_nation->main_language == language);
}

bool is_nation(const NATION* nation, int32_t index) { return nation && index >= 0 && nation->id == index; }

// A Scandinavian language a Swede, Norwegian or Dane follows, and Dutch for a Belgian.
bool neighbour_language(const NATION* nation, int language) {
  if (is_nation(nation, named_index::SWEDEN)) return language == NORWEGIAN || language == DANISH;
  if (is_nation(nation, named_index::NORWAY)) return language == SWEDISH || language == DANISH;
  if (is_nation(nation, named_index::DENMARK)) return language == NORWEGIAN || language == SWEDISH;
  return false;
}

bool belgian_dutch(const NATION* nation, int language) { return is_nation(nation, named_index::BELGIUM) && language == DUTCH; }

// The exposure one nation gives to a language: its neighbours', Dutch for Belgians, its second and
// third languages; `second` scales it for a second nationality.
int nation_exposure(const NATION* nation, int language, bool second) {
  if (neighbour_language(nation, language)) return second ? 300 : 500;
  if (belgian_dutch(nation, language)) return second ? 500 : 1000;
  if (nation->second_language && nation->second_language == language) return second ? 300 : 500;
  if (nation->third_language && nation->third_language == language) return second ? 100 : 300;
  return 0;
}

// The languages 1..64 whose exposure a nation may give (bit language - 1): its neighbours', Dutch,
// its second and third languages; every other one it gives none of.
uint64_t exposed_languages(const NATION* nation) {
  uint64_t mask = 0;
  if (!nation) return mask;
  for (int language : {NORWEGIAN, SWEDISH, DANISH, DUTCH, int{nation->second_language}, int{nation->third_language}})
    if (language >= FIRST_LANGUAGE && language <= LAST_LANGUAGE) mask |= uint64_t{1} << (language - FIRST_LANGUAGE);
  return mask;
}
}  // namespace

int16_t PLAYER_STATS::language_exposure(const STAFF* person, int language) {
  if (!person || !person->nation) return 0;
  const int own = nation_exposure(person->nation, language, false);
  if (own || !person->second_nation) return static_cast<int16_t>(own);
  return static_cast<int16_t>(nation_exposure(person->second_nation, language, true));
}

LANGUAGE_SKILL* PLAYER_STATS::search_language(int32_t staff_id, int language) {
  const auto end = languages_.begin() + language_count_;
  const LANGUAGE_SKILL key{staff_id, static_cast<uint8_t>(language), 0};
  if (languages_sorted_) {
    auto found = std::lower_bound(languages_.begin(), end, key, before);
    return found != end && found->staff_id == staff_id && found->language == language ? &*found : nullptr;
  }
  auto found = std::find_if(languages_.begin(), end, [&](const LANGUAGE_SKILL& e) {
    return e.staff_id == staff_id && e.language == language;
  });
  return found != end ? &*found : nullptr;
}

// His first entry of the language among his rows, which the index names (none read for a person
// without entries); the list is searched for an id it does not cover.
LANGUAGE_SKILL* PLAYER_STATS::find_language(int32_t staff_id, int language) {
  if (!languages_sorted_ || !language_index_.covers(staff_id)) return search_language(staff_id, language);
  LANGUAGE_SKILL* found = nullptr;
  if (language_index_.has_entries(staff_id)) {
    const LANGUAGE_INDEX::ROWS rows = language_index_.rows_of(staff_id);
    for (int32_t i = rows.first; i < rows.end && !found; ++i)
      if (languages_[static_cast<size_t>(i)].language == language) found = &languages_[static_cast<size_t>(i)];
  }
  if (language_index_check_mode() && found != search_language(staff_id, language)) {
    error_report_detail(__FILE__, __LINE__, "the language index and a search of the list found different entries");
    fatal_exit();
  }
  return found;
}

void PLAYER_STATS::prefetch_languages(int32_t staff_id, bool rows) const {
  if (!languages_sorted_ || !language_index_.covers(staff_id)) return;
  if (!rows) {
    language_index_.prefetch(staff_id);
    return;
  }
  if (!language_index_.has_entries(staff_id)) return;
  const LANGUAGE_INDEX::ROWS found = language_index_.rows_of(staff_id);
  if (found.first >= found.end) return;
  __builtin_prefetch(&languages_[static_cast<size_t>(found.first)]);
  __builtin_prefetch(&languages_[static_cast<size_t>(found.end - 1)]);
}

void PLAYER_STATS::index_languages() {
  if (languages_sorted_) language_index_.build(languages_.data(), language_count_, db_staff_count);
  else language_index_.clear();
}

void PLAYER_STATS::shift_language_index(int32_t staff_id, int by) {
  if (!language_index_.kept()) return;
  if (language_index_.covers(staff_id)) language_index_.shift_after(staff_id, by);
  else index_languages();
}

int PLAYER_STATS::language_level(int32_t staff_id, int language) const {
  const LANGUAGE_SKILL* entry = const_cast<PLAYER_STATS*>(this)->find_language(staff_id, language);
  return entry ? entry->level : 0;
}

int PLAYER_STATS::get_language_skill(const STAFF* person, const CLUB* club, int language, bool use_contract) const {
  if (!person) return 0;
  if (person->id >= db_staff_count) return person->nation && person->nation->main_language == language ? TOP_LEVEL : 0;
  if (use_contract && club && person->club && club->nation && club->nation == person->club->nation &&
      people_services.club_contract) {
    if (const STAFF_CONTRACT* contract = people_services.club_contract(person, club))
      return contract->language_status & 0x0F;
  }
  if (club && club->nation && speaks_natively(person, club->nation->main_language)) return TOP_LEVEL;
  if (speaks_natively(person, language)) return TOP_LEVEL;
  return language_level(person->id, language);
}

void PLAYER_STATS::grow_languages() {
  if (language_count_ < static_cast<int32_t>(languages_.size())) return;
  languages_.resize(languages_.size() + LANGUAGE_GROWTH, LANGUAGE_SKILL{-1, 0, 0});
}

void PLAYER_STATS::sort_languages() {
  std::sort(languages_.begin(), languages_.begin() + language_count_, before);
  languages_sorted_ = true;
  index_languages();
}

void PLAYER_STATS::add_language(const STAFF* person, int language, int level, bool sort) {
  if (!person) return;
  grow_languages();
  const LANGUAGE_SKILL added{person->id, static_cast<uint8_t>(language), static_cast<uint8_t>(capped(level))};
  const auto end = languages_.begin() + language_count_;
  ++language_count_;
  if (sort && languages_sorted_) {
    // Put in its place, the ones after it moved up: the list stays in order without a sort.
    const auto at = std::upper_bound(languages_.begin(), end, added, before);
    std::move_backward(at, end, end + 1);
    *at = added;
    shift_language_index(added.staff_id, 1);
    return;
  }
  *end = added;
  if (end != languages_.begin() && before(added, *(end - 1))) {
    languages_sorted_ = false;
    language_index_.clear();
  } else {
    shift_language_index(added.staff_id, 1);
  }
  if (sort) sort_languages();
}

void PLAYER_STATS::improve_language(const STAFF* person, int language, int amount, bool sort) {
  if (!person) return;
  if (LANGUAGE_SKILL* entry = find_language(person->id, language)) {
    entry->level = static_cast<uint8_t>(capped(entry->level + amount));
    return;
  }
  add_language(person, language, amount, sort);
}

void PLAYER_STATS::set_language_level(const STAFF* person, int language, int level, bool sort) {
  if (!person) return;
  if (LANGUAGE_SKILL* entry = find_language(person->id, language)) {
    entry->level = static_cast<uint8_t>(capped(level));
    return;
  }
  add_language(person, language, level, sort);
}

void PLAYER_STATS::remove_language(const STAFF* person, int language) {
  if (!person) return;
  LANGUAGE_SKILL* entry = find_language(person->id, language);
  if (!entry) return;
  const auto at = languages_.begin() + (entry - languages_.data());
  std::move(at + 1, languages_.begin() + language_count_, at);
  --language_count_;
  languages_[static_cast<size_t>(language_count_)] = LANGUAGE_SKILL{-1, 0, 0};
  shift_language_index(person->id, -1);
}

void PLAYER_STATS::replace_languages(const STAFF* person, const LANGUAGE_LEVEL* wanted, int count) {
  if (!person) return;
  if (!languages_sorted_) {
    // Out of order, the first entry put in sorts the whole list: the steps are taken one by one.
    for (int language = FIRST_LANGUAGE; language <= LAST_LANGUAGE; ++language) remove_language(person, language);
    for (int i = 0; i < count; ++i) set_language_level(person, wanted[i].language, wanted[i].level, true);
    return;
  }
  const int32_t id = person->id;
  const auto begin = languages_.begin(), end = begin + language_count_;
  const auto lo = std::partition_point(begin, end, [id](const LANGUAGE_SKILL& e) { return e.staff_id < id; });
  const auto hi = std::partition_point(lo, end, [id](const LANGUAGE_SKILL& e) { return e.staff_id <= id; });
  // His rows less the first of each language 1-64, which is the one taking it out would find.
  std::vector<LANGUAGE_SKILL> rows;
  rows.reserve(static_cast<size_t>(hi - lo + count));
  uint64_t taken = 0;
  int changes = 0;
  for (auto row = lo; row != hi; ++row) {
    const int language = row->language;
    const uint64_t bit = language >= FIRST_LANGUAGE && language <= LAST_LANGUAGE ? uint64_t{1} << (language - FIRST_LANGUAGE) : 0;
    if (bit & ~taken) {
      taken |= bit;
      ++changes;
    } else {
      rows.push_back(*row);
    }
  }
  for (int i = 0; i < count; ++i) {
    const int language = wanted[i].language;
    const auto level = static_cast<uint8_t>(capped(wanted[i].level));
    const auto same = std::find_if(rows.begin(), rows.end(), [language](const LANGUAGE_SKILL& e) { return e.language == language; });
    if (same != rows.end()) {
      same->level = level;
      continue;
    }
    // After his entries of the languages up to this one, as an entry put in its place goes.
    const auto at = std::find_if(rows.begin(), rows.end(), [language](const LANGUAGE_SKILL& e) { return e.language > language; });
    rows.insert(at, LANGUAGE_SKILL{id, static_cast<uint8_t>(language), level});
    ++changes;
  }
  const auto first = static_cast<int32_t>(lo - begin), old_rows = static_cast<int32_t>(hi - lo);
  splice_languages(first, old_rows, rows);
  if (changes == 0 || !language_index_.kept()) return;
  if (language_index_.covers(id)) language_index_.shift_after(id, static_cast<int>(rows.size()) - old_rows);
  else index_languages();
}

void PLAYER_STATS::splice_languages(int32_t at, int32_t old_rows, const std::vector<LANGUAGE_SKILL>& rows) {
  const int32_t count = language_count_ - old_rows + static_cast<int32_t>(rows.size());
  while (count > static_cast<int32_t>(languages_.size()))
    languages_.resize(languages_.size() + LANGUAGE_GROWTH, LANGUAGE_SKILL{-1, 0, 0});
  const auto begin = languages_.begin();
  const auto tail = begin + at + old_rows, tail_end = begin + language_count_;
  const auto moved_to = begin + at + static_cast<std::ptrdiff_t>(rows.size());
  if (moved_to < tail) std::copy(tail, tail_end, moved_to);
  else std::copy_backward(tail, tail_end, tail_end + (moved_to - tail));
  std::copy(rows.begin(), rows.end(), begin + at);
  if (count < language_count_) std::fill(begin + count, begin + language_count_, LANGUAGE_SKILL{-1, 0, 0});
  language_count_ = count;
}

void PLAYER_STATS::seed_languages() {
  language_index_.clear();
  language_count_ = 0;
  std::fill(languages_.begin(), languages_.end(), LANGUAGE_SKILL{-1, 0, 0});
  for (int32_t id = 0; id < db_staff_count; ++id) {
    const STAFF& person = db_staff[id];
    const int32_t first_of_his = language_count_;
    const int threshold = (20 - person.adaptability) * 10;
    // Only the languages one of his nations may give him can have an exposure, in language order.
    const uint64_t exposed = person.nation ? exposed_languages(person.nation) | exposed_languages(person.second_nation) : 0;
    for (uint64_t left = exposed; left; left &= left - 1) {
      const int language = FIRST_LANGUAGE + std::countr_zero(left);
      const int exposure = language_exposure(&person, language);
      if (exposure > 0 && exposure >= threshold) add_language(&person, language, (exposure - threshold) / 50, false);
    }
    const NATION* abroad = person.club ? person.club->nation : nullptr;
    if (!person.non_player || person.player || !abroad || abroad == person.nation) continue;
    const int language = abroad->main_language;
    const auto years = static_cast<int8_t>(static_cast<uint8_t>(game_start_date.year) -
                                           static_cast<uint8_t>(person.club_joined.year));
    if (years <= 0 || language < FIRST_LANGUAGE || language > LAST_LANGUAGE) continue;
    const int amount = static_cast<int>(std::min<int>(years, TOP_LEVEL) * person.adaptability * 0.05);
    // His own entries are the ones just added, in language order.
    LANGUAGE_SKILL* own = nullptr;
    for (int32_t i = first_of_his; i < language_count_; ++i)
      if (languages_[static_cast<size_t>(i)].language == language) own = &languages_[static_cast<size_t>(i)];
    if (own) own->level = static_cast<uint8_t>(capped(own->level + amount));
    else add_language(&person, language, amount, false);
  }
  sort_languages();
}
