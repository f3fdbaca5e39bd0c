// DOS names: CP437 conversion of host names, folding, valid 8.3 names,
// aliases, reserved characters and device names.
#pragma once

#include <string>
#include <string_view>

namespace dos {

// A host (UTF-8) name as CP437 bytes; false when a character has no byte of
// 0x20 or above (other than 0x7F).
bool HostNameToCp437(std::string_view host, std::string& out);
// A CP437 name as the host (UTF-8) name.
std::string Cp437ToHostName(std::string_view cp437);

// Upper case by the kit's rule.
std::string Fold(std::string_view cp437);

// A folded name of 1-8 characters, an optional dot and 1-3 more.
bool IsValid83(std::string_view folded);
// A character allowed in an 8.3 name (before folding).
bool IsValid83Char(unsigned char c);

bool HasWildcards(std::string_view s);
// Control bytes and " * / : < > ? \ |
bool HasReservedChar(std::string_view s);
// Trailing dots and blanks removed.
std::string_view StripTrailing(std::string_view component);
// Empty or only dots: not a usable component after stripping.
bool IsDotsOnly(std::string_view stripped);

// Base and extension from which a host name's aliases are made.
struct AliasStem {
  std::string base;  // folded, '_' for what is invalid, at most 8
  std::string ext;   // folded, at most 3
};
AliasStem MakeAliasStem(std::string_view host);
// BASE~N.EXT, the base cut so that it fits 8 characters with "~N".
std::string AliasCandidate(const AliasStem& stem, unsigned n);
// True when the folded name has the shape BASE~N[.EXT].
bool LooksLikeAlias(std::string_view folded);

enum class Device { None, Nul, Prn, Lpt1, Con };
// Devices exist only as a bare name (optional trailing ':'), in any case.
Device DeviceOf(std::string_view path);

}  // namespace dos
