#pragma once
// Conversions between the game's Windows-1252 texts and the Unicode the libraries speak. Only the
// platform edge (fonts, keyboard text, system boxes) converts; the game keeps Windows-1252 bytes.
#include <cstdint>
#include <string>

namespace platform {

// The Unicode code point of a Windows-1252 byte (the five undefined bytes map to themselves).
uint32_t cp1252_to_unicode(unsigned char byte);
// The Windows-1252 byte of a code point, or -1 when the code page has no such character.
int unicode_to_cp1252(uint32_t code_point);

std::string cp1252_to_utf8(const std::string& text);
// Characters that Windows-1252 cannot hold are dropped.
std::string utf8_to_cp1252(const std::string& text);

}  // namespace platform
