// make_list: writes an Interrupt List of our own making, in the list's layout.
//
// The text is invented, but its shape is the real list's: a first line that
// names the release, section lines ("--------!---Name---"), one header line of
// dashes per topic with its category letter, interrupt number, AH and AL
// columns and an optional sub-register, a title line, register tables with
// tabs, CR LF line ends, topics sorted by interrupt, and the whole split into
// part files INTERRUP.A, INTERRUP.B, ... that joined give INTERRUP.LST.
//
//   make_list DIR [--topics N] [--parts N] [--seed N] [--no-joined] [--no-parts]
//
// The benchmarks use about 9,000 topics in 18 parts (about 6 MB, the size of
// the real list); the sample that ships in samples/list uses fewer.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// A xorshift generator: a run is repeated by giving the same seed. The state must not be 0, since
// every shift of 0 is 0 and it would stay there; main adds 1 to the scaled seed, so seed 0 starts
// at 1.
struct Rng {
    uint64_t s;
    uint32_t next() {
        s ^= s << 13;
        s ^= s >> 7;
        s ^= s << 17;
        return static_cast<uint32_t>(s >> 11);
    }
    // A value from 0 to n - 1. For n = 0 it gives 0 and leaves the state as it was.
    uint32_t below(uint32_t n) { return n ? next() % n : 0; }
};

const char* const categories = "AaBbCcDdEeFfGgHhIiJjKklMmNnOPpQRrSsTtUuVvWXy*-";

const char* const words[] = {
    "return",   "buffer",   "segment",  "offset",   "handle",   "device",  "driver",  "status",
    "memory",   "block",    "request",  "function", "register", "pointer", "table",   "version",
    "interrupt", "vector",  "resident", "program",  "installed", "check",  "file",    "drive",
    "sector",   "cluster",  "screen",   "cursor",   "keyboard", "mouse",   "network", "printer",
    "serial",   "port",     "timer",    "clock",    "error",    "code",    "flag",    "carry",
    "set",      "clear",    "on",       "if",       "the",      "of",      "to",      "and",
    "is",       "for",      "with",     "from",     "by",       "a",       "an",      "when",
    "called",   "must",     "may",      "will",     "not",      "be",      "this",    "only",
};
// Counted from the array, so words can be added freely, though that changes the text a given seed
// makes.
constexpr int word_count = sizeof words / sizeof words[0];

const char* const products[] = {
    "DOS 2+",    "DOS 3.1+", "DOS 4.0+",  "BIOS",      "VIDEO",      "DISK",     "MOUSE",
    "NETWORK",   "TSR",      "CACHE",     "EXTENDER",  "WINDOWS",    "KEYBOARD", "PRINTER",
    "COMMS",     "SOUND",    "SECURITY",  "EMULATOR",  "DEBUGGER",   "SHELL",    "POWER",
};
constexpr int product_count = sizeof products / sizeof products[0];

// make_topic draws from these with a literal 9, which has to follow the length of this array.
const char* const registers[] = {"AX", "BX", "CX", "DX", "SI", "DI", "BP", "DS", "ES"};

// The mask keeps the low four bits, so hex2 can pass its value unmasked: 0x2F gives "2" from the
// shifted half and "F" from the rest.
char hex_digit(unsigned v) { return "0123456789ABCDEF"[v & 15]; }

std::string hex2(unsigned v) { return {hex_digit(v >> 4), hex_digit(v)}; }

// Both limits are included: for 2 and 6, below(5) adds 0 to 4 to the 2. max_words must not be less
// than min_words.
std::string sentence(Rng& rng, int min_words, int max_words) {
    std::string s;
    int n = min_words + static_cast<int>(rng.below(static_cast<uint32_t>(max_words - min_words + 1)));
    for (int i = 0; i < n; ++i) {
        if (i) s += ' ';
        s += words[rng.below(word_count)];
    }
    if (!s.empty()) s[0] = static_cast<char>(s[0] >= 'a' && s[0] <= 'z' ? s[0] - 32 : s[0]);
    return s;
}

std::string upper(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    return s;
}

