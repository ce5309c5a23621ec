// Faults a user can meet, each run through vektab-drive as a process of its
// own, with what the user sees stated in the test: a full disk, a build that
// is killed, a list file that changes under the detail listing, files and
// directories that cannot be read or written, and directories where files
// are expected.
//
// Signals (SIGINT, SIGTERM, SIGHUP give the terminal back) and a terminal
// resized while the viewer runs are tested on the real terminal by
// viewer/tests/front/terminal_tmux_test.sh.
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr uid_t unprivileged_id = 65534;

// --- fixtures ------------------------------------------------------------

std::string topic(char category, const char* number, const char* ah, const char* title, int text_lines) {
    std::string t = std::string("--------") + category + "-" + number + ah + "--" + std::string(24, '-') + "\r\n";
    t += std::string("INT ") + number + " - " + title + "\r\n";
    for (int i = 0; i < text_lines; ++i) t += "\tline " + std::to_string(i) + " of " + title + "\r\n";
    return t;
}

// A list of n topics of our own; the first has 30 lines of text, so that
// saving it writes more than a kilobyte.
std::string list_text(int n, const char* prefix = "TOPIC") {
    std::string l = "Interrupt List of the fault tests\r\n";
    for (int i = 0; i < n; ++i) {
        char number[3], title[32];
        std::snprintf(number, sizeof number, "%02X", i & 0xFF);
        std::snprintf(title, sizeof title, "%s %d", prefix, i);
        l += topic('D', number, "4C", title, i == 0 ? 30 : 3);
    }
    return l;
}

void write(const fs::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary);
    out << bytes;
}

std::string read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// --- the driver's answers ----------------------------------------------------

// The strings of a JSON line, in order, unescaped (enough for the driver's
// answers: \n, \", \\, \uXXXX of code page 437's characters).
std::vector<std::string> json_strings(const std::string& line) {
    std::vector<std::string> out;
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] != '"') continue;
        std::string s;
        for (++i; i < line.size() && line[i] != '"'; ++i) {
            if (line[i] != '\\') {
                s += line[i];
                continue;
            }
            char e = line[++i];
            if (e == 'n') s += '\n';
            else if (e == 'r') s += '\r';
            else if (e == 't') s += '\t';
            else if (e == 'u') {
                unsigned cp = std::stoul(line.substr(i + 1, 4), nullptr, 16);
                i += 4;
                s += cp < 0x80 ? char(cp) : '?';
            } else s += e;
        }
        out.push_back(s);
    }
    return out;
}

struct Output {
    std::vector<std::string> lines;
    // What the viewer wrote to standard output.
    std::string stdout_text() const {
        std::string s;
        for (const auto& l : lines)
            if (l.rfind("{\"stdout\":", 0) == 0) s += json_strings(l).at(1);
        return s;
    }
    // The rows of the last screen answer, one string.
    std::string last_screen() const {
        for (auto it = lines.rbegin(); it != lines.rend(); ++it)
            if (it->rfind("{\"rows\":", 0) == 0) {
                std::string s;
                auto strings = json_strings(*it);
                for (size_t k = 1; k < strings.size() && strings[k] != "attrs"; ++k) s += strings[k] + "\n";
                return s;
            }
        return "";
    }
};

struct Limits {
    long file_size = -1;        // RLIMIT_FSIZE, with SIGXFSZ ignored
    bool unprivileged = false;  // run as an unprivileged user when we are root
};

// The driver that an unprivileged user can run: the build's own, or, when
// we are root and the build folder may be closed to others, a copy in a
// folder of its own that everyone may enter.
const std::string& driver_for(bool unprivileged) {
    static const std::string own = VEKTAB_DRIVE;
    if (!unprivileged || geteuid() != 0) return own;
    // Kept for the whole run (the folder is removed at exit, after the
    // statics are gone).
    static const std::string* copy = [] {
        static char folder[256];
        fs::path dir = fs::temp_directory_path() / ("vektab-faults-bin-" + std::to_string(getpid()));
        std::snprintf(folder, sizeof folder, "%s", dir.c_str());
        fs::create_directories(dir);
        fs::permissions(dir, fs::perms(0755));
        fs::copy_file(VEKTAB_DRIVE, dir / "vektab-drive", fs::copy_options::overwrite_existing);
        fs::permissions(dir / "vektab-drive", fs::perms(0755));
        std::atexit([] {
            std::error_code ignored;
            fs::remove_all(folder, ignored);
        });
        return new std::string((dir / "vektab-drive").string());
    }();
    return *copy;
}

