#pragma once
// CUP_STAGE: a knockout stage inside another competition, one of its owner's stages
// (COMP::set_stage): the play-offs after a league season, the knockout rounds after a group
// phase, the later rounds of a continental cup. It is built with the clubs that reached it, a
// ready calendar and, when wanted, fixed seeds; it plays as any cup, through its owner, and is
// written as a section of its owner's working file. With a seeded tree its entering teams are
// paired in order (entries 0 and 1 in tie 0, 2 and 3 in tie 1, ...) and its winners go on in tie
// order, without a draw.
#include <cstdint>

#include "code/comp/cup.h"

class WORKING_FILE_IO;

// What a stage is built with (the owner's class fills it).
struct CUP_STAGE_SETUP {
  int16_t team_count = 0;
  int16_t round_count = 0;
  int16_t season = 0;
  int8_t stage_index = 0;
  uint8_t scope = COMP_SCOPE_NATIONAL;
  int16_t stage_code = 0;
  uint8_t importance = 20;
  bool seeded_tree = false;     // the stage's own tree (map_fixture_tree below)
  bool seeds_by_order = false;  // without a seed list, entry j gets seed j
  int32_t prize_pool = 0;
};

class CUP_STAGE : public CUP {
 public:
  // A stage ready to play: the owner's record and substitute numbers, `round_count` rows copied,
  // entry j with club j and its seed (seeds[j]; without a list j when seeds_by_order, else 0), and
  // the tree. A failure shows the error box and leaves the stage as far as it got.
  CUP_STAGE(COMP* owner, const CUP_STAGE_SETUP& setup, CLUB* const* clubs, const CUP_ROUND* rows,
            const int8_t* seeds);
  // The load form: entries, rows and tie arrays of those sizes, filled by the section's reader.
  CUP_STAGE(int16_t team_count, int16_t round_count, const int16_t* tie_counts);
  ~CUP_STAGE() override;

  // The seeded tree: no shuffle and no draw; a failure gives -1 after the error box. A first
  // round without ties finishes the stage at once.
  int map_fixture_tree() override;

 private:
  bool link_in_order(int k, int n);
  bool place_in_order(int k);
};

// A cup stage's block before its section: team count, round count and each round's tie count.
// Reading gives the stage made with its load form, or null (the read failed).
CUP_STAGE* cup_stage_read_block(WORKING_FILE_IO& io);
void cup_stage_write_block(const CUP& stage, WORKING_FILE_IO& io);
// A cup stage's section of its owner's working file (any cup class standing as a stage), both
// directions; reading checks that the section holds stage `index` with the sizes of its block.
void cup_stage_section(CUP& stage, WORKING_FILE_IO& io, int index);
