// The part-exchange chooser: who of the bidding club's squad may be offered to the selling club,
// the panels that say why nobody may, and adding a player to the bid.
#include "code/screens/club/bid_chooser.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "code/club/finance_record.h"
#include "code/contracts/club_money.h"
#include "code/contracts/manager.h"
#include "code/contracts/staff_contract.h"
#include "code/database/club_names.h"
#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/database/people_names.h"
#include "code/game/hooks.h"
#include "code/screens/background.h"
#include "code/screens/club/parts.h"
#include "code/screens/club/squad_list.h"
#include "code/screens/club/squad_view.h"
#include "code/screens/menubar/menubar.h"
#include "code/screens/setup/setup_screens.h"
#include "code/transfers/manager.h"
#include "code/transfers/offer.h"
#include "code/transfers/shortlists.h"
#include "framework/display.h"
#include "framework/graphics.h"
#include "framework/gui_utils.h"
#include "framework/guio.h"
#include "framework/lang_format.h"
#include "framework/message_box.h"
#include "framework/scrman.h"

namespace {

SCREEN_MANAGER& sm() { return screen_manager; }

constexpr double WAGE_MARGIN = 1.5;
constexpr uint8_t EXCHANGE_SECOND_BYTE = 2;

intptr_t cell(int c) { return sm().get_value(c); }
void set_cell(int c, intptr_t v) { sm().set_value(c, v); }
TRANSFER_OFFER* bid() { return reinterpret_cast<TRANSFER_OFFER*>(cell(BID_CELL_OFFER)); }

CLUB* club_by_id(int32_t id) { return id >= 0 && id < db_club_count ? &db_clubs[id] : nullptr; }
STAFF* staff_by_id(int32_t id) { return id >= 0 && id < db_staff_count ? &db_staff[id] : nullptr; }

STAFF_CONTRACT* main_contract(const STAFF* p) {
  return current_contract_manager ? current_contract_manager->get_contract(p) : nullptr;
}

// The club of the bid-for player's main contract, none when he has none.
CLUB* selling_club(const TRANSFER_OFFER& offer) {
  const STAFF_CONTRACT* k = main_contract(staff_by_id(offer.person_id));
  return k ? club_by_id(k->club_id) : nullptr;
}

bool in_exchange(const TRANSFER_OFFER& offer, const STAFF* p) {
  return std::any_of(offer.exchange_players.begin(), offer.exchange_players.end(),
                     [p](const EXCHANGE_ENTRY& e) { return e.staff_id == p->id; });
}

// Offers for him, or his club's bids and counter-proposals that carry him in exchange: he stays a
// candidate only through exactly one such bid (or, without bids, one counter-proposal) for P.
bool busy_elsewhere(const STAFF* p, int32_t wanted) {
  TRANSFER_MANAGER* market = current_transfer_manager;
  if (!market) return false;
  if (market->get_person_offers(p->id, nullptr, false) > 0) return true;
  std::vector<int32_t> bids, negotiations;
  market->get_offers_from_club(p, &bids);
  market->get_negotiations_carrying(p, &negotiations);
  if (bids.empty() && negotiations.empty()) return false;
  if (bids.size() == 1) {
    const TRANSFER_OFFER* o = market->get_offer_slot(bids[0]);
    return !o || o->person_id != wanted;
  }
  if (bids.empty() && negotiations.size() == 1) {
    const TRANSFER_OFFER* o = market->get_negotiation_slot(negotiations[0]);
    return !o || o->person_id != wanted;
  }
  return true;
}

bool left_out(STAFF* p, const CLUB* seller, int32_t wanted) {
  if (squad_is_temporary(p) || !p->player) return true;
  if (current_contract_manager && current_contract_manager->get_loan_contract(p)) return true;
  const STAFF_CONTRACT* k = main_contract(p);
  if ((k && k->contract_type() == CONTRACT_TRIAL) || p->club_job != JOB_CODE_PLAYER) return true;
  if (busy_elsewhere(p, wanted)) return true;
  return current_transfer_manager && current_transfer_manager->check_move_allowed(p, seller, nullptr, true) == 0;
}

// The wage the player would ask of the seller against the most it pays.
bool refuses_wage(const STAFF* p, const CLUB* seller) {
  const CLUB_FINANCE* finance = seller ? contract_club_finance(seller) : nullptr;
  if (!finance) return false;
  const int32_t most = finance->get_max_wage(p, 255);
  STAFF_CONTRACT asked = STAFF_CONTRACT::empty();
  asked.staff_id = p->id;
  asked.set_to_desired_contract(p, seller, -1, -1, JOB_CODE_PLAYER, nullptr, nullptr);
  return WAGE_MARGIN * most < asked.wage;
}

bool club_refuses(const STAFF* p, const CLUB* buyer, const CLUB* seller, int32_t fee) {
  const STAFF* reader = reinterpret_cast<const STAFF*>(sm().entry().manager);
  if (!reader || reader->club != buyer || !seller || human_controls_club(seller, 1, 1)) return false;
  SHORTLIST_MANAGER* lists = current_transfer_manager ? current_transfer_manager->shortlists() : nullptr;
  return lists && !lists->consider_offered_player(seller, p, fee, false);
}

constexpr SQUAD_VIEW_CELLS VIEW_CELLS = {BID_CELL_VIEW, BID_CELL_SORT, BID_CELL_SCOPE, BID_CELL_STATISTIC, BID_CELL_ATTRIBUTE};

SQUAD_VIEW_CODES chooser_codes(bool exchange) {
  SQUAD_VIEW_CODES codes = squad_view_codes(BID_CODE_VIEW, BID_CODE_SORT, BID_CODE_SCOPE, BID_CODE_STATISTIC,
                                            BID_CODE_ATTRIBUTE, BID_CODE_TRANSFER_STATUS);
  codes.name = exchange ? BID_CODE_ADD : 2007;
  return codes;
}

void filter_item(int16_t menu, const char* key, int32_t bit) {
  char text[60];
  setup_menu_item(menu, lang_format(text, key), BID_CODE_FILTER, bit, (cell(BID_CELL_FILTER) & bit) != 0, false);
}

void add_filter_menu(int32_t top) {
  char text[60];
  const int16_t menu = setup_menu(660, top, 780, top + 20, lang_format(text, "Filter"));
  filter_item(menu, " All Positions", FILTER_ALL_POSITIONS);
  filter_item(menu, " Goalkeepers", FILTER_GOALKEEPERS);
  filter_item(menu, " Defenders", FILTER_DEFENDERS);
  filter_item(menu, " Midfielders", FILTER_MIDFIELDERS);
  filter_item(menu, " Attackers", FILTER_ATTACKERS);
  menubar_add_separator(menu);
  filter_item(menu, " All Sides", FILTER_ALL_SIDES);
  filter_item(menu, " Left Sided", FILTER_LEFT);
  filter_item(menu, " Central", FILTER_CENTRAL);
  filter_item(menu, " Right Sided", FILTER_RIGHT);
}

// The panel in the list's place when nobody can be offered.
void add_refusal_panel(const BID_CANDIDATES& c, CLUB* buyer, CLUB* seller, int32_t top, int32_t bottom) {
  if (!seller || (!c.club_refusals && !c.wage_refusals)) return;
  char text[300];
  const int16_t area = sm().display().add_area(CLUB_PAGE_LEFT, top, CLUB_PAGE_RIGHT, bottom, 1, nullptr, 3, nullptr, 0, 0, -1);
  if (c.club_refusals) {
    lang_format(text, "{}<%s - Club Name(e.g.Liverpool)>{} are not interested in a part-exchange deal.",
                seller->short_name_gender, seller->short_name_gender, seller->short_name);
    sm().add_area_button(area, 0, 1, 0, 0, 0xC, CLUB_PAGE_FONT, colour_white, text, 2005, reinterpret_cast<intptr_t>(seller));
    return;
  }
  lang_format(text, "No {}<%s - Club Name(e.g.Liverpool)>{} players are interested in moving to {}<%s - Club Name 2(e.g.Chelsea)>{}.",
              buyer->short_name_gender, buyer->short_name_gender, buyer->short_name, seller->short_name_gender,
              seller->short_name_gender, seller->short_name);
  sm().add_area_button(area, 0, 1, 0, 0, 0xC, CLUB_PAGE_FONT, colour_white, text, 2005, reinterpret_cast<intptr_t>(seller));
}


}  // namespace

