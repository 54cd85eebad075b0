// Sets the installation's master password, which opens every manager's Resume Control: reads one
// line from standard input and keeps only a salted hash of it in the settings file (the key
// MasterPasswordHash of $KZ_SETTINGS, else the user's settings.cfg). An empty line removes it.
//
//   printf '%s\n' "$PASSWORD" | set_master_password
#include <cstdio>
#include <iostream>
#include <string>

#include "code/managers/password.h"
#include "code/screens/setup/take_control.h"
#include "platform/settings.h"

int main() {
  std::string line;
  std::getline(std::cin, line);
  if (!line.empty() && line.back() == '\r') line.pop_back();
  if (line.size() > static_cast<size_t>(MANAGER_PASSWORD_MAX_LENGTH)) {
    std::fprintf(stderr, "The master password is at most %d characters long.\n", MANAGER_PASSWORD_MAX_LENGTH);
    secure_wipe(line.data(), line.size());
    return 2;
  }
  const bool ok = master_password_set(line.c_str());
  const bool removed = line.empty();
  secure_wipe(line.data(), line.size());
  if (!ok) {
    std::fprintf(stderr, "The settings file %s could not be written.\n", platform::settings_path().c_str());
    return 1;
  }
  std::printf(removed ? "The master password was removed.\n" : "The master password was set.\n");
  return 0;
}
