// A digest of everything a played match wrote (the fixture's scores, the team statistics, each
// player's record, ratings and condition, the commentary events, the man of the match): two runs
// that play the same match give the same digest, so a change meant to keep the games can be checked.
#pragma once
#include <cstdint>

struct FIXTURE;
struct KZ3_MATCH_ENGINE;

namespace world {

// FNV-1a over the bytes the match wrote, continued from `seed` (the offset basis by default) so
// that a run of matches folds into one value.
uint64_t match_digest(const KZ3_MATCH_ENGINE& engine, const FIXTURE& fixture,
                      uint64_t seed = 1469598103934665603ull);

}  // namespace world
