// A person's answer to his contract offers on their decision date: every open offer is weighed
// against the contract he wants and how much the club wants him, at most one is accepted and put
// in force, the rest are turned down, and the answers go out as news.
#include <algorithm>
#include <vector>

#include "code/contracts/manager.h"
#include "code/contracts/module.h"
#include "code/contracts/people_terms.h"
#include "code/contracts/shortlist_view.h"
#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/database/staff_runtime.h"
#include "code/news/news.h"
#include "code/news/news_event_parts.h"
#include "code/news/news_item.h"
#include "code/news/news_services.h"
#include "code/news/news_text.h"
#include "code/transfers/manager.h"
#include "code/transfers/market_services.h"
#include "code/transfers/shortlists.h"
#include "framework/game_entry.h"
#include "framework/message_box.h"
#include "framework/utils.h"

namespace {

constexpr double LEAST_BEST = 2.75;
constexpr double TRIAL_RATING = 3.15;
constexpr uint8_t RENEWAL_REFUSED = 0x80;
constexpr int32_t OFFER_ANSWER_NEWS = 3000;

// One offer weighed: its club and offer, its score and whether it is his own club's.
struct WEIGHED {
  int32_t club;
  int32_t offer_id;
  double score;
  bool own;
};

bool needs_permit(const STAFF* person, const CLUB* club) {
  return game_services.needs_work_permit && game_services.needs_work_permit(person, club, false);
}

STAFF_RUNTIME* runtime_of(const STAFF* person) {
  return db_staff_runtime && person->id >= 0 && person->id < db_staff_runtime_count ? &db_staff_runtime[person->id] : nullptr;
}

void set_refused_bit(const STAFF* person, bool on) {
  if (STAFF_RUNTIME* rt = runtime_of(person))
    rt->level_flags = static_cast<uint8_t>(on ? rt->level_flags | RENEWAL_REFUSED : rt->level_flags & ~RENEWAL_REFUSED);
}

// How much the club appeals to him for the offered job.
double attraction(const STAFF* person, const CLUB* club, int job, int status) {
  if (person->non_player && job != JOB_PLAYER) {
    double m = shortlist_view.rate_staff(person, club, 0, job, nullptr);
    if (job_is_playing(job)) m = (m + shortlist_view.rate_player(person, club, 0, 0, status, nullptr)) / 2;
    return m;
  }
  return shortlist_view.rate_player(person, club, 0, 0, status, nullptr);
}

// A successful signing may leave him fond of the club or its manager.
void remember_signing(STAFF* person, CLUB* club, double best) {
  if (!club || !club->manager || !person->preferences) return;
  if (utils_random(std::max(5, static_cast<int>(40 - best))) >= person->loyalty) return;
  if (!(club->reputation > 4500 || utils_random(4) == 0)) return;
  STAFF_PREFERENCES& likes = *person->preferences;
  if (utils_random(2) != 0) {
    STAFF** place = std::find(std::begin(likes.favoured_staff), std::end(likes.favoured_staff), nullptr);
    const bool known = std::find(std::begin(likes.favoured_staff), std::end(likes.favoured_staff), club->manager) !=
                       std::end(likes.favoured_staff);
    if (place != std::end(likes.favoured_staff) && !known) *place = club->manager;
  } else {
    CLUB** place = std::find(std::begin(likes.favoured_clubs), std::end(likes.favoured_clubs), nullptr);
    const bool known =
        std::find(std::begin(likes.favoured_clubs), std::end(likes.favoured_clubs), club) != std::end(likes.favoured_clubs);
    if (place != std::end(likes.favoured_clubs) && !known) *place = club;
  }
}

// A fixed-term offer to a veteran of his position.
bool veteran_offer(const STAFF* person, const STAFF_CONTRACT& terms) {
  const PLAYER* p = person->player;
  if (!p || terms.contract_type() != CONTRACT_FIXED) return false;
  const int age = person->age;
  return (p->goalkeeper == 20 && age > 37) || (p->sweeper >= 15 && age >= 37) ||
         (p->defensive_midfielder >= 15 && age >= 36) || (p->attacking_midfielder >= 15 && age > 34);
}

}  // namespace

