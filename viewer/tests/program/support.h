// What the viewer's tests share: a fresh directory of fixture files, the
// emulated PC powered on over a scripted console, and the viewer's state set
// up as start-up leaves it.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "viewer/pc/machine.h"
#include "viewer/pc/scripted_console.h"
#include "viewer/vektab.h"

namespace vektab::test {

class ViewerTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Powers the PC on with a screen of rows x cols and sets the viewer's
    // screen state, colours and blocks as start-up does.
    void power(uint16_t rows = 25, uint16_t cols = 80, bool colour = true);

    std::string host(const std::string& name) const { return (dir_ / name).string(); }
    // The DOS path of a file in the fixture directory.
    std::string dos(const std::string& name) const;
    std::string dos_dir() const;  // the fixture directory as a DOS path ending in '\'
    void write_file(const std::string& name, const std::string& bytes) const;
    std::string read_file(const std::string& name) const;
    bool exists(const std::string& name) const { return std::filesystem::exists(dir_ / name); }
    // The names in the fixture directory, sorted: what a routine left there.
    std::vector<std::string> file_names() const;

    // Sets list_drive and list_dir to the fixture directory.
    void use_fixture_as_list_dir();
    // Opens a fixture file for a window and loads it at position.
    void open_window(list_window& w, const std::string& name, int32_t position = 0);

    // Runs body; returns the status when it ends the program, -1 when it returns.
    static int exit_status(const std::function<void()>& body);

    std::string row(uint16_t r) const { return console_->row(r); }
    pc::ScriptedConsole& console() { return *console_; }

    std::filesystem::path dir_;
    std::unique_ptr<pc::ScriptedConsole> console_;
};

// n lines "line 0000" ... of the given width (line end not counted), CR LF.
std::string numbered_lines(int n, int width = 20, const char* eol = "\r\n");

}  // namespace vektab::test
