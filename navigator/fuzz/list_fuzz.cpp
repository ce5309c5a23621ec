// Fuzz target of the navigator over an arbitrary list. First the file
// layer's readers (ReadLine with and without tabs, NextTextStretch,
// SkipToDashLine, FindSection and NextKeyValue, and the tests' NextTextChar)
// go through the list's bytes call by call and are held against what their
// rules give. Then the bytes give a settings line, a search pattern with its
// options, a sequence of user actions, and the list file itself: the
// navigator dialog is run on the layer as the program runs it (its
// WM_INITDIALOG loads the list and fills the lists), and the actions select
// items in the three lists, scroll the entry text, show the text of
// arbitrary positions, look up entries and search through the Full Text
// Search dialog. After every action the four lists must say only what the
// file holds.
#include <fuzzer/FuzzedDataProvider.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "inspect.h"
#include "kernel.h"
#include "task.h"
#include "user.h"
#include "tests/reference_readers.h"
#include "zepko.h"

namespace {

struct Input {
    std::string list;
    std::string pattern;
    std::vector<uint8_t> actions;
    char category = 'A';
};

Input* current = nullptr;
size_t action_at = 0;

std::vector<win::ListItemInfo> items_of(HWND dialog, int id, int& selected, int& top) {
    std::vector<win::ListItemInfo> items;
    selected = -1;
    top = 0;
    if (HWND list = GetDlgItem(dialog, id)) win::ListBoxItems(list, items, selected, top);
    return items;
}

std::vector<win::ListItemInfo> items_of(HWND dialog, int id) {
    int selected, top;
    return items_of(dialog, id, selected, top);
}

// Whether an entry of the index begins at the position.
bool is_entry_at(DWORD position) {
    for (WORD n = 0; n < EntryCount; ++n) {
        EntryRecord r;
        if (FetchBytes(EntryAddress(n), &r, sizeof r) && r.HeaderPosition == position) return true;
    }
    return false;
}

// What every list of the navigator promises, whatever the file holds.
void check_lists(HWND dialog) {
    const std::string& list = current->list;
    // INT list: ascending values, each shown as its two hex digits.
    std::vector<win::ListItemInfo> ints = items_of(dialog, kIntList);
    for (size_t i = 0; i < ints.size(); ++i) {
        FUZZ_CHECK(ints[i].data < 256 && (i == 0 || ints[i].data > ints[i - 1].data));
        char pair[2];
        ByteToHexPair(static_cast<BYTE>(ints[i].data), pair);
        FUZZ_CHECK(ints[i].text == std::string(pair, 2));
    }
    FUZZ_CHECK(SelectedCategory != '!' || ints.empty());
    // Function list: entries of the index, in file order, 12 characters each.
    std::vector<win::ListItemInfo> functions = items_of(dialog, kFunctionList);
    for (size_t i = 0; i < functions.size(); ++i) {
        // A NUL among the header's bytes ends the item text early.
        FUZZ_CHECK(functions[i].text.size() <= 12 && functions[i].data < list.size());
        FUZZ_CHECK(i == 0 || functions[i].data > functions[i - 1].data);
    }
    if (!functions.empty() && functions.size() < 8)
        for (const win::ListItemInfo& f : functions) FUZZ_CHECK(is_entry_at(f.data));
    // Entry text: the lines of the file from CurrentEntryPosition on, in
    // order, each within the line room.
    std::vector<win::ListItemInfo> text = items_of(dialog, kEntryText);
    for (size_t i = 0; i < text.size(); ++i) {
        FUZZ_CHECK(text[i].text.size() < kLineRoom && text[i].data < list.size());
        FUZZ_CHECK(i == 0 ? text[i].data == CurrentEntryPosition : text[i].data > text[i - 1].data);
    }
    FUZZ_CHECK(text.empty() || CurrentEntryPosition < list.size());
}

uint8_t next_action_byte() {
    if (action_at >= current->actions.size()) return 0;
    return current->actions[action_at++];
}

DWORD next_dword() {
    DWORD v = 0;
    for (int i = 0; i < 4; ++i) v = (v << 8) | next_action_byte();
    return v;
}

// Selects item index of a list as the user would, and lets the dialog know.
void choose(HWND dialog, DLGPROC procedure, int id, unsigned pick) {
    HWND list = GetDlgItem(dialog, id);
    LRESULT count = SendMessage(list, LB_GETCOUNT, 0, 0);
    if (count <= 0) return;
    SendMessage(list, LB_SETCURSEL, static_cast<WPARAM>(pick % count), 0);
    procedure(dialog, WM_COMMAND, static_cast<WPARAM>(id), MAKELONG(list, LBN_SELCHANGE));
}

LRESULT SearchProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = SearchDlgProc(dialog, message, wParam, lParam);
    if (message != WM_INITDIALOG) return result;
    SetWindowText(GetDlgItem(dialog, kPatternEdit), current->pattern.c_str());
    SearchDlgProc(dialog, WM_COMMAND, kStartButton, 0);
    FUZZ_CHECK(MatchCount <= kMaxMatches);
    for (WORD i = 0; i < MatchCount; ++i) {
        FUZZ_CHECK(MatchPositions[i] >= 1 && MatchPositions[i] <= current->list.size());
        FUZZ_CHECK(i == 0 || MatchPositions[i] > MatchPositions[i - 1]);
    }
    std::vector<win::ListItemInfo> locations = items_of(dialog, kLocationsList);
    FUZZ_CHECK(locations.size() <= MatchCount);
    for (const win::ListItemInfo& l : locations) FUZZ_CHECK(l.text.size() <= 17 && l.data >= 1 && l.data <= current->list.size());
    // A few locations, each shown in the navigator.
    for (int n = next_action_byte() % 4; n > 0; --n) {
        choose(dialog, SearchDlgProc, kLocationsList, next_action_byte());
        check_lists(NavigatorDialog);
        DWORD p = GetSelectedData(dialog, kLocationsList);
        int selected, top;
        std::vector<win::ListItemInfo> text = items_of(NavigatorDialog, kEntryText, selected, top);
        if (p != kNoPosition && selected >= 0) FUZZ_CHECK(text[selected].data < p);
    }
    SearchDlgProc(dialog, WM_COMMAND, kSearchExitButton, 0);
    return result;
}