void club_screens_open_bid_player_chooser(TRANSFER_OFFER* offer) {
  if (!offer || !club_by_id(offer->club_id)) {
    ERROR_REPORT();
    return;
  }
  if (!sm().add_screen(bid_player_chooser_draw, bid_player_chooser_events, 1)) return;
  set_cell(BID_CELL_OFFER, reinterpret_cast<intptr_t>(offer));
  set_cell(BID_CELL_ROW, 0);
  set_cell(BID_CELL_AREA, 0);
  set_cell(BID_CELL_EXCHANGE, 0);
  set_cell(BID_CELL_VIEW, VIEW_TRADITIONAL | VIEW_GROUP_PHYSICAL);
  set_cell(BID_CELL_SORT, SORT_POSITION);
  set_cell(BID_CELL_SCOPE, 6);
  set_cell(BID_CELL_STATISTIC, -1);
  set_cell(BID_CELL_ATTRIBUTE, -1);
  set_cell(BID_CELL_FILTER, BID_FILTER_DEFAULT);
}

BID_CANDIDATES bid_chooser_candidates(const TRANSFER_OFFER& offer, const std::vector<STAFF*>& listed) {
  BID_CANDIDATES out;
  CLUB* buyer = club_by_id(offer.club_id);
  CLUB* seller = selling_club(offer);
  for (STAFF* p : listed) {
    if (in_exchange(offer, p) || left_out(p, seller, offer.person_id)) continue;
    if (club_refuses(p, buyer, seller, offer.fee)) ++out.club_refusals;
    else if (refuses_wage(p, seller)) ++out.wage_refusals;
    else out.players.push_back(p);
  }
  return out;
}

