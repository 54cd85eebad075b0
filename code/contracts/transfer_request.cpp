// A player's transfer request: the human manager's news of it, and a computer club's answer,
// which also answers for a human manager who cannot (on holiday).
#include <algorithm>

#include "code/contracts/manager.h"
#include "code/contracts/module.h"
#include "code/database/attributes.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/people_names.h"
#include "code/news/news.h"
#include "code/news/news_event_parts.h"
#include "code/news/news_item.h"
#include "code/people/people_services.h"
#include "code/transfers/manager.h"
#include "framework/game_entry.h"
#include "framework/message_box.h"
#include "framework/utils.h"

namespace {

constexpr int32_t TRANSFER_REQUEST_NEWS = 3007;
constexpr uint32_t REQUEST_REFUSED = 0x10000;
constexpr int KEY_PLAYER = 1;
constexpr int AGENT_REPUTATION = 4750;
constexpr int VETERAN_AGE = 32;

STAFF* person_of(const STAFF_CONTRACT& c) {
  return c.staff_id >= 0 && c.staff_id < db_staff_count ? &db_staff[c.staff_id] : nullptr;
}

// His agent speaks for him: a well-known player, and one of two draws on his loyalty and his
// professionalism comes up.
bool agent_speaks(const STAFF* person) {
  const bool first = utils_random(person->loyalty) == 0;
  const bool drawn = first || utils_random(person->professionalism) == 0;
  return drawn && person->player->world_reputation > AGENT_REPUTATION;
}

// Holds the re-entry mark for the length of one answer.
class ANSWERING {
 public:
  explicit ANSWERING(bool& mark) : mark_(mark) { mark_ = true; }
  ~ANSWERING() { mark_ = false; }
  ANSWERING(const ANSWERING&) = delete;
  ANSWERING& operator=(const ANSWERING&) = delete;

 private:
  bool& mark_;
};

}  // namespace

bool CONTRACT_MANAGER::move_under_way(const STAFF* person) {
  const TRANSFER_MANAGER* market = current_transfer_manager;
  return market && (market->is_on_free_transfer_list(person) || market->get_person_offers(person->id, nullptr, false) > 0 ||
                    market->get_offers_from_club(person, nullptr) > 0);
}

void CONTRACT_MANAGER::on_transfer_request(STAFF_CONTRACT* contract) {
  if (!contract) {
    ERROR_REPORT();
    return;
  }
  if (answering_request_) return;
  STAFF* person = person_of(*contract);
  CLUB* club = contracts_club_by_id(contract->club_id);
  if (!person || !person->player || !club) return;
  if (NEWS::club_gets_news(club)) {
    if (!move_under_way(person)) post_transfer_request_news(*contract, person, club);
    return;
  }
  answer_transfer_request(*contract, person, club);
}

void CONTRACT_MANAGER::post_transfer_request_news(const STAFF_CONTRACT& contract, STAFF* person, CLUB* club) {
  NEWS_ITEM item(TRANSFER_REQUEST_NEWS);
  item.parameters[0] = club->id;
  news_event::put_person(item, 2, person);
  item.parameters[6] = contract.grievances;
  item.parameters[9] = agent_speaks(person) ? 1 : 0;
  item.parameters[10] = person->nation ? person->nation->id : -1;
  item.parameters[11] = staff_age(person, current_date) > VETERAN_AGE ? 1 : 0;
  item.parameters[12] = contract.flags;
  news_event::post_to_club(item, club);
}

bool CONTRACT_MANAGER::answer_transfer_request(STAFF_CONTRACT& contract, STAFF* person, CLUB* club) {
  ANSWERING answering(answering_request_);
  if (contract.squad_status() != KEY_PLAYER) {
    const int64_t asking = get_asking_price(club, nullptr, person, nullptr, true, true);
    const int64_t value = get_player_value(person, club, 0, -1, 0);
    if (3 * value > 2 * asking) {  // 1.5 x his value above the asking price
      contract.listing = static_cast<uint8_t>((contract.listing & ~LISTED_FOR_LOAN) | LISTED_AT_REQUEST);
      player_nudge_rating(person, 12, 0);
      people_services.count_interested_clubs(person, 1);
      report_contract_situation(person, club);
      return true;
    }
  }
  // Refused: he may take it as a grievance, and his satisfaction falls by 5 x loyalty + 56.
  const int loyalty = person->loyalty;
  const int32_t upset = utils_random(contract.satisfaction + 20 * loyalty + 100);
  if (upset < utils_random(50)) contract.add_grievance(REQUEST_REFUSED);
  player_nudge_rating(person, -12, 0);
  const int fallen = contract.satisfaction - (5 * loyalty + 56);
  contract.satisfaction = static_cast<int8_t>(std::clamp(fallen, -100, 100));
  return false;
}
