// "Friendly.tmp": the friendlies' whole state in the working folder, one walk for both
// directions. Clubs and nations are kept as ids (-1 none); each created tournament's competition
// keeps its own working file. The file is untrusted: every count is checked against its limit and
// the bytes left, every id against its table, every name is terminated, and a read that fails
// anywhere leaves the friendlies empty, with no tournament competition left behind.
#include <algorithm>
#include <cstdio>
#include <new>
#include <string>

#include "code/comp/comp_working_file.h"
#include "code/comp/file_section_io.h"
#include "code/comp/friendly.h"
#include "code/comp/mini_cup.h"
#include "code/comp/mini_league.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/game/saved_entry.h"
#include "framework/message_box.h"
#include "framework/utils.h"

namespace {

constexpr const char* FILE_NAME = "Friendly.tmp";
constexpr int32_t MOST_PLANS = 1000000;
constexpr int32_t MOST_RECORDS = 100000;

}  // namespace

struct FRIENDLY_FILE {
  FRIENDLY& f;
  FILE_SECTION_IO& io;

  bool reading() const { return io.reading(); }

  // A record of a table as its id (-1 none); read back it must name one of the table's records.
  template <class T>
  void link(T*& record, T* table, int32_t count) {
    int32_t id = record ? record->id : -1;
    io.value(id);
    if (!reading() || !io.ok()) return;
    if (id < -1 || id >= count) io.fail();
    record = id >= 0 && io.ok() ? &table[id] : nullptr;
  }
  void club(CLUB*& club) { link(club, db_clubs, db_club_count); }
  void nation(NATION*& nation) { link(nation, db_nations, db_nation_count); }

  // A stored count within 0..most that must fit the bytes left at `size` bytes a record.
  void count(int32_t& n, int32_t most, size_t size) {
    io.value(n);
    if (reading() && (n < 0 || n > most || !io.fits(n, size))) io.fail();
  }

  void head() {
    int16_t first = static_cast<int16_t>(FRIENDLY::first_tournament_id());
    int32_t plan_count = static_cast<int32_t>(f.plans.size());
    io.value(f.last_planning_date);
    io.value(first);
    io.value(f.plan_cursor);
    io.value(plan_count);
    io.value(f.plan_capacity);
    if (!reading()) return;
    if (plan_count < 0 || f.plan_capacity < 0 || plan_count > f.plan_capacity || f.plan_capacity > MOST_PLANS ||
        f.plan_cursor < 0 || f.plan_cursor > plan_count || !io.fits(plan_count, 20)) {
      io.fail();
      return;
    }
    f.plans.assign(static_cast<size_t>(plan_count), FRIENDLY_PLAN{});
  }

  void plans() {
    for (FRIENDLY_PLAN& p : f.plans) {
      io.value(p.date);
      club(p.asker);
      club(p.home);
      club(p.away);
    }
  }

  // One slot of 80 bytes; the competition as a flag.
  void slot(FRIENDLY_TOURNAMENT& t, int i, bool* has_competition) {
    club(t.host);
    io.value(t.start);
    io.value(t.type);
    io.value(t.win_points);
    io.value(t.first_tie_break);
    io.value(t.rules_a);
    io.value(t.rules_b);
    io.value(t.team_count);
    for (CLUB*& c : t.clubs) club(c);
    io.bytes(t.answers, sizeof t.answers);
    io.value(t.choosing);
    io.value(t.reserved);
    io.bytes(t.name, sizeof t.name);
    io.value(t.index);
    int32_t competition = t.competition ? 1 : 0;
    io.value(competition);
    *has_competition = competition != 0;
    if (!reading()) return;
    t.name[sizeof t.name - 1] = '\0';
    t.index = static_cast<int8_t>(i);
    t.competition = nullptr;
    if (!t.host) {
      *has_competition = false;
      return;
    }
    if (t.type != FRIENDLY_CUP && t.type != FRIENDLY_LEAGUE) t.type = FRIENDLY_CUP;
    t.team_count = static_cast<int16_t>(std::clamp<int>(t.team_count, 1, FRIENDLY_PLACES));
  }

  void tournaments() {
    for (int i = 0; i < FRIENDLY::TOURNAMENT_SLOTS; ++i) {
      bool has_competition = false;
      FRIENDLY_TOURNAMENT& t = f.slot(i);
      slot(t, i, &has_competition);
      if (!io.ok()) return;
      if (!reading()) {
        if (t.competition) t.competition->save_to_disk(1);
      } else if (has_competition) {
        rebuild(t);
      }
    }
  }

  // The competition of a slot from its own working file; a slot whose file gives nothing stays
  // without one (the daily step then ends it).
  void rebuild(FRIENDLY_TOURNAMENT& t) {
    const int32_t id = FRIENDLY::first_tournament_id() + t.index;
    if (id < 0 || id >= db_comp_count) return;
    CLUB_COMP* record = &db_club_comps[id];
    if (t.type == FRIENDLY_CUP) {
      auto* cup = new (std::nothrow) MINI_CUP(record);
      if (cup && cup->entries) t.competition = cup;
      else delete cup;
    } else {
      auto* league = new (std::nothrow) MINI_LEAGUE(record);
      if (league && league->table) t.competition = league;
      else delete league;
    }
  }

