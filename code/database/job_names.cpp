// The names of job codes and spoken languages in the current language.
#include "code/database/club_staff.h"
#include "code/database/sort_orders.h"
#include "code/database/db_people_records.h"
#include "framework/lang_format.h"

namespace {

struct JOB_NAME {
  const char* full_capitalised;
  const char* full;
  const char* short_capitalised;
  const char* short_form;
  int italian_grammar;  // -1: left untouched
};

// Indexed by job code 0-17; code 14 has no name. The short forms and the player's full forms are
// templates whose annotation reduces to nothing: they are formatted with the empty text.
const JOB_NAME job_names[] = {
    {"Unemployed", "unemployed", "Unemployed<%s - COMMENT - short name>",
     "unemployed<%s - COMMENT - short name>", 1},
    {"Chairman", "chairman", "Chairman<%s - COMMENT - short name>",
     "chairman<%s - COMMENT - short name>", 1},
    {"Managing Director", "managing director", "Mng/Director<%s - COMMENT - short name>",
     "mng/director<%s - COMMENT - short name>", 4},
    {"General Manager", "general manager", "Gen/Manager<%s - COMMENT - short name>",
     "gen/manager<%s - COMMENT - short name>", 1},
    {"Director Of Football", "director of football", "Dir/Football<%s - COMMENT - short name>",
     "dir/football<%s - COMMENT - short name>", 1},
    {"Manager", "manager", "Manager<%s - COMMENT - short name>",
     "manager<%s - COMMENT - short name>", 4},
    {"Assistant Manager", "assistant manager", "Ast/Manager<%s - COMMENT - short name>",
     "ast/manager<%s - COMMENT - short name>", 4},
    {"Reserve Team Manager", "reserve team manager", "Res/Manager<%s - COMMENT - short name>",
     "res/manager<%s - COMMENT - short name>", 4},
    {"Coach", "coach", "Coach<%s - COMMENT - short name>", "coach<%s - COMMENT - short name>", 1},
    {"Scout", "scout", "Scout<%s - COMMENT - short name>", "scout<%s - COMMENT - short name>", 4},
    {"Physio", "physio", "Physio<%s - COMMENT - short name>", "physio<%s - COMMENT - short name>",
     1},
    {"Player<%s - COMMENT - job name>", "player<%s - COMMENT - job name>",
     "Player<%s - COMMENT - job short name>", "player<%s - COMMENT - job short name>", 1},
    {"Player/Manager", "player/manager", "Pl/Manager<%s - COMMENT - short name>",
     "pl/manager<%s - COMMENT - short name>", 1},
    {"Player/Assistant Manager", "player/assistant manager",
     "Pl/Ast Manager<%s - COMMENT - short name>", "pl/ast manager<%s - COMMENT - short name>", 1},
    {nullptr, nullptr, nullptr, nullptr, -1},
    {"Player/Coach", "player/coach", "Pl/Coach<%s - COMMENT - short name>",
     "pl/coach<%s - COMMENT - short name>", 1},
    {"Retired Player", "retired Player", "Ret Pl<%s - COMMENT - short name>",
     "ret pl<%s - COMMENT - short name>", -1},
    {"Media Pundit", "Media Pundit", "Pundit<%s - COMMENT - short name>",
     "pundit<%s - COMMENT - short name>", 1},
};

// Job and language names are shared results: the caller copies the text before the next call.
char job_name_text[200];
char job_role_text[200];
char language_name_text[200];

void set_italian_grammar(uint8_t* grammar_out, int grammar) {
  if (grammar_out && grammar >= 0 && current_language() == LANGUAGE_ITALIAN) {
    *grammar_out = static_cast<uint8_t>(grammar);
  }
}

// Language codes 1-64; 1 and 34 both name Albanian.
const char* const language_templates[] = {
    "Albanian<%s - COMMENT - language>",     "Arabic<%s - COMMENT - language>",
    "Bulgarian<%s - COMMENT - language>",    "Chinese<%s - COMMENT - language>",
    "Croatian<%s - COMMENT - language>",     "Czech<%s - COMMENT - language>",
    "Dutch<%s - COMMENT - language>",        "English<%s - COMMENT - language>",
    "Finnish<%s - COMMENT - language>",      "French<%s - COMMENT - language>",
    "German<%s - COMMENT - language>",       "Greek<%s - COMMENT - language>",
    "Hebrew<%s - COMMENT - language>",       "Hungarian<%s - COMMENT - language>",
    "Italian<%s - COMMENT - language>",      "Japanese<%s - COMMENT - language>",
    "Korean<%s - COMMENT - language>",       "Polish<%s - COMMENT - language>",
    "Portuguese<%s - COMMENT - language>",   "Romanian<%s - COMMENT - language>",
    "Russian<%s - COMMENT - language>",      "Norwegian<%s - COMMENT - language>",
    "Serbian<%s - COMMENT - language>",      "Spanish<%s - COMMENT - language>",
    "Turkish<%s - COMMENT - language>",      "Burmese<%s - COMMENT - language>",
    "Malay<%s - COMMENT - language>",        "Persian<%s - COMMENT - language>",
    "Slovak<%s - COMMENT - language>",       "Swedish<%s - COMMENT - language>",
    "Icelandic<%s - COMMENT - language>",    "Danish<%s - COMMENT - language>",
    "Afrikaans<%s - COMMENT - language>",    "Albanian<%s - COMMENT - language>",
    "Amharic<%s - COMMENT - language>",      "Armenian<%s - COMMENT - language>",
    "Azeri<%s - COMMENT - language>",        "Bangla<%s - COMMENT - language>",
    "Estonian<%s - COMMENT - language>",     "Georgian<%s - COMMENT - language>",
    "Hindi<%s - COMMENT - language>",        "Javanese<%s - COMMENT - language>",
    "Khmer<%s - COMMENT - language>",        "Kyrgyz<%s - COMMENT - language>",
    "Lao<%s - COMMENT - language>",          "Latvian<%s - COMMENT - language>",
    "Letzburgesch<%s - COMMENT - language>", "Lithuanian<%s - COMMENT - language>",
    "Macedonian<%s - COMMENT - language>",   "Malagasy<%s - COMMENT - language>",
    "Maltese<%s - COMMENT - language>",      "Sinhalese<%s - COMMENT - language>",
    "Slovenian<%s - COMMENT - language>",    "Somali<%s - COMMENT - language>",
    "Swahili<%s - COMMENT - language>",      "Tajik<%s - COMMENT - language>",
    "Tamil<%s - COMMENT - language>",        "Thai<%s - COMMENT - language>",
    "Uzbek<%s - COMMENT - language>",        "Vietnamese<%s - COMMENT - language>",
    "Mongol<%s - COMMENT - language>",       "Bosnian<%s - COMMENT - language>",
    "Ukrainian<%s - COMMENT - language>",    "Zulu<%s - COMMENT - language>",
};
constexpr int LANGUAGE_CODES = sizeof(language_templates) / sizeof(language_templates[0]);
static_assert(LANGUAGE_CODES == 64, "language codes run from 1 to 64");

}  // namespace

