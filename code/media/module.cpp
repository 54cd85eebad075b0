// The press's store as a game module: built empty or read from media.dat, saved and freed, with the
// Morning expiry and the story questions that match day and the people update ask of it.
#include <new>

#include "code/game/steps.h"
#include "code/match/match_services.h"
#include "code/media/media_manager.h"
#include "code/people/people_services.h"

namespace {

struct SAVED_SERVICES {
  bool saved = false;
  void (*expire_stories)() = nullptr;
  bool (*find_story)(const STAFF*, const CLUB*, int, int, const DATE*) = nullptr;
  bool (*story_running)(const STAFF*) = nullptr;
} saved;

void install_services() {
  if (!saved.saved)
    saved = {true, game_day_steps.media_expire_stories, match_services.find_story, people_services.story_running};
  game_day_steps.media_expire_stories = [] {
    if (media_store) media_store->expire_stories();
  };
  match_services.find_story = [](const STAFF* person, const CLUB* club, int news_type, int code, const DATE* since) {
    return media_store && club && media_store->story_exists(person, club, news_type, code, since);
  };
  people_services.story_running = [](const STAFF* person) { return media_store && media_store->has_story(person); };
}

void remove_services() {
  if (!saved.saved) return;
  game_day_steps.media_expire_stories = saved.expire_stories;
  match_services.find_story = saved.find_story;
  people_services.story_running = saved.story_running;
  saved.saved = false;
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