void CONTRACT_MANAGER::decide_contract_offers(STAFF* person) {
  if (!person || !has_contract_offer(person)) return;
  if (has_early_offer(person)) {
    add_decision_date(person, current_date.add_days(2), time_of_day, 3);
    ++decision_dates_unsorted;
    return;
  }
  const double q = (person->professionalism + person->loyalty - person->ambition - 9) * 0.0033333333;
  double best = LEAST_BEST;
  int chosen = -1, own = -1;
  bool accepted_exists = false;
  const STAFF_CONTRACT* main = get_contract(person);
  const int32_t main_club = main ? main->club_id : -1;
  std::vector<WEIGHED> weighed;
  // His offers in the order they were made.
  for (int32_t at = contract_offers.first_of(person->id); at != CONTRACT_OFFER_LIST::NONE; at = contract_offers.next_of(at)) {
    CONTRACT_OFFER_RECORD& r = contract_offers.at(at);
    if (r.terms.staff_id != person->id || !r.active) continue;
    const int type = r.terms.contract_type();
    CLUB* club = contracts_club_by_id(r.terms.club_id);
    if (r.offer_id == -1 && type != CONTRACT_TRIAL && (!main || r.terms.club_id != main_club)) {
      remove_offer(at);
      continue;
    }
    if (r.answer == 2) accepted_exists = true;
    if (r.answer != 0) continue;
    const bool is_own = club && r.terms.club_id == main_club;
    double score = 0, m = 0, base = 0;
    if (type == CONTRACT_TRIAL || type == CONTRACT_LOAN) {
      const int kind = type == CONTRACT_TRIAL ? 8 : shortlist_view.squad_role(club, person);
      score = shortlist_view.rate_player(person, club, 0, 1, kind, nullptr);
      if (score > best && score >= TRIAL_RATING) {
        best = score;
        chosen = static_cast<int>(weighed.size());
      } else {
        score = 0;
      }
    } else {
      const int status = r.terms.squad_status();
      STAFF_CONTRACT desired = r.terms;
      desired.set_to_desired_contract(person, club, -1, status, r.job, nullptr, nullptr);
      base = desired.score(person, &desired);
      if (base > 0) {
        const double ratio = r.terms.score(person, &desired) / base - q;
        m = attraction(person, club, r.job, status);
        if (is_own && ratio >= 0.99 && m <= TRIAL_RATING) m = TRIAL_RATING;
        score = ratio < 0.6 ? 0 : ratio;
      }
    }
    if (r.job != JOB_PLAYER && !person->non_player) score = 0;  // no spare non-player record to give him
    if (score > 0.5 && needs_permit(person, club) && r.terms.end_date < current_date.add_days(90)) score = 0;
    weighed.push_back({r.terms.club_id, r.offer_id, score, is_own});
    if (type == CONTRACT_TRIAL || type == CONTRACT_LOAN || base <= 0) continue;
    double chance = -1;
    if (score >= 0.9) chance = std::max(m, TRIAL_RATING);
    else if (score > 0.8 && m > TRIAL_RATING) chance = m;
    else if (score > 0.7 && m > 3.5) chance = std::max(m, TRIAL_RATING);
    if (chance >= 0 && score * chance > best) {
      best = score * chance;
      chosen = static_cast<int>(weighed.size()) - 1;
    } else if (is_own) {
      own = static_cast<int>(weighed.size()) - 1;
    }
  }
  if (accepted_exists) chosen = -1;
  else if (person->non_player && market_services.has_pending_move && market_services.has_pending_move(person)) chosen = -1;
  const bool none_chosen = chosen < 0;
  std::vector<DEAL_ANSWER> refused_deals;
  // The answers: every offer weighed but the chosen one is turned down.
  for (int w = 0; w < static_cast<int>(weighed.size()); ++w) {
    CONTRACT_OFFER_RECORD* r = find_contract_offer(person->id, weighed[static_cast<size_t>(w)].club);
    if (!r) continue;
    if (w == chosen) {
      r->answer = 2;
      continue;
    }
    r->answer = 1;
    if (r->offer_id == -1) {
      const bool flag = w == own && person->player && none_chosen && r->job == JOB_PLAYER;
      post_offer_answer_news(*r, flag);
      report_offer_answer(*r, false);
    } else {
      refused_deals.push_back({r->offer_id, r->transfer_id});
    }
  }
  if (!none_chosen) {
    const CONTRACT_OFFER_RECORD* r = find_contract_offer(person->id, weighed[static_cast<size_t>(chosen)].club);
    const int type = r ? r->terms.contract_type() : 0;
    if (r && type != CONTRACT_TRIAL && type != CONTRACT_LOAN && best > 10)
      remember_signing(person, contracts_club_by_id(r->terms.club_id), best);
  } else if (std::any_of(weighed.begin(), weighed.end(), [](const WEIGHED& w) { return w.own; })) {
    set_refused_bit(person, true);
  }
  // The records weighed are settled: the chosen direct offer is put in force.
  const int32_t chosen_club = none_chosen ? -1 : weighed[static_cast<size_t>(chosen)].club;
  const bool chosen_through_deal = !none_chosen && weighed[static_cast<size_t>(chosen)].offer_id != -1;
  CONTRACT_OFFER_RECORD signed_copy{};
  bool signed_ok = false;
  for (const WEIGHED& w : weighed) {
    CONTRACT_OFFER_RECORD* r = find_contract_offer(person->id, w.club);
    if (!r) continue;
    const int32_t place = contract_offers.place_of(*r);
    if (none_chosen) {
      if (r->answer != 3) remove_offer(place);
      continue;
    }
    if (w.club != chosen_club) {
      if (chosen_through_deal) kept_offers.push_back(*r);
      remove_offer(place);
      continue;
    }
    if (r->offer_id != -1) continue;
    signed_copy = *r;
    TRANSFER_MANAGER* market = current_transfer_manager;
    if (!(market ? market->sign_free_agent(signed_copy) : sign_contract(signed_copy.terms, signed_copy.job))) return;
    signed_ok = true;
    if (person->player) {
      CLUB* club = contracts_club_by_id(signed_copy.terms.club_id);
      STAFF_CONTRACT* c = get_contract(person);
      const bool human = club && human_controls_club(club, 0, 1);
      if (!human && c) c->listing = static_cast<uint8_t>(c->listing | LISTING_VALUE_REVIEW);
      if (c && (c->listing & LISTING_VALUE_REVIEW)) person->value = get_player_value(person, club, 0, -1, human ? 1 : 0);
    }
    if (CONTRACT_OFFER_RECORD* again = find_contract_offer(person->id, w.club))
      remove_offer(contract_offers.place_of(*again));
  }
  if (signed_ok) {
    post_offer_answer_news(signed_copy, false);
    report_offer_answer(signed_copy, true);
    set_refused_bit(person, false);
  }
  tell_market(person, chosen_through_deal ? weighed[static_cast<size_t>(chosen)].offer_id : -1, chosen_club,
              refused_deals);
}

