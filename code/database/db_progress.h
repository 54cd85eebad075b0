#pragma once
// The progress bar of the database's long operations (loading, saving, reloading names).

// Draws the bar with its translated text at `step` of `total`; installed by the screen manager
// once it runs. Null: nothing is drawn.
extern void (*db_progress_draw)(const char* text, int step, int total);

// Translates the English text (a template of the code, never data) and hands it to the drawing.
void db_show_progress(const char* english_text, int step, int total);
