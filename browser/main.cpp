// Entry of the program.
#include "dirlist/program_main.h"

int main(int argc, char** argv) { return browser::ProgramMain(argc, argv); }