void act(HWND dialog) {
    DWORD found_at = kNoPosition, found_for = 0;  // the last record FindEntryAt gave, and for which offset
    for (int steps = 0; steps < 24 && action_at < current->actions.size(); ++steps) {
        uint8_t op = next_action_byte();
        switch (op % 8) {
            case 0: choose(dialog, NavigatorDlgProc, kCategoryList, next_action_byte()); break;
            case 1: choose(dialog, NavigatorDlgProc, kIntList, next_action_byte()); break;
            case 2: choose(dialog, NavigatorDlgProc, kFunctionList, next_action_byte()); break;
            case 3: NavigatorDlgProc(dialog, WM_COMMAND, kLineUpButton + (op >> 3) % 4, 0); break;
            case 4:
                AllowWildcards.State = op >> 3 & 1;
                IgnoreCase.State = op >> 4 & 1;
                RunDialog(SearchTemplate, kSearchTemplateSize, SearchProc, dialog);
                break;
            case 5: SelectTextLine(dialog, next_dword()); break;
            case 6: {
                DWORD p = next_dword() % (current->list.size() + 2), address, header;
                if (FindEntryAt(0, p, address, header)) {
                    FUZZ_CHECK(header <= p && address < EntryAddress(EntryCount));
                    // Walking on from a record found for an earlier offset
                    // finds the same record.
                    DWORD again, again_header;
                    if (found_for <= p && found_at != kNoPosition) {
                        FUZZ_CHECK(FindEntryAt(found_at, p, again, again_header));
                        FUZZ_CHECK(again == address && again_header == header);
                    }
                    found_at = address;
                    found_for = p;
                    EntryRecord r;
                    FUZZ_CHECK(FetchBytes(address, &r, sizeof r) && r.HeaderPosition == header);
                    if (address + sizeof(EntryRecord) < EntryAddress(EntryCount)) {
                        FUZZ_CHECK(FetchBytes(address + sizeof(EntryRecord), &r, sizeof r) && r.HeaderPosition > p);
                    }
                } else {
                    EntryRecord first;
                    FUZZ_CHECK(EntryCount == 0 || (FetchBytes(0, &first, sizeof first) && first.HeaderPosition > p));
                }
                break;
            }
            case 7:
                CurrentEntryPosition = op & 8 ? next_dword() : next_dword() % (current->list.size() + 1);
                ShowEntryText(dialog);
                break;
        }
        check_lists(dialog);
    }
}

