// The words of the supporters' and the board's reaction to how a manager handled the press (3040),
// made each time the item is shown: its cells read for the reader, the main text, the closing
// paragraph on the season's aims or the fans' trust, the headline and the links.
#include "code/media/media_reaction_text.h"

#include <cstdio>
#include <cstring>

#include "code/database/db_people_records.h"
#include "code/database/db_world_records.h"
#include "code/database/named_indexes.h"
#include "code/database/preferences.h"
#include "code/media/story_texts.h"
#include "code/news/news_item.h"
#include "code/news/news_rule_helpers.h"
#include "code/news/news_text.h"
#include "framework/comp_text.h"

namespace media {

namespace {

using news_event::FULL_STYLE;
using news_event::HEADLINE_STYLE;
using news_event::LINK_PROFILE;

// The fixed cells of the item.
constexpr int AUDIENCE = 0, CODE = 1, RESPONSE = 2, DRAW = 3, CLUB_CELL = 4, LEVEL = 5, MANAGER = 6, SUBJECT = 10;
constexpr int BOARD_AUDIENCE = 1;

bool is_conduct_code(int code, bool board) {
  switch (code) {
    case 3:
      return board;
    case 8:
    case 10:
    case 11:
    case 30:
    case 31:
    case 32:
    case 34:
    case 35:
    case 82:
      return true;
    default:
      return false;
  }
}

}  // namespace

MEDIA_REACTION_TEXT::MEDIA_REACTION_TEXT(const NEWS_ITEM& item, const STAFF* reader) : item_(item) {
  auto at = [&](int k) -> int32_t { return k >= 0 && k < NEWS_PARAMETERS ? item_.parameters[k] : 0; };
  club_id = at(CLUB_CELL);
  club_ = news_rule::club_at(club_id);
  if (!club_) return;
  board = at(AUDIENCE) == BOARD_AUDIENCE;
  code = at(CODE);
  response = at(RESPONSE) == 1 || at(RESPONSE) == 2 ? at(RESPONSE) : 0;
  even_draw = at(DRAW) % 2 == 0;
  level = at(LEVEL);
  club_name_ = club_text_name(club_, false);
  manager_ = news_event::person_text(item_, MANAGER, FULL_STYLE);
  manager_surname_ = news_event::person_text(item_, MANAGER, HEADLINE_STYLE);
  reader_is_manager = reader && reader->id == at(MANAGER);
  has_subject = at(SUBJECT) != -1;
  int k = SUBJECT + 1;
  if (has_subject) {
    subject_ = news_event::person_text(item_, SUBJECT, FULL_STYLE);
    subject_surname_ = news_event::person_text(item_, SUBJECT, HEADLINE_STYLE);
    subject_record_ = news_rule::staff_at(at(SUBJECT));
    k = SUBJECT + 5;
  }
  const int32_t chairman_id = at(k);
  const STAFF* chairman_record = nullptr;
  if (chairman_id != -1) {
    chairman_ = news_event::person_text(item_, k, FULL_STYLE);
    chairman_surname_ = news_event::person_text(item_, k, HEADLINE_STYLE);
    chairman_record = news_rule::staff_at(chairman_id);
    k += 4;
  } else {
    ++k;
  }
  confidence = at(k++);
  if (at(k++) != 0) expectations = at(k++);
  for (bool& flag : flags) flag = at(k++) != 0;
  // The chairman speaks for the board as his wish to interfere outweighs the confidence's draw.
  chairman_speaks = chairman_record && chairman_record->non_player &&
                    chairman_record->non_player->interference % 20 >= confidence % 5;
  season_talk = !has_subject || (code >= 60 && code <= 68) || (code >= 90 && code <= 99);
  survival_talk = code == 63 || code == 96;
  conduct = has_subject && !season_talk && is_conduct_code(code, board);
}

bool MEDIA_REACTION_TEXT::disliked() const { return subject_record_ && club_is_disliked_staff(club_, subject_record_); }

int MEDIA_REACTION_TEXT::personal(int offset) const {
  if (!subject_record_) return 0;
  const STAFF& p = *subject_record_;
  switch (offset) {
    case 86:
      return p.adaptability;
    case 87:
      return p.ambition;
    case 88:
      return p.determination;
    case 89:
      return p.loyalty;
    case 90:
      return p.pressure;
    case 91:
      return p.professionalism;
    case 93:
      return p.temperament;
    default:
      return 0;
  }
}

int MEDIA_REACTION_TEXT::work_rate() const {
  return subject_record_ && subject_record_->player ? subject_record_->player->work_rate : 0;
}

int MEDIA_REACTION_TEXT::aggression() const {
  return subject_record_ && subject_record_->player ? subject_record_->player->aggression : 0;
}

int MEDIA_REACTION_TEXT::club_reputation() const { return club_->reputation; }

bool MEDIA_REACTION_TEXT::club_in_europe() const {
  const NATION* nation = club_->nation;
  return !nation || !nation->continent || nation->continent->id == named_index::EUROPE;
}

void MEDIA_REACTION_TEXT::reported(const char* chairman_form, const char* board_form) {
  if (chairman_speaks && chairman_form)
    main_is(chairman_form, club(), chairman(), manager(), subject());
  else
    main_is(board_form, club(), manager(), subject());
}

void MEDIA_REACTION_TEXT::to_manager(const char* chairman_form, const char* board_form) {
  if (chairman_speaks && chairman_form)
    main_is(chairman_form, chairman(), subject());
  else
    main_is(board_form, subject());
}

// ---- the closing paragraph ----

namespace {

struct AIM {
  int bit;
  const char* hope;
  const char* realistic;
};

constexpr AIM AIMS[] = {
    {0, "\n\nYour response gives the board hope that the club can push for a place in Europe next season.",
     "\n\nAs a result of your optimism the board feel that a place in Europe next season is a realistic possibility."},
    {1, "\n\nYour response gives the board hope that the club can push for the title this season.",
     "\n\nAs a result of your optimism the board feel that the title is a realistic possibility this season."},
    {2, "\n\nYour response gives the board hope that the club can push for promotion this season.",
     "\n\nAs a result of your optimism the board feel that promotion is a realistic possibility this season."},
    {3, "\n\nYour response gives the board hope that the club can push for a place in the playoffs.",
     "\n\nAs a result of your optimism the board feel that a place in the playoffs is a realistic possibility."},
    {4, "\n\nYour response gives the board hope that the club can stave off relegation.",
     "\n\nAs a result of your optimism the board feel that staving off relegation is a realistic possibility."},
};
constexpr AIM EUROPEAN_HONOURS = {
    10, "\n\nYour response gives the board hope that the club can push for European honours.",
    "\n\nAs a result of your optimism the board feel that European glory is a realistic possibility."};
constexpr AIM CONTINENTAL_HONOURS = {
    10, "\n\nYour response gives the board hope that the club can push for continental honours.",
    "\n\nAs a result of your optimism the board feel that success on the continent is a realistic possibility."};

// The first aim among the expectation bits; null when none is set.
const AIM* first_aim(int32_t bits, bool european) {
  for (const AIM& aim : AIMS) {
    if (aim.bit == 0 && !european) continue;
    if (bits & (1 << aim.bit)) return &aim;
  }
  if (bits & (1 << 10)) return european ? &EUROPEAN_HONOURS : &CONTINENTAL_HONOURS;
  return nullptr;
}

}  // namespace

void MEDIA_REACTION_TEXT::write_closing() {
  closing[0] = 0;
  if (code == 1) return;
  if (board) {
    if (!expectations || !reader_is_manager) return;
    const AIM* aim = first_aim(expectations, club_in_europe());
    if (!aim) return;
    switch (confidence % 3) {
      case 0:
        closing_is(aim->hope, club());
        return;
      case 1:
        closing_is(aim->realistic, club());
        return;
      default:
        closing_is(
            "\n\nThe board feel that in the light of your comments they can safely raise their expectations for the current season.",
            club());
        return;
    }
  }
  if (confidence >= 9501 && level == 2) {
    const char* keys[] = {
        "\n\nIt seems that <%s - Manager Name>{s} managerial performance has impressed the club's supporters who have the utmost confidence in his ability.",
        "\n\nIt seems that <%s - Manager Name>{s} managerial performance has earned him the utmost respect of the club's supporters.",
        "\n\nIt seems that the club's supporters value <%s - Manager Name>{s} understanding of the media."};
    closing_is(keys[confidence % 3], manager_surname());
  } else if (confidence < 4250 && (level == 4 || level == 5)) {
    const char* keys[] = {
        "\n\n<%s - Manager Name>{s} failure to handle the media appears to be undermining the fans' trust in him as manager of the club.",
        "\n\nThe fans appear unconvinced that <%s - Manager Name> has what it takes to manage the club.",
        "\n\n<%s - Manager Name>{s} performance in front of the media has failed to impress the fans."};
    closing_is(keys[confidence % 3], manager_surname());
  }
}

// ---- headline and body ----

void MEDIA_REACTION_TEXT::headline(COMP_TEXT& out) {
  const char* key = board ? board_reaction_headline(*this) : fans_reaction_headline(*this);
  // Each placeholder names the chairman, the manager or the subject by his surname, as its note says.
  WORD values[3];
  int n = 0;
  for (const char* p = std::strchr(key, '<'); p && n < 3; p = std::strchr(p + 1, '<')) {
    const char* end = std::strchr(p, '>');
    const std::string note(p, end ? static_cast<size_t>(end - p) : std::strlen(p));
    if (note.find("Chairman") != std::string::npos)
      values[n++] = chairman_surname();
    else if (note.find("Manager") != std::string::npos)
      values[n++] = manager_surname();
    else
      values[n++] = subject_surname();
  }
  char text[MEDIA_REACTION_TEXT_SIZE];
  story_format(text, sizeof text, key, values[0], values[1], values[2]);
  out.set_text(text);
}

void MEDIA_REACTION_TEXT::body(COMP_TEXT& out) {
  main[0] = 0;
  if (board)
    board_reaction_text(*this);
  else
    fans_reaction_text(*this);
  write_closing();
  char text[2 * MEDIA_REACTION_TEXT_SIZE];
  std::snprintf(text, sizeof text, "%s%s", main, closing);
  out.set_text(text);
  add_links(out);
}

void MEDIA_REACTION_TEXT::add_links(COMP_TEXT& out) const {
  const TEXT_NAME club_long = club_text_name(club_, true);
  comp_text_add_links(&out, {&club_long, &club_name_});
  news_event::link_person(out, subject_, LINK_PROFILE);
  news_event::link_person(out, subject_surname_, LINK_PROFILE);
  news_event::link_person(out, chairman_, LINK_PROFILE);
  news_event::link_person(out, manager_, LINK_PROFILE);
  news_event::link_person(out, manager_surname_, LINK_PROFILE);
}

// ---- the builder ----

namespace {

int media_reaction_text(const NEWS_ITEM& item, const STAFF* reader, int full, COMP_TEXT& out) {
  MEDIA_REACTION_TEXT s(item, reader);
  if (!s.valid()) return 1;
  if (full)
    s.body(out);
  else
    s.headline(out);
  return 1;
}

}  // namespace

}  // namespace media

void media_register_media_reaction_text() {
  news_set_text_builder(media::MEDIA_REACTION_TYPE, media::media_reaction_text);
}
