// ZelOrbit, the Zelorion desktop program. It takes no command-line options:
// arguments are ignored, Qt's own included.
#include "shell/program.h"

int main(int argc, char* argv[]) { return zel::RunProgram(argc, argv); }
