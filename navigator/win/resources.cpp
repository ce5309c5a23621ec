// USER's resources: icons from the program's resources (a group icon naming
// its images, each a DIB with a palette, the colour bits and the AND mask),
// the stock icons, the stock cursors, and DrawIcon. Every read of resource
// bytes is checked against the resource's size: a damaged icon loads as none.
#include <strings.h>

#include <cstring>
#include <map>
#include <memory>

#include "user.h"

namespace win {
namespace {

struct Icons {
    std::map<HICON, std::unique_ptr<IconImage>> images;
    std::map<std::string, HICON> by_name;  // "#id" for numbered ones, "@id" for the stock icons
    HICON next = 0x2100;
};

Icons& icons() {
    static Icons i;
    return i;
}

WORD rd16(const uint8_t* p) { return static_cast<WORD>(p[0] | (p[1] << 8)); }
DWORD rd32(const uint8_t* p) { return rd16(p) | (static_cast<DWORD>(rd16(p + 2)) << 16); }

bool same_name(const char* a, const char* b) { return a && b && ::strcasecmp(a, b) == 0; }

const ResourceEntry* find_resource(const ResourceEntry* list, uint16_t type, const char* name, uint16_t id) {
    for (const ResourceEntry* r = list; r && r->data; ++r) {
        if (r->type != type) continue;
        if (name ? same_name(r->name, name) : (!r->name && r->id == id)) return r;
    }
    return nullptr;
}

// A name table maps names to numbered resources: records of a WORD length,
// a WORD type, a WORD id, the type's name and the resource's name (each
// NUL-terminated).
bool name_table_id(const ResourceEntry* list, const char* name, uint16_t type, uint16_t& id) {
    for (const ResourceEntry* r = list; r && r->data; ++r) {
        if (r->type != RT_NAMETABLE) continue;
        size_t at = 0;
        while (at + 6 < r->size) {
            WORD length = rd16(r->data + at);
            if (length < 8 || at + length > r->size) break;
            WORD rtype = rd16(r->data + at + 2) & 0x7FFF;
            WORD rid = rd16(r->data + at + 4) & 0x7FFF;
            const char* text = reinterpret_cast<const char*>(r->data + at + 6);
            size_t room = length - 6;
            size_t type_len = strnlen(text, room);
            if (type_len < room) {
                const char* rname = text + type_len + 1;
                size_t name_room = room - type_len - 1;
                if (strnlen(rname, name_room) < name_room && rtype == type && same_name(rname, name)) {
                    id = rid;
                    return true;
                }
            }
            at += length;
        }
    }
    return false;
}

// Decodes a DIB icon image of 32 x 32 pixels (1, 4 or 8 bits with a palette,
// or 24 or 32 bits) into pixels and mask.
bool decode_dib(const uint8_t* d, size_t size, IconImage& out) {
    if (size < 40) return false;
    DWORD header = rd32(d);
    int32_t width = static_cast<int32_t>(rd32(d + 4));
    int32_t height2 = static_cast<int32_t>(rd32(d + 8));
    WORD bits = rd16(d + 14);
    DWORD compression = rd32(d + 16);
    DWORD used = rd32(d + 32);
    if (header < 40 || header > size || width != 32 || (height2 != 64 && height2 != 32) || compression != 0) return false;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32) return false;
    size_t colours = bits <= 8 ? (used ? used : (1u << bits)) : 0;
    if (colours > 256) return false;
    size_t palette = header;
    size_t xor_at = palette + colours * 4;
    size_t xor_row = ((32 * bits + 31) / 32) * 4;
    size_t and_at = xor_at + xor_row * 32;
    size_t and_row = 4;
    bool has_and = height2 == 64;
    if (xor_at > size || and_at > size || (has_and && and_at + and_row * 32 > size)) return false;
    for (int y = 0; y < 32; ++y) {
        const uint8_t* row = d + xor_at + xor_row * (31 - y);  // bottom-up
        for (int x = 0; x < 32; ++x) {
            uint32_t pixel;
            if (bits <= 8) {
                size_t index;
                if (bits == 1) index = (row[x / 8] >> (7 - x % 8)) & 1;
                else if (bits == 4) index = (row[x / 2] >> (x % 2 ? 0 : 4)) & 0x0F;
                else index = row[x];
                if (index >= colours) index = 0;
                const uint8_t* q = d + palette + index * 4;  // blue, green, red, 0
                pixel = (static_cast<uint32_t>(q[2]) << 16) | (q[1] << 8) | q[0];
            } else {
                const uint8_t* q = row + x * (bits / 8);
                pixel = (static_cast<uint32_t>(q[2]) << 16) | (q[1] << 8) | q[0];
            }
            bool transparent = false;
            if (has_and) {
                const uint8_t* m = d + and_at + and_row * (31 - y);
                transparent = (m[x / 8] >> (7 - x % 8)) & 1;
            }
            out.pixels[y * 32 + x] = transparent ? 0 : pixel;
            out.mask[y * 32 + x] = transparent ? 0 : 1;
        }
    }
    return true;
}

// A group icon lists its images (6-byte header, 14-byte entries ending with
// the image's id); the 32 x 32 image with the most colours is taken.
bool decode_group(const ResourceEntry* list, const ResourceEntry& group, IconImage& out) {
    if (group.size < 6) return false;
    WORD count = rd16(group.data + 4);
    int best = -1, best_colours = -1;
    for (WORD i = 0; i < count; ++i) {
        size_t at = 6 + static_cast<size_t>(i) * 14;
        if (at + 14 > group.size) break;
        const uint8_t* e = group.data + at;
        int w = e[0] ? e[0] : 256, h = e[1] ? e[1] : 256;
        int colours = e[2] ? e[2] : 256;
        if (w == 32 && h == 32 && colours > best_colours) {
            best = i;
            best_colours = colours;
        }
    }
    if (best < 0) return false;
    WORD id = rd16(group.data + 6 + static_cast<size_t>(best) * 14 + 12);
    const ResourceEntry* image = find_resource(list, RT_ICON, nullptr, id);
    return image && decode_dib(image->data, image->size, out);
}

// The icon a name (or a number made a name) reaches: a group icon of that
// name or number, one that the name table maps the name to, or a single
// image under the name itself.
bool find_icon(const ResourceEntry* list, LPCSTR name, IconImage& out) {
    const bool numbered = IS_INTRESOURCE(name);
    const WORD id = numbered ? static_cast<WORD>(reinterpret_cast<uintptr_t>(name)) : 0;
    const ResourceEntry* group = numbered ? find_resource(list, RT_GROUP_ICON, nullptr, id)
                                          : find_resource(list, RT_GROUP_ICON, name, 0);
    WORD mapped = 0;
    if (!group && !numbered && name_table_id(list, name, RT_GROUP_ICON, mapped)) {
        group = find_resource(list, RT_GROUP_ICON, nullptr, mapped);
    }
    if (group && decode_group(list, *group, out)) return true;
    const ResourceEntry* single = numbered ? find_resource(list, RT_ICON, nullptr, id)
                                           : find_resource(list, RT_ICON, name, 0);
    return single && decode_dib(single->data, single->size, out);
}

HICON keep(const std::string& key, std::unique_ptr<IconImage> image) {
    Icons& all = icons();
    HICON h = all.next;
    all.next = static_cast<HICON>(all.next + 1);
    all.images[h] = std::move(image);
    all.by_name[key] = h;
    return h;
}

}  // namespace

