// DOS paths on the host file system, shared by both machine layers.
//
// A DOS path may use '\' or '/', may begin with a drive letter and colon
// (which names the host's root), and is matched against the host one
// component at a time: an exact match first, otherwise the first entry equal
// without regard to case. A component that matches nothing is kept as given,
// so a new file is created under the name as given.
#pragma once
#include <string>

namespace host {

// The host path for a DOS path, relative paths against the current directory.
// With short names, a component that matches no entry by name may also be
// the short name of one (MYLIST~1 for "my lists", see short_names.h).
std::string resolve_dos_path(const std::string& dos_path, bool with_short_names = false);

// The absolute host path of the file a host path names: the part that
// exists resolved by the file system (symbolic links, "." and ".."), the
// rest appended as given with "." and ".." taken away.
std::string canonical_host_path(const std::string& host_path);

// The DOS form of a host path: "C:" and the path with '\' separators.
std::string dos_path_of(const std::string& host_path);

}  // namespace host
