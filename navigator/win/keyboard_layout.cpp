#include "keyboard_layout.h"

#include "windows.h"

namespace win {
namespace {

struct Key {
    int vk;
    char plain, shifted;
};

// The keys besides the letters: digits, punctuation (the VK_OEM codes) and
// the keypad's operators.
constexpr Key kKeys[] = {
    {'0', '0', ')'}, {'1', '1', '!'}, {'2', '2', '@'}, {'3', '3', '#'}, {'4', '4', '$'},
    {'5', '5', '%'}, {'6', '6', '^'}, {'7', '7', '&'}, {'8', '8', '*'}, {'9', '9', '('},
    {VK_SPACE, ' ', ' '}, {0xBA, ';', ':'}, {0xBB, '=', '+'}, {0xBC, ',', '<'}, {0xBD, '-', '_'},
    {0xBE, '.', '>'}, {0xBF, '/', '?'}, {0xC0, '`', '~'}, {0xDB, '[', '{'}, {0xDC, '\\', '|'},
    {0xDD, ']', '}'}, {0xDE, '\'', '"'}, {VK_MULTIPLY, '*', '*'}, {VK_ADD, '+', '+'},
    {VK_SUBTRACT, '-', '-'}, {VK_DIVIDE, '/', '/'},
    // The key beside the left Shift of European keyboards, as most of their
    // layouts type it.
    {0xE2, '<', '>'},
};

}  // namespace

char KeyboardCharOf(int vk, bool shift) {
    if (vk >= 'A' && vk <= 'Z') return static_cast<char>(shift ? vk : vk - 'A' + 'a');
    for (const Key& k : kKeys)
        if (k.vk == vk) return shift ? k.shifted : k.plain;
    return 0;
}

bool KeyboardKeyOf(char c, int& vk, bool& shift) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
        shift = c <= 'Z';
        vk = shift ? c : c - 'a' + 'A';
        return true;
    }
    // The main keys first: the keypad's operators are also on them.
    for (const Key& k : kKeys) {
        if (k.plain == c || k.shifted == c) {
            vk = k.vk;
            shift = k.plain != c;
            return true;
        }
    }
    return false;
}

}  // namespace win
