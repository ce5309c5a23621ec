// The little JSON the drivers answer in: one object a line. The escaping is
// the one both drivers share (host/json.h).
#pragma once
#include <string>
#include <string_view>

namespace front {

// A JSON string of CP437 bytes, shown as UTF-8.
std::string JsonCp437(std::string_view bytes);
// A JSON string of UTF-8 text (messages of the driver itself).
std::string JsonText(std::string_view utf8);

}  // namespace front