// The deals whose personal terms he answered hear of it: the one he agreed to, and those he
// turned down (for the club he chose instead, or none).
void CONTRACT_MANAGER::tell_market(STAFF* person, int32_t agreed_offer, int32_t chosen_club,
                                   const std::vector<DEAL_ANSWER>& refused) {
  TRANSFER_MANAGER* market = current_transfer_manager;
  if (!market) return;
  // A deal still in the slot its contract offer names (a deal gone since has left its slot to
  // another).
  auto same_deal = [market](int32_t slot, int32_t serial) {
    const TRANSFER_OFFER* offer = market->get_offer_slot(slot);
    return offer && (serial == -1 || offer->transfer_id == serial);
  };
  for (const DEAL_ANSWER& d : refused)
    if (same_deal(d.offer_id, d.transfer_id)) market->terms_refused(person, d.offer_id, chosen_club);
  if (agreed_offer < 0) return;
  const CONTRACT_OFFER_RECORD* r = find_contract_offer(person->id, chosen_club);
  if (!r || r->offer_id != agreed_offer || !same_deal(r->offer_id, r->transfer_id)) return;
  const CONTRACT_OFFER_RECORD agreed = *r;
  report_offer_answer(agreed, true);
  market->terms_agreed(person, agreed_offer, agreed.terms, agreed.job);
}

