// What the words of the supporters' and the board's reaction to a manager's handling of the press
// (3040) are made from: the item's cells read once for the reader, the names they give, and the
// rules of the main text, the closing paragraph and the headline.
#pragma once
#include <cstdint>

#include "code/comp/comp_text_names.h"
#include "code/media/story_format.h"
#include "code/news/news_event_parts.h"

class COMP_TEXT;
struct CLUB;
struct NEWS_ITEM;
struct STAFF;

namespace media {

constexpr int32_t MEDIA_REACTION_TYPE = 3040;
constexpr int MEDIA_REACTION_TEXT_SIZE = 2000;

// The seven things the board weighs about the person of the story, in the item's order.
enum SUBJECT_FLAG { SENIOR_PLAYER, IN_FORM, LOYAL, PROFESSIONAL, LONG_SERVING, VALUABLE, GREAT_ABILITY, SUBJECT_FLAGS };

class MEDIA_REACTION_TEXT {
 public:
  MEDIA_REACTION_TEXT(const NEWS_ITEM& item, const STAFF* reader);
  // False when the club cell names no club: the item then reads empty.
  bool valid() const { return club_ != nullptr; }

  void headline(COMP_TEXT& out);
  void body(COMP_TEXT& out);

  // ---- what the rules read ----
  bool board = false;
  int code = 0;
  int response = 0;  // 1 the first answer, 2 the second, 0 no comment
  bool even_draw = false;
  int level = 3;
  int32_t club_id = -1;
  bool has_subject = false;
  bool chairman_speaks = false;
  int confidence = 0;
  int32_t expectations = 0;
  bool flags[SUBJECT_FLAGS] = {};
  bool reader_is_manager = false;
  bool season_talk = false;
  bool survival_talk = false;
  bool conduct = false;

  bool negative() const { return level == 4 || level == 5 || level == 9; }
  bool praise() const { return code >= 40 && code <= 59; }
  // The subject is one of the club's disliked people.
  bool disliked() const;
  bool spokeswoman() const { return club_id % 7 == 0; }
  // The subject's personal attribute (adaptability 86 to temperament 93) and his playing
  // attributes work rate and aggression; 0 without his record.
  int personal(int offset) const;
  int work_rate() const;
  int aggression() const;
  int club_reputation() const;
  bool club_in_europe() const;

  WORD club() const { return {club_name_.text, club_name_.grammar}; }
  WORD manager() const { return {manager_.text}; }
  WORD manager_surname() const { return {manager_surname_.text}; }
  WORD subject() const { return {subject_.text}; }
  WORD subject_surname() const { return {subject_surname_.text}; }
  WORD chairman() const { return {chairman_.text}; }
  WORD chairman_surname() const { return {chairman_surname_.text}; }

  template <typename... VALUES>
  void main_is(const char* key, const VALUES&... values) {
    story_format(main, sizeof main, key, values...);
  }
  template <typename... VALUES>
  void closing_is(const char* key, const VALUES&... values) {
    story_format(closing, sizeof closing, key, values...);
  }
  // A text about the club told by its chairman when he speaks (club, chairman, manager, subject),
  // else by the board (club, manager, subject).
  void reported(const char* chairman_form, const char* board_form);
  // A text to the manager himself from the chairman when he speaks (chairman, subject), else from
  // the board (subject).
  void to_manager(const char* chairman_form, const char* board_form);

  char main[MEDIA_REACTION_TEXT_SIZE] = "";
  char closing[MEDIA_REACTION_TEXT_SIZE] = "";

 private:
  void write_closing();
  void add_links(COMP_TEXT& out) const;

  const NEWS_ITEM& item_;
  CLUB* club_ = nullptr;
  const STAFF* subject_record_ = nullptr;
  TEXT_NAME club_name_;
  news_event::PERSON_TEXT manager_, manager_surname_, subject_, subject_surname_, chairman_, chairman_surname_;
};

// The main texts, the supporters' and the board's.
void fans_reaction_text(MEDIA_REACTION_TEXT& s);
void board_reaction_text(MEDIA_REACTION_TEXT& s);
// The headline's template; its values are the surnames (chairman, manager, subject) in template order.
const char* fans_reaction_headline(const MEDIA_REACTION_TEXT& s);
const char* board_reaction_headline(const MEDIA_REACTION_TEXT& s);

}  // namespace media
