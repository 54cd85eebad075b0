// The full names of competitions, stages and rounds put together from their parts, each with its
// grammar byte.
#include "code/comp/comp_names.h"

#include <cstdio>

#include "code/comp/fixture.h"
#include "code/comp/round_codes.h"
#include "code/database/db_tables.h"
#include "code/database/named_indexes.h"
#include "framework/grammar.h"
#include "framework/lang_format.h"
#include "framework/message_box.h"
#include "framework/utils_text.h"

namespace {

constexpr int NAME_SIZE = 100;

// One part of a full name: its text and grammar byte.
struct NAME_PART {
  char text[NAME_SIZE] = "";
  int8_t grammar = 0;
  bool present = false;
};

NAME_PART round_part(int16_t code, int8_t form) {
  NAME_PART part;
  if (code == 0) return part;
  comp_round_name(part.text, NAME_SIZE, code, form);
  part.grammar = comp_round_name_grammar(code, form);
  part.present = true;
  return part;
}

const CLUB_COMP* comp_at(int32_t index) {
  return index >= 0 && index < db_comp_count ? &db_club_comps[index] : nullptr;
}

// The German regional league's northern and southern stages are divisions of their own.
void split_german_regional(const CLUB_COMP*& comp, int16_t& stage_code) {
  if (!comp || comp->id != named_index::GERMAN_REGIONAL) return;
  const CLUB_COMP* division = nullptr;
  if (stage_code == 1107) division = comp_at(named_index::GERMAN_REGIONAL_DIVISION_NORTH);
  if (stage_code == 1110) division = comp_at(named_index::GERMAN_REGIONAL_DIVISION_SOUTH);
  if (!division) return;
  comp = division;
  stage_code = 0;
}

void lower_case(char* text) {
  for (; *text; ++text) *text = static_cast<char>(utils_lower_char(static_cast<unsigned char>(*text)));
}

void copy_name(char* dst, int len, const char* text) { std::snprintf(dst, static_cast<size_t>(len), "%s", text); }

// Two present parts in one template, each with its grammar byte twice.
void compose_two(char* dst, int len, const char* format, const NAME_PART& a, const NAME_PART& b) {
  lang_format(dst, static_cast<size_t>(len), format, a.grammar, a.grammar, b.grammar, b.grammar, a.text, b.text);
}

void compose_without_comp(char* dst, int len, const NAME_PART& stage, const NAME_PART& round) {
  if (stage.present && round.present) {
    compose_two(dst, len, "{}<%s - stage>{} {}<%s - round>{}", stage, round);
  } else if (stage.present) {
    copy_name(dst, len, stage.text);
  } else if (round.present) {
    copy_name(dst, len, round.text);
  }
}

void compose_with_comp(char* dst, int len, const NAME_PART& comp, const NAME_PART& stage, const NAME_PART& round) {
  if (stage.present && round.present) {
    lang_format(dst, static_cast<size_t>(len), "{}<%s - competition >{} {}<%s - stage>{} {}<%s - round>{}",
                comp.grammar, comp.grammar, stage.grammar, stage.grammar, round.grammar, round.grammar, comp.text,
                stage.text, round.text);
  } else if (stage.present) {
    compose_two(dst, len, "{}<%s - competition >{} {}<%s - stage>{}", comp, stage);
  } else if (round.present) {
    compose_two(dst, len, "{}<%s - competition >{} {}<%s - round>{}", comp, round);
  } else {
    copy_name(dst, len, comp.text);
  }
}

}  // namespace

int comp_full_name(const CLUB_COMP* comp, int16_t stage_code, int16_t round_code, int form, char* dst, int len) {
  if (!dst || len < COMP_FULL_NAME_MINIMUM) {
    error_report("comp_util.cpp", 9647);
    return 0;
  }
  split_german_regional(comp, stage_code);
  bool long_comp = form != COMP_NAME_SHORT && form != COMP_NAME_ABBREVIATED;
  int8_t name_form = form == COMP_NAME_ABBREVIATED ? ROUND_NAME_SHORT : ROUND_NAME_LONG;
  NAME_PART stage = round_part(stage_code, name_form);
  NAME_PART round = round_part(round_code, name_form);
  if (!comp) {
    compose_without_comp(dst, len, stage, round);
    return 1;
  }
  NAME_PART name;
  copy_name(name.text, NAME_SIZE, long_comp ? comp->name : comp->short_name);
  name.grammar = long_comp ? comp->name_gender : comp->short_name_gender;
  name.present = true;
  if (current_language() == LANGUAGE_NORWEGIAN && (stage.present || round.present)) {
    // The competition takes the possessive ("Tippeligaens"); the stage and round follow in lower case.
    copy_name(name.text, NAME_SIZE, apply_grammar(name.text, "", "s", 100, 100));
    lower_case(stage.text);
    lower_case(round.text);
  }
  compose_with_comp(dst, len, name, stage, round);
  return 1;
}

int comp_fixture_full_name(const FIXTURE* fixture, int form, char* dst, int len) {
  if (!fixture || !dst || len < COMP_FULL_NAME_MINIMUM || !fixture->comp) {
    ERROR_REPORT();
    return 0;
  }
  return comp_full_name(fixture->comp, fixture->stage_code, fixture->round_code, form, dst, len);
}

int comp_stage_round_name(int16_t stage_code, int16_t round_code, char* dst, int len, int8_t form) {
  if (dst && len > 0) dst[0] = 0;
  if (!dst || len < COMP_STAGE_ROUND_MINIMUM) {
    error_report("comp_util.cpp", 9889);
    return 0;
  }
  NAME_PART stage = round_part(stage_code, form);
  NAME_PART round = round_part(round_code, form);
  if (stage.present && round.present) {
    compose_two(dst, len, "{}<%s - stage name>{} {}<%s - round name>{}", stage, round);
  } else {
    compose_without_comp(dst, len, stage, round);
  }
  return 1;
}

int8_t comp_name_grammar(const CLUB_COMP* comp, int16_t stage_code, int16_t round_code, int long_flag) {
  if (round_code != 0) return comp_round_name_grammar(round_code, ROUND_NAME_LONG);
  if (stage_code != 0) return comp_round_name_grammar(stage_code, ROUND_NAME_LONG);
  if (!comp) return 1;
  return long_flag == 1 ? comp->name_gender : comp->short_name_gender;
}