const IconImage* IconOf(HICON icon) {
    auto& images = icons().images;
    auto it = images.find(icon);
    return it == images.end() ? nullptr : it->second.get();
}

void ForgetIcons() { icons() = Icons{}; }

bool ResourceIcon(const ResourceEntry* resources, const char* name, uint32_t pixels[32 * 32], uint8_t mask[32 * 32]) {
    IconImage image;
    if (!name || !find_icon(resources, name, image)) return false;
    std::memcpy(pixels, image.pixels, sizeof image.pixels);
    std::memcpy(mask, image.mask, sizeof image.mask);
    return true;
}

}  // namespace win

HICON LoadIcon(HINSTANCE instance, LPCSTR name) {
    win::Icons& all = win::icons();
    if (!name) return 0;
    bool numbered = IS_INTRESOURCE(name);
    WORD id = numbered ? static_cast<WORD>(reinterpret_cast<uintptr_t>(name)) : 0;
    if (!instance) {
        if (!numbered) return 0;
        std::string key = "@" + std::to_string(id);
        if (auto it = all.by_name.find(key); it != all.by_name.end()) return it->second;
        auto img = win::StockIcon(id);
        return img ? win::keep(key, std::move(img)) : 0;
    }
    std::string key = numbered ? "#" + std::to_string(id) : std::string(name);
    for (char& c : key) c = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    if (auto it = all.by_name.find(key); it != all.by_name.end()) return it->second;
    auto img = std::make_unique<win::IconImage>();
    if (win::find_icon(win::TheResources(), name, *img)) return win::keep(key, std::move(img));
    return 0;
}

HCURSOR LoadCursor(HINSTANCE, LPCSTR name) {
    if (!IS_INTRESOURCE(name)) return 0;
    switch (static_cast<WORD>(reinterpret_cast<uintptr_t>(name))) {
        case 32512: return win::kArrowCursor;
        case 32513: return win::kIBeamCursor;
        case 32514: return win::kWaitCursor;
        default: return 0;
    }
}

BOOL DrawIcon(HDC dc, int x, int y, HICON icon) {
    const win::IconImage* img = win::IconOf(icon);
    if (!img || !dc) return FALSE;
    win::DrawPixels(dc, x, y, 32, 32, img->pixels, img->mask);
    return TRUE;
}
