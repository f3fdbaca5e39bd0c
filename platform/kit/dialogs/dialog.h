// A dialog window: a framed window with a dialog colour set, controls and
// an attached command processor. Processing draws the dialog when it is
// not on screen and reads commands through the processor until one ends
// it (see DialogBody); the dialog keeps its focus and its fields' contents
// between calls. A click that no control takes first lets the window act
// on its frame (dragging by the top side, resizing by a resize spot).
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "kit/dialogs/dialog_body.h"
#include "kit/input/command_processor.h"
#include "kit/screen/colour_set.h"
#include "kit/windows/window.h"

namespace kit {

class Dialog : public Window {
 public:
  Dialog() = default;

  // The interior (x1, y1)-(x2, y2), its colour sets and window options.
  bool Init(int x1, int y1, int x2, int y2, const WindowColourSet& colours,
            const DialogColourSet& dialogColours, std::uint32_t options);

  DialogColourSet& DialogColours() { return dialogColours_; }
  const DialogColourSet& DialogColours() const { return dialogColours_; }

  // The dialog reads its commands through processor from now on.
  void AttachProcessor(CommandProcessor& processor) { processor_ = &processor; }
  CommandProcessor* Processor() const { return processor_; }

  void FieldOptionsOn(std::uint32_t bits) { body_.FieldOptionsOn(bits); }
  void FieldOptionsOff(std::uint32_t bits) { body_.FieldOptionsOff(bits); }
  std::uint32_t FieldOptions() const { return body_.FieldOptions(); }

  // Controls, numbered from 0 in the order added; -1 when one could not be
  // added (the dialog then holds an error and processing ends with 5).
  int AddPushButton(std::string_view text, int row, int col, int width, Command command,
                    bool isDefault, int extraNumber = 0);
  int AddCheckBoxes(std::string_view prompt, int promptRow, int promptCol, int boxRow, int boxCol,
                    int width, int height, std::span<const CheckBoxItem> items);
  int AddStringField(std::string_view prompt, int promptRow, int promptCol,
                     std::string_view picture, int fieldRow, int fieldCol, int width, int maxLen,
                     std::uint16_t helpIndex, TextRef data);
  void AddStaticText(std::string_view text, int row, int col);
  void AddCentredStaticText(std::string_view text, int row);
  // Places control's window with its frame's top-left corner at (row, col).
  int AddWindowControl(std::string_view prompt, int promptRow, int promptCol, int row, int col,
                       WindowControl& control);

  Command Process();
  Command LastCommand() const { return body_.LastCommand(); }
  std::uint16_t LastKey() const { return body_.LastKey(); }
  int CurrentField() const { return body_.CurrentField(); }
  void SetNextField(int n) { body_.SetNextField(n); }
  void RedrawField(int n);
  int FieldCount() const { return body_.FieldCount(); }
  DialogControl* Field(int n) const { return body_.Field(n); }

  void DrawContents() override;

 private:
  DialogCanvas Canvas() const;
  bool Usable();
  int Added(int n);

  DialogColourSet dialogColours_ = KitDialogColours();
  CommandProcessor* processor_ = nullptr;
  DialogBody body_;
};

}  // namespace kit