void CONTRACT_MANAGER::report_offer_answer(const CONTRACT_OFFER_RECORD& record, bool accepted) {
  if (accepted) ++offers_signed;
  else ++offers_refused;
  const STAFF_CONTRACT told = record.terms;
  report_contract_event(accepted ? MARKET_CONTRACT_SIGNED : MARKET_CONTRACT_REFUSED, told);
}

void CONTRACT_MANAGER::post_offer_answer_news(const CONTRACT_OFFER_RECORD& record, bool flag) {
  // Nobody is sent an item whose words are not registered (a test may run without them).
  if (!news_store || !news_text_builder_set(OFFER_ANSWER_NEWS)) return;
  const int32_t person_id = record.terms.staff_id;
  if (person_id < 0 || person_id >= db_staff_count) return;
  STAFF* person = &db_staff[person_id];
  CLUB* club = contracts_club_by_id(record.terms.club_id);
  NEWS_ITEM item(OFFER_ANSWER_NEWS);
  news_event::put_person(item, 0, person);
  item.parameters[4] = record.terms.club_id;
  item.parameters[5] = record.answer;
  const DATE end = record.terms.end_date, start = record.terms.start_date;
  item.parameters[6] = end.day;
  item.parameters[7] = end.year;
  item.parameters[8] = record.offer_id;
  if (record.offer_id != -1) {
    const TRANSFER_OFFER* offer = current_transfer_manager ? current_transfer_manager->get_offer_slot(record.offer_id) : nullptr;
    if (!offer) {
      ERROR_REPORT();
      return;
    }
    item.parameters[9] = offer->transfer_id;
  }
  item.parameters[10] = record.terms.contract_type();
  item.parameters[11] = job_is_playing(record.job) ? 0 : 1;
  // The reasons behind the club's rating of him are what the words read (his love of the club, his
  // view of its manager), not the rating itself.
  int32_t reasons = 0;
  shortlist_view.rate_player(person, club, 0, record.terms.contract_type(), record.terms.squad_status(), &reasons);
  item.parameters[12] = reasons;
  if (const STAFF* manager = club ? club->manager : nullptr) {
    news_event::put_person(item, 13, manager);
  } else {
    for (int k = 13; k <= 16; ++k) item.parameters[k] = -1;
  }
  const STAFF_CONTRACT* present = club ? get_club_contract(person, club) : nullptr;
  // A refusal is news beyond his club only while his contract there runs out within the year.
  if (flag) {
    if (present)
      item.parameters[17] = !(marks[MARK_91] < present->end_date) ? 999 : !(marks[MARK_365] < present->end_date) ? 1000 : 0;
    flag = item.parameters[17] != 0;
  }
  item.parameters[18] = 270569;
  item.parameters[19] = utils_random(3);
  item.parameters[20] = present && record.answer == 2 ? 1 : 0;
  item.parameters[21] = record.job;
  item.parameters[22] = record.terms.wage;
  item.parameters[23] = record.terms.signing_fee;
  item.parameters[24] = start.day;
  item.parameters[25] = start.year;
  item.parameters[26] = veteran_offer(person, record.terms) ? 1 : 0;
  const STAFF_RUNTIME* rt = runtime_of(person);
  item.parameters[27] = rt && (rt->level_flags & RENEWAL_REFUSED) ? 1 : 0;
  const bool running_out = present && days_until(present->end_date) < 180 && record.answer == 2;
  if (flag || running_out) {
    CLUB* clubs[30] = {};
    const int found = news_services.news_clubs ? news_services.news_clubs(person, 538, clubs, 30) : 0;
    for (int i = 0; i < found && i < 30; ++i)
      if (clubs[i]) news_store->post_to_club(&item, clubs[i]);
    return;
  }
  if (club) news_store->post_to_club(&item, club);
  // The human-run clubs interested in him hear of an accepted fixed-term offer.
  SHORTLIST_MANAGER* lists = current_transfer_manager ? current_transfer_manager->shortlists() : nullptr;
  if (!lists || record.answer != 2 || record.terms.contract_type() != CONTRACT_FIXED) return;
  CLUB* interested[30] = {};
  const int found = lists->get_interested_clubs(person, true, true, true, interested, 30);
  for (int i = 0; i < found && i < 30; ++i)
    if (interested[i] && interested[i] != club) news_store->post_to_club(&item, interested[i]);
}