// The driver as a process, fed one command at a time.
class Driver {
public:
    Driver(const fs::path& dir, Limits limits = {}) {
        int in[2], out[2];
        if (pipe(in) != 0 || pipe(out) != 0) throw std::runtime_error("pipe");
        std::string program = "C:" + (dir / "VEKTAB.EXE").string();
        for (char& c : program)
            if (c == '/') c = '\\';
        const std::string& exe = driver_for(limits.unprivileged);
        pid_ = fork();
        if (pid_ == 0) {
            // Names the user types (a topic file) are found from the
            // current directory, as in a shell started in the list's.
            if (chdir(dir.c_str()) != 0) _exit(125);
            dup2(in[0], 0);
            dup2(out[1], 1);
            close(in[1]);
            close(out[0]);
            if (limits.file_size >= 0) {
                signal(SIGXFSZ, SIG_IGN);
                struct rlimit r = {rlim_t(limits.file_size), rlim_t(limits.file_size)};
                setrlimit(RLIMIT_FSIZE, &r);
            }
            if (limits.unprivileged && geteuid() == 0) {
                if (setgroups(0, nullptr) != 0 || setgid(unprivileged_id) != 0 || setuid(unprivileged_id) != 0) _exit(126);
            }
            execl(exe.c_str(), exe.c_str(), "--program", program.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        close(in[0]);
        close(out[1]);
        to_ = fdopen(in[1], "w");
        from_ = fdopen(out[0], "r");
    }
    ~Driver() {
        if (to_) fclose(to_);
        if (from_) fclose(from_);
        if (pid_ > 0 && !waited_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }

    // Sends one command and returns its answer (standard output the viewer
    // writes on the way is kept in the output too).
    std::string command(const std::string& line) {
        std::fprintf(to_, "%s\n", line.c_str());
        std::fflush(to_);
        return answer();
    }
    // Several commands, one a line.
    void commands(const std::string& lines) {
        std::istringstream in(lines);
        std::string line;
        while (std::getline(in, line))
            if (!line.empty() && !exited_) command(line);
    }
    // Sends nothing more; returns the exit status once the driver has ended.
    int finish() {
        if (to_) {
            fclose(to_);
            to_ = nullptr;
        }
        while (!exited_ && !answer().empty()) {
        }
        return wait();
    }
    // Reads what the driver writes until a line of the viewer's standard
    // output holds text; false when the driver ends first.
    bool read_stdout_until(const std::string& text) {
        char buffer[1 << 16];
        while (std::fgets(buffer, sizeof buffer, from_)) {
            std::string line = buffer;
            output_.lines.push_back(line);
            if (line.rfind("{\"stdout\":", 0) == 0 && line.find(text) != std::string::npos) return true;
        }
        return false;
    }
    int kill_now() {
        kill(pid_, SIGKILL);
        return wait();
    }
    pid_t pid() const { return pid_; }
    const Output& output() const { return output_; }

private:
    std::string answer() {
        char buffer[1 << 16];
        std::string line;
        while (std::fgets(buffer, sizeof buffer, from_)) {
            line += buffer;
            if (line.empty() || line.back() != '\n') continue;
            line.pop_back();
            output_.lines.push_back(line);
            if (line.rfind("{\"stdout\":", 0) == 0) {
                line.clear();
                continue;
            }
            if (line.rfind("{\"exit\":", 0) == 0) exited_ = true;
            return line;
        }
        exited_ = true;
        return "";
    }
    int wait() {
        int status = 0;
        waitpid(pid_, &status, 0);
        waited_ = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

    pid_t pid_ = -1;
    FILE* to_ = nullptr;
    FILE* from_ = nullptr;
    Output output_;
    bool exited_ = false, waited_ = false;
};

struct Result {
    int status;
    Output output;
};

Result run(const fs::path& dir, const std::string& commands, Limits limits = {}) {
    Driver d(dir, limits);
    d.commands(commands);
    int status = d.finish();
    return {status, d.output()};
}

class Faults : public ::testing::Test {
protected:
    void SetUp() override {
        signal(SIGPIPE, SIG_IGN);
        // Short: a LIST_DIR line of VEKTAB.INI names it within 79 characters.
        static int count = 0;
        dir_ = fs::temp_directory_path() / ("vf" + std::to_string(getpid()) + "-" + std::to_string(++count));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override {
        // Give every file back its permissions, so it can be removed.
        for (const auto& e : fs::recursive_directory_iterator(dir_))
            fs::permissions(e.path(), fs::perms::owner_all, fs::perm_options::add);
        fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(dir_);
    }
    fs::path at(const std::string& name) const { return dir_ / name; }
    // The first start: builds the index, shows the list, Esc.
    void first_start() {
        Result r = run(dir_, "key Esc\n");
        ASSERT_EQ(r.status, 0) << r.output.stdout_text();
    }

    fs::path dir_;
};

const char* const look_and_leave = "screen\nkey Esc\n";

// --- a full disk ---------------------------------------------------------------

TEST_F(Faults, TheDiskFillsUpAtTheFirstStart) {
    write(at("INTERRUP.LST"), list_text(60));
    // Room for 512 bytes a file: neither VEKTAB.INI nor the index fits.
    Result r = run(dir_, look_and_leave, {.file_size = 512});
    // The user sees the numbered error for the index, and nothing of either
    // file is left to be taken for a whole one at the next start.
    EXPECT_EQ(r.status, 4);
    EXPECT_NE(r.output.stdout_text().find("INTERRUP.IDX: Unable to open file for writing"), std::string::npos)
        << r.output.stdout_text();
    // Nothing at all but the list.
    size_t files = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir_)) ++files;
    EXPECT_EQ(files, 1u);

    // With room again, the next start writes both and shows the list.
    r = run(dir_, look_and_leave);
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.output.last_screen().find("TOPIC 0"), std::string::npos);
    EXPECT_TRUE(fs::exists(at("interrup.idx")));
    EXPECT_NE(read(at("vektab.INI")).find("LIST_DIR"), std::string::npos);
}

TEST_F(Faults, TheDiskFillsUpWhileATopicIsSaved) {
    write(at("INTERRUP.LST"), list_text(5));
    first_start();
    // The first topic is 32 rows of 82 bytes; 1024 bytes hold 12 of them.
    Result r = run(dir_, "key F4\ntype TOPIC.TXT\nkey Enter\nscreen\nkey x\nscreen\nkey Esc\n", {.file_size = 1024});
    EXPECT_EQ(r.status, 0);
    // The user is told, and no short topic file is left behind.
    size_t message = r.output.lines.size();
    for (size_t i = 0; i < r.output.lines.size(); ++i)
        if (r.output.lines[i].find("cannot write TOPIC.TXT") != std::string::npos) message = i;
    EXPECT_LT(message, r.output.lines.size()) << "no message on row 2";
    EXPECT_FALSE(fs::exists(at("TOPIC.TXT")));
    // After a key the reference list is back as it was.
    EXPECT_NE(r.output.last_screen().find("INT AH AL"), std::string::npos);
    EXPECT_NE(r.output.last_screen().find("TOPIC 0"), std::string::npos);
}

// --- the build killed ----------------------------------------------------------

TEST_F(Faults, ABuildKilledHalfWayLeavesNoIndexAndTheNextStartBuildsIt) {
    write(at("INTERRUP.A"), list_text(200, "FIRST PART"));
    // INTERRUP.B is large: the build is surely half way through it when it
    // is killed right after it has said that it began to read it.
    std::string big = list_text(100, "SECOND PART");
    const std::string topics = big.substr(big.find("\r\n") + 2);
    while (big.size() < 60'000'000) big += topics;
    write(at("INTERRUP.B"), big);
    {
        Driver d(dir_);
        ASSERT_TRUE(d.read_stdout_until("\"b\"")) << "the build never began INTERRUP.B";
        EXPECT_EQ(d.kill_now(), 128 + SIGKILL);
    }
    EXPECT_FALSE(fs::exists(at("interrup.idx"))) << "a killed build left an index to be used";

    write(at("INTERRUP.B"), list_text(100, "SECOND PART"));
    Result r = run(dir_, "key End\nscreen\nkey Esc\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.output.stdout_text().find("Building index file"), std::string::npos);
    EXPECT_NE(r.output.stdout_text().find("Ref file contains 300 lines"), std::string::npos);
    EXPECT_NE(r.output.last_screen().find("SECOND PART 99"), std::string::npos);
}

// --- the list file changes under the detail listing ----------------------------

TEST_F(Faults, TheListFileChangesWhileTheDetailListingShowsIt) {
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> change;
        const char* keys;
        int status;                 // after the keys, Esc, Enter and Esc twice
        const char* on_screen;      // after the keys, or nullptr
        const char* printed;        // standard output at the end, or nullptr
    };
    const Case cases[] = {
        // The open file is still read as it was; a new opening cannot open it.
        {"removed", [](const fs::path& p) { fs::remove(p); }, "key End", 3, "TOPIC 59",
         "interrup.lst: Unable to open file for reading"},
        // The rest of the list is gone: the listing shows an empty band
        // below End, and the topic opens on an empty listing again.
        {"truncated to nothing", [](const fs::path& p) { fs::resize_file(p, 0); }, "key End", 0, nullptr, nullptr},
        // The file now ends inside a line: reading up to that cut is the
        // numbered error for a line without its end.
        {"cut inside a line", [](const fs::path& p) { fs::resize_file(p, fs::file_size(p) / 2 + 3); }, "key End", 3,
         nullptr, "reading infile: Unable to open file for reading"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        write(at("INTERRUP.LST"), list_text(60));
        first_start();
        Driver d(dir_);
        d.command("key Enter");
        std::string shown = d.command("screen");
        ASSERT_NE(shown.find("TOPIC 0"), std::string::npos) << shown;
        c.change(at("INTERRUP.LST"));
        d.command(c.keys);
        std::string after = d.command("screen");
        if (c.on_screen) {
            EXPECT_NE(after.find(c.on_screen), std::string::npos) << after;
        }
        d.commands("key Esc\nkey Enter\nkey Esc\nkey Esc\n");
        EXPECT_EQ(d.finish(), c.status) << d.output().stdout_text();
        if (c.printed) {
            EXPECT_NE(d.output().stdout_text().find(c.printed), std::string::npos) << d.output().stdout_text();
        }
    }
}

// --- two first starts at once ------------------------------------------------------

TEST_F(Faults, TwoFirstStartsAtOnceBothEndWithTheWholeIndex) {
    // The index of the list as one start alone builds it.
    const std::string list = list_text(20000);
    write(at("INTERRUP.LST"), list);
    first_start();
    const std::string whole = read(at("interrup.idx"));
    ASSERT_GT(whole.size(), 100000u);
    int both_built = 0;
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        write(at("INTERRUP.LST"), list);
        {
            // Both processes start, and build, before either is sent a key.
            Driver one(dir_), two(dir_);
            for (Driver* d : {&one, &two}) {
                d->commands("key End\nscreen\nkey Esc\n");
                EXPECT_EQ(d->finish(), 0) << d->output().stdout_text();
                EXPECT_NE(d->output().last_screen().find("TOPIC 19999"), std::string::npos);
            }
            if (one.output().stdout_text().find("Building index file") != std::string::npos &&
                two.output().stdout_text().find("Building index file") != std::string::npos)
                ++both_built;
        }
        const std::string index = read(at("interrup.idx"));
        EXPECT_TRUE(index == whole) << "INTERRUP.IDX holds " << index.size() << " bytes, not the " << whole.size()
                                    << " of the whole index";
        // Nothing else is left: the list, its index and the settings.
        size_t files = 0;
        for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir_)) ++files;
        EXPECT_EQ(files, 3u);
    }
    std::printf("both processes built the index in %d of 12 rounds\n", both_built);
    EXPECT_GT(both_built, 0) << "the two starts never overlapped";
}

