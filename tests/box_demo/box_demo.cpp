// Shows each box of the screen and dialog layer in turn on the backdrop,
// in a real terminal, so that a person can check the look: message boxes in
// every box kind, an eight-line message, a Dialtext box with buttons and a
// scroll bar, a notice, and a wait box with a progress bar. Esc in a box
// goes on to the next one.
#include <cstdio>
#include <string>

#include "kit/kit.h"
#include "kit/screen/screen.h"
#include "kit/screen/sound.h"
#include "kit/terminal/terminal.h"
#include "support/backdrop.h"
#include "support/box_kind.h"
#include "support/colour_sets.h"
#include "support/dialtext.h"
#include "support/message_box.h"
#include "support/notice_box.h"
#include "support/progress_bar.h"
#include "support/status_line.h"
#include "support/wait_box.h"
#include "support/window_openers.h"

namespace {

void MessageBoxes() {
  struct Kind {
    std::uint8_t kind;
    const char* name;
  } kinds[] = {{support::BoxGrey, "grau"},
               {support::BoxStandard, "Standard (schwarz auf t\x81rkis)"},
               {support::BoxGreen, "gr\x81n"},
               {support::BoxRed, "rot, f\x81r Fehler"},
               {support::BoxBlue, "blau, f\x81r Hinweise"}};
  for (const Kind& k : kinds) {
    support::ShowMessage("Meldungsfenster der Art", k.name, "",
                         "Weiter mit \xAF"
                         "Ok\xAE, Enter, Esc oder [\xFE]",
                         k.kind);
  }
  support::ShowMessage8("Eine Meldung mit acht Zeilen:", "zwei", "drei", "vier", "f\x81nf", "sechs",
                        "sieben", "acht", support::BoxRed);
}

std::uint8_t Question() {
  support::Dialtext d;
  support::DialtextInit(0, 0, 0, " Frage ", support::ButtonsBelow, d);
  support::DialtextSetBoxKind(support::BoxRed, d);
  support::DialtextAddButton(" &Ja ", true, 201, d);
  support::DialtextAddButton(" &Nein ", false, 202, d);
  support::DialtextAddCentredLine("Eine Liste mit vierzig Zeilen:", d);
  support::DialtextAddCentredLine("Pfeile, Bild, Pos1, Ende und die Maus bl\x84ttern.", d);
  for (int i = 3; i <= 40; ++i) support::DialtextAddLine("Zeile " + std::to_string(i), d);
  const std::uint8_t answer = support::DialtextRun(d);
  support::DialtextDone(d);
  return answer;
}

void Progress() {
  support::WaitBox w;
  support::WaitBoxInit("Bitte warten...", "", "Der Balken l\x84uft bis 100 %.", "",
                       support::BoxBlue, w);
  support::WaitBoxShow(w);
  support::ProgressBar bar;
  support::ProgressBarInit(22, static_cast<std::uint8_t>(w.y2 + 2), 36, 0x1E, bar);
  for (int p = 0; p <= 100; ++p) {
    support::ProgressBarDraw(p, bar);
    kit::Delay(30);
  }
  support::WaitBoxDone(w);
}

}  // namespace

int main() {
  kit::TerminalBackend terminal;
  kit::Startup(terminal);
  support::InitColourSetUnit();
  support::InitUtilityUnit();
  support::ExplodeDelay = 1;

  support::ScreenBackdrop backdrop;
  support::OpenBackdrop(1, 1, 80, kit::ScreenRows(), backdrop);
  support::PaintBackdrop(backdrop);
  support::ShowStatusLine(
      " \x01"
      "Enter\x01 weiter  \x01"
      "Esc\x01 n\x84"
      "chstes Fenster");

  MessageBoxes();
  const std::uint8_t answer = Question();
  support::ShowNotice(
      "Ein Hinweis ohne Knopf:", answer == 201 ? "Sie sagten Ja." : "Sie sagten nicht Ja.",
      "Er schlie\xE1t sich nach zwei Sekunden", "oder mit einer Taste.", 2000, true,
      support::BoxBlue);
  Progress();
  support::ShowMessage("Das war alles.", "", "", "", support::BoxGreen);

  support::CloseBackdrop("Ende der Vorf\x81hrung.", backdrop);
  kit::Shutdown();
  return 0;
}
