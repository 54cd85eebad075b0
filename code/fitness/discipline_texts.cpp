// The words of bans: the reason of a ban.
#include "code/fitness/discipline_texts.h"

#include <cstddef>

#include "code/fitness/ban_record.h"
#include "framework/lang_format.h"
#include "framework/message_box.h"

namespace {
constexpr int REASON_MINIMUM = 30;
constexpr const char* REASONS[] = {"Points",           "Yellow Cards",        "Red Card",        "Misconduct",
                                   "Successive Yellow Cards", "Illegal Substance", "Invalid Passport"};
}  // namespace

void discipline_reason_text(int reason, char* buffer, int length) {
  if (!buffer || length < REASON_MINIMUM) {
    ERROR_REPORT();
    return;
  }
  const bool known = reason >= BAN_POINTS && reason <= BAN_INVALID_PASSPORT;
  lang_format(buffer, static_cast<size_t>(length), known ? REASONS[reason] : REASONS[BAN_MISCONDUCT]);
}
