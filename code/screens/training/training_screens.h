// The training screen of a human manager's club: his ten schedules and who trains on which, the
// player list's views, filters and sorts, schedule files, and the schedule editor and coaches
// dialogs; everything is done on an edit copy that reaches the game on Ok.
#pragma once
#include <cstdint>

struct CLUB;
struct GAME_HOOKS;
struct TRAINING_ASSIGNMENT;

// Pushes the training screen (a dialog) for the club with a new edit copy; nothing when the push is
// refused (the screen is already open).
void training_screens_open_training(CLUB* club);
void training_screens_draw_training();
int32_t training_screens_training_events(int16_t event);
// The close callback: a screen removed without Ok or Cancel still hands its edits to the game.
void training_screens_close_training();

void training_screens_draw_schedule_editor();
int32_t training_screens_schedule_editor_events(int16_t event);
void training_screens_close_schedule_editor();
void training_screens_draw_coaches();
int32_t training_screens_coaches_events(int16_t event);
void training_screens_close_coaches();

// The list orders: each ends with the names; an empty entry goes after every filled one.
int training_screens_compare_status(const TRAINING_ASSIGNMENT* a, const TRAINING_ASSIGNMENT* b);
int training_screens_compare_name(const TRAINING_ASSIGNMENT* a, const TRAINING_ASSIGNMENT* b);
int training_screens_compare_position(const TRAINING_ASSIGNMENT* a, const TRAINING_ASSIGNMENT* b);
int training_screens_compare_value(const TRAINING_ASSIGNMENT* a, const TRAINING_ASSIGNMENT* b);
int training_screens_compare_attribute(const TRAINING_ASSIGNMENT* a, const TRAINING_ASSIGNMENT* b);
int training_screens_compare_age(const TRAINING_ASSIGNMENT* a, const TRAINING_ASSIGNMENT* b);
int training_screens_compare_form(const TRAINING_ASSIGNMENT* a, const TRAINING_ASSIGNMENT* b);
int training_screens_compare_morale(const TRAINING_ASSIGNMENT* a, const TRAINING_ASSIGNMENT* b);
int training_screens_compare_condition(const TRAINING_ASSIGNMENT* a, const TRAINING_ASSIGNMENT* b);

// The club screen's Training tab opens the screen.
void training_screens_fill_game_hooks(GAME_HOOKS& hooks);