void bid_chooser_add_player(TRANSFER_OFFER& offer, const STAFF* player) {
  EXCHANGE_ENTRY entry{};
  entry.staff_id = player->id;
  entry.answer = 0;
  entry.squad_status = EXCHANGE_SECOND_BYTE;
  entry.job = 0;  // written 0 rather than left as whatever the memory held
  offer.exchange_players.push_back(entry);
  const int64_t fee = static_cast<int64_t>(offer.fee) - player->value;
  offer.fee = static_cast<int32_t>(std::max<int64_t>(0, fee));
}

void bid_player_chooser_draw() {
  TRANSFER_OFFER* offer = bid();
  CLUB* buyer = offer ? club_by_id(offer->club_id) : nullptr;
  STAFF* wanted = offer ? staff_by_id(offer->person_id) : nullptr;
  if (!buyer || !wanted) {
    ERROR_REPORT();
    return;
  }
  CLUB* seller = selling_club(*offer);
  uint16_t fore = colour_light_grey, back = colour_navy;
  club_kit_colours(buyer, 1, &fore, &back);
  background_for_staff(wanted, 0, 0);
  sm().add_title(back, fore, buyer->short_name);
  char text[200], name[NAME_BUFFER_MINIMUM];
  staff_name(wanted, name, sizeof name, 5);
  lang_format(text, "Add Player To <%s - Player Name>{} Transfer Bid", 100, name);
  sm().add_button(110, 75, 780, 95, 0, 0, 0xC, 1, colour_white, text, 2007, reinterpret_cast<intptr_t>(wanted));
  menubar_build(4, 0);
  const bool exchange = cell(BID_CELL_EXCHANGE) == 1;
  SQUAD_VIEW_STATE state = squad_view_state(VIEW_CELLS);
  state.club = buyer;
  state.controls = slot_manager_controls_club(buyer, 0, 1);
  SQUAD_LIST_VIEW view(state, chooser_codes(exchange));
  const int32_t top = 105;
  view.add_menus(CLUB_PAGE_LEFT, top, false, false);
  const int16_t button = sm().add_button(530, top, 655, top + 20, 0x30, exchange ? colour_yellow : colour_grey, 0xC, 1,
                                         exchange ? colour_black : colour_light_grey, lang_format(text, "Exchange"),
                                         BID_CODE_EXCHANGE, exchange ? 0 : 1);
  (void)button;
  add_filter_menu(top);
  view.add_title(top + 25);
  SQUAD_LIST_REQUEST r;
  r.club = buyer;
  r.sort_key = state.sort_key;
  r.scope = state.scope;
  r.statistic = state.statistic;
  r.attribute = state.attribute;
  r.filter = static_cast<int32_t>(cell(BID_CELL_FILTER));
  std::vector<STAFF*> listed;
  club_screens_build_squad_list(r, &listed);
  const BID_CANDIDATES c = bid_chooser_candidates(*offer, listed);
  const int32_t list_top = top + 60, bottom = 540;
  if (c.players.empty() && offer->exchange_players.empty()) {
    add_refusal_panel(c, buyer, seller, list_top, bottom);
  } else {
    const int16_t area = view.add_list(list_top, bottom, c.players, "Pkd", SORT_PICKED, nullptr);
    sm().set_area_scroll(area, static_cast<int32_t>(cell(BID_CELL_ROW)));
    set_cell(BID_CELL_AREA, area);
  }
  sm().add_button(100, 550, 440, 595, 0x30, colour_grey, 0xC, 3, colour_light_grey, lang_format(text, "Back"),
                  BID_CODE_BACK, 0);
  sm().add_text(450, 550, 790, 595, 0x30, colour_grey, 0x2C, 3, colour_light_grey, lang_format(text, "Next"));
}

