// The personal remarks' row builder and the steps' groups, shared by the rules' two files.
#pragma once
#include "code/screens/staff/remarks.h"
#include "framework/lang_format.h"

// The rows being built; a remark keeps the template's leading blanks, and a trailing COMMENT
// placeholder gets the empty text.
class REMARK_ROWS {
 public:
  explicit REMARK_ROWS(const REMARKS_SNAPSHOT& snapshot) : s(snapshot) {}

  template <typename... Args>
  PERSONAL_REMARK& say(const char* template_text, Args... args) {
    char text[600];
    lang_format(text, sizeof text, template_text, args..., "");
    rows.push_back(PERSONAL_REMARK{});
    rows.back().text = text;
    return rows.back();
  }
  // A remark with one name and no grammar directive.
  PERSONAL_REMARK& say_name(const char* template_text, const std::string& name) {
    return say(template_text, name.c_str());
  }
  // A remark whose one name stands between two "{}" directives.
  PERSONAL_REMARK& say_named(const char* template_text, const REMARK_NAME& name) {
    return say(template_text, name.grammar, name.grammar, name.text.c_str());
  }
  // A one-row button.
  void button(PERSONAL_REMARK& row, int code, int data) {
    row.button_code = code;
    row.button_data = data;
    row.one_row = true;
  }
  bool silent() const { return rows.empty(); }

  const REMARKS_SNAPSHOT& s;
  std::vector<PERSONAL_REMARK> rows;
  // The league values as the rules read them: 0 up to 8 games played.
  int expected() const { return s.games > 8 ? s.expected : 0; }
  int projected() const { return s.games > 8 ? s.projected : 0; }
  int wins() const { return s.games > 8 ? s.wins : 0; }
  int defeats() const { return s.games > 8 ? s.defeats : 0; }
  // His player values; a test on one fails without a player record, so each is a test here.
  bool rep_over(int v) const { return s.has_player && s.reputation > v; }
  bool rep_under(int v) const { return s.has_player && s.reputation < v; }
  bool ca_over(int v) const { return s.has_player && s.ability > v; }
  bool pa_over(int v) const { return s.has_player && s.potential > v; }
  bool wrep_over(int v) const { return s.has_player && s.world_reputation > v; }
  bool status_in(int low, int high) const { return s.squad_status >= low && s.squad_status <= high; }
  bool has_g(uint32_t bits) const { return (s.grievances & bits) != 0; }
  bool has_f(uint32_t bits) const { return (s.concerns & bits) != 0; }
  bool content() const { return s.concerns == 0 && s.grievances == 0; }
};

// Steps 5 to 34 and 35 to 70, in order.
void remarks_club_and_career(REMARK_ROWS& r);
void remarks_people_and_future(REMARK_ROWS& r);
