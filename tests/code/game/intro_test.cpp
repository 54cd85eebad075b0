// The intro against a recording device and a clock the test moves: the order of the pictures,
// fades, holds and jingles, clicks that cut it short, a missing picture that skips it all, the
// presenter's card drawn 19 times in 20, and a run without a display that shows nothing.
#include "code/game/intro.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "framework/message_box.h"
#include "framework/picture.h"
#include "framework/utils.h"

namespace {

using LIST = std::vector<std::string>;

// The recorded intro: every step with the time it took place, the clock moving 10 ms a wait.
struct RECORDER {
  std::map<std::string, std::pair<int, int>> sizes = {
      {"logo.rgn", {560, 240}}, {"ardwell.rgn", {480, 240}}, {"zadizuve.rgn", {480, 240}}, {"ziv.rgn", {400, 200}}};
  std::string missing;
  bool sound = false;
  std::map<std::string, uint32_t> sound_ms = {{"intro1.wav", 800}, {"intro2.wav", 3000}};
  std::vector<uint32_t> clicks;  // times of left clicks
  uint32_t now = 0;
  LIST log;
  std::map<const PICTURE*, std::string> names;
  std::vector<std::pair<uint32_t, uint32_t>> playing;  // a sound's start and end
  int loaded = 0;

  std::string at(const std::string& what) const { return what + " @" + std::to_string(now); }
};
RECORDER* r = nullptr;

class Intro : public ::testing::Test {
 protected:
  Intro() {
    r = &rec;
    message_box_set_headless(false);
    utils_seed_random(1);
    intro_device = INTRO_DEVICE{
        .load = [](const char* name) -> PICTURE* {
          if (r->missing == name) return nullptr;
          auto* p = new PICTURE;
          p->width = r->sizes.at(name).first;
          p->height = r->sizes.at(name).second;
          r->names[p] = name;
          ++r->loaded;
          return p;
        },
        .free =
            [](PICTURE* p) {
              --r->loaded;
              delete p;
            },
        .put = [](const PICTURE* p, int x, int y) {
          r->log.push_back(r->at("put " + r->names[p] + " " + std::to_string(x) + "," + std::to_string(y)));
        },
        .fade = [](int x1, int y1, int x2, int y2, int steps) {
          r->log.push_back(r->at("fade " + std::string(intro_picture_shown()) + " " + std::to_string(steps)));
          EXPECT_EQ(x2 - x1 + 1, r->sizes.at(intro_picture_shown()).first);
          EXPECT_EQ(y2 - y1 + 1, r->sizes.at(intro_picture_shown()).second);
        },
        .sound_on = [] { return r->sound; },
        .play =
            [](const char* name) {
              r->log.push_back(r->at(std::string("play ") + name));
              r->playing.push_back({r->now, r->now + r->sound_ms.at(name)});
              return static_cast<int>(r->playing.size()) - 1;
            },
        .playing = [](int slot) { return r->now < r->playing.at(static_cast<size_t>(slot)).second; },
        .stop_sounds =
            [] {
              r->log.push_back(r->at("stop"));
              for (auto& sound : r->playing) sound.second = std::min(sound.second, r->now);
            },
        .clock = [] { return r->now; },
        .wait = [] { r->now += 10; },
        .left_click =
            [] {
              if (r->clicks.empty() || r->now < r->clicks.front()) return false;
              r->clicks.erase(r->clicks.begin());
              return true;
            },
    };
  }
  ~Intro() override {
    intro_device_reset();
    message_box_set_headless(true);
    r = nullptr;
  }
  RECORDER rec;
};

// The second picture of seed 1 (drawn 19 times in 20) and the whole intro without sound.
const LIST silent_intro = {"put logo.rgn 120,180 @0",     "fade logo.rgn 70 @0",     "fade logo.rgn -50 @1500",
                           "stop @1500",                  "put ardwell.rgn 160,180 @1500", "fade ardwell.rgn 70 @1500",
                           "fade ardwell.rgn -50 @3000", "put ziv.rgn 200,200 @3000", "fade ziv.rgn 70 @3000",
                           "fade ziv.rgn -50 @5500"};

TEST_F(Intro, WithoutSoundEachPictureIsCentredFadedAndHeld) {
  intro_show();
  EXPECT_EQ(rec.log, silent_intro);
  EXPECT_EQ(rec.loaded, 0);
  EXPECT_EQ(intro_picture_shown(), nullptr);
}

TEST_F(Intro, WithSoundTheLogoWaitsForTheFirstJingleAndHoldsWhileTheSecondPlays) {
  rec.sound = true;
  intro_show();
  EXPECT_EQ(rec.log, (LIST{"play intro1.wav @0", "play intro2.wav @800", "put logo.rgn 120,180 @800",
                           "fade logo.rgn 70 @800", "fade logo.rgn -50 @3800", "stop @3800",
                           "put ardwell.rgn 160,180 @3800", "fade ardwell.rgn 70 @3800", "fade ardwell.rgn -50 @5300",
                           "put ziv.rgn 200,200 @5300", "fade ziv.rgn 70 @5300", "fade ziv.rgn -50 @7800"}));
}

// Where a click falls decides what is left of the intro.
TEST_F(Intro, AClickCutsItShort) {
  struct CASE {
    bool sound;
    uint32_t click;
    LIST log;
  };
  const std::vector<CASE> cases = {
      // During the first jingle: nothing is shown at all.
      {true, 300, {"play intro1.wav @0", "stop @300"}},
      // On the logo: the second picture is passed over, the last still shown.
      {false, 700,
       {"put logo.rgn 120,180 @0", "fade logo.rgn 70 @0", "stop @700", "fade logo.rgn -50 @700",
        "put ziv.rgn 200,200 @700", "fade ziv.rgn 70 @700", "fade ziv.rgn -50 @3200"}},
      // On the second and on the last picture: each hold ends early.
      {false, 2000,
       {"put logo.rgn 120,180 @0", "fade logo.rgn 70 @0", "fade logo.rgn -50 @1500", "stop @1500",
        "put ardwell.rgn 160,180 @1500", "fade ardwell.rgn 70 @1500", "fade ardwell.rgn -50 @2000",
        "put ziv.rgn 200,200 @2000", "fade ziv.rgn 70 @2000", "fade ziv.rgn -50 @4500"}},
      {false, 4000,
       {"put logo.rgn 120,180 @0", "fade logo.rgn 70 @0", "fade logo.rgn -50 @1500", "stop @1500",
        "put ardwell.rgn 160,180 @1500", "fade ardwell.rgn 70 @1500", "fade ardwell.rgn -50 @3000",
        "put ziv.rgn 200,200 @3000", "fade ziv.rgn 70 @3000", "fade ziv.rgn -50 @4000"}},
  };
  for (const CASE& c : cases) {
    RECORDER fresh;
    rec = fresh;
    rec.sound = c.sound;
    rec.clicks = {c.click};
    utils_seed_random(1);
    intro_show();
    EXPECT_EQ(rec.log, c.log) << "click at " << c.click;
    EXPECT_EQ(rec.loaded, 0);
  }
}

TEST_F(Intro, APressBeforeTheIntroSkipsNothing) {
  rec.clicks = {0};
  intro_show();
  EXPECT_EQ(rec.log, silent_intro);
}

TEST_F(Intro, AnyMissingPictureSkipsItAll) {
  for (const char* name : {"logo.rgn", "ardwell.rgn", "ziv.rgn"}) {
    RECORDER fresh;
    rec = fresh;
    rec.sound = true;
    rec.missing = name;
    utils_seed_random(1);
    intro_show();
    EXPECT_TRUE(rec.log.empty()) << name;
    EXPECT_EQ(rec.loaded, 0) << name;
  }
}

TEST_F(Intro, ThePresenterIsTheOtherOneOnceInTwenty) {
  std::map<std::string, int> seen;
  for (int seed = 1; seed <= 400; ++seed) {
    RECORDER fresh;
    rec = fresh;
    rec.missing = "ziv.rgn";  // loads the first two and shows nothing
    utils_seed_random(seed);
    intro_show();
    for (const auto& [picture, name] : rec.names) ++seen[name];
  }
  EXPECT_EQ(seen["logo.rgn"], 400);
  EXPECT_EQ(seen["ardwell.rgn"] + seen["zadizuve.rgn"], 400);
  EXPECT_GT(seen["zadizuve.rgn"], 5);
  EXPECT_LT(seen["zadizuve.rgn"], 45);
}

TEST_F(Intro, ARunWithoutADisplayShowsNothingAndNeverWaits) {
  message_box_set_headless(true);
  rec.sound = true;
  intro_show();
  EXPECT_TRUE(rec.log.empty());
  EXPECT_EQ(rec.now, 0u);
}

}  // namespace
