#pragma once
// The settings file that stands in for the system registry: plain "Key=Value" lines. Keys are
// compared without regard to case. The file is $KZ_SETTINGS when set, else
// $XDG_CONFIG_HOME/tarvello-01-02/settings.cfg (or ~/.config/...).
#include <string>

namespace platform {

std::string settings_path();
// The value of a key, or the fallback when the file or the key is missing.
std::string settings_get(const std::string& key, const std::string& fallback);
// Sets a key and writes the whole file through a temporary file; false when the write fails.
bool settings_set(const std::string& key, const std::string& value);

}  // namespace platform
