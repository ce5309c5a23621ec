/*
 * Gives each test a directory of its own under the temp directory and, when asked, an emulated PC
 * over a scripted console. File helpers take names relative to that directory, and the viewer gets
 * the same files through DOS paths. A test that calls viewer routines directly needs the PC
 * powered on first, since that also sets the screen state and allocates the blocks.
 */
#include "viewer/tests/program/support.h"

#include <algorithm>

#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>

namespace vektab::test {

void ViewerTest::SetUp() {
    // Seeded once per process and then drawn from again, so tests of one run, or of runs side by
    // side, hardly ever share a directory.
    static std::mt19937_64 random{std::random_device{}()};
    dir_ = std::filesystem::temp_directory_path() /
           ("vektab-test-" + std::to_string(random() % 1000000000));
    std::filesystem::create_directories(dir_);
}

void ViewerTest::TearDown() {
    free_blocks();
    if (pc::powered_on()) pc::power_off();
    std::error_code ignored;
    // With the error code, a directory that cannot be removed does not throw out of the teardown.
    std::filesystem::remove_all(dir_, ignored);
}

void ViewerTest::power(uint16_t rows, uint16_t cols, bool colour) {
    // The old machine goes off before its console is replaced, so a test may call this twice.
    if (pc::powered_on()) pc::power_off();
    console_ = std::make_unique<pc::ScriptedConsole>(pc::ScreenSize{rows, cols, colour});
    pc::MachineOptions options;
    options.program_path = dos("VEKTAB.EXE");
    pc::power_on(*console_, options);
    reset_state();
    read_screen_size();
    // Four rows lie outside the list band: 25 rows leave 21.
    visible_rows = static_cast<uint16_t>(screen_rows - 4);
    set_video_seg(0);
    allocate_blocks();
}

std::string ViewerTest::dos(const std::string& name) const { return pc::host_to_dos_path(host(name)); }

std::string ViewerTest::dos_dir() const {
    std::string d = pc::host_to_dos_path(dir_.string());
    if (d.back() != '\\') d += '\\';
    return d;
}

void ViewerTest::write_file(const std::string& name, const std::string& bytes) const {
    std::ofstream out(host(name), std::ios::binary);
    out << bytes;
}

std::string ViewerTest::read_file(const std::string& name) const {
    std::ifstream in(host(name), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<std::string> ViewerTest::file_names() const {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir_)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

void ViewerTest::use_fixture_as_list_dir() {
    std::string d = dos_dir();
    char drive[part_size], directory[part_size], name[part_size], ext[part_size];
    split_path(d.c_str(), drive, directory, name, ext);
    std::memcpy(list_drive, drive, 3);
    list_drive[2] = 0;
    std::snprintf(list_dir, sizeof list_dir, "%s", directory);
}

void ViewerTest::open_window(list_window& w, const std::string& name, int32_t position) {
    w.file = dos::fopen(dos(name).c_str(), "rb");
    ASSERT_NE(w.file, nullptr) << name;
    w.top_page = 0;
    w.top_row = 0;
    window_load_at(w, position);
}

int ViewerTest::exit_status(const std::function<void()>& body) {
    try {
        body();
    } catch (const pc::ProgramExit& e) {
        return e.status;
    }
    // Tells a plain return from an exit with status 0.
    return -1;
}

std::string numbered_lines(int n, int width, const char* eol) {
    std::string out;
    char text[32];
    for (int i = 0; i < n; ++i) {
        std::snprintf(text, sizeof text, "line %04d", i);
        std::string line = text;
        line.resize(static_cast<size_t>(width), '.');
        out += line + eol;
    }
    return out;
}

}  // namespace vektab::test
