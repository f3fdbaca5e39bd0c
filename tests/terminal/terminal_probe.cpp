// Shows a framed window with a header, a shadow and a scroll bar, and
// lists the key word of every key and mouse event it receives; 'q' ends,
// 'x' ends through Terminate with code 1.
#include <cstdio>
#include <string>
#include <vector>

#include "kit/input/mouse.h"
#include "kit/input/next_input.h"
#include "kit/kit.h"
#include "kit/screen/colour_set.h"
#include "kit/screen/crt.h"
#include "kit/screen/pointer.h"
#include "kit/terminal/terminal.h"
#include "kit/windows/frame.h"
#include "kit/windows/scroll_arrows.h"
#include "kit/windows/scroll_bar.h"
#include "kit/windows/window.h"

namespace {

// Four upper-case digits with leading zeros, so Escape reads "011B"; the terminal tests search for
// exactly this form.
std::string Hex4(unsigned v) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%04X", v & 0xFFFF);
  return buf;
}

}  // namespace

int main() {
  kit::TerminalBackend terminal;
  kit::Startup(terminal);
  kit::SetScrollArrows(kit::kTriangleArrows);
  kit::SetBlink(false);
  kit::HiddenCursor();

  kit::Window w;
  if (!w.Init(3, 3, 50, 20, kit::KitWindowColours(), kit::WinOptDialog)) {
    // The backend is already started, so the terminal has to be given back before leaving. Code 2
    // keeps this apart from Terminate's 1.
    kit::Shutdown();
    return 2;
  }
  kit::Frame& f = w.GetFrame();
  f.SetChars(kit::kDoubleFrame);
  f.AddHeader(" Tastenprobe ", kit::HeaderTopCentre);
  w.AddShadow();
  kit::ScrollBar* bar = f.AddScrollBar(kit::Side::Right, 1, 1, 0, 40, 0x12, 0xB1);
  w.Draw();
  kit::ShowMouse();
  kit::SetTextPointer(0x0000, 0x4F04);

  std::vector<std::string> lines;
  const int shown = w.Interior().Height();
  for (;;) {
    kit::KitInput in = kit::NextInput();
    std::string line;
    if (!in.isMouse) {
      // A key word holds the scan code in the high byte and the character in the low one.
      if (in.key == 0x1071) break;              // 'q'
      if (in.key == 0x2D78) kit::Terminate(1);  // 'x': the exit from deep inside
      line = "Taste " + Hex4(in.key);
    } else if (in.mouse.kind == kit::MouseEventKind::Release) {
      line = "Maus los";
    } else if (std::uint16_t word = kit::MouseEventWord(in.mouse)) {
      line = "Maus " + Hex4(word) + " " + std::to_string(in.mouse.row) + "," +
             std::to_string(in.mouse.col);
    } else {
      // An event whose word is 0 adds no line, and the list is not redrawn.
      continue;
    }
    lines.push_back(line);
    // Only the newest lines fit: with 16 rows and 20 lines, first is 4 and the list starts at the
    // fifth line.
    std::size_t first = lines.size() > static_cast<std::size_t>(shown) ? lines.size() - shown : 0;
    for (int r = 0; r < shown; ++r) {
      std::string text = first + r < lines.size() ? lines[first + r] : "";
      // Padding wipes the older text: without it "Taste 4800" over "Maus EF00 6,12" would leave
      // "6,12" standing.
      text.resize(static_cast<std::size_t>(w.Interior().Width()), ' ');
      w.WriteAt(r + 1, 1, text, w.PairAttribute(kit::PairText));
    }
    if (bar) bar->SetValue(static_cast<std::int32_t>(lines.size()));
  }
  kit::Shutdown();
  return 0;
}
