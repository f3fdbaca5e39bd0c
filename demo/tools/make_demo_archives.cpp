// Writes the demo tree's archives into a folder from two of its texts:
//   make_demo_archives OUT POEM TEXT
// OUT gets ALT.ZIP (shrunk, reduced and imploded members), BEISPIEL.LZH
// (-lh0- and -lh5- members, a directory and a member in it) and LEER.ZIP (the end
// record alone).
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "archive/archive_error.h"
#include "archive/lzh/lh5_encoder.h"
#include "archive/lzh/lh5_io.h"
#include "archive/lzh/lh5_work.h"
#include "archive/lzh/lzh_crc.h"
#include "archive/lzh/lzh_member.h"
#include "archive_writers/lh5_bytes_io.h"
#include "archive_writers/zip_builder.h"
#include "archive_writers/zip_old_writers.h"

namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void WriteAll(const fs::path& p, const std::string& bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// 1994-05-17, 10:30:00 in the packed form of both formats.
constexpr std::uint16_t kDate = (1994 - 1980) << 9 | 5 << 5 | 17;
constexpr std::uint16_t kTime = 10 << 11 | 30 << 5;

archive_test::BuiltMember OldMember(const std::string& name, std::uint16_t method,
                                    const std::string& packed, const std::string& plain) {
  archive_test::BuiltMember m;
  m.name = name;
  m.method = method;
  m.data = packed;
  m.crc = archive_test::Crc32Of(plain);
  m.size = static_cast<std::uint32_t>(plain.size());
  m.version = 10;
  m.date = kDate;
  m.time = kTime;
  return m;
}

// The -lh5- form of plain, or nothing when the compressor fails.
bool PackLh5(const std::string& plain, std::string& packed) {
  if (!archive::Lh5AllocWork(1)) return false;
  std::vector<std::uint8_t> block(archive::LzhOutBufferSize);
  archive::LzhOutBuffer = block.data();
  archive::Lh5PackOutPos = 1;
  archive::Lh5PackedLeft = static_cast<std::int64_t>(plain.size()) + 4096;
  archive::Lh5OriginalSize = static_cast<std::uint32_t>(plain.size());
  lh5_test::BytesIo io(plain);
  archive::Lh5Encode(io);
  const bool ok = archive::ArchiveError == 0 && !archive::Lh5Unpackable;
  packed = io.out + std::string(reinterpret_cast<char*>(block.data()), archive::Lh5PackOutPos - 1);
  archive::LzhOutBuffer = nullptr;
  archive::Lh5FreeWork(1);
  return ok;
}

void Le(std::string& s, std::uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
}

// A level-1 member: the base header, a directory extended header when dir
// is not empty (its parts separated by 0xFF), then the data.
std::string LzhMember(const std::string& method, const std::string& name, const std::string& dir,
                      const std::string& packed, const std::string& plain) {
  std::string ext;
  if (!dir.empty()) {
    ext += '\x02';
    for (char c : dir) ext += c == '\\' ? '\xFF' : c;
    Le(ext, 0, 2);  // no further extended header
  }
  std::string h(2, '\0');  // header size and checksum, set below
  h += method;
  Le(h, static_cast<std::uint32_t>(packed.size() + ext.size()), 4);
  Le(h, static_cast<std::uint32_t>(plain.size()), 4);
  Le(h, kTime, 2);
  Le(h, kDate, 2);
  h += '\x20';
  h += '\x01';  // level 1
  h += static_cast<char>(name.size());
  h += name;
  Le(h, archive::LzhCrcUpdate(0, plain.data(), plain.size()), 2);
  h += 'M';
  Le(h, static_cast<std::uint32_t>(ext.size()), 2);
  h[0] = static_cast<char>(h.size() - 2);
  unsigned sum = 0;
  for (std::size_t i = 2; i < h.size(); ++i) sum += static_cast<unsigned char>(h[i]);
  h[1] = static_cast<char>(sum & 0xFF);
  return h + ext + packed;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: make_demo_archives OUT POEM TEXT\n");
    return 2;
  }
  const fs::path out = argv[1];
  const std::string poem = ReadAll(argv[2]);
  const std::string readme = ReadAll(argv[3]);
  if (poem.empty() || readme.empty()) {
    std::fprintf(stderr, "make_demo_archives: %s or %s is missing or empty\n", argv[2], argv[3]);
    return 1;
  }

  archive_test::ZipBuilder old;
  old.members.push_back(OldMember("LIESMICH.TXT", 1, archive_test::ShrinkLiterals(readme), readme));
  old.members.push_back(OldMember("GEDICHT.TXT", 3, archive_test::ReduceLiterals(poem), poem));
  old.members.push_back(OldMember("IMPLODE.TXT", 6, archive_test::ImplodeLiterals(readme), readme));
  WriteAll(out / "ALT.ZIP", old.Build());
  WriteAll(out / "LEER.ZIP", archive_test::ZipBuilder{}.Build());

  std::string packed;
  if (!PackLh5(readme, packed)) {
    std::fprintf(stderr, "make_demo_archives: the -lh5- compressor failed\n");
    return 1;
  }
  std::string lzh = LzhMember("-lh0-", "GEDICHT.TXT", "", poem, poem) +
                    LzhMember("-lh5-", "LIESMICH.TXT", "", packed, readme) +
                    LzhMember("-lhd-", "", "TEXTE\\", "", "") +
                    LzhMember("-lh0-", "GEDICHT.TXT", "TEXTE\\", poem, poem);
  lzh += '\0';
  WriteAll(out / "BEISPIEL.LZH", lzh);
  return 0;
}
