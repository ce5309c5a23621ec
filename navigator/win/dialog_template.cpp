// Reading a Windows 3.x dialog template: the header (style, a byte count of
// items, position and size in dialog units, menu, class and caption, and the
// font with DS_SETFONT), then each item (position and size, id, style, a
// one-byte predefined class or a class name, text, creation data).
#include "dialog_template.h"

namespace win {
namespace {

class Reader {
public:
    Reader(const BYTE* bytes, size_t size) : bytes_(bytes), size_(size) {}

    bool byte(BYTE& v) {
        if (at_ + 1 > size_) return false;
        v = bytes_[at_++];
        return true;
    }
    bool word(WORD& v) {
        if (at_ + 2 > size_) return false;
        v = static_cast<WORD>(bytes_[at_] | (bytes_[at_ + 1] << 8));
        at_ += 2;
        return true;
    }
    bool coord(int& v) {
        WORD w;
        if (!word(w)) return false;
        v = static_cast<int16_t>(w);
        return true;
    }
    bool dword(DWORD& v) {
        WORD lo, hi;
        if (!word(lo) || !word(hi)) return false;
        v = lo | (static_cast<DWORD>(hi) << 16);
        return true;
    }
    bool string(std::string& s) {
        s.clear();
        while (at_ < size_) {
            BYTE c = bytes_[at_++];
            if (!c) return true;
            s += static_cast<char>(c);
        }
        return false;  // no NUL before the end
    }
    // A name or, after 0xFF, a resource number.
    bool name_or_ordinal(std::string& s, bool& ordinal, WORD& number) {
        ordinal = false;
        if (at_ < size_ && bytes_[at_] == 0xFF) {
            ++at_;
            ordinal = true;
            return word(number);
        }
        return string(s);
    }
    bool skip(size_t n, std::vector<BYTE>& into) {
        if (at_ + n > size_) return false;
        into.assign(bytes_ + at_, bytes_ + at_ + n);
        at_ += n;
        return true;
    }

private:
    const BYTE* bytes_;
    size_t size_;
    size_t at_ = 0;
};

const char* predefined_class(BYTE b) {
    switch (b) {
        case DLGCLASS_BUTTON: return "button";
        case DLGCLASS_EDIT: return "edit";
        case DLGCLASS_STATIC: return "static";
        case DLGCLASS_LISTBOX: return "listbox";
        case DLGCLASS_SCROLLBAR: return "scrollbar";
        case DLGCLASS_COMBOBOX: return "combobox";
        default: return nullptr;
    }
}

}  // namespace

bool ParseDialogTemplate(const BYTE* bytes, size_t size, DialogTemplate& out) {
    out = DialogTemplate{};
    if (!bytes) return false;
    Reader r(bytes, size);
    BYTE count;
    bool ordinal;
    WORD number;
    if (!r.dword(out.style) || !r.byte(count) || !r.coord(out.x) || !r.coord(out.y) || !r.coord(out.cx) ||
        !r.coord(out.cy)) {
        return false;
    }
    if (!r.name_or_ordinal(out.menu, ordinal, number) || !r.string(out.class_name) || !r.string(out.caption)) return false;
    if (out.style & DS_SETFONT) {
        if (!r.word(out.point_size) || !r.string(out.face)) return false;
    }
    for (int i = 0; i < count; ++i) {
        DialogItemTemplate item;
        BYTE first;
        if (!r.coord(item.x) || !r.coord(item.y) || !r.coord(item.cx) || !r.coord(item.cy) || !r.word(item.id) ||
            !r.dword(item.style) || !r.byte(first)) {
            return false;
        }
        if (first & 0x80) {
            const char* name = predefined_class(first);
            if (!name) return false;
            item.class_name = name;
        } else {
            // A class given by name: its first character was the byte just read.
            std::string rest;
            if (first && !r.string(rest)) return false;
            item.class_name = first ? std::string(1, static_cast<char>(first)) + rest : "";
            if (item.class_name.empty()) return false;
        }
        if (!r.name_or_ordinal(item.text, item.text_is_ordinal, item.text_ordinal)) return false;
        BYTE extra;
        if (!r.byte(extra) || !r.skip(extra, item.creation_data)) return false;
        out.items.push_back(std::move(item));
    }
    return true;
}

}  // namespace win
