// The engine as a whole process, for timing beside other tools: one
// archive, one action, then the process ends.
//   fb_engine_driver zip ARCHIVE OUTDIR    extracts every ZIP member
//   fb_engine_driver zipdrop ARCHIVE OUTDIR  the same, the bytes written dropped
//   fb_engine_driver lzh ARCHIVE OUTDIR    extracts every LZH member
//   fb_engine_driver open ARCHIVE          opens a ZIP archive and closes it
//   fb_engine_driver list ARCHIVE          opens a ZIP archive and reads its directory
// The exit status is the archive error word (0: success), at most 255.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "archive/archive_error.h"
#include "archive/archive_options.h"
#include "archive/lzh/lzh_extract.h"
#include "archive/lzh/lzh_reader.h"
#include "archive/member_patterns.h"
#include "archive/target_dir.h"
#include "archive/zip/zip_directory.h"
#include "archive/zip/zip_extract.h"
#include "archive/zip/zip_handlers.h"
#include "dos/system.h"
#include "scaffold/sink_host.h"
#include "scaffold/test_config.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
  const bool list = argc == 3 && std::strcmp(argv[1], "list") == 0;
  const bool open = list || (argc == 3 && std::strcmp(argv[1], "open") == 0);
  const bool drop = argc == 4 && std::strcmp(argv[1], "zipdrop") == 0;
  const bool zip = drop || (argc == 4 && std::strcmp(argv[1], "zip") == 0);
  const bool lzh = argc == 4 && std::strcmp(argv[1], "lzh") == 0;
  if (!open && !zip && !lzh) {
    std::fprintf(stderr, "usage: %s zip|zipdrop|lzh ARCHIVE OUTDIR | open|list ARCHIVE\n", argv[0]);
    return 2;
  }
  const fs::path archive = fs::absolute(argv[2]);
  const fs::path out = open ? archive.parent_path() : fs::absolute(argv[3]);
  fs::create_directories(out);
  dos::ScopedSystem sys(dos::TestConfig({{'C', out}, {'D', archive.parent_path()}}),
                        drop ? std::make_unique<archive_test::SinkHost>() : nullptr);
  const std::string name = "D:\\" + archive.filename().string();
  archive::FileSpecList all;
  archive::FileSpecListInit(all);
  archive::ArchiveSetTargetDir("C:\\");
  archive::ArchiveOptions = archive::ArcOptKeepPaths;
  if (lzh) {
    archive::LzhOpen(name);
    if (archive::ArchiveError == 0) archive::LzhExtractMatching(all);
    const auto code = archive::ArchiveError;
    archive::LzhClose();
    return code > 255 ? 255 : code;
  }
  if (zip) archive::InitZipUnit();
  archive::ZipOpen(name);
  if (zip && archive::ArchiveError == 0) archive::ZipExtractMatching(all);
  if (list && archive::ArchiveError == 0) {
    archive::ZipEntryList entries;
    archive::ZipEntryListInit(entries);
    archive::ZipReadDirectory(entries, all);
    archive::ZipEntryListFree(entries);
  }
  const auto code = archive::ArchiveError;
  archive::ZipClose();
  return code > 255 ? 255 : code;
}
