// The version of the saved game being read, and its magnitude for comparing layouts.
#include "code/game/save_version.h"

int32_t save_version = SAVE_VERSION_CURRENT;

int64_t save_version_magnitude() {
  return save_version < 0 ? -int64_t{save_version} : int64_t{save_version};
}
