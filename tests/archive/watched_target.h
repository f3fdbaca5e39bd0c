// Extraction into a prepared target: C:\OUT holds an old file and a link
// to a folder outside the drive, and every entry of the test's folder (the
// drive and the outside folder) can be compared before and after a run.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "archive/lzh/lzh_extract.h"
#include "archive/lzh/lzh_handlers.h"
#include "archive/lzh/lzh_reader.h"
#include "zip_extract_fixture.h"

namespace archive_test {

inline const std::string kOldBytes = "the user's old file\r\n";

class WatchedTargetTest : public ZipExtractTest {
 protected:
  WatchedTargetTest() {
    Write(tmp_ / "outside" / "KEEP.TXT", "outside\r\n");
    Write(Out("OLD.TXT"), kOldBytes);
    std::filesystem::create_directory_symlink(tmp_ / "outside", Out("LNK"));
    archive::InitLzhUnit();
  }
  ~WatchedTargetTest() override {
    archive::LzhClose();
    archive::InitLzhUnit();
  }
  std::map<std::string, std::string> Tree() const {
    return testing_support::TreeSnapshot(tmp_.path());
  }

  // Writes the archive as C:\A.ZIP or C:\A.LZH, takes the tree as `before`
  // and extracts every member below C:\OUT with paths kept.
  std::uint16_t RunZip(const std::string& bytes) {
    Write(C("A.ZIP"), bytes);
    before = Tree();
    return ExtractFile("A.ZIP");
  }
  std::uint16_t RunLzh(const std::string& bytes) {
    Write(C("A.LZH"), bytes);
    before = Tree();
    archive::LzhOpen("C:\\A.LZH");
    if (archive::ArchiveError) return archive::ArchiveError;
    archive::FileSpecList list;
    archive::FileSpecListInit(list);
    archive::LzhExtractMatching(list);
    archive::FileSpecListFree(list);
    std::uint16_t code = archive::ArchiveError;
    archive::LzhClose();
    return code;
  }
  // The entries that differ from `before`, as "+path", "-path" or "~path".
  std::vector<std::string> Changes() const {
    std::vector<std::string> out;
    const auto after = Tree();
    for (const auto& [path, what] : before) {
      auto it = after.find(path);
      if (it == after.end()) {
        out.push_back("-" + path);
      } else if (it->second != what) {
        out.push_back("~" + path);
      }
    }
    for (const auto& [path, what] : after) {
      if (!before.count(path)) out.push_back("+" + path);
    }
    return out;
  }

  std::map<std::string, std::string> before;
};

}  // namespace archive_test