// --- files that cannot be used ---------------------------------------------------

struct Unusable {
    const char* what;
    bool permissions;  // needs permission bits to count (run unprivileged)
    bool built;        // the index is built before the change
    std::function<void(const fs::path&)> change;
    const char* commands;
    int status;
    const char* printed;    // in standard output, or nullptr
    const char* on_screen;  // on the last screen, or nullptr
    std::function<void(const fs::path&)> after;  // more checks, or nullptr
};

// A host directory as the viewer names it: C: and backslashes, ending in one.
std::string dos_dir(const fs::path& p) {
    std::string d = "C:" + p.string() + "\\";
    for (char& c : d)
        if (c == '/') c = '\\';
    return d;
}

void chmod_to(const fs::path& p, mode_t mode) { ASSERT_EQ(chmod(p.c_str(), mode), 0) << p; }

const std::string custom_settings = "main_text = 0x1F\r\n";

const Unusable unusable[] = {
    // Permissions.
    {"VEKTAB.INI cannot be read", true, true,
     [](const fs::path& d) { write(d / "vektab.INI", custom_settings); chmod_to(d / "vektab.INI", 0200); },
     look_and_leave, 8, "vektab.INI: \nUnable to open configuration file", nullptr,
     [](const fs::path& d) { chmod_to(d / "vektab.INI", 0600); EXPECT_EQ(read(d / "vektab.INI"), custom_settings); }},
    {"no VEKTAB.INI and the program's directory cannot be written", true, true,
     [](const fs::path& d) { fs::remove(d / "vektab.INI"); chmod_to(d, 0555); },
     look_and_leave, 0, nullptr, "TOPIC 0",
     [](const fs::path& d) { EXPECT_FALSE(fs::exists(d / "vektab.INI")); }},
    {"INTERRUP.IDX cannot be read", true, true, [](const fs::path& d) { chmod_to(d / "interrup.idx", 0200); },
     look_and_leave, 0, "Building index file", "TOPIC 0", nullptr},
    {"no index and the list directory cannot be written", true, false, [](const fs::path& d) { chmod_to(d, 0555); },
     look_and_leave, 4, "INTERRUP.IDX: Unable to open file for writing", nullptr, nullptr},
    {"INTERRUP.A cannot be read", true, false,
     [](const fs::path& d) { fs::rename(d / "INTERRUP.LST", d / "INTERRUP.A"); chmod_to(d / "INTERRUP.A", 0200); },
     look_and_leave, 2, "Unable to open INTERRUP.A for reading", nullptr, nullptr},
    {"the list directory of the settings cannot be entered", true, false,
     [](const fs::path& d) {
         fs::create_directory(d / "lists");
         fs::rename(d / "INTERRUP.LST", d / "lists" / "INTERRUP.LST");
         write(d / "vektab.INI", "list_dir = " + dos_dir(d / "lists") + "\r\n");
         chmod_to(d / "lists", 0);
     },
     look_and_leave, 4, "INTERRUP.IDX: Unable to open file for writing", nullptr, nullptr},
    {"INTERRUP.LST cannot be read and there are no part files", true, false,
     [](const fs::path& d) { chmod_to(d / "INTERRUP.LST", 0200); },
     look_and_leave, 2, "Unable to open INTERRUP.A for reading", nullptr,
     [](const fs::path& d) { EXPECT_FALSE(fs::exists(d / "interrup.idx")); }},
    // A part that cannot be read ends the series as a missing one does.
    {"INTERRUP.B cannot be read", true, false,
     [](const fs::path& d) {
         fs::rename(d / "INTERRUP.LST", d / "INTERRUP.A");
         write(d / "INTERRUP.B", list_text(3, "SECOND"));
         chmod_to(d / "INTERRUP.B", 0200);
     },
     look_and_leave, 0, "sections: a\nRef file contains 60 lines", "TOPIC 0", nullptr},
    {"the topic's list file cannot be read", true, true, [](const fs::path& d) { chmod_to(d / "INTERRUP.LST", 0200); },
     "key Enter\n", 3, "interrup.lst: Unable to open file for reading", nullptr, nullptr},
    {"saving into a directory that cannot be written", true, true,
     [](const fs::path& d) { fs::create_directory(d / "ro"); chmod_to(d / "ro", 0555); },
     "key F4\ntype ro\\TOPIC.TXT\nkey Enter\nscreen\nkey x\nkey Esc\n", 0, nullptr, "cannot open RO\\TOPIC.TXT",
     [](const fs::path& d) { EXPECT_FALSE(fs::exists(d / "ro" / "TOPIC.TXT")); }},
    {"saving over a file that cannot be written", true, true,
     [](const fs::path& d) { write(d / "OLD.TXT", "kept\r\n"); chmod_to(d / "OLD.TXT", 0444); },
     "key F4\ntype OLD.TXT\nkey Enter\nscreen\nkey x\nkey Esc\n", 0, nullptr, "cannot open OLD.TXT",
     [](const fs::path& d) { EXPECT_EQ(read(d / "OLD.TXT"), "kept\r\n"); }},
    // Directories where files are expected.
    {"VEKTAB.INI is a directory", false, true,
     [](const fs::path& d) { fs::remove(d / "vektab.INI"); fs::create_directory(d / "vektab.INI"); },
     look_and_leave, 8, "Unable to open configuration file", nullptr,
     [](const fs::path& d) { EXPECT_TRUE(fs::is_directory(d / "vektab.INI")); }},
    {"INTERRUP.IDX is a directory", false, false, [](const fs::path& d) { fs::create_directory(d / "interrup.idx"); },
     look_and_leave, 4, "INTERRUP.IDX: Unable to open file for writing", nullptr,
     [](const fs::path& d) {
         EXPECT_TRUE(fs::is_directory(d / "interrup.idx"));
         size_t files = 0;
         for ([[maybe_unused]] const auto& e : fs::directory_iterator(d)) ++files;
         EXPECT_EQ(files, 3u) << "the build left its own file";
     }},
    {"INTERRUP.LST is a directory beside part files", false, false,
     [](const fs::path& d) {
         fs::rename(d / "INTERRUP.LST", d / "INTERRUP.A");
         fs::create_directory(d / "INTERRUP.LST");
     },
     look_and_leave, 0, "sections: a\nRef file contains 60 lines", "TOPIC 0", nullptr},
    {"INTERRUP.A is a directory", false, false,
     [](const fs::path& d) {
         fs::remove(d / "INTERRUP.LST");
         fs::create_directory(d / "INTERRUP.A");
     },
     look_and_leave, 2, "Unable to open INTERRUP.A for reading", nullptr, nullptr},
    {"the topic's list file is a directory", false, true,
     [](const fs::path& d) {
         fs::remove(d / "INTERRUP.LST");
         fs::create_directory(d / "INTERRUP.LST");
     },
     "key Enter\n", 3, "interrup.lst: Unable to open file for reading", nullptr, nullptr},
    {"saving under the name of a directory", false, true, [](const fs::path& d) { fs::create_directory(d / "SUB"); },
     "key F4\ntype SUB\nkey Enter\nscreen\nkey x\nkey Esc\n", 0, nullptr, "cannot open SUB", nullptr},
    // Saving a topic onto a file the viewer uses, as the user types it.
    {"saving over the list", false, true, [](const fs::path&) {},
     "key F4\ntype Interrup.Lst\nkey Enter\nscreen\nkey x\nkey Esc\n", 0, nullptr,
     "cannot save over INTERRUP.LST: the viewer uses it",
     [](const fs::path& d) { EXPECT_EQ(read(d / "INTERRUP.LST"), list_text(60)); }},
    {"saving over the index", false, true, [](const fs::path&) {},
     "key F4\ntype .\\INTERRUP.IDX\nkey Enter\nscreen\nkey x\nkey Esc\n", 0, nullptr,
     "cannot save over INTERRUP.IDX: the viewer uses it",
     [](const fs::path& d) { EXPECT_EQ(read(d / "interrup.idx").substr(0, 22), " 00000023  00 4C -- D>"); }},
    {"saving over the settings", false, true, [](const fs::path&) {},
     "key F4\ntype vektab.ini\nkey Enter\nscreen\nkey x\nkey Esc\n", 0, nullptr,
     "cannot save over VEKTAB.INI: the viewer uses it",
     [](const fs::path& d) { EXPECT_EQ(read(d / "vektab.INI").substr(0, 14), "; VEKTAB.INI -"); }},
    // Pipes and devices where files are expected: the same errors, at once
    // (an open of a pipe would wait for a writer, a read of /dev/zero never
    // ends).
    {"VEKTAB.INI is a pipe", false, true,
     [](const fs::path& d) { fs::remove(d / "vektab.INI"); mkfifo((d / "vektab.INI").c_str(), 0644); },
     look_and_leave, 8, "Unable to open configuration file", nullptr,
     [](const fs::path& d) { EXPECT_TRUE(fs::is_fifo(d / "vektab.INI")); }},
    {"VEKTAB.INI is /dev/zero", false, true,
     [](const fs::path& d) { fs::remove(d / "vektab.INI"); fs::create_symlink("/dev/zero", d / "vektab.INI"); },
     look_and_leave, 8, "Unable to open configuration file", nullptr, nullptr},
    {"INTERRUP.IDX is a pipe", false, false, [](const fs::path& d) { mkfifo((d / "interrup.idx").c_str(), 0644); },
     look_and_leave, 0, "Building index file", "TOPIC 0",
     [](const fs::path& d) { EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(d / "interrup.idx"))); }},
    {"INTERRUP.IDX is /dev/zero", false, false,
     [](const fs::path& d) { fs::create_symlink("/dev/zero", d / "interrup.idx"); },
     look_and_leave, 0, "Building index file", "TOPIC 0",
     [](const fs::path& d) { EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(d / "interrup.idx"))); }},
    {"INTERRUP.LST is a pipe and there are no part files", false, false,
     [](const fs::path& d) { fs::remove(d / "INTERRUP.LST"); mkfifo((d / "INTERRUP.LST").c_str(), 0644); },
     look_and_leave, 2, "Unable to open INTERRUP.A for reading", nullptr, nullptr},
    {"INTERRUP.LST is /dev/zero and there are no part files", false, false,
     [](const fs::path& d) { fs::remove(d / "INTERRUP.LST"); fs::create_symlink("/dev/zero", d / "INTERRUP.LST"); },
     look_and_leave, 2, "Unable to open INTERRUP.A for reading", nullptr, nullptr},
    {"INTERRUP.B is a pipe", false, false,
     [](const fs::path& d) {
         fs::rename(d / "INTERRUP.LST", d / "INTERRUP.A");
         mkfifo((d / "INTERRUP.B").c_str(), 0644);
     },
     look_and_leave, 0, "sections: a\nRef file contains 60 lines", "TOPIC 0", nullptr},
    {"the topic's list file is a pipe", false, true,
     [](const fs::path& d) { fs::remove(d / "INTERRUP.LST"); mkfifo((d / "INTERRUP.LST").c_str(), 0644); },
     "key Enter\n", 3, "interrup.lst: Unable to open file for reading", nullptr, nullptr},
    {"the topic's list file is /dev/zero", false, true,
     [](const fs::path& d) { fs::remove(d / "INTERRUP.LST"); fs::create_symlink("/dev/zero", d / "INTERRUP.LST"); },
     "key Enter\n", 3, "interrup.lst: Unable to open file for reading", nullptr, nullptr},
};

