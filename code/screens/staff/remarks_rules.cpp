// The personal remarks' rules: from one snapshot of a person's values to his remark rows, in
// their fixed order. Pure: the same snapshot always gives the same rows.
#include <cstdarg>

#include "code/screens/staff/remarks.h"
#include "framework/lang_format.h"

namespace {

// The rows being built; a remark keeps the template's leading blanks.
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
  bool silent() const { return rows.empty(); }

  const REMARKS_SNAPSHOT& s;
  std::vector<PERSONAL_REMARK> rows;
};

// Steps 1 to 4: the remarks that need no contract; true when the remarks end there.
bool before_contract(REMARK_ROWS& r) {
  const REMARKS_SNAPSHOT& s = r.s;
  if (s.considering_offer)
    r.say("  Currently considering new contract offer from {}<%s - Club Name(e.g.Falkirk)>{}", s.offer_club.grammar,
          s.offer_club.grammar, s.offer_club.text.c_str())
        .label_colour = true;
  if (s.has_player && s.retired_internationals) r.say("  Retired from international football");
  if (s.retirement_state == 2) {
    r.say("  Retired from professional football");
    return true;
  }
  if (s.retirement_state == 1) {
    if (s.age > 29)
      r.say(s.has_player && s.has_non_player ? "  Retiring from the playing staff at the end of the season"
                                             : "  Retiring at the end of the season");
    else
      r.say("  Believes he has no future in professional football");
    return true;
  }
  if (!s.has_contract) {
    r.say("  -");
    return true;
  }
  return false;
}

}  // namespace

std::vector<PERSONAL_REMARK> staff_screens_remarks_rows(const REMARKS_SNAPSHOT& s) {
  REMARK_ROWS r(s);
  if (before_contract(r)) return r.rows;
  if (r.silent()) r.say("  Unknown<%s - COMMENT - Unknown>");
  return r.rows;
}
