// The program's entry: the command-line rule, the backdrop, the top
// directory and the browser.
#pragma once

namespace browser {

// Runs the program on argc/argv; the result is the process exit code.
int ProgramMain(int argc, char** argv);

}  // namespace browser
