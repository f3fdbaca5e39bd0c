// The program's entry: the start of every module, the command-line rule,
// the backdrop, the top directory and the browser.
#pragma once

namespace browser {

// The program on the DOS world and the kit that run now: starts the modules,
// applies the command-line rule, fixes the top directory, runs the browser.
// The result is the exit code.
int ProgramMain();

// The process entry: builds the DOS world from the host and starts the kit
// on the terminal, runs ProgramMain and gives both back.
int ProgramMain(int argc, char** argv);

}  // namespace browser
