// The chosen set of an extraction or a member view: which entries of the
// listing the run writes, by their place in it, with the counts and the
// byte sum the dialogs and the progress window show.
#pragma once

#include <cstdint>

#include "archive_window/archive_state.h"
#include "kit/lists/pick_list.h"

namespace browser {

struct ExtractChoice {
  enum class Scope : std::uint8_t { All, Marked, One };
  Scope scope = Scope::All;
  std::uint32_t item = 0;  // Scope::One: the entry
  // ZIP: no file lies in scope, so its directory entries are chosen instead.
  bool directories = false;
  std::int32_t files = 0;    // the files in scope (all members of an LZH archive)
  std::int32_t members = 0;  // the size of the chosen set
  std::uint64_t bytes = 0;   // their uncompressed sizes together
};

// The marked entries (every entry when none is marked); of a ZIP archive
// only the files, or its directories when no file is in scope. Volume
// labels are never chosen. marks may be null (nothing marked).
ExtractChoice ChooseForExtraction(const ArchiveState& state, const kit::PickList* marks);
// Exactly entry item, whatever its kind.
ExtractChoice ChooseForView(const ArchiveState& state, std::uint32_t item);

// Whether entry item (from 1) is in the chosen set.
bool IsChosen(const ExtractChoice& choice, const ArchiveState& state, const kit::PickList* marks,
              std::uint32_t item);

}  // namespace browser
