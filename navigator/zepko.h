// ZEPKO's routines and program-wide data. Everything lives in the one data
// segment as fixed buffers; global memory is taken only as movable blocks by
// the header index. Routines that can fail return true on success (the carry
// flag of the DOS manner clear) and false on failure (carry set).
#pragma once
#include <cstddef>
#include <cstring>

#include "control_ids.h"
#include "windows.h"

// ---------------------------------------------------------------- texts and sizes

inline constexpr char kProgramTitle[] = "ZEPKO V1.00";
inline constexpr char kIconName[] = "ZEPKO___";
inline constexpr char kMainClassName[] = "MainClass";
inline constexpr char kListFileName[] = "INTERRUP.LST";
inline constexpr char kSettingsExtension[] = ".INI";
inline constexpr WORD kPathRoom = 144;
inline constexpr UINT WM_STARTNAVIGATOR = WM_USER + 1;
inline constexpr WORD kStartupGuardStack = 0x4FFE;

// ---------------------------------------------------------------- start-up and main window

extern HINSTANCE InstanceHandle;
extern HWND MainWindow;
extern char ListFilePath[kPathRoom];
extern char SettingsFilePath[kPathRoom];

void TaskEntry();
void DosStubEntry();
WORD AppMain(HINSTANCE instance, HINSTANCE previousInstance, LPSTR commandLine, int showState);
ATOM RegisterMainClass();
BOOL CreateMainWindow();
LRESULT MainWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// The restored size of the main window: three quarters of each screen side.
void MainWindowSize(int screenWidth, int screenHeight, int& width, int& height);

// ---------------------------------------------------------------- shared helpers

// Copies source up to its NUL, at most room - 1 characters, writes a NUL and
// returns the room left. destination ends on the NUL written; source moves
// past its NUL only when all of it fitted. With room 0 nothing is written.
WORD AppendString(char*& destination, WORD room, const char*& source);
bool SameString(const char* a, const char* b);

// ---------------------------------------------------------------- dialog engine

typedef LRESULT (*MessageHandler)(HWND, UINT, WPARAM, LPARAM);
struct MessagePair {
    WORD key;
    MessageHandler handler;
};
inline constexpr WORD kTableEnd = 0xFFFF;

LRESULT DispatchByKey(WORD key, const MessagePair* table, HWND window, UINT message, WPARAM wParam,
                      LPARAM lParam);
LRESULT ReturnFalse(HWND, UINT, WPARAM, LPARAM);
LRESULT ReturnTrue(HWND, UINT, WPARAM, LPARAM);

// Stored dialog templates, in the Windows 3.x layout with one-byte classes.
inline constexpr WORD kNavigatorTemplateSize = 355;
inline constexpr WORD kSearchTemplateSize = 246;
inline constexpr WORD kAboutTemplateSize = 239;
extern BYTE NavigatorTemplate[kNavigatorTemplateSize];
extern BYTE SearchTemplate[kSearchTemplateSize];
extern BYTE AboutTemplate[kAboutTemplateSize];

// Walking a stored template: the header's fields and the items after it.
inline constexpr size_t kTemplateHeaderBytes = 15;  // before the caption
inline constexpr size_t kTemplateItemBytes = 15;    // before the item's text
inline WORD TemplateWord(const BYTE* at) { return static_cast<WORD>(at[0] | (at[1] << 8)); }
inline DWORD TemplateDword(const BYTE* at) {
    return static_cast<DWORD>(at[0]) | (static_cast<DWORD>(at[1]) << 8) | (static_cast<DWORD>(at[2]) << 16) |
           (static_cast<DWORD>(at[3]) << 24);
}
const BYTE* TemplateFirstItem(const BYTE* dialogTemplate);
const BYTE* TemplateNextItem(const BYTE* item);
size_t TemplateLength(const BYTE* dialogTemplate);

int RunDialog(BYTE* dialogTemplate, WORD size, DLGPROC procedure, HWND parent);
void CentreTemplate(BYTE* dialogTemplate);
// One coordinate of CentreTemplate in 16-bit arithmetic: screenUnits is the
// screen side times 4 (x) or 8 (y), baseUnit the dialog base unit, size the
// dialog's side in dialog units.
WORD CentreCoordinate(WORD screenUnits, WORD baseUnit, WORD size);
void SetDialogFont(HWND dialog, const BYTE* dialogTemplate, int stockFont);

extern WORD BusyCount;
extern HCURSOR SavedCursor;
void BeginBusy();
void EndBusy();

struct CheckRecord {
    WORD State;
    WORD ControlId;
};
void SetCheckFromRecord(HWND dialog, const CheckRecord& record);
void GetCheckToRecord(HWND dialog, CheckRecord& record);

struct ColourScheme {
    COLORREF colour[6];  // plain text, plain background, edit text, edit background, list text, list background
};
extern const ColourScheme NavigatorColours;
extern const ColourScheme SearchColours;
extern const ColourScheme AboutColours;

