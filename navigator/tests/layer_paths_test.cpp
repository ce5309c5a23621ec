// The list's path from the command line and the settings file's path from
// the program file's module record.
#include "layer_fixture.h"

// Checks how the list's path is built from a command line, and the settings path from the program
// path kept in the task's module record. The base fixture has already started a kernel task with a
// scratch directory, where real directories and files are made if the result depends on what
// exists. Tests that need another program path, or records they can spoil, end that task and start
// a new one, which TearDown then ends.
class Paths : public TaskTest {
protected:
    // Fills the buffer with 'x' first, so the byte at room shows whether the routine wrote too
    // far. The eight spare bytes keep that index inside the buffer even when room is the full
    // kPathRoom.
    std::string list_path(const std::string& commandLine, WORD room = kPathRoom) {
        char buffer[kPathRoom + 8];
        std::memset(buffer, 'x', sizeof buffer);
        BuildListPath(kListFileName, buffer, room, commandLine.c_str());
        EXPECT_EQ(buffer[room], 'x') << "wrote past the room";
        EXPECT_NE(std::memchr(buffer, '\0', room), nullptr);
        return buffer;
    }
    static std::string upper(std::string s) {
        for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return s;
    }
};

TEST_F(Paths, ListPathFromTheCommandLine) {
    std::filesystem::create_directory(dir_ + "/lists");
    write("lists/intlist.txt", "x\n");
    const std::string lists = dos("lists");
    struct Case {
        std::string commandLine, expect;
    };
    // An existing directory gets the default file name, an existing file is taken as it stands,
    // and a name that is neither counts as a directory. Leading blanks are skipped, a second word
    // is ignored, and paths come out in upper case.
    const Case cases[] = {
        {"", "INTERRUP.LST"},
        {"   ", "INTERRUP.LST"},
        {lists, upper(lists) + "\\INTERRUP.LST"},
        {lists + "\\", upper(lists) + "\\INTERRUP.LST"},
        {"  " + lists, upper(lists) + "\\INTERRUP.LST"},
        {lists + "\\intlist.txt", upper(lists) + "\\INTLIST.TXT"},
        {lists + "\\intlist.txt second word", upper(lists) + "\\INTLIST.TXT"},
        {lists + "\\nothing", upper(lists) + "\\NOTHING\\INTERRUP.LST"},
    };
    for (const Case& c : cases) EXPECT_EQ(list_path(c.commandLine), c.expect) << c.commandLine;
}

TEST_F(Paths, LongCommandLinesAreCutToTheRoom) {
    std::string arg = "C:\\" + std::string(147, 'd');  // 150 characters
    std::string got = list_path(arg);
    EXPECT_EQ(got.size(), kPathRoom - 1u);
    EXPECT_EQ(got, upper(arg).substr(0, kPathRoom - 1));
    // 133 characters here, and 146 with \INTERRUP.LST: the cut falls inside the added file name.
    got = list_path("C:\\" + std::string(130, 'e'));  // fits, the file name does not
    EXPECT_EQ(got.size(), kPathRoom - 1u);
    EXPECT_EQ(list_path("abc", 1), "");
}

TEST_F(Paths, SettingsFileNextToTheProgram) {
    char buffer[kPathRoom];
    ASSERT_TRUE(BuildModuleFileName(".INI", buffer, kPathRoom));
    std::string program = host::dos_path_of(dir_ + "/zepko");
    EXPECT_EQ(std::string(buffer), program + ".INI");  // no extension: appended
    EXPECT_EQ(buffer[0], std::toupper(static_cast<unsigned char>(program[0])));
    write("ZEPKO.INI", "[Categories]\n");
    EXPECT_TRUE(FileOpen(buffer)) << "found without regard to case";
    FileClose();

    // Room for eleven characters and the terminator: a cut path still counts as success.
    char small[12];
    ASSERT_TRUE(BuildModuleFileName(".INI", small, sizeof small));
    EXPECT_EQ(std::strlen(small), sizeof small - 1);
}

TEST_F(Paths, ProgramFileWithAnExtensionAndDottedDirectories) {
    std::filesystem::create_directory(dir_ + "/tools.v2");
    struct Case {
        const char *program, *settings;
    };
    // The dot in tools.v2 must not be taken for the start of an extension. The second program has
    // none, and cutting at the last dot would give \tools.INI.
    const Case cases[] = {{"tools.v2/ZEPKO.EXE", "\\tools.v2\\ZEPKO.INI"}, {"tools.v2/zepko", "\\tools.v2\\zepko.INI"}};
    for (const Case& c : cases) {
        win::KernelEnd();
        win::TaskStart start;
        start.program_path = dir_ + "/" + c.program;
        start.lock_dir = dir_;
        win::KernelStart(start);
        char buffer[kPathRoom];
        ASSERT_TRUE(BuildModuleFileName(".INI", buffer, kPathRoom));
        std::string base = host::dos_path_of(dir_);
        base[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(base[0])));
        EXPECT_EQ(std::string(buffer), base + c.settings) << c.program;
    }
}

TEST_F(Paths, UnexpectedTaskRecordsLeaveTheSettingsPathEmpty) {
    struct Case {
        const char* name;
        void (*spoil)();
    };
    // Each case spoils one thing ModuleFilePath relies on. The word at 0x1E of the task record,
    // low byte first, selects the module record; the word at 0x0A there is the offset of the path
    // record, which starts with its length byte.
    const Case cases[] = {
        {"task signature", [] { MAKELP(GetCurrentTask(), 0)[0xFA] = 'X'; }},
        {"module signature",
         [] {
             BYTE* tdb = MAKELP(GetCurrentTask(), 0);
             MAKELP(static_cast<WORD>(tdb[0x1E] | tdb[0x1F] << 8), 0)[0] = 'M';
         }},
        {"path without its end",
         [] {
             BYTE* tdb = MAKELP(GetCurrentTask(), 0);
             BYTE* mdb = MAKELP(static_cast<WORD>(tdb[0x1E] | tdb[0x1F] << 8), 0);
             WORD record = static_cast<WORD>(mdb[0x0A] | mdb[0x0B] << 8);
             // The length counts the bytes after it, so this index is the last of them, where the
             // terminator is expected.
             mdb[record + mdb[record]] = 'x';
         }},
        {"no drive in the path",
         [] {
             BYTE* tdb = MAKELP(GetCurrentTask(), 0);
             BYTE* mdb = MAKELP(static_cast<WORD>(tdb[0x1E] | tdb[0x1F] << 8), 0);
             WORD record = static_cast<WORD>(mdb[0x0A] | mdb[0x0B] << 8);
             for (int i = 1; i < mdb[record]; ++i) {
                 if (mdb[record + i] == ':') mdb[record + i] = ';';
             }
         }},
    };
    for (const Case& c : cases) {
        win::KernelEnd();
        win::TaskStart start;
        start.program_path = dir_ + "/zepko";
        start.lock_dir = dir_;
        win::KernelStart(start);
        c.spoil();
        // Old contents, so that the empty string below shows the buffer is cleared on failure too.
        char buffer[kPathRoom] = "old";
        EXPECT_EQ(ModuleFilePath(), nullptr) << c.name;
        EXPECT_FALSE(BuildModuleFileName(".INI", buffer, kPathRoom)) << c.name;
        EXPECT_STREQ(buffer, "") << c.name;
    }
}
