// The profile screen's texts that follow from a person's figures alone: caps, nationality, the
// preferred foot, the coaching style, a chairman's personality and a coach's tactical preferences.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

struct CLUB;
struct NON_PLAYER;
struct STAFF;

// The template translated, with its leading blanks kept (lang_format's result skips them); a
// COMMENT placeholder gets the empty text. Returns out.
const char* profile_text(char* out, size_t size, const char* template_text);

// "(<caps> caps/<goals> goals)" and its kin, "(capped at B Team level)", "(capped at U21 level)",
// or the empty text.
void profile_caps_text(const STAFF* person, char* out, size_t size);
// Whether the second nationality is shown beside the first (not for a capped player, one capped at
// Under-21 level, nor when the second nation is Portugal).
bool profile_shows_second_nation(const STAFF* person);
// The foot text of the left and right foot strengths.
const char* profile_foot_template(int left, int right);
// The coaching style word of the coaching bent.
const char* profile_coaching_style_template(int bent);
// The preferred formation's and the preferred style's texts.
const char* profile_formation_template(int formation);
const char* profile_style_template(int attacking, int directness);

// The On Loan text: "On loan from <club>" with the club that holds his main contract (*owner, to
// be linked), "Given free transfer", or the empty text.
void profile_loan_text(const STAFF* person, char* out, size_t size, CLUB** owner);

// The Injuries & Bans page's templates: the injury line by the injury state (1 recovering, 2 out)
// and the injury's type (the period and the injury's name are its arguments); the condition by
// the state, the condition percentage, the fitness level counter and the senior appearances (its
// argument the percentage, none for "  -"); the training by the state and the absence mark.
const char* profile_injury_template(int state, int type);
const char* profile_condition_template(int state, int condition, int fitness_level, int appearances);
const char* profile_training_template(int state, bool absent);

// A chairman's personality: seven rows, each a label, its number and the text for the number.
constexpr int PROFILE_PERSONALITY_ROWS = 7;
struct PROFILE_PERSONALITY_ROW {
  const char* label;
  int number;
  const char* text;
};
void profile_chairman_personality(const STAFF* person, PROFILE_PERSONALITY_ROW rows[PROFILE_PERSONALITY_ROWS]);

// The Contract page's kind of contract by its type byte (-1 without a contract): part or full time
// and monthly, fixed-term, trial or loan; "  Invalid Contract Type" for kind 0, "  N/A" for 3 and 4.
const char* profile_contract_type_template(int type);
// The work-permit record's games played and missed with the share played (truncated; 0 when
// both are 0), in the singular where a count is 1.
void profile_work_permit_text(int played, int missed, char* out, size_t size);

// The Transfer page's list of languages: "  A", "  A and B", "  A, B and C" (names of the codes).
void profile_language_list(const std::vector<int>& codes, char* out, size_t size);
// One offer for the person as the Transfer page writes it; true for a loan or free-transfer row
// (which opens the bidding club rather than an offer action).
struct PROFILE_OFFER_ROW {
  const char* bidder = "";
  int grammar = 0;
  bool only_name = false;  // shown only because he is on the viewer's short list
  int32_t fee = 0;
  bool exchange = false;
  bool loan = false;
  bool without_fee = false;
};
bool profile_offer_text(const PROFILE_OFFER_ROW& offer, char* out, size_t size);
