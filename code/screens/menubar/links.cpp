// The common links: a click on a linked name on any screen opens the screen of that competition,
// club, fixture, award or person.
#include "code/database/club_staff.h"
#include "code/database/db_tables.h"
#include "code/game/hooks.h"
#include "code/screens/menubar/menubar.h"
#include "framework/display.h"
#include "framework/scrman.h"

namespace {
// Profile links: the page and view each code opens, and the option.
struct PROFILE_LINK {
  int32_t code;
  int page, view, option;
};
constexpr PROFILE_LINK profile_links[] = {
    {2007, 1, 1, 0}, {2023, 1, 1, 2}, {2008, 2, 1, 0}, {2010, 3, 1, 0}, {2009, 2, 1, 0}, {2011, 4, 1, 0},
    {2012, 1, 2, 0}, {2013, 2, 2, 0}, {2015, 3, 2, 0}, {2014, 2, 2, 0}, {2016, 4, 2, 0}};

// The running competition object of a database competition when it has an ordinary view (not
// tableless, not the friendlies); null otherwise.
COMP* viewable_comp(int32_t index) {
  if (index < 0 || index >= game_hooks.comp_count()) return nullptr;
  COMP* comp = game_hooks.comp_at(index);
  CLUB_COMP* record = comp ? game_hooks.comp_record(comp) : nullptr;
  if (!record || game_hooks.comp_is_tableless(record) || game_hooks.friendly_is_self(record)) return nullptr;
  return comp;
}

bool open_competition(CLUB_COMP* record) {
  if (!record || !viewable_comp(record->id)) return false;
  game_hooks.comp_screens_open_competition_stage(record, -2, -2);
  return true;
}

// A packed link: competition index in bits 22-31, stage id in bits 11-21, round code in 0-10.
bool open_competition_stage(uint32_t packed) {
  COMP* comp = viewable_comp(static_cast<int32_t>(packed >> 22));
  if (!comp) return false;
  auto stage_id = static_cast<int16_t>((packed >> 11) & 0x7FF);
  auto round_code = static_cast<int16_t>(packed & 0x7FF);
  int stage = -2, round = -2;
  int count = game_hooks.comp_stage_count(comp);
  for (int s = -1; s < count && stage == -2; ++s)
    if (game_hooks.comp_stage_exists(comp, s) && game_hooks.comp_stage_id(comp, s) == stage_id) stage = s;
  if (stage != -2 && game_hooks.comp_stage_kind(comp, stage) == 1) {
    int16_t base = game_hooks.comp_round_base(round_code);
    int rounds = game_hooks.comp_stage_round_count(comp, stage);
    for (int r = 0; r < rounds && round == -2; ++r)
      if (game_hooks.comp_stage_round_code(comp, stage, r) == base) round = r;
  }
  game_hooks.comp_screens_open_competition_stage(game_hooks.comp_record(comp), stage, round);
  return true;
}

// An ordinary club with a nation, or a national side without a nation or whose nation lies in a
// continent.
bool club_has_screen(const CLUB* club) {
  if (!club_is_national_side(club)) return club->nation != nullptr;
  return !club->nation || club->nation->continent;
}
}  // namespace

int32_t menubar_handle_common(int16_t event) {
  int16_t code = screen_manager.object_command(event);
  intptr_t data = event == -1 ? 0 : screen_manager.display().object_data(event);
  if (code == menubar_print) screen_manager.print_dialog();
  auto* club = reinterpret_cast<CLUB*>(data);
  for (const PROFILE_LINK& link : profile_links) {
    if (code != link.code) continue;
    if (!data) return 0;
    game_hooks.staff_screens_open_profile(reinterpret_cast<STAFF*>(data), link.page, link.view, link.option);
    return screen_redraw;
  }
  switch (code) {
    case 2000:
      return open_competition(reinterpret_cast<CLUB_COMP*>(data)) ? screen_redraw : 0;
    case 2021:
      return open_competition_stage(static_cast<uint32_t>(data)) ? screen_redraw : 0;
    case 2022:
      if (!club) return 0;
      game_hooks.club_screens_open_history(club);
      return screen_redraw;
    case 2001:
      if (!data) return 0;
      game_hooks.club_screens_open_invitations(reinterpret_cast<void*>(data));
      return screen_redraw;
    case 2003:
      if (data == -1 || !game_hooks.match_stats_get_fixture(static_cast<int32_t>(data))) return 0;
      game_hooks.match_screens_open_result(static_cast<int32_t>(data));
      return screen_redraw;
    case 2005:
    case 2006:
      if (!club || (code == 2005 && !club_has_screen(club))) return 0;
      game_hooks.club_screens_open_club(club, code == 2005 ? 0 : 1, 1, 0, 0);
      return screen_redraw;
    case 2004:
      if (!data) return 0;
      game_hooks.award_screens_open_award(reinterpret_cast<void*>(data));
      return screen_redraw;
    case 2002: {
      void* fixture = reinterpret_cast<void*>(data);
      void* choice = game_hooks.human_is_watched_fixture(fixture) ? nullptr : fixture;
      return game_hooks.human_set_watched_fixture(choice) ? screen_redraw_again : 0;
    }
    case 2020:
      game_hooks.search_screens_open(data);
      return screen_redraw;
    default:
      return 0;
  }
}
