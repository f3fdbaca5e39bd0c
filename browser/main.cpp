// Entry of the program.
#include "browser/program_main.h"

int main(int argc, char** argv) { return browser::ProgramMain(argc, argv); }
