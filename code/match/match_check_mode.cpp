// The check mode's switch, read from the environment once, and its failure: the error box, then
// the end of the run.
#include "code/match/match_check_mode.h"

#include "framework/main.h"
#include "framework/message_box.h"
#include "platform/system.h"

bool match_check_kept() {
  static const bool on = platform::env_switch_on("KZ_CHECK_MATCH_KEPT");
  return on;
}

void match_check_failed(const char* what) {
  error_report_detail(__FILE__, __LINE__, what);
  fatal_exit();
}
