// The store of press stories: adding a story in its sorted place, the questions other modules ask
// of it, and the daily expiry of old stories.
#include "code/media/media_manager.h"

#include <algorithm>
#include <tuple>

#include "code/database/db_people_records.h"
#include "code/database/db_world_records.h"
#include "framework/game_entry.h"
#include "framework/message_box.h"
#include "framework/random_draw.h"

MEDIA_MANAGER* media_store = nullptr;

namespace {
constexpr int16_t STORY_DAYS = 100;
constexpr int32_t CLASH_DAYS = 40;
constexpr int32_t CLASH_EXTRA_DAYS = 40;
// The club-related story codes, in the order they are asked for.
constexpr int16_t CLUB_STORY_CODES[] = {37, 30, 32, 8, 10, 19, 11, 82, 34};

int32_t person_id(const STAFF* person) { return person ? person->id : -1; }
int32_t club_id(const CLUB* club) { return club ? club->id : -1; }

// The keys are copied out of the packed records: a reference to a packed field may be misaligned.
auto story_key(const STORY_RECORD& r) {
  return std::tuple<int32_t, int32_t, int32_t, int16_t>{int32_t{r.person}, int32_t{r.club}, int32_t{r.news_type},
                                                        int16_t{r.code}};
}

// Person and club of a story or a transfer interest.
template <typename RECORD>
auto owner_key(const RECORD& r) {
  return std::tuple<int32_t, int32_t>{int32_t{r.person}, int32_t{r.club}};
}
}  // namespace

bool media_story_before(const STORY_RECORD& a, const STORY_RECORD& b) { return story_key(a) < story_key(b); }

bool media_interest_before(const TRANSFER_INTEREST& a, const TRANSFER_INTEREST& b) {
  return owner_key(a) < owner_key(b);
}

MEDIA_MANAGER::MEDIA_MANAGER(const char* archive) {
  if (archive) load_from_disk(archive);
}

void MEDIA_MANAGER::clear() {
  stories_.clear();
  interests_.clear();
}

void MEDIA_MANAGER::add_story(const STAFF* person, const CLUB* club, int32_t news_type, int code, int response) {
  STORY_RECORD record{};
  record.date = current_date;
  record.person = person_id(person);
  record.club = club_id(club);
  record.response = static_cast<uint8_t>(response);
  record.code = static_cast<int8_t>(code);
  record.news_type = news_type;
  // After any equal keys, so the order of equal stories is the order they were told.
  stories_.insert(std::upper_bound(stories_.begin(), stories_.end(), record, media_story_before), record);
}

bool MEDIA_MANAGER::set_story_response(int32_t person, int32_t club, int32_t news_type, int code, int response) {
  STORY_RECORD key{};
  key.person = person;
  key.club = club;
  key.news_type = news_type;
  key.code = static_cast<int8_t>(code);
  auto at = std::lower_bound(stories_.begin(), stories_.end(), key, media_story_before);
  if (at == stories_.end() || at->person != person || at->club != club || at->news_type != news_type ||
      at->code != key.code)
    return false;
  at->response = static_cast<uint8_t>(response);
  return true;
}

bool MEDIA_MANAGER::story_exists(const STAFF* person, const CLUB* club, int32_t news_type, int code,
                                 const DATE* since) const {
  if (!club) {
    ERROR_REPORT();
    return false;
  }
  const int16_t wanted = static_cast<int8_t>(code);
  if (news_type == MEDIA_CLUB_CLASH_TYPE)
    return std::any_of(stories_.begin(), stories_.end(), [&](const STORY_RECORD& r) {
      return r.news_type == MEDIA_CLUB_CLASH_TYPE && r.club == club->id && r.code == wanted;
    });
  STORY_RECORD key{};
  key.person = person_id(person);
  key.club = club->id;
  // Every story of the person at the club; the type and code narrow it below.
  const auto by_owner = [](const STORY_RECORD& a, const STORY_RECORD& b) {
    return owner_key(a) < owner_key(b);
  };
  const auto [first, last] = std::equal_range(stories_.begin(), stories_.end(), key, by_owner);
  return std::any_of(first, last, [&](const STORY_RECORD& r) {
    return (news_type == MEDIA_ANY_TYPE || r.news_type == news_type) && r.code == wanted &&
           (!since || !(r.date < *since));
  });
}

std::vector<STORY_RECORD>::const_iterator MEDIA_MANAGER::first_of(int32_t person) const {
  return std::partition_point(stories_.begin(), stories_.end(),
                              [person](const STORY_RECORD& r) { return r.person < person; });
}

bool MEDIA_MANAGER::has_story(const STAFF* person) const {
  if (!person) return false;
  const auto at = first_of(person->id);
  return at != stories_.end() && at->person == person->id;
}

bool MEDIA_MANAGER::has_story_kind2(const STAFF* person) const {
  if (!person) return false;
  for (auto at = first_of(person->id); at != stories_.end() && at->person == person->id; ++at)
    if (at->response == 2) return true;
  return false;
}

int16_t MEDIA_MANAGER::club_story_code(const STAFF* person) const {
  if (!person || !person->club) return 0;
  for (auto at = first_of(person->id); at != stories_.end() && at->person == person->id; ++at) {
    const int16_t code = at->code;  // a copy: the packed field may be misaligned
    if (std::find(std::begin(CLUB_STORY_CODES), std::end(CLUB_STORY_CODES), code) != std::end(CLUB_STORY_CODES))
      return code;
  }
  return 0;
}

void MEDIA_MANAGER::expire_stories() {
  const DATE limit = current_date.subtract_days(STORY_DAYS);
  // The walk moves the last story into a removed one's place and looks at that place again; a
  // clash story draws its own limit each time it is looked at.
  size_t i = 0;
  while (i < stories_.size()) {
    const STORY_RECORD& r = stories_[i];
    const DATE own = r.news_type == MEDIA_CLUB_CLASH_TYPE
                         ? current_date.subtract_days(static_cast<int16_t>(CLASH_DAYS + utils_random(CLASH_EXTRA_DAYS)))
                         : limit;
    if (r.date < own) {
      stories_[i] = stories_.back();
      stories_.pop_back();
    } else {
      ++i;
    }
  }
  std::stable_sort(stories_.begin(), stories_.end(), media_story_before);
}
