// Long inputs for the decoders' round trips, made of segments: word text in
// CR LF lines, runs of one byte, random bytes, and repeats of the bytes just
// made (a copy from up to 32768 bytes back, as a match would make it). The
// same seed and segments give the same bytes.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace archive_test {

enum class Segment : std::uint8_t { kText, kRun, kRandom, kRepeat };

struct SegmentSpec {
  Segment kind;
  std::size_t size;
};

// Appends size bytes of the given kind to out.
inline void AppendSegment(std::string& out, Segment kind, std::size_t size, std::mt19937& rng) {
  static const char* const kWords[] = {"Archiv",       "Datei",     "der",         "die",
                                       "das",          "und",       "Fenster",     "Verzeichnis",
                                       "Liste",        "entpacken", "\x84nderung", "gr\x94\xE1te",
                                       "Beschreibung", "1995",      "ZIP"};
  const std::size_t end = out.size() + size;
  out.reserve(end);
  switch (kind) {
    case Segment::kText: {
      std::size_t line = 0;
      while (out.size() < end) {
        const char* w = kWords[rng() % (sizeof kWords / sizeof kWords[0])];
        out += w;
        line += std::char_traits<char>::length(w) + 1;
        if (line > 50 + rng() % 30) {
          out += "\r\n";
          line = 0;
        } else {
          out += rng() % 11 == 0 ? ", " : " ";
        }
      }
      break;
    }
    case Segment::kRun: out.append(size, static_cast<char>(rng())); break;
    case Segment::kRandom:
      while (out.size() < end) out += static_cast<char>(rng() >> 24);
      break;
    case Segment::kRepeat: {
      if (out.empty()) out += static_cast<char>(rng());
      const std::size_t back = 1 + rng() % std::min<std::size_t>(out.size(), 32768);
      while (out.size() < end) out += out[out.size() - back];
      break;
    }
  }
  out.resize(end);
}

inline std::string MixedStream(const std::vector<SegmentSpec>& segments, unsigned seed) {
  std::mt19937 rng(seed);
  std::string out;
  for (const SegmentSpec& s : segments) AppendSegment(out, s.kind, s.size, rng);
  return out;
}

}  // namespace archive_test
