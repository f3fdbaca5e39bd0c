// Byte strings of the system: code page 437 bytes with a fixed capacity.
//
// A routine that takes a string of limited capacity cuts a longer argument
// to that capacity first, without an error, and a result longer than its
// capacity is cut at its end. Str<N> does that cut on every construction,
// assignment and append, so a routine states its capacity once, in its type.
#pragma once

#include <algorithm>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace base {

template <std::size_t N>
class Str {
  static_assert(N >= 1 && N <= 255, "strings carry their length in one byte");

 public:
  static constexpr std::size_t capacity = N;

  constexpr Str() = default;
  Str(std::string_view s) { assign(s); }  // NOLINT: implicit by design
  Str(const char* s) { assign(s ? std::string_view(s) : std::string_view()); }  // NOLINT
  Str(const std::string& s) { assign(std::string_view(s)); }                    // NOLINT
  template <std::size_t M>
  Str(const Str<M>& other) {  // NOLINT: cutting between capacities is the rule
    assign(other.view());
  }

  Str& operator=(std::string_view s) {
    assign(s);
    return *this;
  }
  Str& operator=(const char* s) { return *this = std::string_view(s ? s : ""); }
  Str& operator=(const std::string& s) { return *this = std::string_view(s); }
  template <std::size_t M>
  Str& operator=(const Str<M>& other) {
    assign(other.view());
    return *this;
  }

  void assign(std::string_view s) {
    len_ = static_cast<std::uint8_t>(std::min(s.size(), N));
    if (len_) std::memmove(buf_, s.data(), len_);
    buf_[len_] = '\0';
  }

  // Appends as much of s as fits.
  Str& append(std::string_view s) {
    std::size_t n = std::min(s.size(), N - len_);
    if (n) std::memmove(buf_ + len_, s.data(), n);
    len_ = static_cast<std::uint8_t>(len_ + n);
    buf_[len_] = '\0';
    return *this;
  }
  Str& operator+=(std::string_view s) { return append(s); }
  Str& operator+=(char c) {
    push_back(c);
    return *this;
  }
  void push_back(char c) {
    if (len_ < N) {
      buf_[len_++] = c;
      buf_[len_] = '\0';
    }
  }

  // Cuts to n, or pads with fill up to n (never beyond the capacity).
  void resize(std::size_t n, char fill = ' ') {
    n = std::min(n, N);
    if (n > len_) std::memset(buf_ + len_, fill, n - len_);
    len_ = static_cast<std::uint8_t>(n);
    buf_[len_] = '\0';
  }
  void clear() { resize(0); }

  std::size_t size() const { return len_; }
  std::size_t length() const { return len_; }
  bool empty() const { return len_ == 0; }
  const char* data() const { return buf_; }
  char* data() { return buf_; }
  const char* c_str() const { return buf_; }
  std::string_view view() const { return {buf_, len_}; }
  operator std::string_view() const { return view(); }  // NOLINT
  std::string str() const { return std::string(view()); }

  char& operator[](std::size_t i) { return buf_[i]; }
  char operator[](std::size_t i) const { return buf_[i]; }
  // The byte at i as an unsigned value.
  std::uint8_t byte(std::size_t i) const { return static_cast<std::uint8_t>(buf_[i]); }
  char back() const { return buf_[len_ - 1]; }
  void pop_back() {
    if (len_) buf_[--len_] = '\0';
  }

  char* begin() { return buf_; }
  char* end() { return buf_ + len_; }
  const char* begin() const { return buf_; }
  const char* end() const { return buf_ + len_; }

  // Byte-wise comparison (bytes compare as unsigned values).
  friend bool operator==(const Str& a, std::string_view b) { return a.view() == b; }
  friend std::strong_ordering operator<=>(const Str& a, std::string_view b) {
    int c = a.view().compare(b);
    return c < 0   ? std::strong_ordering::less
           : c > 0 ? std::strong_ordering::greater
                   : std::strong_ordering::equal;
  }
  template <std::size_t M>
  friend bool operator==(const Str& a, const Str<M>& b) {
    return a.view() == b.view();
  }

 private:
  std::uint8_t len_ = 0;
  char buf_[N + 1] = {};
};

// The capacities the system uses throughout.
using String255 = Str<255>;  // a general string
using PathString = Str<79>;  // paths and names
using FileName = Str<12>;    // an 8.3 file name

// Joins pieces into a string of capacity N, cutting at its end.
template <std::size_t N, typename... Parts>
Str<N> Concat(const Parts&... parts) {
  Str<N> out;
  (out.append(std::string_view(parts)), ...);
  return out;
}

// Appends pieces (texts and single characters) to out one after another.
// The same texts joined with + (a literal and a temporary string) trip a
// false overlap warning of the optimiser.
inline void AppendPiece(std::string& out, std::string_view piece) { out.append(piece); }
inline void AppendPiece(std::string& out, char piece) { out.push_back(piece); }
void AppendPiece(std::string& out, int piece) = delete;  // a number is formatted first
template <typename... Pieces>
void AppendPieces(std::string& out, const Pieces&... pieces) {
  (AppendPiece(out, pieces), ...);
}

// The pieces joined into a new string, appended as by AppendPieces.
template <typename... Pieces>
std::string Joined(const Pieces&... pieces) {
  std::string out;
  AppendPieces(out, pieces...);
  return out;
}

}  // namespace base
