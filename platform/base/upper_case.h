// The upper-case rule of the system: a-z, and the bytes 0x80..0xA5 through a
// 38-entry case map; every other byte stays as it is (0xE1 included).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/byte_string.h"

namespace base {

using CaseMap = std::array<std::uint8_t, 38>;

// The default map for 0x80..0xA5: accented letters to their capitals or
// plain letters.
const CaseMap& DefaultCaseMap();

// Replaces the map for 0x80..0xA5 (the country case map of the system).
void SetCaseMap(const CaseMap& map);
const CaseMap& CurrentCaseMap();

std::uint8_t UpCase(std::uint8_t b);
inline char UpCase(char c) { return static_cast<char>(UpCase(static_cast<std::uint8_t>(c))); }

// The lower-case rule: A-Z to a-z, and the capitals of code page 437 that
// have a small letter (0x80, 0x8E, 0x8F, 0x90, 0x92, 0x99, 0x9A, 0xA5) to it.
std::uint8_t LowCase(std::uint8_t b);
inline char LowCase(char c) { return static_cast<char>(LowCase(static_cast<std::uint8_t>(c))); }

void UpCaseInPlace(char* s, std::size_t n);
inline void UpCaseInPlace(std::string& s) { UpCaseInPlace(s.data(), s.size()); }
template <std::size_t N>
void UpCaseInPlace(Str<N>& s) {
  UpCaseInPlace(s.data(), s.size());
}
std::string UpCased(std::string_view s);

void LowCaseInPlace(char* s, std::size_t n);
inline void LowCaseInPlace(std::string& s) { LowCaseInPlace(s.data(), s.size()); }
template <std::size_t N>
void LowCaseInPlace(Str<N>& s) {
  LowCaseInPlace(s.data(), s.size());
}

}  // namespace base