  void match(FRIENDLY_MATCH& m) {
    io.value(m.date);
    io.value(m.choosing);
    club(m.asker);
    club(m.home);
    club(m.away);
    io.value(m.state);
  }

  // A counted list of records the object owns, `size` bytes each in the file.
  template <class T>
  void owned_list(std::vector<std::unique_ptr<T>>& list, size_t size, void (FRIENDLY_FILE::*each)(T&)) {
    int32_t n = static_cast<int32_t>(list.size());
    count(n, MOST_RECORDS, size);
    for (int32_t i = 0; i < n && io.ok(); ++i) {
      if (reading()) list.push_back(std::make_unique<T>());
      (this->*each)(*list[static_cast<size_t>(i)]);
    }
  }

  void invitations() {
    int32_t n = static_cast<int32_t>(f.open_invitations.size());
    count(n, MOST_RECORDS, 1);
    for (int32_t i = 0; i < n && io.ok(); ++i) {
      int8_t index = reading() ? 0 : f.open_invitations[static_cast<size_t>(i)]->index;
      io.value(index);
      if (!reading()) continue;
      if (index < 0 || index >= FRIENDLY::TOURNAMENT_SLOTS) {
        io.fail();
        return;
      }
      FRIENDLY_TOURNAMENT* t = &f.slot(index);
      if (t->host && std::find(f.open_invitations.begin(), f.open_invitations.end(), t) == f.open_invitations.end())
        f.open_invitations.push_back(t);
    }
  }

  void proposals() {
    int32_t n = static_cast<int32_t>(f.open_proposals.size());
    count(n, MOST_RECORDS, 12);
    for (int32_t i = 0; i < n && io.ok(); ++i) {
      FRIENDLY_MATCH* m = reading() ? nullptr : f.open_proposals[static_cast<size_t>(i)];
      DATE date = m ? m->date : DATE{};
      CLUB* asker = m ? m->asker : nullptr;
      io.value(date);
      club(asker);
      if (!reading() || !io.ok()) continue;
      if (FRIENDLY_MATCH* found = f.next_in_list(&date, asker)) f.open_proposals.push_back(found);
    }
  }

  void tour(FRIENDLY_TOUR& t) {
    club(t.club);
    nation(t.nation);
    io.value(t.count);
    if (reading() && (t.count < 0 || t.count > FRIENDLY_TOUR_DATES)) io.fail();
    for (int i = 0; i < FRIENDLY_TOUR_DATES; ++i) {
      FRIENDLY_MATCH& s = t.slots[i];
      if (i < t.count) {
        match(s);
        continue;
      }
      // Unused slots are written empty and passed over.
      FRIENDLY_MATCH empty;
      match(empty);
      if (reading()) s = FRIENDLY_MATCH{};
    }
    io.value(t.choosing);
  }

  void nations() {
    io.value(f.national_dates_done_day);
    if (reading()) f.nation_opponents.assign(static_cast<size_t>(std::max(db_nation_count, 0)), {});
    for (auto& list : f.nation_opponents) {
      int16_t n = static_cast<int16_t>(list.size());
      io.value(n);
      if (reading() && (n < 0 || n > db_nation_count || !io.fits(n, 4))) io.fail();
      if (!io.ok()) return;
      if (reading()) list.assign(static_cast<size_t>(n), -1);
      for (int32_t& id : list) {
        io.value(id);
        if (reading() && (id < 0 || id >= db_nation_count)) io.fail();
      }
    }
  }

  void walk() {
    head();
    if (io.ok()) plans();
    if (io.ok()) tournaments();
    if (io.ok()) owned_list(f.matches, 25, &FRIENDLY_FILE::match);
    if (io.ok()) invitations();
    if (io.ok()) proposals();
    if (io.ok()) owned_list(f.tours, 263, &FRIENDLY_FILE::tour);
    if (io.ok()) nations();
  }
};

void FRIENDLY::save_to_disk(int) {
  const std::string path = utils_make_path("KZ3_TEMP", FILE_NAME);
  const std::string part = path + ".part";
  std::FILE* file = std::fopen(part.c_str(), "wb");
  bool written = file != nullptr;
  if (file) {
    FILE_SECTION_IO io(file, false);
    FRIENDLY_FILE{*this, io}.walk();
    written = io.ok() && std::ferror(file) == 0 && std::fflush(file) == 0;
    written = std::fclose(file) == 0 && written;
  }
  if (written && std::rename(part.c_str(), path.c_str()) == 0) return;
  std::remove(part.c_str());
  ERROR_REPORT();
  comp_working_file_failed();
}

int FRIENDLY::load_from_disk(int) {
  const std::string path = utils_make_path("KZ3_TEMP", FILE_NAME);
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) {
    saved_working_file_failed(FILE_NAME, "friendlies");
    return 0;
  }
  start_empty();
  FILE_SECTION_IO io(file, true);
  FRIENDLY_FILE{*this, io}.walk();
  std::fclose(file);
  if (io.ok()) return 1;
  ERROR_REPORT();
  start_empty();
  return 0;
}
