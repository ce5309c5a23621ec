// A long seeded random walk of keys through the viewer on a generated list of
// the real list's size, in both listings. After every key the screen is
// compared with an independent model of the files' lines: the rows of the
// band are the file's lines in order from the top line the key must give, the
// cursor line is the one highlighted row and stays within the band, and
// prompts, messages and the help screen show what they must. The heap is
// sampled along the way and must not grow.
//
// The walk runs the viewer in this process, on the same PC and scripted
// console as vektab-drive, which is much faster than a driver process.
// SOAK_KEYS and SOAK_SEED override the length and the seed, SOAK_ROWS the
// screen's rows (25), and SOAK_JOINED=1 walks INTERRUP.LST instead of the
// 18 part files.
#include <gtest/gtest.h>
#include <malloc.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <sstream>
#include <string>

#include "list_model.h"
#include "tools/command_output.h"
#include "viewer/pc/dos_main.h"
#include "viewer/pc/machine.h"
#include "viewer/pc/scan_codes.h"
#include "viewer/pc/scripted_console.h"

#if defined(__SANITIZE_ADDRESS__)
#define SOAK_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SOAK_ASAN 1
#endif
#endif
#ifdef SOAK_ASAN
// The sanitizer runtime's count of the bytes the program holds (declared
// here: not every compiler ships the header that declares it).
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

namespace fs = std::filesystem;
using soak::FileModel;

// Key codes as the viewer reads them.
constexpr uint16_t k_esc = 0x011B, k_enter = 0x1C0D, k_backspace = 0x0E08;
constexpr uint16_t k_f1 = 0x3B00, k_f2 = 0x3C00, k_f3 = 0x3D00, k_f4 = 0x3E00;
constexpr uint16_t k_home = 0x4700, k_up = 0x4800, k_pgup = 0x4900;
constexpr uint16_t k_end = 0x4F00, k_down = 0x5000, k_pgdn = 0x5100;
constexpr uint16_t k_h = 0x2368, k_s = 0x1F73, k_r = 0x1372, k_t = 0x1474;
constexpr uint16_t k_upper_h = 0x2348, k_upper_s = 0x1F53, k_upper_r = 0x1352, k_upper_t = 0x1454;
// Keys that are no command in either listing.
constexpr uint16_t ignored_keys[] = {0x4B00, 0x4D00, 0x0F09, 0x1F13, 0x1F00, 0x2D78, 0x3920};

constexpr uint8_t main_text = 0x02, selected = 0x31;
const char* const not_found = "Your search string was not found";
const char* const no_string = "There is no current search string";
const char* const search_prompt = "Enter string to search for: ";
const char* const save_prompt = "Enter filename to save to: ";

const char* key_name(uint16_t code) {
    switch (code) {
    case k_esc: return "Esc";
    case k_enter: return "Enter";
    case k_home: return "Home";
    case k_up: return "Up";
    case k_pgup: return "PgUp";
    case k_end: return "End";
    case k_down: return "Down";
    case k_pgdn: return "PgDn";
    default: return "a key";
    }
}

