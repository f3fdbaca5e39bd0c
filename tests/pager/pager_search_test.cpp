/*
 * Checks where the pager's text search lands: whether it found something, which line is at the top
 * and how far the view is shifted sideways. Each search test opens a file, queues the pattern and
 * the option letters as prompt answers, calls Search() and compares the resulting View. A table
 * covers case, bit mask, direction and display mode with hand-worked results. The last test builds
 * random files and compares the pager with a plain reference search, which must be given the same
 * starting point that the pager derives from its top line and options.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "pager/pager_keys.h"
#include "pager/pager_messages.h"
#include "pager/text_pager.h"
#include "pager/text_search.h"
#include "pager_fixture.h"
#include "reference_search.h"

namespace pager_test {
namespace {

using browser::TextPager;

class PagerSearch : public PagerTest {
 protected:
  PagerSearch() { browser::InitPagerUnit(); }

  // The prompts answer the pattern and the option letters.
  void Answer(TextPager& p, std::string pattern, std::string options) {
    // The order matters: the first prompt of a search takes the pattern, the second the option
    // letters. Once both are used the hook returns false, which cancels any further prompt.
    answers_ = {std::move(pattern), std::move(options)};
    p.SetPromptHook([this](std::uint16_t, std::string_view, std::uint8_t, std::uint8_t,
                           std::uint8_t, base::Str<255>& answer) {
      if (answers_.empty()) return false;
      answer = answers_.front();
      answers_.erase(answers_.begin());
      return true;
    });
  }
  TextPager& Shown(const std::string& bytes, Geometry g = {}) {
    TextPager& p = Open(bytes, g);
    p.Draw();
    return p;
  }
  std::vector<std::string> answers_;
};

// What a search leaves behind. topPos is the byte offset of the first line shown and topLine its
// number from 1, so the two must agree; offset is the number of columns scrolled to the right.
struct View {
  bool found;
  std::int32_t topPos, topLine, offset;
  bool operator==(const View&) const = default;
};
std::ostream& operator<<(std::ostream& o, const View& v) {
  return o << (v.found ? "found" : "not found") << " top " << v.topPos << " line " << v.topLine
           << " offset " << v.offset;
}
// FoundPos() is negative after a search that failed, which is how found is told apart from a match
// at offset 0.
View ViewOf(const TextPager& p) {
  return {p.FoundPos() >= 0, p.TopPos(), p.TopLine(), p.HorizontalOffset()};
}

TEST_F(PagerSearch, FindsByCaseMaskAndDirection) {
  const std::string wide = std::string(100, '-') + "XYZ" + "\r\n";
  struct Case {
    const char* name;
    std::string file;
    std::string pattern, options;
    std::function<void(TextPager&)> before;
    View view;
  } cases[] = {
      {"ABC finds abc", "x\r\nabc\r\n", "ABC", "GU", nullptr, {true, 3, 2, 0}},
      {"ABC finds Abc", "x\r\nAbc\r\n", "ABC", "GU", nullptr, {true, 3, 2, 0}},
      {"ABC with case", "x\r\nabc\r\n", "ABC", "G", nullptr, {false, 0, 1, 0}},
      {"\x8E finds \x84", "x\r\n\x84\r\n", "\x8E", "GU", nullptr, {true, 3, 2, 0}},
      {"\xE1 is only \xE1", "x\r\nss\r\n\xE1\r\n", "\xE1", "GU", nullptr, {true, 7, 3, 0}},
      {"s is no \xE1", "x\r\n\xE1\r\n", "s", "GU", nullptr, {false, 0, 1, 0}},
      {"\x82 finds E", "x\r\nE\r\n", "\x82", "GU", nullptr, {true, 3, 2, 0}},
      {"\x82 finds \x8A", "x\r\n\x8A\r\n", "\x82", "GU", nullptr, {true, 3, 2, 0}},
      {"e finds \x82", "x\r\n\x82\r\n", "e", "GU", nullptr, {true, 3, 2, 0}},
      {"\x90 is not \x82", "x\r\n\x82\r\n", "\x90", "GU", nullptr, {false, 0, 1, 0}},
      {"\x82 is not \x90", "x\r\n\x90\r\n", "\x82", "GU", nullptr, {false, 0, 1, 0}},
      {"aab in aaab", "x\r\naaab\r\n", "aab", "G", nullptr, {true, 3, 2, 0}},
      // Without G the scan starts at the window's second line.
      {"top line without G", "abc\r\nx\r\n", "abc", "", nullptr, {false, 0, 1, 0}},
      {"top line with G", "abc\r\nx\r\n", "abc", "G", nullptr, {true, 0, 1, 0}},
      {"B from the top", "abc\r\nx\r\n", "abc", "B", nullptr, {false, 0, 1, 0}},
      {"B and G from the end", "abc\r\nx\r\n", "abc", "GB", nullptr, {true, 0, 1, 0}},
      // From the end: a one-byte last line without line end is searched,
      // and the last line of an LF-only text is line 1.
      {"G B on a last byte", "ab\r\nx", "x", "GB", nullptr, {true, 4, 2, 0}},
      {"G B on an LF text", "ab\ncd\nef", "ef", "GB", nullptr, {true, 0, 1, 0}},
      {"G B after an empty last line", "ab\r\r", "ab", "GB", nullptr, {true, 0, 1, 0}},
      {"7-bit \xC1 is A",
       "x\r\n\xC1\r\n",
       "A",
       "G",
       [](TextPager& p) { p.ToggleSevenBit(); },
       {true, 3, 2, 0}},
      {"8-bit \xC1 is not A", "x\r\n\xC1\r\n", "A", "G", nullptr, {false, 0, 1, 0}},
      {"7-bit pattern \xC1",
       "x\r\n\xC1\r\n",
       "\xC1",
       "G",
       [](TextPager& p) { p.ToggleSevenBit(); },
       {false, 0, 1, 0}},
      // The match is brought into view: its last byte at the right edge, or
      // its first byte at the left edge.
      {"right of the view", "x\r\n" + wide, "XYZ", "G", nullptr, {true, 3, 2, 63}},
      {"left of the view",
       "x\r\n" + wide,
       "---",
       "G",
       [](TextPager& p) { p.ScrollRight(200); },
       {true, 3, 2, 0}},
      {"beyond 999 + width",
       "x\r\n" + std::string(1500, '-') + "XYZ",
       "XYZ",
       "G",
       nullptr,
       {true, 3, 2, 999}},
      // Hexadecimal display: the row of the first byte; rows of 8 bytes
      // at this width are 40 columns, all in view.
      {"hex",
       "0123456789abcdef0123XY",
       "XY",
       "G",
       [](TextPager& p) { p.ToggleHex(); },
       {true, 16, 3, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    errors.clear();
    TextPager& p = Shown(c.file);
    // Display changes come before the search because the mask, the row layout and the current
    // offset all affect its result.
    if (c.before) c.before(p);
    Answer(p, c.pattern, c.options);
    p.Search(true);
    EXPECT_EQ(ViewOf(p), c.view);
    if (!c.view.found) {
      ASSERT_EQ(errors.size(), 1u);
      EXPECT_EQ(errors[0],
                (std::pair<std::uint16_t, std::string>{27100, "Suchstring nicht gefunden"}));
    } else {
      EXPECT_TRUE(errors.empty());
      // FoundPos() is the start of the found line too: for XYZ to the right of the view it is 3,
      // although the match itself begins at byte 103.
      EXPECT_EQ(p.FoundPos(), p.TopPos());
    }
    p.Erase();
  }
}

TEST_F(PagerSearch, FromTheEndTheLastLineKeepsItsNumber) {
  // After a backward search over the whole LF-only text, line 1 is where
  // the top is: going to line 1 stays there.
  TextPager& p = Shown("ab\ncd\nef");
  Answer(p, "cd", "GB");
  p.Search(true);
  EXPECT_EQ(ViewOf(p), (View{true, 0, 1, 0}));
  p.MoveToLine(1);
  EXPECT_EQ(p.TopPos(), 0);
  EXPECT_EQ(p.TopLine(), 1);
}

TEST_F(PagerSearch, SearchingAgainPassesTheFoundLineAndIgnoresG) {
  TextPager& p = Shown("x\r\nab ab\r\ny\r\nab\r\nz\r\n");
  Answer(p, "ab", "G");
  p.Search(true);
  EXPECT_EQ(ViewOf(p), (View{true, 3, 2, 0}));
  p.Search(false);  // the second ab of line 2 is passed over
  EXPECT_EQ(ViewOf(p), (View{true, 13, 4, 0}));
  p.Search(false);  // nothing after it; G would start over but counts only when asked
  EXPECT_EQ(ViewOf(p), (View{false, 13, 4, 0}));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].first, browser::PagerNotFound);
}

TEST_F(PagerSearch, NotFoundRestoresTheViewAndRedraws) {
  std::string s;
  for (int i = 1; i <= 20; ++i) s += "line " + std::to_string(i) + "\r\n";
  TextPager& p = Shown(s);
  p.MoveToLine(5);
  Answer(p, "nothing", "G");
  p.Search(true);
  EXPECT_EQ(ViewOf(p), (View{false, p.TopPos(), 5, 0}));
  EXPECT_EQ(Row(1).substr(0, 6), "line 5");
}

// Random files of a few pages over a small alphabet, read through an 8 KiB
// read-ahead window: the pager's search lands where a byte-by-byte search
// from the same start lands.
TEST_F(PagerSearch, AgreesWithTheByteWalkOnRandomFiles) {
  // The fixed seed makes each run repeat the same rounds, so a round number in a failure message
  // is enough to find the case again.
  std::mt19937 rng(2026);
  // Under the 7-bit mask 0x8D becomes 0x0D and so ends a line, while in 8-bit mode it is ordinary
  // text.
  const std::string alphabet = "aAbB\r\n\x8D\x84\x8E";
  for (int round = 0; round < 150; ++round) {
    std::string s(1 + rng() % 30000, 'a');
    // Uses the first 3 to 9 characters of the alphabet. With 3 or 4 there is no CR, so an 8-bit
    // text file is one long line; with 5 there are CRs but no LFs.
    const std::size_t letters = 3 + rng() % (alphabet.size() - 2);
    for (auto& ch : s) ch = alphabet[rng() % letters];
    errors.clear();
    TextPager& p = Shown(s);
    const bool sevenBit = rng() % 2, hex = rng() % 4 == 0;
    if (sevenBit) p.ToggleSevenBit();
    if (hex) p.ToggleHex();
    const std::uint8_t mask = sevenBit ? 0x7F : 0xFF;
    const bool ignoreCase = rng() % 2, backward = rng() % 2, whole = rng() % 2;
    const std::size_t len = 1 + rng() % std::min<std::size_t>(30, s.size());
    // Cut from the file itself, so that many rounds have a match; the start is limited to size -
    // len, which keeps the full length inside the file. Some rounds still fail, since a pattern
    // byte above 0x7F finds nothing under the 7-bit mask.
    std::string pattern = s.substr(rng() % (s.size() - len + 1), len);
    for (auto& ch : pattern)
      if (ignoreCase) ch = static_cast<char>(base::UpCase(static_cast<std::uint8_t>(ch)));
    // A random top: a line start (row start) and its number.
    const browser::CompareTable table = browser::MakeCompareTable(ignoreCase, mask);
    ReferenceLines lines{s, mask};
    std::vector<browser::SearchFrom> starts;
    if (hex) {
      for (std::int32_t r = 0; r * p.RowBytes() <= p.LastPos(); ++r)
        starts.push_back({r * p.RowBytes(), r + 1});
    } else {
      std::int32_t line = 1;
      for (std::int32_t at = 0; at <= p.LastPos(); at = lines.Next(at))
        starts.push_back({at, line++});
    }
    const browser::SearchFrom top = starts[rng() % starts.size()];
    p.SetTop(top.pos, top.line);

    // Works out where the pager should begin. Backward without G keeps the top itself, as the scan
    // goes up from there. Forward without G begins at the next line or row, held to the end of the
    // file: with 22 bytes in 8-byte rows, a top of 16 gives 22 rather than 24. G begins at byte 0,
    // or just past the last byte when going backward.
    browser::SearchFrom from = top;
    std::int32_t ends = 0;
    // Line ends are counted through the mask, so that the line number at the end of the file
    // agrees with the lines the pager shows.
    for (char ch : s) ends += (static_cast<std::uint8_t>(ch) & mask) == 0x0D;
    if (whole && backward)
      from = {p.LastPos() + 1, hex ? (p.LastPos() + 1) / p.RowBytes() + 1 : ends + 1};
    else if (whole)
      from = {0, 1};
    else if (!backward)
      from = {hex ? std::min(top.pos + p.RowBytes(), p.LastPos() + 1) : lines.Next(top.pos),
              top.line + 1};
    browser::SearchQuery query;
    query.table = table;
    query.pattern = {reinterpret_cast<const std::uint8_t*>(pattern.data()), pattern.size()};
    query.mask = mask;
    query.backward = backward;
    // Zero selects text lines; any other value makes the reference report rows of that many bytes.
    query.rowBytes = hex ? p.RowBytes() : 0;
    query.last = p.LastPos();
    const auto ref = ReferenceSearchFile(
        {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()}, query, from);

    // Lower-case letters here, capitals in the table above: both spellings are accepted.
    std::string options =
        std::string(ignoreCase ? "u" : "") + (backward ? "b" : "") + (whole ? "g" : "");
    Answer(p, pattern, options);
    p.Search(true);
    SCOPED_TRACE("round " + std::to_string(round));
    if (!ref) {
      // A failed search must leave the randomly chosen top in place.
      EXPECT_EQ(ViewOf(p), (View{false, top.pos, top.line, 0}));
    } else {
      const std::int32_t width = p.TextWidth();
      std::int32_t offset = 0;
      if (hex) {
        offset = 0;  // the 40-column rows fit the 40 columns
      } else {
        // The column just past the match. A match that ends within the width needs no shift;
        // otherwise its last byte goes to the right edge, up to the limit of 999.
        const std::int32_t col = ref->match + static_cast<std::int32_t>(len) - ref->lineStart;
        if (col > width) offset = std::min(col - width, 999);
      }
      EXPECT_EQ(ViewOf(p), (View{true, ref->lineStart, ref->line, offset}));
    }
    p.Erase();
  }
}

}  // namespace
}  // namespace pager_test
