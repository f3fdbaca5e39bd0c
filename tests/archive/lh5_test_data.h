// Inputs for the -lh5- round trips: text, binary, runs, incompressible data
// and data full of matches of every length and distance.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace lh5_test {

// Builds repeatable byte strings for the compressor and decoder tests. The random builders seed
// their own std::mt19937, so the same size and seed give the same bytes on each run, and no state
// is shared between calls. Builders that add whole words, records, runs or matches overshoot the
// size and then cut back to it. RoundTripInputs joins them into the named set that the tests pack,
// extract and compare.
inline std::string TextData(std::size_t size, unsigned seed = 1) {
  // The last "e" of the tenth word is a separate literal because e is a hex digit and would
  // otherwise be read as part of the \xE1 escape.
  static const char* const kWords[] = {"Archiv",
                                       "Datei",
                                       "der",
                                       "die",
                                       "das",
                                       "und",
                                       "Verzeichnis",
                                       "entpacken",
                                       "\x84nderung",
                                       "Gr\x94\xE1"
                                       "e",
                                       "LZH",
                                       "ZIP",
                                       "Fenster",
                                       "Liste",
                                       "Beschreibung",
                                       "FILES.BBS",
                                       "\r\n",
                                       "1995"};
  std::mt19937 rng(seed);
  std::string s;
  while (s.size() < size) {
    s += kWords[rng() % (sizeof kWords / sizeof kWords[0])];
    s += (rng() % 9 == 0) ? ", " : " ";
  }
  s.resize(size);
  return s;
}

inline std::string RandomData(std::size_t size, unsigned seed = 2) {
  std::mt19937 rng(seed);
  std::string s(size, '\0');
  for (auto& c : s) c = static_cast<char>(rng());
  return s;
}

// Records of little-endian numbers with small values: compressible, not text.
inline std::string BinaryData(std::size_t size, unsigned seed = 3) {
  std::mt19937 rng(seed);
  std::string s;
  std::uint32_t v = 0;
  while (s.size() < size) {
    // The sum grows by 0 to 299 per six-byte record, so its high bytes change slowly and repeat. A
    // sum of 0x0123 is stored as 23 01 00 00, followed by a byte from 0 to 3 and a zero.
    v += rng() % 300;
    for (int i = 0; i < 4; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
    s += static_cast<char>(rng() % 4);
    s += '\0';
  }
  s.resize(size);
  return s;
}

inline std::string RunData(std::size_t size) {
  std::string s;
  char c = 'a';
  std::size_t run = 1;
  while (s.size() < size) {
    s.append(run, c);
    c = static_cast<char>(c == 'z' ? 'a' : c + 1);
    // Run lengths go 1, 4, 13, 40, 121, 364, 93 and so on, staying within 1 to 1000. The letter
    // changes after each run, so neighbouring runs do not merge.
    run = run * 3 % 1000 + 1;
  }
  s.resize(size);
  return s;
}

// Random bytes with copies of every length 3..256 from distances up to 8192.
inline std::string MatchData(std::size_t size, unsigned seed = 4) {
  std::mt19937 rng(seed);
  // The 8192 random bytes at the start let the first copy reach back the full distance; with
  // fewer, s.size() - dist could wrap below zero.
  std::string s = RandomData(8192, seed);
  std::size_t length = 3;
  while (s.size() < size) {
    std::size_t dist = 1 + rng() % 8192;
    if (length % 17 == 0) dist = 8192;
    // This test comes second and wins when both apply: length 221 is divisible by 13 and 17 and
    // gets a distance of 1 to 4, not 8192.
    if (length % 13 == 0) dist = 1 + rng() % 4;
    std::size_t from = s.size() - dist;
    // Copying byte by byte lets a match overlap itself: at distance 1 and length 13 it repeats the
    // last byte 13 times.
    for (std::size_t i = 0; i < length; ++i) s += s[from + i];
    for (int i = 0; i < 3; ++i) s += static_cast<char>(rng());
    length = length == 256 ? 3 : length + 1;
  }
  s.resize(size);
  return s;
}

struct NamedData {
  const char* name;
  std::string bytes;
};

// Order matters to the extraction test: the index parity picks the header level, and the first
// entry gets its own attribute.
inline std::vector<NamedData> RoundTripInputs() {
  return {
      {"TEXT.TXT", TextData(100000)},
      {"BINARY.DAT", BinaryData(70000)},
      {"RUNS.DAT", RunData(50000)},
      {"RANDOM.DAT", RandomData(30000)},
      {"EMPTY.TXT", std::string()},
      {"MATCHES.DAT", MatchData(400000)},
      {"SLICES.TXT", TextData(3 * 16384, 7)},
      {"BIG.TXT", TextData(3 * 1024 * 1024, 9) + BinaryData(1024 * 1024, 5)},
  };
}

}  // namespace lh5_test