size_t heap_in_use() {
#ifdef SOAK_ASAN
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

long rss_kib() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Where one listing stands: its top line and the cursor's screen row.
struct View {
    size_t top = 0;
    uint16_t cursor = 4;
};

class Walk {
public:
    Walk(const fs::path& dir, uint16_t rows, uint64_t seed, long keys)
        : dir_(dir), rows_(rows), visible_(uint16_t(rows - 4)), rng_(seed), keys_left_(keys),
          sample_step_(std::max(1000L, keys / 20)) {}
    // A walk of the given keys in this order, checked the same way.
    Walk(const fs::path& dir, uint16_t rows, std::deque<uint16_t> script)
        : Walk(dir, rows, 0, long(script.size())) {
        script_ = std::move(script);
    }

    // Called whenever the viewer waits for input with nothing queued: checks
    // what the last key did, then queues the next one.
    bool idle(pc::ScriptedConsole& c) {
        if (!index_) {
            // Every model is made before the walk starts, so that the heap
            // samples measure the viewer and not the model.
            index_ = std::make_unique<FileModel>(soak::index_model(slurp(dir_ / "interrup.idx")));
            if (index_->lines() == 0) return fail("the index is empty");
            for (const auto& entry : fs::directory_iterator(dir_)) {
                std::string name = entry.path().filename().string();
                if (name.rfind("INTERRUP.", 0) == 0 && name != "INTERRUP.IDX")
                    parts_[name] = soak::list_model(slurp(entry.path()));
            }
        } else if (!check(c)) {
            return false;
        }
        if (failed_) return false;
        if (keys_left_ <= 0) return leave(c);
        if (queued_.empty()) plan();
        uint16_t code = queued_.front();
        queued_.pop_front();
        apply(code);
        c.key(code);
        --keys_left_;
        ++keys_sent_;
        // Sampled in the reference list with nothing pending, where the same
        // blocks and the one index stream are held every time (the detail
        // listing holds its list file's stream besides).
        if (keys_sent_ >= next_sample_ && mode_ == Mode::ref && pending_ == Pending::none) {
            samples_.push_back(heap_in_use());
            rss_samples_.push_back(rss_kib());
            next_sample_ = (keys_sent_ / sample_step_ + 1) * sample_step_;
        }
        return true;
    }

    // The viewer started again after it ended on a line too long for it: it
    // shows the reference list from its first line.
    void restarted(const std::string& why) {
        mode_ = Mode::ref;
        pending_ = Pending::none;
        ref_ = View{};
        ref_search_.clear();
        queued_.clear();
        leaving_ = false;
        ++counts_["starts again after " + why];
    }

    bool failed() const { return failed_; }
    const std::string& failure() const { return failure_; }
    long keys_sent() const { return keys_sent_; }
    const std::vector<size_t>& heap_samples() const { return samples_; }
    const std::vector<long>& rss_samples() const { return rss_samples_; }
    const std::map<std::string, long>& counts() const { return counts_; }

private:
    enum class Mode { ref, detail };
    enum class Pending { none, search_prompt, save_prompt, message, help };

    const FileModel& model() const { return mode_ == Mode::ref ? *index_ : *part_; }
    View& view() { return mode_ == Mode::ref ? ref_ : detail_; }
    std::string& search_string() { return mode_ == Mode::ref ? ref_search_ : detail_search_; }

    bool fail(const std::string& what) {
        if (!failed_) {
            failed_ = true;
            failure_ = "after key " + std::to_string(keys_sent_) + " (" + last_action_ + "): " + what;
        }
        return false;
    }

    // --- choosing keys -----------------------------------------------------

    uint32_t below(uint32_t n) { return std::uniform_int_distribution<uint32_t>(0, n - 1)(rng_); }

    // A word of at least four letters from a random line of the listing, or
    // sometimes a string that is nowhere.
    std::string pattern() {
        if (below(10) == 0) return "QZXJ";
        const FileModel& m = model();
        for (int tries = 0; tries < 20; ++tries) {
            const std::string& row = m.shown[below(uint32_t(m.lines()))];
            std::vector<std::string> words;
            std::string w;
            for (char ch : row + ' ') {
                if (std::isalpha(uint8_t(ch))) {
                    w += ch;
                } else {
                    if (w.size() >= 4) words.push_back(w);
                    w.clear();
                }
            }
            if (!words.empty()) {
                std::string p = words[below(uint32_t(words.size()))];
                if (below(2)) for (char& ch : p) ch = char(std::tolower(uint8_t(ch)));
                return p;
            }
        }
        return "QZXJ";
    }

    void plan() {
        auto one = [&](uint16_t code, const char* name) {
            queued_.push_back(code);
            last_action_ = name;
        };
        if (!script_.empty()) {
            uint16_t code = script_.front();
            script_.pop_front();
            return one(code, key_name(code));
        }
        uint32_t r = below(1000);
        // A message or the help screen takes any key; the next action
        // starts after it.
        if (pending_ == Pending::message || pending_ == Pending::help)
            return one(ignored_keys[below(7)], "a key to go on");
        if (mode_ == Mode::detail && r < 40) return one(k_esc, "Esc");
        if (r < 300) return one(k_down, "Down");
        if (r < 520) return one(k_up, "Up");
        if (r < 620) return one(k_pgdn, "PgDn");
        if (r < 720) return one(k_pgup, "PgUp");
        if (r < 740) return one(k_home, "Home");
        if (r < 760) return one(k_end, "End");
        if (r < 840) return one(mode_ == Mode::ref ? k_enter : ignored_keys[below(7)], "Enter");
        if (r < 880) {
            queued_.push_back(below(2) ? k_f2 : k_s);
            std::string p = below(40) ? pattern() : "";
            if (below(20) == 0) p += "x";  // typed and taken back
            for (char ch : p) queued_.push_back(pc::key::char_key(uint8_t(ch)));
            if (!p.empty() && p.back() == 'x' && below(2)) queued_.push_back(k_backspace);
            queued_.push_back(below(15) ? k_enter : k_esc);
            last_action_ = "search for \"" + p + "\"";
            return;
        }
        if (r < 920) return one(below(2) ? k_f3 : k_r, "repeat search");
        if (r < 940) {
            return one(below(2) ? k_f1 : k_h, "help");
        }
        if (r < 960) {
            // In the reference list a file name prompt that is cancelled; in
            // the detail listing keys that do nothing there.
            one(below(2) ? k_f4 : k_t, "save prompt cancelled");
            if (mode_ == Mode::ref) {
                queued_.push_back(pc::key::char_key('q'));
                queued_.push_back(k_esc);
            }
            return;
        }
        one(ignored_keys[below(7)], "a key that is no command");
    }

    // At the end: out of prompts and messages, out of the detail listing,
    // and Esc in the reference list ends the program.
    bool leave(pc::ScriptedConsole& c) {
        if (leaving_) return false;
        for (int i = 0; i < 6; ++i) c.key(k_esc);
        leaving_ = true;
        return true;
    }

    // --- what each key must do ----------------------------------------------

    void move(uint16_t code) {
        View& v = view();
        const size_t n = model().lines();
        switch (code) {
        case k_down:
            if (v.cursor + 1 < rows_) ++v.cursor;
            else if (v.top + visible_ < n) ++v.top;
            break;
        case k_up:
            if (v.cursor > 4) --v.cursor;
            else if (v.top > 0) --v.top;
            break;
        case k_pgdn:
            if (v.top + visible_ < n) v.top = std::min(v.top + visible_, n - visible_);
            break;
        case k_pgup: v.top = v.top > visible_ ? v.top - visible_ : 0; break;
        case k_home: v = View{}; break;
        case k_end: v = View{model().end_top(visible_), 4}; break;
        }
    }

    void run_search(const std::string& p) {
        ++counts_["searches"];
        View& v = view();
        const FileModel& m = model();
        if (!p.empty()) {
            // A match in the loaded pages is found in the row as drawn, one
            // in the rest of the file in the line as it stands; where the two
            // differ the line may be either.
            for (size_t i = v.top + (v.cursor - 4) + 1; i < m.lines(); ++i) {
                bool paged = soak::folded_contains(m.paged[i], p);
                bool scanned = soak::folded_contains(m.scanned[i], p);
                if (paged && scanned) {
                    v = View{i, 4};
                    if (search_first_ == npos) search_first_ = i;
                    search_last_ = i;
                    ++counts_["found"];
                    return;
                }
                if ((paged || scanned) && search_first_ == npos) search_first_ = i;
            }
        }
        ++counts_["not found"];
        pending_ = Pending::message;
        message_ = not_found;
    }

    void apply(uint16_t code) {
        search_first_ = search_last_ = npos;
        switch (pending_) {
        case Pending::message:
        case Pending::help:
            pending_ = Pending::none;  // any key ends them
            return;
        case Pending::search_prompt:
        case Pending::save_prompt:
            if (code == k_esc) {
                pending_ = Pending::none;
            } else if (code == k_enter) {
                bool search = pending_ == Pending::search_prompt;
                pending_ = Pending::none;
                if (search) {
                    search_string() = typed_;
                    run_search(typed_);
                }
            } else if (code == k_backspace) {
                if (!typed_.empty()) typed_.pop_back();
            } else if (typed_.size() < 79 - prompt_text().size()) {
                typed_ += char(code & 0xFF);
            }
            return;
        case Pending::none: break;
        }
        switch (code) {
        case k_down: case k_up: case k_pgdn: case k_pgup: case k_home: case k_end:
            move(code);
            return;
        case k_f1: case k_h: case k_upper_h:
            pending_ = Pending::help;
            return;
        case k_f2: case k_s: case k_upper_s:
            pending_ = Pending::search_prompt;
            typed_.clear();
            return;
        case k_f3: case k_r: case k_upper_r:
            if (search_string().empty()) {
                pending_ = Pending::message;
                message_ = no_string;
            } else {
                run_search(search_string());
            }
            return;
        }
        if (mode_ == Mode::ref) {
            if (code == k_f4 || code == k_t || code == k_upper_t) {
                pending_ = Pending::save_prompt;
                typed_.clear();
            } else if (code == k_enter) {
                open_topic();
            }
        } else if (code == k_esc) {
            mode_ = Mode::ref;
        }
    }

    void open_topic() {
        size_t line = ref_.top + (ref_.cursor - 4);
        if (line >= index_->lines()) return;  // a blank row below the last line
        const std::string& raw = index_->bytes.substr(size_t(index_->starts[line]), 9);
        std::string name = raw[0] == ' ' ? "INTERRUP.LST" : std::string("INTERRUP.") + char(std::toupper(raw[0]));
        display_ = raw[0] == ' ' ? "interrup.lst" : std::string("interrup.") + raw[0];
        auto part = parts_.find(name);
        if (part == parts_.end()) {
            fail("index line " + std::to_string(line) + " names " + name + ", which is not there");
            return;
        }
        part_ = &part->second;
        size_t top = part_->line_at(int32_t(std::stol(raw.substr(1, 8), nullptr, 16)));
        if (top == npos) {
            fail("index line " + std::to_string(line) + " names no line start of " + name);
            return;
        }
        mode_ = Mode::detail;
        detail_ = View{top, 4};
        detail_search_.clear();
        ++counts_["topics opened"];
    }

    std::string prompt_text() const { return pending_ == Pending::save_prompt ? save_prompt : search_prompt; }

    // --- what the screen must show -------------------------------------------

    bool band_matches(pc::ScriptedConsole& c, size_t top) const {
        const FileModel& m = model();
        for (uint16_t k = 0; k < visible_; ++k) {
            size_t line = top + k;
            const std::string want = line < m.lines() ? m.shown[line] : std::string(80, ' ');
            if (c.row(uint16_t(4 + k)).compare(0, 80, want) != 0) return false;
        }
        return true;
    }

    std::string band_dump(pc::ScriptedConsole& c, size_t top) const {
        std::string s;
        const FileModel& m = model();
        for (uint16_t k = 0; k < visible_; ++k) {
            s += "\n  screen " + c.row(uint16_t(4 + k)).substr(0, 80);
            if (top + k < m.lines()) s += "\n  model  " + m.shown[top + k];
        }
        return s;
    }

    bool check(pc::ScriptedConsole& c) {
        if (leaving_) return true;
        View& v = view();
        if (v.cursor < 4 || v.cursor >= rows_) return fail("the model's cursor left the band");
        switch (pending_) {
        case Pending::help:
            if (c.row(3).compare(1, 20, " Keyboard commands: ") != 0) return fail("no help screen");
            return true;
        case Pending::message:
            if (c.row(2).compare(0, message_.size(), message_) != 0)
                return fail("row 2 shows \"" + c.row(2) + "\", not the message \"" + message_ + "\"");
            break;
        case Pending::search_prompt:
        case Pending::save_prompt: {
            std::string want = prompt_text() + typed_ + '\xFE';
            if (c.row(2).compare(0, want.size(), want) != 0)
                return fail("row 2 shows \"" + c.row(2) + "\", not the prompt with \"" + typed_ + "\"");
            break;
        }
        case Pending::none:
            if (mode_ == Mode::detail) {
                if (c.row(2).compare(1, display_.size(), display_) != 0)
                    return fail("row 2 does not name " + display_ + ": " + c.row(2));
            } else if (c.row(2).compare(0, 9, "INT AH AL") != 0) {
                return fail("row 2 is not the reference list's header");
            }
            break;
        }
        if (!band_matches(c, v.top)) {
            size_t found = npos;
            if (search_first_ != npos) {
                // A line matched in one form only lies before the one both
                // forms match: the viewer may have stopped there.
                for (size_t i = search_first_; i <= search_last_ && found == npos; ++i)
                    if (band_matches(c, i)) found = i;
                if (found != npos) ++counts_["matches in one form only"];
            }
            if (found == npos) return fail("the band is not the file's lines from line " + std::to_string(v.top) + band_dump(c, v.top));
            v.top = found;
        }
        // The cursor line is the one highlighted row (not while a prompt or
        // message waits: the key loop has painted it back by then).
        for (uint16_t r = 4; r < rows_; ++r) {
            uint8_t want = pending_ == Pending::none && r == v.cursor ? selected : main_text;
            for (uint16_t col = 0; col < 80; ++col)
                if (c.attribute(r, col) != want)
                    return fail("row " + std::to_string(r) + " has attribute " + std::to_string(c.attribute(r, col)) +
                                " with the cursor on row " + std::to_string(v.cursor));
        }
        return true;
    }

    static constexpr size_t npos = std::string::npos;
    fs::path dir_;
    uint16_t rows_, visible_;
    std::mt19937_64 rng_;
    long keys_left_;
    long keys_sent_ = 0, next_sample_ = 1000, sample_step_;
    bool failed_ = false, leaving_ = false;
    std::string failure_, last_action_ = "start";
    std::unique_ptr<FileModel> index_;
    std::map<std::string, FileModel> parts_;
    const FileModel* part_ = nullptr;
    std::string display_;
    Mode mode_ = Mode::ref;
    Pending pending_ = Pending::none;
    View ref_, detail_;
    std::string ref_search_, detail_search_, typed_, message_;
    size_t search_first_ = npos, search_last_ = npos;
    std::deque<uint16_t> queued_, script_;
    std::vector<size_t> samples_;
    std::vector<long> rss_samples_;
    std::map<std::string, long> counts_;
};

long env_or(const char* name, long fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::strtol(v, nullptr, 10) : fallback;
}

TEST(Soak, ARandomWalkKeepsTheListsInStepWithTheFiles) {
#ifdef SOAK_ASAN
    const long keys = env_or("SOAK_KEYS", 20000);  // the sanitizers make each key far slower
#else
    const long keys = env_or("SOAK_KEYS", 100000);
#endif
    const uint64_t seed = uint64_t(env_or("SOAK_SEED", 1994));
    fs::path dir = fs::temp_directory_path() / ("vektab-soak-" + std::to_string(getpid()));
    fs::create_directories(dir);
    // The real list's size, in part files, as the generator makes it.
    const bool joined = env_or("SOAK_JOINED", 0) != 0;
    const uint16_t rows = uint16_t(env_or("SOAK_ROWS", 25));
    ASSERT_TRUE(tools::run_for_output({MAKE_LIST, dir.string(), joined ? "--no-parts" : "--no-joined"}).ok);

    pc::ScriptedConsole console({rows, 80, true});
    Walk walk(dir, rows, seed, keys);
    console.on_idle = [&](pc::ScriptedConsole& c) { return walk.idle(c); };
    pc::MachineOptions options;
    options.program_path = pc::host_to_dos_path((dir / "VEKTAB.EXE").string());

    const long rss_before = rss_kib();
    auto start = std::chrono::steady_clock::now();
    int status = pc::run_program(console, options, dos_main);
    // The viewer ends on lines too long for its fixed buffers: a search that
    // meets one too long for the last row of the scan area gives the overrun
    // report (status 1), a read that stops more than 100 bytes before a
    // line's end error 5 with those bytes. The walk checks the report and
    // goes on in the viewer started again.
    while ((status == 1 || status == 5) && !walk.failed() && walk.keys_sent() < keys) {
        const std::string& out = console.stdout_text();
        if (status == 1) {
            size_t at = out.rfind("\nSearch overrun:\ncount = ");
            ASSERT_NE(at, std::string::npos) << out;
            long count = 0, iaddr = 0, saddr = 0;
            ASSERT_EQ(std::sscanf(out.c_str() + at, "\nSearch overrun:\ncount = %ld\niaddr=%ld, saddr=%ld", &count,
                                  &iaddr, &saddr), 3);
            EXPECT_EQ(saddr - iaddr, count * 91);
            walk.restarted("the search overrun report");
        } else {
            const std::string tail = ": Invalid data format\n";
            ASSERT_GE(out.size(), tail.size() + 100) << out;
            ASSERT_EQ(out.compare(out.size() - tail.size(), tail.size(), tail), 0) << out;
            const std::string ahead = out.substr(out.size() - tail.size() - 100, 100);
            // The line's end, with the whole run of CR and LF after it, is
            // not within those bytes.
            size_t end = ahead.find_first_of("\r\n");
            EXPECT_TRUE(end == std::string::npos || ahead.find_first_not_of("\r\n", end) == std::string::npos)
                << "error 5 for a line that ends within the bytes after the read: " << ahead;
            walk.restarted("error 5 on a long line");
        }
        console.clear_stdout();
        status = pc::run_program(console, options, dos_main);
    }
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const long rss_after = rss_kib();

    EXPECT_FALSE(walk.failed()) << walk.failure();
    if (!walk.failed()) {
        EXPECT_EQ(walk.keys_sent(), keys);
        EXPECT_EQ(status, 0) << console.stdout_text();
    }
    std::printf("walk of %ld keys (seed %llu) in %.2f s; resident %ld KiB before the viewer and its model, %ld KiB after\n", walk.keys_sent(),
                (unsigned long long)seed, seconds, rss_before, rss_after);
    for (const auto& [what, n] : walk.counts()) std::printf("  %s: %ld\n", what.c_str(), n);
    const auto& heap = walk.heap_samples();
    if (heap.size() >= 2) {
        std::printf("  heap in use: %zu bytes at the first sample, %zu at the last (%zu samples); resident %ld KiB, %ld KiB\n",
                    heap.front(), heap.back(), heap.size(), walk.rss_samples().front(), walk.rss_samples().back());
        // A stream buffer of 64 KiB may or may not be held at a sample; a
        // leak over 100,000 keys would be far more than that.
        for (size_t h : heap) EXPECT_LE(h, heap.front() + 128 * 1024) << "the heap grew during the walk";
    }
    fs::remove_all(dir);
}

// A list file built to trip the detail listing's backward reload: a topic
// of 500 short lines, so that the 10000 bytes before a page start hold more
// lines than the page's 395 rows, and runs of identical lines (a repeated
// register line, runs of empty lines) between lines that tell the runs apart,
// so that a reload that took the first equal row would land in another run.
std::string short_and_repeated_list() {
    std::string t = "Interrupt List fixture of short and repeated lines\r\n\r\n";
    auto topic = [&](int n, const std::string& body) {
        char header[64];
        std::snprintf(header, sizeof header, "--------D-21%02X--------------------------\r\n", n & 0xFF);
        t += header;
        t += "INT 21 - FIXTURE - TOPIC " + std::to_string(n) + "\r\n" + body;
    };
    auto ordinary = [](int n) {
        std::string body;
        for (int i = 0; i < 12; ++i)
            body += "\tline " + std::to_string(i) + " of an ordinary topic number " + std::to_string(n) + "\r\n";
        return body;
    };
    int n = 0;
    for (; n < 40; ++n) topic(n, ordinary(n));
    std::string shorts;
    for (int i = 0; i < 500; ++i) shorts += "go on " + std::to_string(i) + "\r\n";
    topic(n++, shorts);
    for (; n < 60; ++n) topic(n, ordinary(n));
    std::string runs;
    for (int b = 0; b < 80; ++b) {
        for (int i = 0; i < 8; ++i) runs += "\tCF set on error, AX = error code (see the table below)\r\n";
        runs += "block " + std::to_string(b) + " of the runs of identical lines\r\n";
        for (int i = 0; i < 2; ++i) runs += "\r\n";
        runs += "after the empty lines of block " + std::to_string(b) + "\r\n";
    }
    topic(n++, runs);
    for (; n < 120; ++n) topic(n, ordinary(n));
    return t;
}

// Opens the first topic of the fixture, goes to the end of the list file
// and, one key at a time, up to its first line and down to its last again,
// then the same by pages: after every key the band must be the file's lines
// in order from the line the key must bring to the top.
TEST(Soak, EndToTheTopAndBackOverShortAndRepeatedLines) {
    fs::path dir = fs::temp_directory_path() / ("vektab-soak-lines-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string list = short_and_repeated_list();
    {
        std::ofstream(dir / "INTERRUP.LST", std::ios::binary) << list;
    }
    const size_t lines = soak::list_model(list).lines();
    ASSERT_GT(lines, 2000u);
    std::deque<uint16_t> script = {k_enter, k_end};
    script.insert(script.end(), lines + 3, k_up);
    script.insert(script.end(), lines + 3, k_down);
    script.push_back(k_end);
    script.insert(script.end(), lines / 21 + 3, k_pgup);
    script.insert(script.end(), lines / 21 + 3, k_pgdn);
    script.push_back(k_home);
    script.push_back(k_end);
    for (int i = 0; i < 30; ++i) {
        script.insert(script.end(), 40, k_up);
        script.push_back(k_pgup);
    }

    pc::ScriptedConsole console({25, 80, true});
    Walk walk(dir, 25, script);
    console.on_idle = [&](pc::ScriptedConsole& c) { return walk.idle(c); };
    pc::MachineOptions options;
    options.program_path = pc::host_to_dos_path((dir / "VEKTAB.EXE").string());
    int status = pc::run_program(console, options, dos_main);
    EXPECT_FALSE(walk.failed()) << walk.failure();
    EXPECT_EQ(walk.keys_sent(), long(script.size()));
    EXPECT_EQ(status, 0) << console.stdout_text();

    // And a random walk over the same list.
    pc::ScriptedConsole again({25, 80, true});
    Walk random(dir, 25, 7, 20000);
    again.on_idle = [&](pc::ScriptedConsole& c) { return random.idle(c); };
    status = pc::run_program(again, options, dos_main);
    EXPECT_FALSE(random.failed()) << random.failure();
    EXPECT_EQ(random.keys_sent(), 20000);
    EXPECT_EQ(status, 0) << again.stdout_text();
    fs::remove_all(dir);
}

}  // namespace
