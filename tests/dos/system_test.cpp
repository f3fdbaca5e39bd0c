// Packed times, free space, version, case map, environment and arguments.
#include <cstdlib>
#include <ctime>

#include "dos/packed_time.h"
#include "dos_fixture.h"

namespace dos_test {
namespace {

TEST(PackedTime, FieldsAndTheLongForm) {
  dos::Packed p = dos::Pack({2001, 9, 30, 23, 59, 59});
  // Years count from 1980, so 2001 is stored as 21.
  EXPECT_EQ(p.date, (21 << 9) | (9 << 5) | 30);
  // Seconds are kept in steps of two: 59 is stored as 29, which unpacks as 58.
  EXPECT_EQ(p.time, (23 << 11) | (59 << 5) | 29);
  EXPECT_EQ(dos::ToLong(p), (std::uint32_t{p.date} << 16) | p.time);
  EXPECT_EQ(dos::FromLong(dos::ToLong(p)), p);
  // A year outside 1980 to 2107 moves the whole value to the first or last moment that fits.
  // Inside that range each field is clamped on its own, the day last against the month's length:
  // 31 February becomes the 29th in 2000 and the 28th in 2001.
  struct Case {
    dos::DateTime in, out;
  } cases[] = {
      {{1975, 5, 5, 5, 5, 5}, {1980, 1, 1, 0, 0, 0}},
      {{2150, 5, 5, 5, 5, 5}, {2107, 12, 31, 23, 59, 58}},
      {{1999, 0, 0, 25, 70, 70}, {1999, 1, 1, 23, 59, 58}},
      {{2000, 2, 31, 1, 2, 3}, {2000, 2, 29, 1, 2, 2}},
      {{2001, 2, 31, 1, 2, 3}, {2001, 2, 28, 1, 2, 2}},
      {{2001, 13, 1, 0, 0, 0}, {2001, 12, 1, 0, 0, 0}},
  };
  for (const auto& c : cases) EXPECT_EQ(dos::Unpack(dos::Pack(c.in)), c.out) << c.in.year;
}

TEST(PackedTime, HostTimes) {
  // 2020-02-29 12:34:57 UTC
  std::time_t t = 1582979697;
  dos::Packed p = dos::PackHostTime(t, true);
  EXPECT_EQ(dos::Unpack(p), (dos::DateTime{2020, 2, 29, 12, 34, 56}));
  // The odd second 57 was packed as 56, so the way back is one second short.
  EXPECT_EQ(dos::UnpackHostTime(p, true), t - 1);
  EXPECT_EQ(dos::Unpack(dos::PackHostTime(0, true)), (dos::DateTime{1980, 1, 1, 0, 0, 0}));
  // ZIP's date 0 is 1980-01-01; stray fields are clamped before converting.
  EXPECT_EQ(dos::UnpackHostTime(dos::Packed{0, 0}, true), 315532800);
  // Time 0xFFFF holds hour 31, minute 63 and second 62; date 0x01FF holds year 0, month 15 and day
  // 31. Clamped, they are 23:59:58 on 1980-12-31.
  EXPECT_EQ(dos::UnpackHostTime(dos::Packed{0xFFFF, 0x01FF}, true),
            dos::UnpackHostTime(dos::Pack({1980, 12, 31, 23, 59, 58}), true));
}

// Local times give the instant mktime gives, in zones with and without
// summer time (also one of half an hour), on the days the offset changes.
TEST(PackedTime, LocalTimesAreThoseOfMktime) {
  const char* saved = std::getenv("TZ");
  // Copied before the first setenv, which may overwrite or free the string getenv returned.
  // Afterwards the pointer only tells whether TZ was set at all.
  const std::string keep = saved ? saved : "";
  for (const char* zone : {"UTC", "Europe/Berlin", "America/New_York", "Australia/Lord_Howe"}) {
    SCOPED_TRACE(zone);
    setenv("TZ", zone, 1);
    tzset();
    int mismatches = 0;
    for (int year : {1980, 2021, 2107}) {
      for (int month = 1; month <= 12; ++month) {
        for (int day = 1; day <= 31; ++day) {
          for (int half = 0; half < 48; ++half) {
            // Steps of half an hour, so that hours skipped or repeated by an offset change are
            // met: half 5 is 2:30. Days a month lacks are clamped by Pack and repeat its last day.
            const dos::Packed p = dos::Pack({year, month, day, half / 2, half % 2 * 30, 10});
            const dos::DateTime t = dos::Unpack(p);
            std::tm tm{};
            tm.tm_year = t.year - 1900;
            tm.tm_mon = t.month - 1;
            tm.tm_mday = t.day;
            tm.tm_hour = t.hour;
            tm.tm_min = t.minute;
            tm.tm_sec = t.second;
            // A negative value leaves it to mktime to decide whether summer time applies.
            tm.tm_isdst = -1;
            // The count rises only on a mismatch, and the first four of each zone are reported, so
            // one wrong rule does not flood the output.
            if (dos::UnpackHostTime(p, false) != mktime(&tm) && ++mismatches < 5)
              ADD_FAILURE() << year << "-" << month << "-" << day << " " << half;
          }
        }
      }
    }
  }
  if (saved)
    setenv("TZ", keep.c_str(), 1);
  else
    unsetenv("TZ");
  tzset();
}

TEST_F(DosTest, DrivesVersionAndCaseMap) {
  Start();
  dos::System& s = dos::Sys();
  EXPECT_EQ(s.CurrentDrive(), 'C');
  EXPECT_EQ(s.CurrentDir(), "C:\\");
  EXPECT_EQ(s.CurrentDir('d'), "D:\\");
  EXPECT_GT(s.DiskFree(0), 0);
  // Drive 0 is the current drive and the others count from A as 1, so 3 is C here.
  EXPECT_EQ(s.DiskFree(0), s.DiskFree(3));
  for (std::uint8_t d : {1, 2, 5, 27, 200}) EXPECT_EQ(s.DiskFree(d), -1) << int(d);
  EXPECT_FALSE(s.IsPhantom(1));
  s.DiskReset();
  EXPECT_EQ(s.Version().major, 5);
  EXPECT_EQ(s.Version().minor, 0);
  const std::uint8_t table[38] = {0x80, 0x9A, 0x45, 0x41, 0x8E, 0x41, 0x8F, 0x80, 0x45, 0x45,
                                  0x45, 0x49, 0x49, 0x49, 0x8E, 0x8F, 0x90, 0x92, 0x92, 0x4F,
                                  0x99, 0x4F, 0x55, 0x55, 0x59, 0x99, 0x9A, 0x9B, 0x9C, 0x9D,
                                  0x9E, 0x9F, 0x41, 0x49, 0x4F, 0x55, 0xA5, 0xA5};
  for (int i = 0; i < 38; ++i) EXPECT_EQ(s.CountryCaseMap()[i], table[i]) << i;
}

TEST_F(DosTest, CurrentFoldersResolveRelativePaths) {
  Write(C("GAMES/SUB/f.txt"), "f");
  Write(D("GAMES/g.txt"), "g");
  config_.currentDirs['C'] = "C:\\GAMES";
  config_.currentDirs['D'] = "D:\\GAMES";
  Start();
  std::uint8_t a = 0;
  EXPECT_EQ(dos::Sys().CurrentDir(), "C:\\GAMES");
  EXPECT_EQ(dos::Sys().GetAttr("SUB\\F.TXT", a), 0);
  EXPECT_EQ(dos::Sys().GetAttr("C:SUB\\F.TXT", a), 0);
  EXPECT_EQ(dos::Sys().GetAttr("D:G.TXT", a), 0);
  // The first ".." climbs from D:\GAMES to the root, where GAMES is found again; the second ".."
  // of the next path has nowhere left to go.
  EXPECT_EQ(dos::Sys().GetAttr("D:..\\GAMES\\G.TXT", a), 0);
  EXPECT_EQ(dos::Sys().GetAttr("D:..\\..", a), dos::kPathNotFound);  // above the root
  EXPECT_EQ(dos::Sys().GetAttr("\\GAMES\\SUB", a), 0);
  // The attribute byte comes from the GetAttr just before, which named a folder: 0x10 is the
  // directory bit.
  EXPECT_EQ(a, 0x10);
}

TEST_F(DosTest, EnvironmentAndArguments) {
  config_.env = {{"TMP", "T:\\"}, {"PATH", "/bin"}};
  config_.args = {"C:\\BBS", "x"};
  config_.programPath = "Z:\\USR\\BIN\\FILEBR~1";
  Start();
  EXPECT_EQ(dos::Sys().GetEnv("TMP"), "T:\\");
  EXPECT_EQ(dos::Sys().GetEnv("tmp"), "");  // names are case-sensitive
  EXPECT_EQ(dos::Sys().GetEnv("TEMP"), "");
  // The program path is parameter 0 and is not counted; an index past the last argument gives an
  // empty string.
  EXPECT_EQ(dos::Sys().ParamCount(), 2);
  EXPECT_EQ(dos::Sys().ParamStr(0), "Z:\\USR\\BIN\\FILEBR~1");
  EXPECT_EQ(dos::Sys().ParamStr(1), "C:\\BBS");
  EXPECT_EQ(dos::Sys().ParamStr(2), "x");
  EXPECT_EQ(dos::Sys().ParamStr(3), "");
}

TEST_F(DosTest, HostPathsInDosForm) {
  Write(C("My Documents/readme.txt"), "r");
  config_.drives['Z'] = "/";
  Start();
  // Z: covers the whole host tree, so this path lies below two drives. The drive with the closer
  // root is chosen unless the caller asks for another.
  EXPECT_EQ(dos::Sys().HostToDos(C("My Documents/readme.txt")), "C:\\MY_DOC~1\\README.TXT");
  EXPECT_EQ(dos::Sys().HostToDos(C()), "C:\\");
  EXPECT_EQ(dos::Sys().HostToDos(D("")), "D:\\");
  EXPECT_EQ(dos::Sys().HostToDos("/"), "Z:\\");
  // Only the drive is compared, because the rest depends on where the test's folder lies.
  EXPECT_EQ(dos::Sys().HostToDos(C("My Documents"), 'Z').substr(0, 3), "Z:\\");
  EXPECT_EQ(dos::Sys().HostToDos(C("nothing")), "");
}

}  // namespace
}  // namespace dos_test

#include "dos/io_latch.h"

namespace dos_test {
namespace {

// Note hands back the code it is given, while the latch holds on to the first one that is not 0:
// after 100, the 5 is returned but not stored. Peek leaves the stored code in place and Take
// clears it.
TEST(IoLatch, KeepsTheFirstCodeUntilTaken) {
  dos::IoLatch latch;
  EXPECT_EQ(latch.Note(0), 0);
  EXPECT_EQ(latch.Note(100), 100);
  EXPECT_EQ(latch.Note(5), 5);
  EXPECT_EQ(latch.Peek(), 100);
  EXPECT_EQ(latch.Take(), 100);
  EXPECT_EQ(latch.Take(), 0);
}

}  // namespace
}  // namespace dos_test
