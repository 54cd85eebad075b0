// The progress bar hook of the database's long operations and its translated text.
#include "code/database/db_progress.h"

#include "framework/lang_format.h"

void (*db_progress_draw)(const char* text, int step, int total) = nullptr;

void db_show_progress(const char* english_text, int step, int total) {
  if (!db_progress_draw) return;
  char text[200];
  db_progress_draw(lang_format(text, english_text), step, total);  // a template of the code
}
