// The seed writer (a fresh folder per corpus, seeds from bytes or from the sample data), folders
// bundled into one seed, and the table of every target's seed maker.
#include "tests/fuzz/make_seeds/seed_makers.h"

#include "platform/files.h"
#include "tests/fuzz/support/fuzz_support.h"

namespace fuzz {

SEED_WRITER::SEED_WRITER(std::string seeds_folder, std::string game_folder)
    : seeds_(std::move(seeds_folder)), game_(std::move(game_folder)) {}

void SEED_WRITER::begin(const std::string& corpus) {
  folder_ = seeds_ + "/" + corpus;
  fresh_folder(folder_);
}

void SEED_WRITER::add(const std::string& name, const std::string& bytes) {
  write_file(folder_ + "/" + name, bytes);
}

std::string SEED_WRITER::game_file(const std::string& relative) {
  const std::string path = game_ + "/" + relative;
  if (!platform::path_exists(path)) {
    fail("the sample data lacks " + relative);
    return "";
  }
  return read_file(path);
}

void SEED_WRITER::fail(const std::string& error) {
  if (error_.empty()) error_ = error;
}

std::string folder_bundle(const std::string& folder) {
  std::vector<FILE_PART> files;
  for (const std::string& name : folder_names(folder)) files.push_back({name, read_file(folder + "/" + name)});
  return bundle_join(files);
}

const std::vector<SEED_MAKER>& seed_makers() {
  static const std::vector<SEED_MAKER> makers = {
      {"language", make_language_seeds},
      {"archive", make_archive_seeds},
      {"record_chains", make_record_chain_seeds},
      {"picture", make_picture_seeds},
      {"font", make_font_seeds},
      {"name_language", make_name_language_seeds},
      {"settings", make_settings_seeds},
      {"database", make_database_seeds},
      {"news", make_news_seeds},
      {"notes", make_notes_seeds},
      {"pics_cfg", make_pics_cfg_seeds},
      {"game_cfg", make_game_cfg_seeds},
      {"screen_client", make_screen_client_seeds},
      {"screen_host", make_screen_host_seeds},
      {"stream", make_stream_seeds},
      {"discovery", make_discovery_seeds},
      {"events_cfg", make_events_cfg_seeds},
      {"human_manager", make_human_manager_seeds},
      {"fog", make_fog_seeds},
      {"fixture_calendar", make_fixture_calendar_seeds},
      {"comp_working_file", make_comp_working_file_seeds},
      {"friendly_file", make_friendly_file_seeds},
      {"tactic_file", make_tactic_file_seeds},
      {"training_schedule", make_training_schedule_seeds},
      {"tactics", make_tactics_seeds},
      {"weather_cfg", make_weather_cfg_seeds},
      {"pundit_cfg", make_pundit_cfg_seeds},
      {"officials", make_officials_seeds},
      {"simulated_stats", make_simulated_stats_seeds},
      {"finance", make_finance_seeds},
      {"stadium", make_stadium_seeds},
      {"jobs", make_jobs_seeds},
      {"awol", make_awol_seeds},
      {"dispute", make_dispute_seeds},
      {"fine", make_fine_seeds},
      {"scouts", make_scouts_seeds},
      {"media", make_media_seeds},
      {"retire", make_retire_seeds},
      {"player_stats", make_player_stats_seeds},
      {"training", make_training_seeds},
      {"player_setup", make_player_setup_seeds},
      {"national_teams", make_national_teams_seeds},
      {"people", make_people_seeds},
      {"injury", make_injury_seeds},
      {"injury_history", make_injury_history_seeds},
      {"discipline", make_discipline_seeds},
      {"ban_history", make_ban_history_seeds},
      {"event_logs", make_event_logs_seeds},
      {"transfers", make_transfers_seeds},
      {"transfer_year", make_transfer_year_seeds},
      {"contracts", make_contracts_seeds},
  };
  return makers;
}

}  // namespace fuzz