LRESULT NavigatorProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = NavigatorDlgProc(dialog, message, wParam, lParam);
    if (message != WM_INITDIALOG) return result;
    check_lists(dialog);
    act(dialog);
    NavigatorDlgProc(dialog, WM_COMMAND, kExitButton, 0);
    return result;
}

// The search view of the bytes, as the full text search must read them.
std::string search_view(const std::string& bytes) {
    std::string view;
    for (unsigned char c : bytes) {
        if (c == 0x1A) break;
        if (c > 0x20) view += static_cast<char>(c);
        else if (!view.empty() && view.back() != ' ') view += ' ';
    }
    return view;
}

// The lines of the bytes as ReadLine must hand them out, one call at a time:
// LF, CR (with an LF right after it) and 0x1A end a line; a line keeps at
// most 199 characters and the rest of it is passed over; 0x1A or the end with
// nothing stored is a failure, and after a 0x1A the next call reads on.
struct LineReader {
    const std::string& bytes;
    size_t pos = 0;

    bool at_end() const { return pos >= bytes.size(); }
    void skip_rest() {
        while (pos < bytes.size()) {
            const char b = bytes[pos++];
            if (b == '\n' || b == 0x1A) return;
            if (b == '\r') {
                if (pos < bytes.size() && bytes[pos] == '\n') ++pos;
                return;
            }
        }
    }
    bool read(bool expand, std::string& line) {
        line.clear();
        while (pos < bytes.size()) {
            const char b = bytes[pos++];
            if (b == '\n') return true;
            if (b == '\r') {
                if (pos < bytes.size() && bytes[pos] == '\n') ++pos;
                return true;
            }
            if (b == 0x1A) return !line.empty();
            const size_t room = kLineRoom - 1;
            if (line.size() == room) {
                skip_rest();
                return true;
            }
            if (b == '\t' && expand) {
                const size_t stop = (line.size() / 8 + 1) * 8;
                line.append(std::min(stop, room) - line.size(), ' ');
                if (stop > room) {
                    skip_rest();
                    return true;
                }
                continue;
            }
            line += b;
        }
        return !line.empty();
    }
};

void check_text_chars(const std::string& path, const std::string& bytes) {
    if (!FileOpen(path.c_str())) return;
    std::string seen;
    BYTE c = ' ';
    while (NextTextChar(c, c)) seen += static_cast<char>(c);
    FileClose();
    FUZZ_CHECK(seen == search_view(bytes));
}

// The stretches NextTextStretch hands the search: the bytes up to the first
// 0x1A, in order, each where FileTell says it begins.
void check_text_stretches(const std::string& path, const std::string& bytes) {
    if (!FileOpen(path.c_str())) return;
    std::string seen;
    const BYTE* stretch;
    WORD count;
    while (NextTextStretch(stretch, count)) {
        FUZZ_CHECK(count > 0 && FileTell() - count == seen.size());
        seen.append(reinterpret_cast<const char*>(stretch), count);
    }
    FileClose();
    FUZZ_CHECK(seen == bytes.substr(0, bytes.find('\x1A')));
}

// SkipToDashLine and ReadLine by turns, as the index builder reads the list:
// each stop at the start of the next line that begins with a dash.
void check_dash_lines(const std::string& path, const std::string& bytes) {
    if (!FileOpen(path.c_str())) return;
    LineReader model{bytes};
    std::string line;
    WORD length;
    if (ReadLine(true, length) && model.read(true, line)) {
        for (;;) {
            while (!model.at_end() && bytes[model.pos] != '-' && bytes[model.pos] != 0x1A) model.skip_rest();
            const bool ok = !model.at_end() && bytes[model.pos] == '-';
            FUZZ_CHECK(SkipToDashLine() == ok);
            if (!ok) break;
            FUZZ_CHECK(FileTell() == model.pos);
            FUZZ_CHECK(ReadLine(true, length) && model.read(true, line));
        }
    }
    FileClose();
}

