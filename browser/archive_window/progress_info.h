// The progress record of the extraction and the member view, kept in the
// archive state and reused by every run.
#pragma once

namespace browser {

// Filled by the extraction: the files of the run, the member being written
// and the two percentage bars of the progress window.
struct ProgressInfo {};

}  // namespace browser