// One topic, header line first, every line ended by CR LF.
std::string make_topic(Rng& rng, char category, unsigned intno, int ah, int al, bool sub) {
    // The columns have fixed widths, with dashes where a value is absent. Category D, interrupt
    // 21h, AH 3Dh and nothing else gives "--------D-213D--------", 22 characters, and the padding
    // brings it to 40.
    std::string t = "--------";
    t += category;
    t += '-';
    t += hex2(intno);
    t += ah < 0 ? std::string("--") : hex2(static_cast<unsigned>(ah));
    t += al < 0 ? std::string("--") : hex2(static_cast<unsigned>(al));
    std::string reg = "--", val = "----";
    // Drawn once and kept, so that the header line and the register table below name the same
    // register and value.
    if (sub) {
        reg = registers[rng.below(9)];
        val = hex2(rng.below(256)) + hex2(rng.below(256));
    }
    t += reg + val;
    while (t.size() < 40) t += '-';
    t += "\r\n";

    std::string title = "INT " + hex2(intno) + " - " + products[rng.below(product_count)] + " - " +
                        upper(sentence(rng, 2, 6));
    // One title in forty is overlong: the tail has 65 characters, so with "INT 21 - " before it
    // the title always passes 67.
    if (rng.below(40) == 0) title += " AND A RATHER LONG TAIL THAT RUNS PAST THE SIXTY-SEVEN CHARACTERS";
    t += title + "\r\n";

    if (ah >= 0) t += "\tAH = " + hex2(static_cast<unsigned>(ah)) + "h\r\n";
    if (al >= 0) t += "\tAL = " + hex2(static_cast<unsigned>(al)) + "h\r\n";
    if (sub) t += "\t" + reg + " = " + val + "h\r\n";
    int args = static_cast<int>(rng.below(3));
    for (int i = 0; i < args; ++i)
        t += std::string("\t") + registers[rng.below(9)] + " = " + sentence(rng, 2, 5) + "\r\n";
    t += "Return: CF clear if successful\r\n";
    t += "\t    AX = " + sentence(rng, 1, 4) + "\r\n";
    t += "\tCF set on error\r\n";
    t += "\t    AX = error code\r\n";
    if (rng.below(4) != 0) {
        t += "Notes:\t" + sentence(rng, 4, 9) + "\r\n";
        // 0 to 23 further lines, which is where topics differ most in length.
        int more = static_cast<int>(rng.below(24));
        for (int i = 0; i < more; ++i) t += "\t  " + sentence(rng, 4, 10) + "\r\n";
        // A blank line can stand inside a topic, before its SeeAlso line, so it does not mark the
        // end of one.
        if (rng.below(3) == 0) t += "\r\n";
    }
    t += "SeeAlso: AH=" + hex2(rng.below(256)) + "h,INT " + hex2(rng.below(256)) + "/AX=" +
         hex2(rng.below(256)) + hex2(rng.below(256)) + "h\r\n";
    return t;
}

// The '!' stands in the column where a topic has its category letter. The body is 3 to 8 lines.
std::string make_section(Rng& rng, const char* name) {
    std::string t = "--------!---";
    t += name;
    while (t.size() < 40) t += '-';
    t += "\r\n";
    int n = 3 + static_cast<int>(rng.below(6));
    for (int i = 0; i < n; ++i) t += sentence(rng, 5, 11) + "\r\n";
    return t;
}

