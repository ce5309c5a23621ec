#include "json.h"

#include "host/cp437.h"
#include "host/json.h"

namespace front {

std::string JsonText(std::string_view utf8) { return "\"" + host::json_escape(utf8) + "\""; }

std::string JsonCp437(std::string_view bytes) {
    // Control bytes stay control characters (escaped) rather than their
    // picture symbols, so that line ends and tabs read as such.
    return JsonText(host::cp437_text_to_utf8(bytes));
}

}  // namespace front
