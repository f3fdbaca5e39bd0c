// The viewer's key help: a green box with the table of keys.
#pragma once

namespace browser {

// Shows " VIEW - Hilfe " until Return, Esc or its close mark; the status
// line shows the box's keys meanwhile and is put back afterwards.
void ViewerHelp();

}  // namespace browser