int32_t bid_player_chooser_events(int16_t event) {
  SCREEN_MANAGER& s = sm();
  if (event >= 0) setup_keep_first_row(BID_CELL_AREA, BID_CELL_ROW);
  const int32_t code = s.object_command(event);
  const intptr_t data = s.object_data(event);
  TRANSFER_OFFER* offer = bid();
  switch (code) {
    case BID_CODE_VIEW: {
      int32_t view = static_cast<int32_t>(cell(BID_CELL_VIEW));
      if (data != VIEW_PENALTIES && SQUAD_LIST_VIEW::apply_view(view, data)) set_cell(BID_CELL_VIEW, view);
      return screen_redraw_again;
    }
    case BID_CODE_FILTER: {
      intptr_t filter = cell(BID_CELL_FILTER);
      if (squad_filter_choose(filter, data)) set_cell(BID_CELL_FILTER, filter);
      return screen_redraw_again;
    }
    case BID_CODE_SCOPE:
      if (data >= 1 && data <= 6 && data != cell(BID_CELL_SCOPE)) set_cell(BID_CELL_SCOPE, data);
      return screen_redraw_again;
    case BID_CODE_SORT:
      set_cell(BID_CELL_SORT, SQUAD_LIST_VIEW::apply_sort(static_cast<int32_t>(cell(BID_CELL_SORT)), static_cast<int32_t>(data)));
      return screen_redraw_again;
    case BID_CODE_STATISTIC: return squad_view_column_sort(VIEW_CELLS, SORT_STATISTIC, data);
    case BID_CODE_ATTRIBUTE: return squad_view_column_sort(VIEW_CELLS, SORT_ATTRIBUTE, data);
    case BID_CODE_EXCHANGE: set_cell(BID_CELL_EXCHANGE, data == 1 ? 1 : 0); return screen_redraw_again;
    case BID_CODE_ADD: {
      // The player handed back by the click must still be one the chooser offers.
      auto* p = reinterpret_cast<STAFF*>(data);
      CLUB* buyer = offer ? club_by_id(offer->club_id) : nullptr;
      if (!offer || !buyer || !p || p->club != buyer) return 0;
      std::vector<STAFF*> one = {p};
      if (bid_chooser_candidates(*offer, one).players.empty()) return 0;
      bid_chooser_add_player(*offer, p);
      return screen_close_dialog;
    }
    case BID_CODE_BACK: return screen_close_dialog;
    case BID_CODE_TRANSFER_STATUS:
      if (!game_hooks.transfer_screens_open_transfer_status) return 0;
      game_hooks.transfer_screens_open_transfer_status(reinterpret_cast<STAFF*>(data), nullptr, -1, 0);
      return screen_redraw;
    default: return setup_pass_on(event);
  }
}
