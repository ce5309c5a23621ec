// Short names for host names that a DOS program cannot use, as later Windows
// made them for long file names: "my lists" is MYLIST~1, "Interrupt
// List.text" INTERR~1.TEX. A name that is already a DOS name (eight
// characters, a dot and three, of the characters DOS allows; any case) is
// its own short name.
//
// The short names of one directory are handed out in the byte order of the
// long names that need one, the tail counting up past every name already
// taken (~1 to ~9, then ~10 with one letter less), and are kept for the run
// of the process: an entry made later never takes the short name of one
// handed out before, so a path given to a program keeps naming the same
// file while the program runs. The process runs on one thread.
#pragma once
#include <string>

namespace host {

// Whether name is a DOS name as it stands: one to eight characters, then
// optionally a dot and one to three, none of them a space, a second dot or
// a character DOS forbids in names; letters of either case.
bool is_short_name(const std::string& name);

// The short name of the entry name of host directory dir, upper case. The
// name itself when it is a DOS name already.
std::string short_name_in(const std::string& dir, const std::string& name);

// The entry of host directory dir whose short name is short_name (without
// regard to case), empty when there is none. Only names with a tail (~N)
// are looked for; a DOS name is found by its own name.
std::string long_name_in(const std::string& dir, const std::string& short_name);

// A host path as a DOS program can take it on its command line: unchanged
// when every component is a DOS name, otherwise in DOS form ("C:" for the
// root, '\' between components) with the short name of each component that
// exists and needs one. A component that does not exist stays as it is.
std::string dos_path_with_short_names(const std::string& host_path);

}  // namespace host
