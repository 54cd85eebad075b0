// The press as a game module: the story store built empty or read from media.dat, saved and freed,
// with the Morning expiry and the story questions that match day and the people update ask of it;
// the story triggers behind the press entries of match day, the people update, the competition
// statistics, the finances and the transfers; the transfer interest with its Morning rumours; and
// the Select Media Response dialog behind the news's "Respond" on a press item.
#include <new>

#include "code/club/finance_services.h"
#include "code/comp/comp_services.h"
#include "code/game/steps.h"
#include "code/match/match_note.h"
#include "code/match/match_services.h"
#include "code/match_day/match_day.h"
#include "code/media/answers.h"
#include "code/media/media_manager.h"
#include "code/media/pundit_list.h"
#include "code/news/news_services.h"
#include "code/people/people_services.h"
#include "code/screens/office/media_response.h"
#include "code/transfers/market_services.h"

MEDIA_ANSWERS media_store_answers() {
  return {[](STAFF* manager, STAFF* person, int code) {
            return media_store ? media_store->manager_response(manager, person, code) : 3;
          },
          [](STAFF* person, CLUB* club, int code, int answer) {
            if (media_store) media_store->story_consequences(person, club, code, answer);
          },
          [](CLUB* club, int code, int answer, STAFF* person) {
            if (media_store) media_store->club_story_consequences(club, code, answer, person);
          }};
}

MEDIA_ANSWERS media_answers = media_store_answers();

