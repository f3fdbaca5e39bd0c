// Files near the limits of the positions: past 2^28 (page numbers beyond
// 16 bits) and 2 GiB - 1 bytes. Sparse files cost a few KB of disk.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>

#include "kit/windows/frame.h"
#include "kit/windows/scroll_bar.h"
#include "pager/text_pager.h"
#include "pager_fixture.h"

namespace pager_test {
namespace {

using browser::TextPager;

constexpr std::int64_t kBig = 0x7FFFFFFF;  // 2 GiB - 1

// Reads the bytes of a sparse file without touching the disk: zeros, and
// the texts at their offsets (the first read of 2 GiB of holes would fill
// the system's cache).
class SyntheticFile : public LoggingFile {
 public:
  explicit SyntheticFile(std::vector<std::pair<std::int64_t, std::string>> texts)
      : LoggingFile(256 * 1024), texts_(std::move(texts)) {}

 protected:
  dos::Code ReadAt(std::int64_t offset, void* buf, std::size_t n, std::size_t& got) override {
    reads.push_back({offset, n});
    got = static_cast<std::size_t>(
        std::clamp<std::int64_t>(Size() - offset, 0, static_cast<std::int64_t>(n)));
    auto* out = static_cast<char*>(buf);
    std::fill(out, out + got, '\0');
    for (const auto& [at, text] : texts_)
      for (std::size_t i = 0; i < text.size(); ++i) {
        const std::int64_t pos = at + static_cast<std::int64_t>(i);
        if (pos >= offset && pos < offset + static_cast<std::int64_t>(got))
          out[pos - offset] = text[i];
      }
    return 0;
  }

