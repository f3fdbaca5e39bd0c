// The per-member rule both extraction drivers share.
#include "archive/member_rule.h"

#include <gtest/gtest.h>

#include <string>

#include "archive/archive_error.h"
#include "archive/archive_options.h"
#include "archive/target_dir.h"
#include "dos/codes.h"

namespace archive {
namespace {

// Zero and four DOS codes come back unchanged. Access denied, too many open files and the
// out-of-memory code all collapse into one archive code, so the rows with literal 5 and 4 guard
// against widening the set that passes.
TEST(MemberRuleTest, CreationCodesThatPassAndTheRestBecome19963) {
  struct Case {
    std::uint16_t code, expected;
  } cases[] = {
      {0, 0},
      {dos::kPathNotFound, dos::kPathNotFound},
      {dos::kInvalidDrive, dos::kInvalidDrive},
      {dos::kWriteShort, dos::kWriteShort},
      {dos::kNotReady, dos::kNotReady},
      {5, ErrEntryCreateFailed},  // access denied
      {4, ErrEntryCreateFailed},  // too many open files
      {ErrNoMemory, ErrEntryCreateFailed},
  };
  for (const Case& c : cases) EXPECT_EQ(ArchiveCreationCode(c.code), c.expected) << c.code;
}

TEST(MemberRuleTest, PlansEachKindOfMember) {
  // Whole as stored, but too long below the target.
  const std::string longName(79, 'A');
  struct Case {
    // Kept apart from the name because the cut is detected from this length alone: 80 stops the
    // run even though the name beside it is just FILE.TXT.
    std::size_t stored_length;
    const char* name;
    bool keep_paths;
    MemberPlan plan;
    std::uint16_t error;
  } cases[] = {
      {8, "FILE.TXT", false, MemberPlan::File, 0},
      {8, "SUB/A.TXT", false, MemberPlan::File, 0},
      {4, "SUB/", false, MemberPlan::Skip, 0},
      {4, "SUB/", true, MemberPlan::Directory, 0},
      {4, "SUB\\", true, MemberPlan::Directory, 0},
      // A name cut when it was read, however it reads now.
      {80, "FILE.TXT", false, MemberPlan::Stop, ErrEntryCreateFailed},
      {79, longName.c_str(), true, MemberPlan::Stop, ErrEntryCreateFailed},
  };
  ArchiveSetTargetDir("C:\\OUT\\");
  for (const Case& c : cases) {
    if (c.keep_paths) {
      ArchiveOptionsSet(ArcOptKeepPaths);
    } else {
      ArchiveOptionsClear(ArcOptKeepPaths);
    }
    // Cleared per case, or the code left by one Stop row could satisfy the next one.
    ArchiveError = 0;
    base::PathString path;
    EXPECT_EQ(ArchivePlanMember(c.stored_length, c.name, path), c.plan) << c.name;
    EXPECT_EQ(ArchiveError, c.error) << c.name;
  }
  // Options and target directory are globals, so both are put back for tests that run later in
  // this process.
  ArchiveOptionsClear(ArcOptKeepPaths);
  ArchiveSetTargetDir("");
}

}  // namespace
}  // namespace archive