namespace {

// Each entry the store fills, with what it held before, put back when the store goes.
template <typename F>
struct ENTRY {
  F* entry;
  F before;
};

struct SAVED_SERVICES {
  bool saved = false;
  ENTRY<void (*)()> expire;
  ENTRY<bool (*)(const STAFF*, const CLUB*, int, int, const DATE*)> find_story;
  ENTRY<bool (*)(const STAFF*)> story_running;
  ENTRY<void (*)(STAFF*, CLUB*, int)> people_complaint, people_praise;
  ENTRY<void (*)(STAFF*, CLUB*)> people_wants_games;
  ENTRY<void (*)(STAFF*, CLUB*, int, FIXTURE*)> match_complaint, match_praise;
  ENTRY<void (*)(const MATCH_NOTE*, FIXTURE*)> incident;
  ENTRY<void (*)(STAFF*, STAFF*, FIXTURE*)> clash;
  ENTRY<void (*)(STAFF*, CLUB*, FIXTURE*)> pundits;
  ENTRY<void (*)(CLUB*, int, STAFF*, FIXTURE*, int32_t)> run_ended;
  ENTRY<void (*)(CLUB*)> crisis;
  ENTRY<void (*)(STAFF*, CLUB*, CLUB*, int)> transfer;
  ENTRY<void (*)()> rumours;
  ENTRY<void (*)(STAFF*, CLUB*, int32_t, int32_t)> interest;
  ENTRY<void (*)(STAFF*)> forget;
  ENTRY<NEWS_ACTION_ROUTINE> respond;
} saved;

template <typename F>
void fill(ENTRY<F>& slot, F& entry, F value) {
  slot = {&entry, entry};
  entry = value;
}

template <typename F>
void put_back(const ENTRY<F>& slot) {
  if (slot.entry) *slot.entry = slot.before;
}

MEDIA_MANAGER* store() { return media_store; }

void install_services() {
  if (saved.saved) return;
  saved.saved = true;
  fill(saved.expire, game_day_steps.media_expire_stories, +[] {
    if (store()) store()->expire_stories();
  });
  fill(saved.find_story, match_services.find_story,
       +[](const STAFF* person, const CLUB* club, int news_type, int code, const DATE* since) {
         return store() && club && store()->story_exists(person, club, news_type, code, since);
       });
  fill(saved.story_running, people_services.story_running,
       +[](const STAFF* person) { return store() && store()->has_story(person); });
  fill(saved.people_complaint, people_services.complaint_story, +[](STAFF* p, CLUB* c, int code) {
    if (store()) store()->player_complaint_story(p, c, code, nullptr, nullptr);
  });
  fill(saved.people_praise, people_services.praise_story, +[](STAFF* p, CLUB* c, int code) {
    if (store()) store()->player_praise_story(p, c, code, nullptr);
  });
  fill(saved.people_wants_games, people_services.wants_games_story, +[](STAFF* p, CLUB*) {
    if (store()) store()->player_wants_games_story(p, 0);
  });
  fill(saved.match_complaint, match_day_services.complaint_story, +[](STAFF* p, CLUB* c, int code, FIXTURE* f) {
    if (store()) store()->player_complaint_story(p, c, code, f, nullptr);
  });
  fill(saved.match_praise, match_day_services.praise_story, +[](STAFF* p, CLUB* c, int code, FIXTURE* f) {
    if (store()) store()->player_praise_story(p, c, code, f);
  });
  fill(saved.incident, match_day_services.report_incident, +[](const MATCH_NOTE* note, FIXTURE* f) {
    if (store() && note) store()->player_blast_story(*note, f);
  });
  fill(saved.clash, match_day_services.report_clash, +[](STAFF* p, STAFF* other, FIXTURE* f) {
    if (store()) store()->player_temper_story(p, other, f);
  });
  fill(saved.pundits, match_day_services.pundit_reaction,
       +[](STAFF* p, CLUB* c, FIXTURE* f) { media_caught_on_camera(p, c, f); });
  fill(saved.run_ended, comp_services.run_ended_story, +[](CLUB* c, int code, STAFF* p, FIXTURE* f, int32_t length) {
    if (store()) store()->run_ended_story(c, code, p, f, length, -1);
  });
  fill(saved.crisis, finance_services.crisis_story, +[](CLUB* c) {
    if (store()) store()->finance_expose_story(c);
  });
  fill(saved.transfer, market_services.transfer_reaction, +[](STAFF* p, CLUB* to, CLUB* from, int ordinary) {
    if (store()) store()->transfer_squad_reaction(p, to, from, ordinary != 0);
  });
  fill(saved.rumours, game_day_steps.media_transfer_rumours, +[] {
    if (store()) store()->transfer_rumours();
  });
  // The market hands the interest factor over times 100.
  fill(saved.interest, market_services.add_transfer_interest, +[](STAFF* p, CLUB* c, int32_t fee, int32_t factor) {
    if (store()) store()->add_transfer_interest(p, c, fee, factor / 100.0);
  });
  fill(saved.forget, market_services.remove_press_items, +[](STAFF* p) {
    if (store()) store()->remove_transfer_interest(p);
  });
  fill(saved.respond, news_services.media_response_action, media_response_open);
}

void remove_services() {
  if (!saved.saved) return;
  put_back(saved.expire);
  put_back(saved.find_story);
  put_back(saved.story_running);
  put_back(saved.people_complaint);
  put_back(saved.people_praise);
  put_back(saved.people_wants_games);
  put_back(saved.match_complaint);
  put_back(saved.match_praise);
  put_back(saved.incident);
  put_back(saved.clash);
  put_back(saved.pundits);
  put_back(saved.run_ended);
  put_back(saved.crisis);
  put_back(saved.transfer);
  put_back(saved.rumours);
  put_back(saved.interest);
  put_back(saved.forget);
  put_back(saved.respond);
  saved = SAVED_SERVICES{};
}

}  // namespace

bool media_create(const char* archive) {
  media_free();
  media_store = new (std::nothrow) MEDIA_MANAGER(archive);
  if (!media_store) return false;
  install_services();
  return true;
}

int media_save(const char* archive) { return !media_store || media_store->save_to_disk(archive) ? 1 : 0; }

void media_free() {
  delete media_store;
  media_store = nullptr;
  remove_services();
}
