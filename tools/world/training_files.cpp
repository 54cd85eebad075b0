// The sample training schedule files of the training folder: a few schedules a manager can load
// into his set, written with the game's own schedule writer.
#include <cstring>
#include <string>

#include "code/training/training_schedule.h"
#include "tools/world/world.h"

namespace world {

namespace {

struct SCHEDULE_FILE {
  const char* file;
  const char* name;
  uint8_t type;
  uint8_t intensities[TRAINING_CATEGORIES];  // Fitness, Tactics, Shooting, Skills, Goalkeeping
  uint16_t position_flags;
};

const SCHEDULE_FILE FILES[] = {
    {"pre_season", "Pre Season", TRAINING_TYPE_OWN, {50, 25, 10, 10, 0}, 0},
    {"finishing", "Finishing", TRAINING_TYPE_OWN, {10, 10, 50, 25, 0}, 0x2040},
    {"wing_play", "Wing Play", TRAINING_TYPE_OWN, {25, 10, 10, 50, 0}, 0x4200},
    {"keepers", "Keepers", TRAINING_TYPE_GOALKEEPING, {10, 10, 0, 10, 50}, 0},
    {"rest_week", "Rest Week", TRAINING_TYPE_OWN, {10, 10, 0, 0, 0}, 0},
};

}  // namespace

bool world_write_training(const std::string& folder, std::string& error) {
  for (const SCHEDULE_FILE& file : FILES) {
    TRAINING_SCHEDULE schedule;
    schedule.init(0, file.type);
    std::memcpy(schedule.intensity, file.intensities, TRAINING_CATEGORIES);
    std::strncpy(schedule.name, file.name, TRAINING_NAME_BYTES - 1);
    schedule.position_flags = file.position_flags;
    const std::string path = folder + "/" + file.file + ".tsh";
    if (!schedule.save_file(path.c_str())) {
      error = "cannot write the training schedule " + path;
      return false;
    }
  }
  return true;
}

}  // namespace world
