// The text viewer's pager: a framed command window that shows one file of
// any size, read through a small cache of 4096-byte pages, as text lines or
// as hexadecimal rows. The file is never read whole and no index of line
// starts exists: every movement walks the bytes through the cache, and line
// numbers travel with the positions they belong to.
//
// A line ends at CR or CR LF; a bare LF is a character of its line. Bytes
// are taken through the byte mask (0x7F in 7-bit display), so there a byte
// 0x8D ends a line as well.
//
// A page read that fails reports "Fehler beim Lesen der Datei" and, while a
// recovery point is armed (the command loop, and nested inside it a move to
// a position), throws PageReadFailed to it: the running command is
// abandoned and every (position, line) pair keeps what it held. Unarmed,
// the read latches: the walk ends past the end of the file and no further
// page is read or reported until a recovery point is armed again.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string_view>

#include "base/byte_string.h"
#include "kit/input/command_processor.h"
#include "kit/input/key_set.h"
#include "kit/lists/command_window.h"
#include "kit/screen/colour_set.h"
#include "pager/page_file.h"

namespace browser {

// Options.
inline constexpr std::uint16_t PagerHex = 0x0001;         // hexadecimal display
inline constexpr std::uint16_t PagerTabs = 0x0002;        // TAB to the next multiple of 8
inline constexpr std::uint16_t PagerSevenBit = 0x0004;    // byte mask 0x7F
inline constexpr std::uint16_t PagerPageArrows = 0x0008;  // bar arrows move by a page
inline constexpr std::uint16_t PagerDefaultOptions = 0x000A;

inline constexpr std::uint8_t PagerModule = 9;
inline constexpr std::int16_t PagerMaxOffset = 999;
inline constexpr std::int32_t PageSlotCharge = 4106;  // a page and its slot record
inline constexpr std::int32_t PageSlotRecord = 10;
inline constexpr int PagerMaxSlots = 500;
inline constexpr int PagerMarkers = 10;

// Error codes and texts of the pager.
inline constexpr std::uint16_t PagerEmptyFile = 1000;
inline constexpr std::string_view PagerTextCannotOpen =
    "Datei kann nicht ge\x94"
    "ffnet werden";
inline constexpr std::string_view PagerTextEmpty = "Datei ist leer";
inline constexpr std::string_view PagerTextReadError = "Fehler beim Lesen der Datei";

// A slot of the page cache: page number (-1 empty), bytes read, age stamp,
// and its 4096-byte buffer.
struct PageSlot {
  std::int32_t page = -1;
  std::uint16_t count = 0;
  std::uint16_t age = 0;
  std::uint8_t* buffer = nullptr;
};

struct PagerMark {
  std::int32_t pos = 0;
  std::int32_t line = 0;
  bool operator==(const PagerMark&) const = default;
};

// A colour pair of the window's colour set: colour and monochrome byte.
struct PagerColours {
  std::uint8_t colour = 0;
  std::uint8_t mono = 0;
};

// The scan cursor: a file position and where its byte lies in the cache.
// slot < 0 is "no page": the next byte loads its page. Stepping moves pos
// and offset together and never touches the cache.
struct PagerScan {
  std::int32_t pos = 0;
  std::int32_t page = -1;
  int slot = -1;
  std::int32_t offset = 0;  // index of pos in the slot's buffer
  std::int32_t count = 0;   // valid bytes of that buffer
  std::uint8_t byte = 0;    // the current byte, masked
  std::int32_t line = 0;    // line counter of walks from a known (pos, line)
  bool backward = false;    // the walk in progress goes towards the start
  bool InBuffer() const { return slot >= 0 && offset >= 0 && offset < count; }
};

// Thrown by a failed page read to the innermost armed recovery point.
struct PageReadFailed {};

class TextPager;

// The module's key set and the command processor over it that every pager
// is built with; InitPagerUnit makes them at start-up.
kit::KeySet& PagerKeys();
kit::CommandProcessor& PagerCommands();
void InitPagerUnit();

// Answers a string prompt: the answer holds the default on entry; false
// cancels.
using PagerPromptHook =
    std::function<bool(std::uint16_t code, std::string_view prompt, std::uint8_t flag1,
                       std::uint8_t flag2, std::uint8_t maxLen, base::Str<255>& answer)>;
// Answers a file-name prompt; nothing in the program installs one.
using PagerFileNameHook = std::function<bool(
    std::uint16_t code, std::string_view prompt, std::uint8_t flag1, std::uint8_t flag2,
    std::uint8_t flag3, std::uint8_t flag4, std::uint8_t maxLen, std::string_view defaultExtension,
    base::Str<255>& answer)>;
// Told when a command gets busy with the disk; nothing in the program installs one.
using PagerStatusHook = std::function<void(TextPager&)>;

class TextPager : public kit::CommandWindow {
 public:
  TextPager();
  ~TextPager() override;

