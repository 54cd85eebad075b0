#pragma once
// The average records of Argentina's divisions: per club the points and games of three seasons and
// their average of points per game, kept in the competition's aggregate entries (and so in its
// working file). Relegation goes by the lowest averages.
#include <cstdint>
#include <initializer_list>

class COMP;
class LEAGUE;
struct CLUB;
struct CLUB_COMP;

// A club of a seeded history: its named index and its points and games of the season before last
// and of last season.
struct ARG_AVERAGE_SEED {
  const int32_t* club;
  int16_t points1;
  int8_t games1;
  int16_t points2;
  int8_t games2;
};

// The records of one division. A record holds the season before last, last season and the current
// season in that order (oldest first); it is made when its club first appears in a table, rolled
// on at every season change and freed when the club leaves the division. The records are packed:
// fields are copied out before use.
class ARG_AVERAGES {
 public:
  explicit ARG_AVERAGES(COMP& comp) : comp_(comp) {}

  // `count` free records (club -1) of the season in place of the old ones; false (after the box of
  // the class's file and line) when they cannot be had.
  bool make_free(int count, int16_t season, const char* source, int line);
  // Free records of the season, then the seeded clubs in order (this season's figures 0). When any
  // seeded club is missing or its division is not `division`, every record is free again.
  void seed(const ARG_AVERAGE_SEED* seeds, int count, const CLUB_COMP* division, int16_t season, const char* source,
            int line);
  // The table's points and games as the current season's of each club's record (a club without
  // one takes the first free record); with `add` they are added to what the record holds.
  void take_table(const LEAGUE& table, bool add);
  // Every record moves on a season: the oldest season drops out, the current one starts at 0.
  void roll();
  // Every record's average (0 without games), then the order: highest average first, equal
  // averages by club id, the lower id first.
  void rate();
  // The order of rate() again, without working the averages out.
  void order_by_average();
  // The order by the current season's points, highest first, equal points by club id.
  void order_by_points();
  // Frees the record of every club of the table whose fate is one of `fates` or whose division is
  // no longer `division` (the record keeps the season).
  void free_leaving(const LEAGUE& table, std::initializer_list<uint8_t> fates, const CLUB_COMP* division);

  int count() const;
  // The club of record i, or null for a free record or an index out of range.
  CLUB* club_at(int index) const;
  float average_at(int index) const;
  // The current season's points of record i (0 out of range).
  int current_points_at(int index) const;

  // Whether records read from a working file suit a division of `team_count` clubs: one record a
  // club (or none at all) and no negative games.
  static bool fit(const COMP& read, int team_count);

 private:
  COMP& comp_;
};