// ReadLine, with and without tabs expanded, call by call, and where FileTell
// stands after each call (the header index takes its positions from it).
void check_lines(const std::string& path, const std::string& bytes) {
    for (bool expand : {true, false}) {
        if (!FileOpen(path.c_str())) return;
        LineReader model{bytes};
        for (;;) {
            std::string want;
            const bool ok = model.read(expand, want);
            WORD length = 0xFFFF;
            const bool got = ReadLine(expand, length);
            FUZZ_CHECK(got == ok);
            if (ok) FUZZ_CHECK(length == want.size() && std::memcmp(LineBuffer, want.data(), length) == 0);
            FUZZ_CHECK(length < kLineRoom && LineBuffer[length] == '\0');
            FUZZ_CHECK(FileTell() == model.pos);
            if (!ok && model.at_end()) break;
        }
        FileClose();
    }
}

// A C string of the bytes, as the program's string routines see them.
std::string c_string(const std::string& s) { return s.substr(0, s.find('\0')); }

// FindSection("Categories") and the key=value lines after it.
void check_settings(const std::string& path, const std::string& bytes) {
    if (!FileOpen(path.c_str())) return;
    LineReader model{bytes};
    bool found = false;
    std::string line;
    while (!found && model.read(false, line)) {
        const size_t lead = std::min(line.find_first_not_of(' '), line.size());
        if (lead == line.size() || line[lead] != '[') continue;
        const size_t close = line.find(']', lead);
        if (close == std::string::npos) continue;
        found = c_string(line.substr(lead + 1, close - lead - 1)) == "Categories";
    }
    FUZZ_CHECK(FindSection("Categories") == found);
    while (found) {
        std::string want_key, want_value;
        bool more = false;
        while (model.read(false, line)) {
            const size_t lead = std::min(line.find_first_not_of(' '), line.size());
            if (lead == line.size() || line[lead] == '\0') continue;
            if (line[lead] == '[') break;
            const size_t equals = line.find('=', lead);
            if (equals == std::string::npos) continue;
            size_t end = equals;
            while (end > lead && line[end - 1] == ' ') --end;
            want_key = c_string(line.substr(lead, end - lead));
            want_value = c_string(line.substr(equals + 1));
            more = true;
            break;
        }
        char *key = nullptr, *value = nullptr;
        FUZZ_CHECK(NextKeyValue(key, value) == more);
        if (!more) break;
        FUZZ_CHECK(key >= LineBuffer && value > key && value < LineBuffer + kLineRoom);
        FUZZ_CHECK(want_key == key && want_value == value);
    }
    FileClose();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static fuzz::Scratch scratch("zepko-list-fuzz");
    static fuzz::ClosingDesktop desktop;
    FuzzedDataProvider provider(data, size);
    Input input;
    input.category = static_cast<char>(provider.ConsumeIntegral<uint8_t>());
    input.pattern = provider.ConsumeRandomLengthString(40);
    input.actions = provider.ConsumeBytes<uint8_t>(provider.ConsumeIntegralInRange<size_t>(0, 96));
    input.list = provider.ConsumeRemainingBytesAsString();
    current = &input;
    action_at = 0;

    const std::string list_path = scratch.write("INTERRUP.LST", input.list);
    std::string settings = "[Categories]\n~=all\n!=sections\nD=dos\n";
    if (input.category != '\n' && input.category != '\r' && input.category != '\x1a') {
        settings += std::string(1, input.category) + "=fuzzed\n";
    }
    scratch.write("ZEPKO.INI", settings);

    fuzz::StartTask(scratch.dir());
    win::UserStart(desktop, win::ProgramImage.resources);
    fuzz::ResetProgramState();
    std::snprintf(ListFilePath, sizeof ListFilePath, "%s", fuzz::DosPath(list_path).c_str());
    FUZZ_CHECK(BuildModuleFileName(kSettingsExtension, SettingsFilePath, kPathRoom));

    check_text_chars(ListFilePath, input.list);
    check_text_stretches(ListFilePath, input.list);
    check_lines(ListFilePath, input.list);
    check_dash_lines(ListFilePath, input.list);
    check_settings(ListFilePath, input.list);
    RunDialog(NavigatorTemplate, kNavigatorTemplateSize, NavigatorProc, 0);
    FUZZ_CHECK(ColourStackDepth == 0 && BusyCount == 0 && win::GlobalBytesInUse() == 0);

    win::UserEnd();
    win::KernelEnd();
    current = nullptr;
    return 0;
}
