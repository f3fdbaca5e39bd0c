#include <sys/stat.h>
#include <unistd.h>

#include "dos/file.h"
#include "dos_fixture.h"

namespace dos_test {
namespace {

using dos::File;

TEST_F(DosTest, CreateWriteReadRoundTrip) {
  Start();
  ASSERT_EQ(dos::Sys().MakeDir("C:\\ZIPS"), 0);
  File f("C:\\ZIPS\\Out.txt");
  ASSERT_EQ(f.Create(), 0);
  EXPECT_EQ(f.WriteExact("hello world", 11), 0);
  std::int32_t pos = 0, size = 0;
  EXPECT_EQ(f.Pos(pos), 0);
  EXPECT_EQ(pos, 11);
  EXPECT_EQ(f.Seek(6), 0);
  char buf[16] = {};
  std::size_t got = 0;
  EXPECT_EQ(f.Read(buf, 16, got), 0);
  EXPECT_EQ(std::string(buf, got), "world");
  EXPECT_EQ(f.Size(size), 0);
  EXPECT_EQ(size, 11);
  bool eof = false;
  EXPECT_EQ(f.AtEof(eof), 0);
  EXPECT_TRUE(eof);
  EXPECT_EQ(f.Close(), 0);
  // Created under the given name, case kept.
  EXPECT_EQ(Read(C("ZIPS/Out.txt")), "hello world");
  EXPECT_EQ(f.Close(), dos::kFileNotOpen);
}

TEST_F(DosTest, ReadExactShortGivesCode100AndZeroFill) {
  Write(C("A.BIN"), "abc");
  Start();
  File f("C:\\A.BIN");
  ASSERT_EQ(f.Open(dos::kOpenRead), 0);
  char buf[6] = {'x', 'x', 'x', 'x', 'x', 'x'};
  EXPECT_EQ(f.ReadExact(buf, 6), dos::kReadShort);
  EXPECT_EQ(std::string(buf, 6), std::string("abc\0\0\0", 6));
  // Past the end and at "negative" positions: 0 bytes, no error.
  std::size_t got = 7;
  EXPECT_EQ(f.Seek(0xFFFFFFFEu), 0);
  EXPECT_EQ(f.Read(buf, 6, got), 0);
  EXPECT_EQ(got, 0u);
  bool eof = false;
  EXPECT_EQ(f.AtEof(eof), 0);
  EXPECT_TRUE(eof);
  std::uint32_t np = 0;
  EXPECT_EQ(f.SeekBy(3, np), 0);
  EXPECT_EQ(np, 1u);  // wraps modulo 2^32
}

TEST_F(DosTest, OpenErrors) {
  Write(C("DIR/F.TXT"), "x");
  Start();
  struct Case {
    const char* name;
    std::uint8_t mode;
    dos::Code code;
  } cases[] = {
      {"C:\\NOPE.TXT", 0, dos::kFileNotFound},
      {"C:\\NODIR\\F.TXT", 0, dos::kPathNotFound},
      {"Q:\\F.TXT", 0, dos::kInvalidDrive},
      {"C:\\DIR", 0, dos::kAccessDenied},
      {"C:\\DIR\\", 0, dos::kPathNotFound},
      {"C:\\DIR\\F.TXT", 3, dos::kInvalidAccess},
      {"C:\\DIR\\F.TXT", 0x20, dos::kOk},
      {"c:/dir/f.txt", 2, dos::kOk},
  };
  for (const auto& c : cases) {
    File f(c.name);
    EXPECT_EQ(f.Open(c.mode), c.code) << c.name;
  }
}

TEST_F(DosTest, TimeStampSurvivesClose) {
  Start();
  File f("C:\\T.TXT");
  ASSERT_EQ(f.Create(), 0);
  dos::Packed t = dos::Pack({1995, 7, 14, 13, 45, 30});
  EXPECT_EQ(f.SetTime(t), 0);
  EXPECT_EQ(f.WriteExact("data", 4), 0);  // written after the time is set
  EXPECT_EQ(f.Close(), 0);
  ASSERT_EQ(f.Open(0), 0);
  dos::Packed got;
  EXPECT_EQ(f.GetTime(got), 0);
  EXPECT_EQ(got, t);
}

}  // namespace
}  // namespace dos_test