 private:
  std::vector<std::pair<std::int64_t, std::string>> texts_;
};

class LargeFile : public PagerTest {
 protected:
  // A sparse file of size bytes with text at chosen offsets.
  std::string Sparse(const std::string& name, std::int64_t size,
                     const std::vector<std::pair<std::int64_t, std::string>>& texts) {
    const std::string dosName = Put(name, "");
    std::filesystem::resize_file(Host(name), static_cast<std::uintmax_t>(size));
    std::fstream f(Host(name), std::ios::in | std::ios::out | std::ios::binary);
    for (const auto& [at, text] : texts) {
      f.seekp(at);
      f.write(text.data(), static_cast<std::streamsize>(text.size()));
    }
    return dosName;
  }
  std::string Bytes(TextPager& p, std::int32_t from, int n) {
    std::string s(static_cast<std::size_t>(n), '\0');
    p.CopyBytes(from, from + n, reinterpret_cast<std::uint8_t*>(s.data()),
                static_cast<std::uint16_t>(n));
    return s;
  }
};

TEST_F(LargeFile, PagesBeyondSixteenBitsReadTheirOwnBytes) {
  TextPager& p = Make();
  p.OpenFile(Sparse("P.DAT", (std::int64_t{1} << 28) + 8192,
                    {{0x0FFFF000, "vorher"}, {0x10000000, "nachher\r\n"}}));
  ASSERT_TRUE(errors.empty());
  EXPECT_EQ(Bytes(p, 0x0FFFF000, 6), "vorher");
  EXPECT_EQ(Bytes(p, 0x10000000, 7), "nachher");
  EXPECT_EQ(Bytes(p, 0, 2), std::string(2, '\0'));
  EXPECT_EQ(Bytes(p, 0x0FFFF000, 6), "vorher");
  // The line after the line end at 0x10000007 starts two bytes on; the one
  // before it at 0 (walked back through the same bytes, made in memory).
  p.ScanAt(0x10000000);
  p.NextLine();
  EXPECT_EQ(p.Scan().pos, 0x10000009);
  TextPager& q =
      Make({}, 10000, 0,
           std::make_unique<SyntheticFile>(
               std::vector<std::pair<std::int64_t, std::string>>{{0x10000000, "nachher\r\n"}}));
  q.OpenFile("C:\\P.DAT");
  q.ScanAt(0x10000009);
  q.PrevLine();
  EXPECT_EQ(q.Scan().pos, 0);
}

TEST_F(LargeFile, TheLastPositionsOfTwoGigabytes) {
  const std::string tail = "0123456789\r\nXYZ";  // 0x7FFFFFF0 .. 0x7FFFFFFE
  const Geometry wide{2, 2, 79, 6};
  const std::vector<std::pair<std::int64_t, std::string>> texts{{0x10000000, "\r\n"},
                                                                {0x7FFFFFF0, tail}};
  ProbePager& p = Make(wide, 10000, 0, std::make_unique<SyntheticFile>(texts));
  p.GetFrame().AddScrollBar(kit::Side::Right, 1, 1, 0, 0, 0x12, 0xB1);
  p.OpenFile(Sparse("B.DAT", kBig, {}));
  ASSERT_TRUE(errors.empty());
  ASSERT_EQ(p.LastPos(), 0x7FFFFFFE);
  p.Draw();
  EXPECT_EQ(Bytes(p, 0x7FFFFFF0, 15), tail);
  // Single steps near the end.
  p.ScanAt(0x7FFFFFF0);
  p.NextLine();
  EXPECT_EQ(p.Scan().pos, 0x7FFFFFFC);
  p.NextLine();
  EXPECT_EQ(p.Scan().pos, 0x7FFFFFFF);
  p.ScanAt(0x7FFFFFFC);
  p.PrevLine();
  EXPECT_EQ(p.Scan().pos, 0x10000002);
  // The count over the whole file: lines at 0, 0x10000002, 0x7FFFFFFC and
  // the empty one after the last.
  p.GotoEnd(false);
  EXPECT_EQ(p.LineCount(), 4);
  p.GotoEnd(true);
  p.GotoTop();
  p.MoveToLine(2);
  EXPECT_EQ(p.TopPos(), 0x10000002);
  p.MoveToLine(3);
  EXPECT_EQ(p.TopPos(), 0x7FFFFFFC);
  p.MoveToLine(4);
  EXPECT_EQ(p.TopPos(), 0x7FFFFFFF);
  // Hexadecimal rows at the end.
  p.ToggleHex();
  p.GotoEnd(false);
  EXPECT_EQ(p.LineCount(), 0x08000000);
  p.GotoEnd(true);
  EXPECT_EQ(p.TopPos(), 0x7FFFFFF0);
  EXPECT_EQ(p.TopLine(), 0x08000000);
  p.ScrollDown();
  p.PageDown();
  EXPECT_EQ(p.TopPos(), 0x7FFFFFF0) << "no row past the last";
  p.DrawContents();
  EXPECT_EQ(Row(1, wide).substr(0, 56), "FFFFF0   30 31 32 33 34 35 36 37 38 39 0D 0A 58 59 5A   ");
  p.MoveToLine(0x7FFFFFFF);
  EXPECT_EQ(p.TopPos(), 0x7FFFFFF0);
  // The slider stays inside its track for every top.
  const kit::ScrollBar* bar = p.VerticalBar();
  ASSERT_NE(bar, nullptr);
  for (std::int32_t top : {0, 0x40000000, 0x7FFFFFE0, 0x7FFFFFF0}) {
    p.MoveToPos(top);
    p.DrawContents();
    EXPECT_GE(bar->SliderCell(), 0) << top;
    EXPECT_LT(bar->SliderCell(), bar->TrackCells()) << top;
  }
  EXPECT_EQ(bar->SliderCell(), bar->TrackCells() - 1);
}

TEST_F(LargeFile, TwoGigabytesAreRefused) {
  TextPager& p = Make();
  p.OpenFile(Sparse("H.DAT", kBig + 1, {}));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].first, 5);
  EXPECT_FALSE(p.FileOpen());
}

}  // namespace
}  // namespace pager_test