TEST_F(Faults, FilesAndDirectoriesThatCannotBeUsed) {
    const bool root = geteuid() == 0;
    std::string skipped;
    for (const Unusable& c : unusable) {
        SCOPED_TRACE(c.what);
        fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        write(at("INTERRUP.LST"), list_text(60));
        if (c.built) first_start();
        c.change(dir_);
        if (c.permissions && root) {
            // Permission bits do not stop root: the case runs as an
            // unprivileged user who owns the files.
            for (const auto& e : fs::recursive_directory_iterator(dir_)) lchown(e.path().c_str(), unprivileged_id, unprivileged_id);
            lchown(dir_.c_str(), unprivileged_id, unprivileged_id);
        }
        Result r = run(dir_, c.commands, {.unprivileged = c.permissions});
        if (c.permissions && root && (r.status == 126 || r.status == 127)) {
            skipped += std::string("\n  ") + c.what;
            continue;
        }
        EXPECT_EQ(r.status, c.status) << r.output.stdout_text();
        if (c.printed) {
            EXPECT_NE(r.output.stdout_text().find(c.printed), std::string::npos) << r.output.stdout_text();
        }
        if (c.on_screen) {
            EXPECT_NE(r.output.last_screen().find(c.on_screen), std::string::npos) << r.output.last_screen();
        }
        if (c.after) c.after(dir_);
    }
    if (!skipped.empty()) GTEST_SKIP() << "no unprivileged user to run these cases as:" << skipped;
}

}  // namespace
