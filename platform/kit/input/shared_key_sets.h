// The kit's shared key sets. Every dialog processor works on the dialog set,
// the browser's and the archive window's processors on the pick-list set;
// the line editor and the memo have sets of their own. A binding that any
// processor adds to a shared set holds for the rest of the run, for every
// processor on that set.
#pragma once

#include <cstddef>

#include "kit/input/key_set.h"

namespace kit {

// The capacities in bytes that the program's processors bring.
inline constexpr std::size_t kDialogKeysCapacity = 330;
inline constexpr std::size_t kPickKeysCapacity = 250;
inline constexpr std::size_t kPagerKeysCapacity = 260;
inline constexpr std::size_t kLineEditorKeysCapacity = 128;
inline constexpr std::size_t kMemoKeysCapacity = 128;

KeySet& DialogKeys();
KeySet& PickKeys();
KeySet& LineEditorKeys();
KeySet& MemoKeys();

// Puts every shared set back to its default contents (a fresh run).
void ResetSharedKeySets();

}  // namespace kit
