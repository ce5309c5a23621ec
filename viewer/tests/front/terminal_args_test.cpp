// Which folder vektab runs the viewer in, for each way of starting it.
#include "terminal_args.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// Runs front::viewer_folder against a real directory tree and front::folder_nameable against plain
// strings. The fixture builds a fresh tree under /tmp for each of its tests and removes it
// afterwards; at and touch turn names relative to root into paths inside it. The tests then
// compare the returned folder, or the error text, with the exact string expected.
class ViewerFolder : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/vektab-args-XXXXXX";
        // mkdtemp writes the generated name over the X's, so the template has to be a writable
        // array.
        ASSERT_NE(::mkdtemp(tmpl), nullptr);
        // The canonical path has no links in it, so it matches what the system reports as the
        // current directory after a change into root.
        root = fs::canonical(tmpl).string();
        for (const char* d : {"bin_with_list", "bin_with_parts", "bin_bare", "cwd", "lists", "with space"})
            fs::create_directory(root + "/" + d);
        touch("bin_with_list/interrup.lst");  // found without regard to case
        touch("bin_with_parts/INTERRUP.A");
        touch("lists/INTERRUP.LST");
        touch("lists/INTERRUP.B");
        touch("lists/notes.txt");
    }
    void TearDown() override { fs::remove_all(root); }
    // The temporary stream closes at the end of the statement, so the file is complete on disk
    // before the next step.
    void touch(const std::string& rel) { std::ofstream(root + "/" + rel) << "x"; }
    std::string at(const std::string& rel) { return root + "/" + rel; }

    std::string root;
};

TEST_F(ViewerFolder, EachWayOfStarting) {
    struct Case {
        std::vector<std::string> operands;
        std::string binary_dir;
        bool ok;
        std::string expect;  // the folder, relative to root, or the error
    };
    const Case cases[] = {
        // No folder: the binary's own when it holds a list or its first part, else the current one.
        {{}, "bin_with_list", true, "bin_with_list"},
        {{}, "bin_with_parts", true, "bin_with_parts"},
        {{}, "bin_bare", true, "cwd"},
        {{}, "", true, "cwd"},
        // A folder, whatever the binary's folder holds.
        {{"@lists"}, "bin_with_list", true, "lists"},
        {{"@with space"}, "bin_bare", true, "with space"},
        {{"@lists/."}, "bin_bare", true, "lists"},
        // A list file or a part names its folder.
        {{"@lists/INTERRUP.LST"}, "bin_bare", true, "lists"},
        {{"@lists/INTERRUP.B"}, "bin_bare", true, "lists"},
        // Anything else is refused.
        {{"@lists/notes.txt"}, "bin_bare", false, "@lists/notes.txt is not a folder"},
        {{"@nothing"}, "bin_bare", false, "no such folder: @nothing"},
        {{"@lists/INTERRUP.C"}, "bin_bare", false, "no such folder: @lists/INTERRUP.C"},
        {{"@lists", "@cwd"}, "bin_bare", false, "one folder only, not 2 words"},
    };
    // The search resumes where root was just inserted, so it ends only because root itself holds
    // no "@". Text without the mark comes back unchanged.
    auto expand = [&](std::string s) {  // "@" stands for the root folder
        for (size_t at = s.find('@'); at != std::string::npos; at = s.find('@', at))
            s.replace(at, 1, root + "/");
        return s;
    };
    for (const Case& c : cases) {
        std::vector<std::string> operands;
        for (const auto& o : c.operands) operands.push_back(expand(o));
        std::string folder, error;
        // An empty binary_dir is passed on as empty, since at("") would name the root folder
        // instead.
        const bool ok = front::viewer_folder(operands, c.binary_dir.empty() ? "" : at(c.binary_dir), at("cwd"),
                                             folder, error);
        const std::string label = c.operands.empty() ? "(none) in " + c.binary_dir : c.operands[0];
        EXPECT_EQ(ok, c.ok) << label;
        // The actual outcome picks what is compared, so a wrong outcome also shows the folder or
        // error that came with it.
        EXPECT_EQ(ok ? folder : error, ok ? at(c.expect) : expand(c.expect)) << label;
    }
}

TEST(FolderNameable, NoBlankNorSemicolon) {
    std::string error;
    EXPECT_TRUE(front::folder_nameable("/home/me/lists", error));
    EXPECT_TRUE(front::folder_nameable("/home/me/lästs-2.0_(x)", error));
    for (const char* bad : {"/home/me/my lists", "/home/me/a\tb", "/home/me/a;b"}) {
        EXPECT_FALSE(front::folder_nameable(bad, error)) << bad;
        // The message has to quote the refused name.
        EXPECT_NE(error.find(bad), std::string::npos);
    }
}

// The trailing slash is dropped, but the link's own name is returned and not its target, "with
// space".
TEST_F(ViewerFolder, ALinkIsKept) {
    std::filesystem::create_directory_symlink(at("with space"), at("link"));
    std::string folder, error;
    EXPECT_TRUE(front::viewer_folder({at("link") + "/"}, "", at("cwd"), folder, error));
    EXPECT_EQ(folder, at("link"));
}

// The operand is resolved against the process's current directory, not the "cwd" argument: the
// result is root/lists, not root/cwd/lists. That directory is shared by the whole process, so it
// is put back before TearDown deletes root.
TEST_F(ViewerFolder, ARelativeFolderBecomesAbsolute) {
    const fs::path before = fs::current_path();
    fs::current_path(root);
    std::string folder, error;
    EXPECT_TRUE(front::viewer_folder({"lists"}, "", "cwd", folder, error));
    fs::current_path(before);
    EXPECT_EQ(folder, at("lists"));
}

}  // namespace