struct DialogColours {
    HBRUSH ListBrush;
    HBRUSH EditBrush;
    HBRUSH PlainBrush;
    const ColourScheme* Scheme;
    HWND Dialog;
};
inline constexpr int kColourStackRoom = 3;
extern DialogColours ColourStack[kColourStackRoom];
extern int ColourStackDepth;
void PushDialogColours(HWND dialog, const ColourScheme* scheme);
LRESULT ColourControl(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CloseDialog(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// ---------------------------------------------------------------- navigator and About box

inline constexpr WORD kPageLines = 21;

extern HWND NavigatorDialog;
LRESULT NavigatorDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT AboutDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT ShowAbout(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT LeaveNavigator(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT ConfirmExit(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// ---------------------------------------------------------------- file layer

inline constexpr WORD kReadBufferSize = 8192;
inline constexpr WORD kLineRoom = 200;  // 199 characters and a NUL

extern WORD FileHandle;
extern DWORD FilePosition;
extern BYTE ReadBuffer[kReadBufferSize];
extern WORD ReadCursor;  // index into ReadBuffer
extern WORD ReadEnd;
extern char LineBuffer[kLineRoom];

bool FileOpen(const char* path);
bool FileClose();
bool FileFill(WORD& count);
bool FileSeek(DWORD offset);
inline DWORD FileTell() { return FilePosition - (ReadEnd - ReadCursor); }

// Reads one line into LineBuffer (at most 199 characters and a NUL).
bool ReadLine(bool expandTabs, WORD& length);
// Passes over the rest of the current line and its line end, as ReadLine
// would, without keeping it.
void SkipLine();
// From the start of a line, passes over the lines up to the next one that
// begins with a dash and stops at its start; false at the end of the text
// (the end of the file, or a 0x1A at the start of a line).
bool SkipToDashLine();
// The next stretch of the text in the block, from the cursor up to a 0x1A
// or the block's end, and the cursor past it (FileTell - count is the
// offset of its first byte); false at the end of the text.
bool NextTextStretch(const BYTE*& bytes, WORD& count);
bool FindSection(const char* name);
bool NextKeyValue(char*& key, char*& value);

const char* ModuleFilePath();
bool BuildModuleFileName(const char* extension, char* buffer, WORD room);
void BuildListPath(const char* fileName, char* buffer, WORD room, const char* commandLine);

// ---------------------------------------------------------------- header index

#pragma pack(push, 1)
struct EntryRecord {
    char Category;
    char IntDigits[2];
    char FunctionChars[4];
    char SubRegister[2];
    char SubValue[4];
    DWORD HeaderPosition;
};
#pragma pack(pop)
static_assert(sizeof(EntryRecord) == 17, "an entry record is 17 bytes");

// The category bytes with a meaning of their own: the sections of the list
// ('!' in the header) and, as a chosen category, all of them.
inline constexpr char kSectionsCategory = '!';
inline constexpr BYTE kAllCategories = '~';
inline constexpr BYTE kNoCategory = 0xFF;

inline constexpr WORD kNoEntry = 0xFFFF;
inline constexpr WORD kMaxEntries = 65534;
inline constexpr WORD kStoreBlocks = 256;
inline constexpr DWORD kStoreBlockSize = 65536;
inline constexpr WORD kNoInt = 0xFFFF;
inline constexpr DWORD kNoPosition = 0xFFFFFFFF;

extern WORD EntryCount;
extern DWORD WritePosition;
extern WORD IntStart[257];
extern WORD LastNewInt;  // kNoInt: none yet
extern WORD TypoCount;
extern bool IndexFull;   // more header lines than entry numbers; the rest was left out
extern DWORD IndexEnd;   // with IndexFull: where the first header left out begins; else kNoPosition

void InitIndexMemory();
void ResetIndex();
bool LoadList(HWND dialog);
// Indexes the header lines from the current file position to the end of the
// open file and completes IntStart (the body of LoadList after its caption).
void IndexRemainingLines();
void FreeIndex();
bool ParseHeader(const char* line, WORD length, DWORD position, EntryRecord& record);
void AddEntry(const EntryRecord& record);
void IntRange(WORD value, DWORD& address, WORD& count);
bool FindEntryAt(DWORD startAddress, DWORD position, DWORD& address, DWORD& headerPosition);
bool FetchBytes(DWORD address, void* bytes, WORD count);
bool FetchDword(DWORD address, DWORD& value);
bool FetchByte(DWORD address, BYTE& value);
bool StoreBytes(DWORD address, const void* bytes, WORD count);
bool HexPairToByte(char high, char low, BYTE& value);
inline DWORD EntryAddress(WORD entry) { return DWORD{sizeof(EntryRecord)} * entry; }

// ---------------------------------------------------------------- selection lists

extern BYTE SelectedCategory;
extern WORD SelectedInt;
extern DWORD CurrentEntryPosition;

void BeginListFill(HWND dialog, int id);
void EndListFill(HWND dialog, int id, int index);
DWORD GetSelectedData(HWND dialog, int id);
void BuildFunctionText(const EntryRecord& record, char text[13]);
void ByteToHexPair(BYTE value, char pair[2]);
void FocusControl(HWND dialog, int id);
void FillCategoryList(HWND dialog);
void FillIntList(HWND dialog);
void FillFunctionList(HWND dialog);
bool IntHasEntries(WORD value);
void ShowEntryText(HWND dialog);
void SelectTextLine(HWND dialog, DWORD position);
void ScrollEntryTextUp(HWND dialog, WORD lines);
void ScrollEntryTextDown(HWND dialog, WORD lines);

// ---------------------------------------------------------------- full text search

inline constexpr WORD kPatternRoom = 33;
inline constexpr WORD kMaxMatches = 5000;

extern CheckRecord AllowWildcards;
extern CheckRecord IgnoreCase;
extern char PatternText[kPatternRoom];
extern DWORD CharMasks[256];
extern DWORD AcceptBit;
extern DWORD MatchPositions[kMaxMatches];
extern WORD MatchCount;

BYTE FoldCase(BYTE character);
void BuildMasks(const char* pattern, bool allowWildcards, bool ignoreCase);
void CollectMatches();
void FillLocations(HWND dialog);
// The text of a Locations line: "C II FFFF RR=SSSS" and a NUL.
void BuildLocationLine(const EntryRecord& record, char line[18]);
LRESULT SearchDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