const char* job_name(int job, bool short_form, bool capitalised, uint8_t* grammar_out) {
  constexpr int codes = sizeof(job_names) / sizeof(job_names[0]);
  if (job < 0 || job >= codes || !job_names[job].full) return nullptr;
  const JOB_NAME& name = job_names[job];
  const char* text = short_form ? (capitalised ? name.short_capitalised : name.short_form)
                                : (capitalised ? name.full_capitalised : name.full);
  lang_format(job_name_text, text, "");
  set_italian_grammar(grammar_out, name.italian_grammar);
  return job_name_text;
}

const char* job_role_name(int job, uint8_t* grammar_out) {
  const char* text = "";
  int grammar = -1;
  switch (job) {
    case JOB_MANAGER:
    case JOB_PLAYER_MANAGER:
      text = "Manager";
      grammar = 4;
      break;
    case JOB_ASSISTANT_MANAGER:
    case JOB_PLAYER_ASSISTANT_MANAGER:
      text = "Assistant Manager";
      grammar = 4;
      break;
    case JOB_COACH:
    case JOB_PLAYER_COACH:
      text = "Coach";
      grammar = 1;
      break;
    default:
      break;
  }
  if (text[0]) {
    lang_format(job_role_text, text, "");
  } else {
    job_role_text[0] = '\0';
  }
  set_italian_grammar(grammar_out, grammar);
  return job_role_text;
}

const char* language_name(int code) {
  const char* text = code >= 1 && code <= LANGUAGE_CODES ? language_templates[code - 1]
                                                         : "Unknown<%s - COMMENT - language>";
  lang_format(language_name_text, text, "");
  return language_name_text;
}