  // ---- Object (pager_object.cpp) ----
  // (x1, y1)-(x2, y2) is the inner text area. False when construction
  // fails: the kit's construction status is then set (8 for the pager's own
  // failures) and the object is left empty. file: the file seam (a default
  // one with the standard read-ahead when null).
  bool Init(int x1, int y1, int x2, int y2, const kit::WindowColourSet& colours,
            std::uint32_t options, std::int32_t bufferSize,
            std::unique_ptr<PageFile> file = nullptr);
  // Frees the cache, closes the file and takes the window down. Safe after
  // a failed or partial construction and more than once.
  void Done();

  void SetOptions(std::uint16_t bits);
  void ClearOptions(std::uint16_t bits);
  std::uint16_t Options() const { return options_; }
  void UpdateMask();
  void ResetMarks();

  // ---- Page cache and scan cursor (page_cache.cpp) ----
  // Makes the page holding the scan position current.
  void ReadPage();
  // Makes the byte at the scan position the current byte (0 past either end).
  void FetchByte();
  // The masked bytes of From..To - 1, at most maxCount, never past the end.
  void CopyBytes(std::int32_t from, std::int32_t to, std::uint8_t* buffer, std::uint16_t maxCount);
  void ScanFromTop();
  void ScanFromBottom();
  // Puts the scan cursor at pos with no page loaded.
  void ScanAt(std::int32_t pos);
  void StepForward() {
    ++scan_.pos;
    ++scan_.offset;
  }
  void StepBack() {
    --scan_.pos;
    --scan_.offset;
  }
  // Fetches only when the cursor left its buffer.
  void LoadByte() {
    if (scan_.InBuffer())
      scan_.byte = slots_[scan_.slot].buffer[scan_.offset] & byteMask_;
    else
      FetchByte();
  }

  // Busy notification.
  void SetBusy(bool force);
  virtual void NotifyBusy();
  virtual void PageLoaded(const std::uint8_t* buffer, std::uint16_t count);

  // ---- Line model (line_model.cpp) ----
  // Move the scan position by one line (hexadecimal display: one row).
  void NextLine();
  void PrevLine();
  // Display length of the line at the scan position (32-bit; may stop
  // counting past 999 + text width + 1).
  std::int32_t LineLength();
  // Display column after the first n bytes of the top line.
  std::int32_t DisplayColumn(std::int32_t n);
  void CountLines();
  // Moves the top to the line holding pos. False when a page read failed
  // on the way (it was reported): the move is abandoned, and the caller
  // does not redraw, which would only read the failing page again.
  bool MoveToPos(std::int32_t pos);
  void SetTop(std::int32_t pos, std::int32_t line);
  bool NarrowHex() const;
  int RowBytes() const { return NarrowHex() ? 8 : 16; }
  std::int32_t RowOf(std::int32_t pos) const;
  std::int32_t RowStart(std::int32_t pos) const;

  // ---- Block walking (line_blocks.cpp) ----
  // From pos, the NextLine steps that run while fewer than maxSteps were
  // made and the position is below limit: the position reached and the
  // steps made, exactly as that many single steps give them.
  struct Walk {
    std::int32_t pos = 0;
    std::int64_t steps = 0;
  };
  Walk SkipLinesForward(std::int32_t pos, std::int64_t maxSteps, std::int32_t limit);
  // The PrevLine steps that run while fewer than maxSteps were made and the
  // position is above limit.
  Walk SkipLinesBack(std::int32_t pos, std::int64_t maxSteps, std::int32_t limit);
  // The first position in [from, to) whose masked byte is CR, or -1.
  std::int32_t FindLineEnd(std::int32_t from, std::int32_t to);
  // The last such position in [from, to), or -1.
  std::int32_t FindLineEndBack(std::int32_t from, std::int32_t to);

