// Loading the list: one pass over INTERRUP.LST that builds the header index,
// with the dialog's caption taken from the list's first line and the
// messages for a missing list, for typos in headers and for a list too long
// for the index.
#include "zepko.h"

namespace {

constexpr WORD kMessageRoom = 1000;
char MessageText[kMessageRoom];

constexpr char kNotFoundBefore[] = "Sorry... ";
constexpr char kNotFoundAfter[] =
    " not found. Please use COMBINE.BAT to build this file from the parts supplied in the INTRLIST "
    "package. Then set the ZEPKO working directory to the path where this file is located, or "
    "specify its full path on the ZEPKO command line.";
constexpr char kTypoNotice[] =
    "!!! Please note !!!\r\n"
    "This release of the 'Interrupt List' contains one or more typo errors in the record headers, "
    "which (hopefully) have been worked around while building the ZEPKO interrupt index. This error "
    "is not fatal, but you should read the data with some care.";
constexpr char kIndexFullNotice[] =
    "This list holds more than 65534 topics, more than the ZEPKO interrupt index can number. "
    "Only the first 65534 topics have been indexed; the rest of the list cannot be chosen.";

void show_not_found(HWND dialog) {
    char* at = MessageText;
    WORD room = kMessageRoom;
    const char* piece = kNotFoundBefore;
    room = AppendString(at, room, piece);
    piece = ListFilePath;
    room = AppendString(at, room, piece);
    piece = kNotFoundAfter;
    AppendString(at, room, piece);
    MessageBox(dialog, MessageText, kProgramTitle, MB_OK | MB_ICONHAND);
}

}  // namespace

bool LoadList(HWND dialog) {
    ResetIndex();
    if (!FileOpen(ListFilePath)) {
        show_not_found(dialog);
        return false;
    }
    WORD length;
    if (ReadLine(true, length)) {
        SetWindowText(dialog, LineBuffer);  // the first line is never a header
        IndexRemainingLines();
    }
    IntStart[256] = EntryCount;
    FileClose();
    if (TypoCount != 0) MessageBox(dialog, kTypoNotice, kProgramTitle, MB_OK | MB_ICONASTERISK);
    if (IndexFull) MessageBox(dialog, kIndexFullNotice, kProgramTitle, MB_OK | MB_ICONEXCLAMATION);
    return true;
}
