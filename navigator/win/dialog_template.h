// Inside the layer: a Windows 3.x dialog template as the dialog manager reads
// it from a global memory block.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "windows.h"

namespace win {

struct DialogItemTemplate {
    int x = 0, y = 0, cx = 0, cy = 0;  // dialog units
    WORD id = 0;
    DWORD style = 0;
    std::string class_name;  // "button", "edit", "static", "listbox", "scrollbar", "combobox" or a registered class
    std::string text;
    bool text_is_ordinal = false;  // text 0xFF followed by a resource number
    WORD text_ordinal = 0;
    std::vector<BYTE> creation_data;
};

struct DialogTemplate {
    DWORD style = 0;
    int x = 0, y = 0, cx = 0, cy = 0;  // dialog units
    std::string menu, class_name, caption;
    WORD point_size = 0;  // with DS_SETFONT
    std::string face;
    std::vector<DialogItemTemplate> items;
};

// Reads a template of size bytes. Every read stays inside the bytes; a
// template that ends early, has a string without its NUL, or names a control
// class byte outside 0x80 to 0x85 is rejected (false).
bool ParseDialogTemplate(const BYTE* bytes, size_t size, DialogTemplate& out);

}  // namespace win
