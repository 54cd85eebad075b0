#pragma once
// The makers of the fuzz targets' seed corpora, one per target (tests/fuzz/make_seeds/seeds_*.cpp).
#include <string>
#include <vector>

namespace fuzz {

// Writes the seeds of one target into its folder.
class SEED_WRITER {
 public:
  SEED_WRITER(std::string seeds_folder, std::string game_folder);
  // Starts the corpus of a target: an empty folder of its own.
  void begin(const std::string& corpus);
  // One seed input.
  void add(const std::string& name, const std::string& bytes);
  // A file of the build's game folder (the sample data), "" when it is missing (a failure).
  std::string game_file(const std::string& relative);
  const std::string& game_folder() const { return game_; }
  void fail(const std::string& error);
  bool ok() const { return error_.empty(); }
  const std::string& error() const { return error_; }

 private:
  std::string seeds_;
  std::string game_;
  std::string folder_;
  std::string error_;
};

struct SEED_MAKER {
  const char* corpus;  // the target's name without "fuzz_"
  void (*make)(SEED_WRITER& writer);
};
const std::vector<SEED_MAKER>& seed_makers();

// Every file of the folder as a bundle (fuzz::bundle_join).
std::string folder_bundle(const std::string& folder);

// The makers.
void make_language_seeds(SEED_WRITER& writer);
void make_archive_seeds(SEED_WRITER& writer);
void make_record_chain_seeds(SEED_WRITER& writer);
void make_picture_seeds(SEED_WRITER& writer);
void make_font_seeds(SEED_WRITER& writer);
void make_name_language_seeds(SEED_WRITER& writer);
void make_settings_seeds(SEED_WRITER& writer);
void make_database_seeds(SEED_WRITER& writer);
void make_news_seeds(SEED_WRITER& writer);
void make_notes_seeds(SEED_WRITER& writer);
void make_pics_cfg_seeds(SEED_WRITER& writer);
void make_game_cfg_seeds(SEED_WRITER& writer);
void make_screen_client_seeds(SEED_WRITER& writer);
void make_screen_host_seeds(SEED_WRITER& writer);
void make_stream_seeds(SEED_WRITER& writer);
void make_discovery_seeds(SEED_WRITER& writer);
void make_events_cfg_seeds(SEED_WRITER& writer);
void make_human_manager_seeds(SEED_WRITER& writer);
void make_fog_seeds(SEED_WRITER& writer);
void make_tactic_file_seeds(SEED_WRITER& writer);
void make_training_schedule_seeds(SEED_WRITER& writer);
void make_tactics_seeds(SEED_WRITER& writer);
void make_fixture_calendar_seeds(SEED_WRITER& writer);
void make_comp_working_file_seeds(SEED_WRITER& writer);
void make_friendly_file_seeds(SEED_WRITER& writer);
void make_weather_cfg_seeds(SEED_WRITER& writer);
void make_officials_seeds(SEED_WRITER& writer);
void make_simulated_stats_seeds(SEED_WRITER& writer);
void make_people_seeds(SEED_WRITER& writer);
void make_injury_seeds(SEED_WRITER& writer);
void make_injury_history_seeds(SEED_WRITER& writer);
void make_discipline_seeds(SEED_WRITER& writer);
void make_ban_history_seeds(SEED_WRITER& writer);
void make_event_logs_seeds(SEED_WRITER& writer);
void make_transfers_seeds(SEED_WRITER& writer);
void make_transfer_year_seeds(SEED_WRITER& writer);
void make_contracts_seeds(SEED_WRITER& writer);
void make_finance_seeds(SEED_WRITER& writer);
void make_stadium_seeds(SEED_WRITER& writer);
void make_jobs_seeds(SEED_WRITER& writer);
void make_awol_seeds(SEED_WRITER& writer);
void make_dispute_seeds(SEED_WRITER& writer);
void make_fine_seeds(SEED_WRITER& writer);
void make_scouts_seeds(SEED_WRITER& writer);
void make_media_seeds(SEED_WRITER& writer);
void make_pundit_cfg_seeds(SEED_WRITER& writer);
void make_retire_seeds(SEED_WRITER& writer);
void make_player_stats_seeds(SEED_WRITER& writer);
void make_training_seeds(SEED_WRITER& writer);
void make_player_setup_seeds(SEED_WRITER& writer);
void make_national_teams_seeds(SEED_WRITER& writer);

}  // namespace fuzz