  // ---- Display (pager_display.cpp) ----
  virtual void DrawLine(int row);
  void DrawContents() override;
  virtual void UpdateScrollBars();
  void SetScrollRanges();

  // ---- Scrolling (pager_scroll.cpp) ----
  void ScrollUp();
  void ScrollDown();
  void PageUp();
  // The page above the line at pos numbered line, shown.
  void PageUpFrom(std::int32_t pos, std::int32_t line);
  void PageDown();
  void GotoTop();
  void GotoEnd(bool exact);
  // The start of the line numbered line count (the count known), in text
  // display: where the exact end of the file puts the top.
  PagerMark EndLine();
  void ScrollLeft(int n);
  void ScrollRight(int n);
  void ScrollHome();
  void ScrollEnd();

  // ---- Display modes (pager_modes.cpp) ----
  void ToggleHex();
  void ToggleSevenBit();
  void ToggleOption(std::uint16_t bits);

  // ---- The file (pager_file.cpp) ----
  void OpenFile(std::string_view fileName);
  void CloseFile();
  // The name the file was opened under (upper case).
  std::string_view FileName() const;
  void MoveToLine(std::int32_t line);

  // ---- Commands, prompts, search, markers, block, output ----
  // The command loop; holds the recovery point.
  void ProcessCommands() override;
  // Runs one command of the loop; true when it ends the loop.
  bool RunCommand(kit::Command command);
  bool HandleMouse(kit::Command command);
  virtual bool AskFileName(std::uint16_t code, std::string_view prompt, std::uint8_t flag1,
                           std::uint8_t flag2, std::uint8_t flag3, std::uint8_t flag4,
                           std::uint8_t maxLen, base::Str<255>& answer);
  virtual bool AskString(std::uint16_t code, std::string_view prompt, std::uint8_t flag1,
                         std::uint8_t flag2, std::uint8_t maxLen, base::Str<255>& answer);
  virtual void WriteBlock(bool print);
  void SetPromptHook(PagerPromptHook hook) { promptHook_ = std::move(hook); }
  void NewFile();
  void Search(bool ask);
  // The file's bytes from pos on (backwards: ending before pos) as far as
  // the read-ahead window or the page holds them; reads like FetchByte.
  std::span<const std::uint8_t> RunAt(std::int32_t pos, bool backward);
  // The number of the line that the position after the last byte starts
  // (the line count known).
  std::int32_t LineNumberAfterEnd();
  // The horizontal offset that brings the match at match..match + length - 1
  // into view, the top at its line.
  void ShowMatch(std::int32_t match, std::int32_t length);
  void AskGotoLine();
  void SetMarker(int n);
  void GotoMarker(int n);
  void MarkBlock(bool nextLine, PagerMark& mark);
  void MarkBlockToBottom(PagerMark& mark);
  void GotoBlockMark(const PagerMark& mark);
  void ToggleBlock();

  // ---- Recovery point ----
  // Arms a recovery point for its scope; nested guards stack.
  class RecoveryGuard {
   public:
    explicit RecoveryGuard(TextPager& pager) : pager_(pager) { ++pager_.armed_; }
    ~RecoveryGuard() { --pager_.armed_; }
    RecoveryGuard(const RecoveryGuard&) = delete;
    RecoveryGuard& operator=(const RecoveryGuard&) = delete;

   private:
    TextPager& pager_;
  };
  bool Armed() const { return armed_ > 0; }
  bool ReadFailedLatch() const { return readFailed_; }

