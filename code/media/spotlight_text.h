// What the words of a club in the spotlight (3039) are made from: the item's cells read once,
// the names they give, and how the story, the extra paragraph and the reply are chosen.
#pragma once
#include <cstddef>
#include <cstdint>

#include "code/comp/comp_text_names.h"
#include "code/database/record_utils.h"
#include "code/media/story_format.h"
#include "code/news/news_event_parts.h"

class COMP_TEXT;
struct CLUB;
struct CLUB_COMP;
struct NATION;
struct NEWS_ITEM;
struct STAFF;

namespace media {

constexpr int32_t SPOTLIGHT_TYPE = 3039;
constexpr int SPOTLIGHT_TEXT_SIZE = 2000;

// How a featured person is introduced: by his club and job, as a former player (international
// star for a national side), or not at all (the press speaks).
enum SPEAKER { SPEAKER_CLUB_JOB, SPEAKER_FORMER, SPEAKER_PRESS };
// Where a tournament is played for the national side of the story.
enum HOSTING { HOSTING_NONE, HOSTING_AT_HOME, HOSTING_ONE, HOSTING_TWO };
// How a score is described: by its margin of four or more, by six goals or more, or plainly.
enum SCORE_WORDING { SCORE_PLAIN, SCORE_THRILLING, SCORE_HEAVY };

class SPOTLIGHT_TEXT {
 public:
  SPOTLIGHT_TEXT(const NEWS_ITEM& item, const STAFF* reader);
  // False when the club cell names no club: the item then reads empty.
  bool valid() const { return club_ != nullptr; }

  void headline(COMP_TEXT& out);
  void body(COMP_TEXT& out);

  // The situation's story into `story` (empty without a result a situation needs).
  void write_story();
  void write_extra();
  void write_reply();

  // ---- what the story templates read ----
  int code = 0;
  int variant = 0;
  bool holder = false;
  bool own_nation = false;  // the reader belongs to the club's country
  bool viewer_is_manager = false;
  bool has_person = false;
  bool has_result = false;
  SPEAKER speaker = SPEAKER_PRESS;
  HOSTING hosting = HOSTING_NONE;
  int run = 0;
  int goals_for = 0, goals_against = 0;

  WORD club() const { return {club_name_.text, club_name_.grammar}; }
  WORD division() const { return {comp_name_.text, comp_name_.grammar}; }
  WORD nation() const { return {nation_name_.text, nation_name_.grammar}; }
  WORD continent() const;
  // The club nation's adjective before a noun of the kind (22-31).
  WORD adjective(int kind) const;
  WORD media_type() const { return {media_type_, media_grammar_}; }
  WORD manager() const { return {manager_.text}; }
  WORD person() const { return {person_.text}; }
  WORD person_short() const { return {person_short_.text}; }
  WORD speaker_club() const { return {speaker_club_.text, speaker_club_.grammar}; }
  WORD speaker_job() const { return {speaker_job_, speaker_job_grammar_}; }
  WORD opponent() const { return {opponent_.text, opponent_.grammar}; }
  WORD stage() const { return {stage_.text, stage_.grammar}; }
  WORD score() const { return {score_}; }
  WORD cash() const { return {cash_}; }
  WORD host(int k) const { return {hosts_[k].text, hosts_[k].grammar}; }
  bool has_stage() const { return result_.stage_code != 0 || result_.round_code != 0; }
  bool defeat() const { return goals_for < goals_against; }
  SCORE_WORDING wording() const;

  // Formats a template of the story, the extra paragraph or the reply.
  template <typename... VALUES>
  void story_is(const char* key, const VALUES&... values) {
    story_format(story, sizeof story, key, values...);
  }
  template <typename... VALUES>
  void extra_is(const char* key, const VALUES&... values) {
    story_format(extra, sizeof extra, key, values...);
  }
  template <typename... VALUES>
  void reply_is(const char* key, const VALUES&... values) {
    story_format(reply, sizeof reply, key, values...);
  }
  void reply_is(const char* key);

  char story[SPOTLIGHT_TEXT_SIZE] = "";
  char extra[SPOTLIGHT_TEXT_SIZE] = "";
  char reply[SPOTLIGHT_TEXT_SIZE] = "";
  int reply_code = 0;
  bool bold_manager = false, cautious_manager = false;
  int32_t club_id = -1;

 private:
  void read_names();
  void add_body_links(COMP_TEXT& out) const;

  const NEWS_ITEM& item_;
  const STAFF* reader_;
  CLUB* club_ = nullptr;
  CLUB_COMP* comp_ = nullptr;
  const NATION* nation_ = nullptr;
  RESULT_REF result_;
  int type_ = 0;
  int32_t outlet_ = -1;
  int k_ = 20;
  news_event::PERSON_TEXT manager_, person_, person_short_;
  TEXT_NAME club_name_, comp_name_, nation_name_, speaker_club_, opponent_, stage_, hosts_[2];
  char speaker_job_[60] = "";
  int speaker_job_grammar_ = NEUTRAL_GRAMMAR;
  char media_type_[120] = "";
  int media_grammar_ = 0;
  char score_[32] = "";
  char cash_[60] = "";
  char adjectives_[10][60] = {};
};

// The reply paragraph's sentence for the stance (bold or modest) in the situation.
void spotlight_reply_sentence(SPOTLIGHT_TEXT& s, bool bold);

}  // namespace media
