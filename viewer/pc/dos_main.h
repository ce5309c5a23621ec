// The program that DOS starts: argv[0] is the program's own full DOS path.
// Defined by the program; the executable that links it hands it to
// pc::run_program, so the link takes it from the program's library as it
// takes any routine that is called.
#pragma once

int dos_main(int argc, char** argv);
