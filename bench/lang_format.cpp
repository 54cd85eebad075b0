// Prints how long lang_format takes per call: translated through a loaded language of several
// thousand entries, and untranslated (a template the language lacks), and how long the load takes.
#include <chrono>
#include <cstdio>
#include <string>

#include "framework/lang_format.h"
#include "framework/langlib.h"
#include "framework/language_source.h"
#include "platform/files.h"

namespace {

double seconds_since(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main() {
  const int entries = 5000;
  std::string source = "languages en fr de\n";
  for (int i = 0; i < entries; ++i) {
    source += "key {}<%s - Team Name>{} have won match " + std::to_string(i) +
              " against {}<%s - Team Name>{}\nfr {La}^0{a gagné} le match " + std::to_string(i) +
              " contre {la}^1\nde {Der}^0{hat} Spiel " + std::to_string(i) + " gegen ^1 gewonnen\n";
  }
  std::string folder = platform::make_temp_folder("kzbench-");
  std::string path = folder + "/language.ldb";
  LANGUAGE_SOURCE parsed;
  std::string error;
  if (!parse_language_source(source, parsed, error) ||
      !write_language_database(parsed, path, false, error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  select_language_by_keyboard(path.c_str());
  auto start = std::chrono::steady_clock::now();
  load_language(LANGUAGE_FRENCH, 0);
  std::printf("load of %d entries: %.1f ms\n", entries, seconds_since(start) * 1000);

  const int calls = 200000;
  char out[300];
  start = std::chrono::steady_clock::now();
  for (int i = 0; i < calls; ++i) {
    lang_format(out, "{}<%s - Team Name>{} have won match 1234 against {}<%s - Team Name>{}", 3, 3,
                1, 1, "Verts", "Lyon");
  }
  std::printf("translated: %.0f ns per call (%s)\n", seconds_since(start) * 1e9 / calls, out);
  start = std::chrono::steady_clock::now();
  for (int i = 0; i < calls; ++i) {
    lang_format(out, "<%s - Team Name> lead the table by <%d - points> points", "Lyon", i % 20);
  }
  std::printf("untranslated: %.0f ns per call (%s)\n", seconds_since(start) * 1e9 / calls, out);
  unload_language();
  platform::remove_tree(folder);
  return 0;
}
