// The transfer market as a game module: built fresh or from transfer.dat, saved and freed, its
// step in each time slot, and what the news reads of its offers while it exists.
#include "code/transfers/module.h"

#include "code/game/save_version.h"
#include "code/game/saved_entry.h"
#include "code/news/news_services.h"
#include "code/transfers/manager.h"
#include "code/transfers/observer.h"

void (*market_observer)(const MARKET_EVENT& event) = nullptr;

namespace {

bool news_offer(int32_t slot, NEWS_OFFER* out) {
  const TRANSFER_OFFER* offer = current_transfer_manager ? current_transfer_manager->get_offer_slot(slot) : nullptr;
  if (!offer || !out) return false;
  out->check = offer->transfer_id;
  out->bidding_club = offer->club_id;
  out->person = offer->person_id;
  out->byte_16 = static_cast<uint8_t>(offer->person_answer);
  out->byte_31 = offer->loan;
  out->negotiation = offer->negotiation;
  out->state = static_cast<uint8_t>(offer->state);
  out->rounds = offer->talk_round;
  out->byte_47 = offer->free_move;
  return true;
}

bool news_negotiation_check(int32_t slot, int32_t* check) {
  const TRANSFER_OFFER* record = current_transfer_manager ? current_transfer_manager->get_negotiation_slot(slot) : nullptr;
  if (!record || !check) return false;
  *check = record->transfer_id;
  return true;
}

int news_exchange_flag(int32_t slot, int32_t person) {
  const TRANSFER_OFFER* offer = current_transfer_manager ? current_transfer_manager->get_offer_slot(slot) : nullptr;
  const EXCHANGE_ENTRY* entry = offer ? offer->find_exchange_entry(person) : nullptr;
  return entry ? entry->answer : -1;
}

void serve_news(bool on) {
  news_services.transfer_offer = on ? news_offer : nullptr;
  news_services.negotiation_check = on ? news_negotiation_check : nullptr;
  news_services.offer_exchange_flag = on ? news_exchange_flag : nullptr;
}

}  // namespace

bool transfers_create(const char* archive) {
  transfers_free();
  auto* market = new TRANSFER_MANAGER();
  // A game saved since the market existed brings its market: one missing or damaged fails the load.
  const bool stored = archive && saved_entry_exists(archive, TRANSFER_ENTRY_NAME);
  if (stored || (archive && save_version_magnitude() >= TRANSFER_FIRST_SAVE_VERSION)) {
    if (!stored || !market->load_from_disk(archive)) {
      saved_entry_failed(archive, TRANSFER_ENTRY_NAME, "transfers");
      delete market;
      return false;
    }
  } else {
    market->start_new_game();
  }
  current_transfer_manager = market;
  serve_news(true);
  return true;
}

int transfers_save(const char* archive) {
  return !current_transfer_manager || current_transfer_manager->save_to_disk(archive) ? 1 : 0;
}

void transfers_free() {
  serve_news(false);
  delete current_transfer_manager;
  current_transfer_manager = nullptr;
}

void transfers_process_time_slot_step(const DATE& date, int slot) {
  if (current_transfer_manager) current_transfer_manager->process_time_slot(date, slot);
}