  // ---- State ----
  std::int32_t LastPos() const { return state_.lastPos; }
  std::int32_t TopPos() const { return state_.topPos; }
  std::int32_t TopLine() const { return state_.topLine; }
  std::int32_t BottomPos() const { return state_.bottomPos; }
  std::int32_t FoundPos() const { return state_.foundPos; }
  std::int32_t LineCount() const { return state_.lineCount; }
  std::int32_t OtherLineCount() const { return state_.otherLineCount; }
  std::int16_t HorizontalOffset() const { return state_.hOffset; }
  const PagerMark& Marker(int n) const { return state_.markers[n]; }
  const PagerMark& BlockBegin() const { return state_.blockBegin; }
  const PagerMark& BlockEnd() const { return state_.blockEnd; }
  bool BlockShown() const { return state_.blockShown; }
  std::uint8_t TextWidth() const { return textWidth_; }
  int SlotCount() const { return lastSlot_ + 1; }
  const PageSlot& Slot(int i) const { return slots_[i]; }
  std::uint16_t AgeClock() const { return state_.ageClock; }
  PagerScan& Scan() { return scan_; }
  const base::Str<30>& SearchString() const { return searchString_; }
  const base::Str<5>& SearchOptions() const { return searchOptions_; }
  PageFile* File() const { return file_.get(); }
  bool FileOpen() const { return file_ && file_->IsOpen(); }

 protected:
  // The state of one open file: OpenFile sets all of it to zero.
  struct FileState {
    std::int32_t lastPos = -1;        // file size - 1
    std::int32_t topPos = 0;          // first byte of the top line (row)
    std::int32_t bottomPos = 0;       // start of the bottom line, noted by each redraw
    std::int32_t foundPos = -1;       // line start of the last match; -1 none
    std::int32_t topLine = 0;         // 1-based number of the top line (row)
    std::int32_t lineCount = 0;       // lines (rows) in this display mode; 0 unknown
    std::int32_t otherLineCount = 0;  // the other display mode's count
    std::int16_t hOffset = 0;         // columns scrolled out at the left, 0..999
    std::array<PagerMark, PagerMarkers> markers{};  // position -1: not set
    PagerMark blockBegin;                           // line 0: not set
    PagerMark blockEnd;          // line 0: not set; the block is begin <= p < end
    std::uint16_t ageClock = 0;  // stamp source of the page cache
    std::uint8_t busy = 0;       // 0 idle, 1 one page read, 0xFF notified
    bool blockShown = false;
  };

  // The valid bytes of a page for a walk (from the read-ahead window, else
  // through the cache); null when the read failed unarmed.
  const std::uint8_t* PageBytes(std::int32_t page, bool backward, std::int32_t& count);
  // The masked byte at pos through the cache.
  std::uint8_t ByteAt(std::int32_t pos);
  // Marks every slot empty.
  void EmptySlots();
  // The attribute of a colour pair on the current screen.
  static std::uint8_t Attr(PagerColours c) { return kit::ColorMono(c.colour, c.mono); }
  // Copies the window's colour pairs of the block, the markers and the
  // found line.
  void TakeColours();

  // Cache.
  PageSlot* slots_ = nullptr;
  std::int16_t lastSlot_ = -1;
  // Options.
  std::int16_t maxOffset_ = PagerMaxOffset;
  std::uint8_t textWidth_ = 0;
  std::uint16_t options_ = PagerDefaultOptions;
  std::uint8_t byteMask_ = 0xFF;
  std::uint8_t printerNumber_ = 1;
  base::Str<4> defaultExtension_;
  // Recovery point: the depth of armed guards, and the latch of an unarmed
  // read failure.
  int armed_ = 0;
  bool readFailed_ = false;
  // Hooks.
  PagerPromptHook promptHook_;
  PagerFileNameHook fileNameHook_;
  PagerStatusHook statusHook_;
  // Colours.
  PagerColours blockColours_;
  PagerColours markerColours_;
  PagerColours foundColours_;
  // Search (kept across files).
  base::Str<30> searchString_;
  base::Str<5> searchOptions_;
  // The open file's state.
  FileState state_;
  // Row size the last full redraw used in hexadecimal display (0: none).
  int drawnRowBytes_ = 0;
  // The last long forward line scan: from a position inside [memoFrom,
  // memoTo] the next line start is memoNext (valid for one file and mask).
  struct LineMemo {
    bool valid = false;
    std::uint8_t mask = 0;
    std::int32_t from = 0, to = 0, next = 0;
  };
  LineMemo memo_;
  void Remember(std::int32_t from, std::int32_t to, std::int32_t next);
  // The file.
  std::unique_ptr<PageFile> file_;
  // The scan cursor.
  PagerScan scan_;
  // Heap charge of the slot table.
  std::size_t tableCharge_ = 0;
};

}  // namespace browser
