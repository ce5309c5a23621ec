// What vektab reads of its own command line: --help, --version and the
// folder the viewer's program file is taken to lie in. The viewer itself
// takes no options; it finds VEKTAB.INI, the list and INTERRUP.IDX next to
// its program file, so the folder decides where it reads and writes.
#pragma once
#include <string>
#include <vector>

namespace front {

// True when folder holds list files (INTERRUP.LST or INTERRUP.A), found as
// the viewer finds them: without regard to case.
bool holds_list_files(const std::string& folder);

// The host folder the viewer runs in. With an operand: that folder, or the
// folder of a list file it names (INTERRUP.LST, INTERRUP.A, ...). Without:
// binary_dir when it holds list files (a copy beside the list), else cwd.
// False with a one-line reason when the operand is no folder.
bool viewer_folder(const std::vector<std::string>& operands, const std::string& binary_dir,
                   const std::string& cwd, std::string& folder, std::string& error);

// The viewer names its list folder in VEKTAB.INI, whose values end at a ';'
// and lose their blanks, as DOS paths have none: a folder whose path holds a
// blank or a ';' would be lost at the next start. False, with the reason,
// for such a folder.
bool folder_nameable(const std::string& folder, std::string& error);

// Reads vektab's arguments. True: program_path is the DOS path of the
// program file in the folder to run in. False: the front end ends with
// status (0 after --help or --version, 64 for a bad option, 66 for a folder
// that is not there or cannot be named).
bool terminal_args(int argc, char** argv, std::string& program_path, int& status);

}  // namespace front