bool write_file(const std::string& path, const std::string& data) {
    // Binary mode, so that the CR LF pairs already in the data are written unchanged.
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        std::perror(path.c_str());
        return false;
    }
    bool ok = std::fwrite(data.data(), 1, data.size(), f) == data.size();
    // fclose stands first in the condition so that it runs even after a short write; buffered data
    // may fail only here.
    ok = std::fclose(f) == 0 && ok;
    if (!ok) std::perror(path.c_str());
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr,
                     "usage: make_list DIR [--topics N] [--parts N] [--seed N] [--no-joined] [--no-parts]\n");
        return 2;
    }
    std::string dir = argv[1];
    long topics = 9000, parts = 18;
    uint64_t seed = 1995;
    bool joined = true, split = true;
    for (int i = 2; i < argc; ++i) {
        std::string a = argv[i];
        // An option that comes last, without its value, fails these tests and ends as an unknown
        // argument.
        if (a == "--topics" && i + 1 < argc) topics = std::strtol(argv[++i], nullptr, 10);
        else if (a == "--parts" && i + 1 < argc) parts = std::strtol(argv[++i], nullptr, 10);
        else if (a == "--seed" && i + 1 < argc) seed = std::strtoull(argv[++i], nullptr, 10);
        else if (a == "--no-joined") joined = false;
        else if (a == "--no-parts") split = false;
        else {
            std::fprintf(stderr, "make_list: unknown argument %s\n", a.c_str());
            return 2;
        }
    }
    // Each part's name ends in one letter, hence 26 at most. Text that is not a number reads as 0
    // and is refused here too.
    if (topics < 1 || parts < 1 || parts > 26) {
        std::fprintf(stderr, "make_list: need at least one topic and 1 to 26 parts\n");
        return 2;
    }
    Rng rng{seed * 2654435761u + 1};

    // A chunk is never divided between two part files.
    std::vector<std::string> chunks;  // the first line, sections and topics, in order
    chunks.push_back("Interrupt List sample release 1, generated for testing\r\n"
                     "This text is invented; it has the layout of the real list.\r\n\r\n");
    chunks.push_back(make_section(rng, "Contributors"));
    chunks.push_back(make_section(rng, "Category Letters"));
    // Spread the topics over the interrupts in ascending order, some with many
    // functions (like INT 21), most with a few.
    long made = 0;
    for (unsigned intno = 0; intno < 256 && made < topics; ++intno) {
        long left_ints = 256 - intno;
        // The average for the interrupts still to come, worked out anew each time, so a large
        // count here makes the later ones smaller. 9,000 topics start with 9000 / 256 = 35.
        long share = (topics - made) / left_ints;
        // With a share of 35, an ordinary interrupt gets 17 to 52 topics, and 21h or 2Fh would get
        // 710.
        long count = intno == 0x21 || intno == 0x2F ? share * 20 + 10 : share / 2 + rng.below(static_cast<uint32_t>(share + 1));
        // In a short list the share falls to 0; two interrupts in three then get one topic and the
        // others none.
        if (count < 1) count = rng.below(3) ? 1 : 0;
        // The last interrupt takes all that is left, so the total is exactly the number asked for.
        if (intno == 255) count = topics - made;
        if (count > topics - made) count = topics - made;
        int ah = 0;
        for (long k = 0; k < count; ++k) {
            char cat = categories[rng.below(static_cast<uint32_t>(std::strlen(categories)))];
            // Only an interrupt's first topic may lack AH, which keeps the AH values after it in
            // ascending order.
            int this_ah = k == 0 && rng.below(3) == 0 ? -1 : ah;
            int al = rng.below(3) == 0 ? static_cast<int>(rng.below(256)) : -1;
            bool sub = rng.below(6) == 0;
            chunks.push_back(make_topic(rng, cat, intno, this_ah, al, sub));
            ++made;
            // Half the time AH stays, so neighbouring topics can share it; otherwise it grows by 1
            // to 3. Once it reaches 255 the rest of the interrupt's topics stay there.
            if (rng.below(2)) ah += 1 + static_cast<int>(rng.below(3));
            if (ah > 255) ah = 255;
        }
        // Puts a section among the topics as well; a list whose topics run out before this
        // interrupt has none.
        if (intno == 0x7F) chunks.push_back(make_section(rng, "Appendix"));
    }

    std::string all;
    for (auto& c : chunks) all += c;
    if (joined && !write_file(dir + "/INTERRUP.LST", all)) return 1;
    if (split) {
        // Rounded up past the average: 6,000,000 bytes in 18 parts give 333,334. A part closes
        // with the chunk that reaches this size, so it may run over, and the last part takes
        // whatever remains. With few chunks the later parts are empty files, but they are still
        // written.
        size_t target = all.size() / static_cast<size_t>(parts) + 1;
        size_t i = 0;
        for (long p = 0; p < parts; ++p) {
            std::string part;
            while (i < chunks.size() && (part.size() < target || p == parts - 1)) part += chunks[i++];
            std::string name = dir + "/INTERRUP." + static_cast<char>('A' + p);
            if (!write_file(name, part)) return 1;
        }
    }
    std::printf("%ld topics, %zu bytes\n", made, all.size());
    return 0;
}
