#pragma once
// Adding human managers and showing who plays: Manager Status lists the active managers and
// their state; Add Manager hands out one of the 16 human staff records and leads the new manager
// through Enter Name, Select Nationality and Select Team to the side he takes over.
#include <cstdint>

struct NATION;
struct STAFF;

// Human staff record states.
constexpr uint8_t HUMAN_STATE_FREE = 0;
constexpr uint8_t HUMAN_STATE_ACTIVE = 1;
constexpr uint8_t HUMAN_STATE_BEING_CREATED = 5;

// Pushes Manager Status on the current player.
void open_manager_status();
// Starts a new manager on the current player slot (or re-enters the one being created there);
// refused with a message when all 16 records are in use.
void add_human_manager();
// Makes the free human record a new manager being created in the current player slot: names
// emptied, born 1 January 1966, nation of the language, no side, a fresh human-manager record.
void prepare_new_manager(STAFF* m);
// The nation a new manager gets for the language.
NATION* default_manager_nation(int language);

// Select Nationality's nations: with `all` every nation, else the 32 major ones; only nations with
// a continent, at most 250, sorted by the nationality word. Returns the count.
constexpr int NATIONALITY_LIST_MAX = 250;
int nationality_list(bool all, NATION** out);

// The screens' callbacks (tests call them directly).
void manager_status_draw();
int32_t manager_status_events(int16_t event);
void enter_name_draw();
int32_t enter_name_events(int16_t event);
void select_nationality_draw();
int32_t select_nationality_events(int16_t event);
void select_team_draw();
int32_t select_team_events(int16_t event);
