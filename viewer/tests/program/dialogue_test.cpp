// The prompt and its blinking mark, status messages, the help screen and the
// fatal errors.
#include <string>
#include <vector>

#include "viewer/tests/program/support.h"

namespace vektab::test {
namespace {

// Checks the prompt and messages on the status row, the help page and the fatal exits through a
// scripted console. Queued keys are used first; on_idle runs when a call wants a key that the
// script does not hold, looks at the screen at that moment and queues the next key, without which
// the call could not finish. The search prompt fills columns 0 to 27, so typed text starts in
// column 28 and column 78 is the last of the field.
const char search_prompt[] = "Enter string to search for: ";  // 28 characters: 51 of input

class Dialogue : public ViewerTest {
protected:
    // Drawing the title rows puts ref_header_text on row 2, which the tests expect to find again
    // once a prompt or message is over.
    void SetUp() override {
        ViewerTest::SetUp();
        power();
        draw_title_rows();
    }
    uint8_t ch(uint16_t col) { return console().character(2, col); }
};

TEST_F(Dialogue, PromptKeepsAtMost79CharactersOnTheRow) {
    char buffer[input_size] = "";
    console().type(std::string(60, 'k'));
    uint16_t mark_col = 0;
    console().on_idle = [&](pc::ScriptedConsole& c) {
        for (uint16_t col = 0; col < 80; ++col)
            if (c.character(2, col) == 0xFE) mark_col = col;
        c.key(key::enter);
        return true;
    };
    EXPECT_EQ(prompt_line(search_prompt, buffer), 0);
    // Of the 60 characters typed 51 are kept, in columns 28 to 78. The mark stands behind the last
    // one, in column 79.
    EXPECT_EQ(std::string(buffer), std::string(51, 'k'));
    EXPECT_EQ(mark_col, 79);
    EXPECT_EQ(console().row(2), ref_header_text);  // the status row comes back
}

TEST_F(Dialogue, PromptEditing) {
    // Enter returns 0 and stores the input, even when it is empty; Esc returns its own key code
    // and leaves the buffer alone. The code 0x3F00 has a low byte of 0, which is stored as a
    // character, so the y typed after it lies behind a NUL and the string reads "x".
    struct {
        const char* name;
        std::vector<uint16_t> keys;
        uint16_t result;
        std::string buffer;
    } cases[] = {
        {"backspace on empty input", {key::backspace, 'a', key::enter}, 0, "a"},
        {"backspace after three", {'a', 'b', 'c', key::backspace, key::enter}, 0, "ab"},
        {"enter on nothing", {key::enter}, 0, ""},
        {"function key stores a NUL", {'x', uint16_t(0x3F00), 'y', key::enter}, 0, "x"},
        {"esc keeps the old text", {'n', 'e', 'w', key::esc}, key::esc, "old"},
    };
    for (const auto& c : cases) {
        // The buffer starts with text so that an empty result after Enter can be told from a
        // buffer that was never written.
        char buffer[input_size] = "old";
        for (uint16_t k : c.keys) {
            if (k < 0x100)
                console().type(std::string(1, static_cast<char>(k)));
            else
                console().key(k);
        }
        EXPECT_EQ(prompt_line(search_prompt, buffer), c.result) << c.name;
        EXPECT_EQ(std::string(buffer), c.buffer) << c.name;
    }
}

TEST_F(Dialogue, PromptDrawsTheFieldAndMovesTheMarkBackOnBackspace) {
    char buffer[input_size] = "";
    console().type("abc");
    console().key(key::backspace);
    std::string seen;
    std::string attrs;
    console().on_idle = [&](pc::ScriptedConsole& c) {
        seen = c.row(2);
        attrs = c.attributes_hex(2);
        c.key(key::enter);
        return true;
    };
    prompt_line(search_prompt, buffer);
    // The 28 characters of the prompt, "ab" and the mark make 31. The mark has moved onto the cell
    // of the deleted c, and its former cell, column 31, must be blank again.
    EXPECT_EQ(seen.substr(0, 31), std::string(search_prompt) + "ab\xFE");
    EXPECT_EQ(seen.substr(31, 48), std::string(48, ' '));
    EXPECT_EQ(attrs.substr(0, 2), "1C");       // the prompt in the message colour
    EXPECT_EQ(attrs.substr(28 * 2, 2), "34");  // the field in the input colour
    EXPECT_EQ(attrs.substr(78 * 2, 2), "34");
    EXPECT_EQ(attrs.substr(79 * 2, 2), "13");  // column 79 is left alone
}

TEST_F(Dialogue, TheMarkBlinksEvery300MillisecondsOfTheClock) {
    char buffer[input_size] = "";
    std::vector<std::pair<long, bool>> samples;  // clock, mark shown
    console().on_idle = [&](pc::ScriptedConsole& c) {
        samples.push_back({dos::clock(), c.character(2, 28) == 0xFE});
        if (samples.size() > 1000) {
            c.key(key::enter);
        } else {
            // Each wait moves the clock on by one millisecond, so the samples show in which
            // millisecond the mark changes. A little over 1000 of them are enough for three
            // changes.
            c.wait(1);
        }
        return true;
    };
    prompt_line(search_prompt, buffer);
    ASSERT_GT(samples.size(), 1000u);
    std::vector<long> toggles;
    for (size_t i = 1; i < samples.size(); ++i)
        if (samples[i].second != samples[i - 1].second) toggles.push_back(samples[i].first - samples[0].first);
    EXPECT_TRUE(samples[0].second);
    ASSERT_GE(toggles.size(), 3u);
    // The mark changes once more than 300 milliseconds have passed, so at 301, and the count
    // starts again from there: 602, then 903.
    EXPECT_EQ(toggles[0], 301);
    EXPECT_EQ(toggles[1], 602);
    EXPECT_EQ(toggles[2], 903);
}

TEST_F(Dialogue, StatusMessageWaitsForAKeyAndGivesTheRowBack) {
    // The Z shows how far the message reaches: 33 characters of text and 46 blanks fill columns 0
    // to 78, and column 79 keeps what it had.
    put_char(79, 2, 0x07, 'Z');
    std::string seen, attrs;
    console().on_idle = [&](pc::ScriptedConsole& c) {
        seen = c.row(2);
        attrs = c.attributes_hex(2);
        c.key('q');
        return true;
    };
    status_message("There is no current search string");
    EXPECT_EQ(seen, "There is no current search string" + std::string(46, ' ') + "Z");
    std::string message_colour;
    for (int i = 0; i < 79; ++i) message_colour += "1C";
    EXPECT_EQ(attrs.substr(0, 79 * 2), message_colour);
    // The whole row is compared, so the Z has to be gone too: the header is drawn again, not just
    // uncovered.
    EXPECT_EQ(console().row(2), ref_header_text);
    EXPECT_TRUE(console().script_empty());
}

TEST_F(Dialogue, HelpScreenFillsTheScreenInItsColour) {
    std::vector<std::string> rows;
    console().on_idle = [&](pc::ScriptedConsole& c) {
        for (uint16_t r = 0; r < 25; ++r) rows.push_back(c.row(r));
        c.key(key::esc);
        return true;
    };
    show_help();
    // The callback adds 25 rows at each key wait, so this size also proves that the help screen
    // waits exactly once.
    ASSERT_EQ(rows.size(), 25u);
    // The 80-character title from column 1 runs its last character into row 1.
    EXPECT_EQ(rows[0], " " + std::string(title_line, 79));
    EXPECT_EQ(rows[1][0], title_line[79]);
    EXPECT_EQ(rows[1].substr(1, 19), std::string(19, ' '));
    EXPECT_EQ(rows[4], " " + std::string("  F1, h : This help screen ") + std::string(52, ' '));
    EXPECT_NE(rows[8].find("display detained info on current item."), std::string::npos);
    EXPECT_EQ(rows[24], std::string(80, ' '));
    EXPECT_EQ(console().attribute(24, 40), 0x07);
    for (const std::string& r : rows) EXPECT_EQ(r.find('@'), std::string::npos);  // no addresses
}

TEST_F(Dialogue, FatalErrorsWriteTheirMessageAndEndWithTheirNumber) {
    struct {
        uint16_t number;
        const char* detail;
        std::string output;
    } cases[] = {
        {1, nullptr, "\nOut of memory\n"},
        {8, "C:\\TOOLS\\vektab.INI", "\nC:\\TOOLS\\vektab.INI: \nUnable to open configuration file\n"},
        {7, nullptr, "\n\nForward search failed \n"},
        {11, nullptr, "\nThis program requires MSDOS 3.0 or later\n"},
        {3, "interrup.idx", "\ninterrup.idx: Unable to open file for reading\n"},
    };
    for (const auto& c : cases) {
        // Output adds up from case to case, so it is cleared before each one. exit_status hands
        // back the number, which lets the loop go on after an error that ends the program.
        console().clear_stdout();
        EXPECT_EQ(exit_status([&] { fatal_error(c.number, c.detail); }), c.number);
        EXPECT_EQ(console().stdout_text(), c.output);
    }
}

}  // namespace
}  // namespace vektab::test
