// Message tables: every window and dialog procedure is one lookup of its key
// (a message number, or a control id in a command table) in an ordered table
// whose end pair, key 0xFFFF, holds the default handler.
#include "zepko.h"

LRESULT DispatchByKey(WORD key, const MessagePair* table, HWND window, UINT message, WPARAM wParam,
                      LPARAM lParam) {
    for (const MessagePair* pair = table;; ++pair) {
        // The end marker is tested first, so the key 0xFFFF itself always
        // reaches the default.
        if (pair->key == kTableEnd || pair->key == key) return pair->handler(window, message, wParam, lParam);
    }
}

LRESULT ReturnFalse(HWND, UINT, WPARAM, LPARAM) { return 0; }
LRESULT ReturnTrue(HWND, UINT, WPARAM, LPARAM) { return 1; }
