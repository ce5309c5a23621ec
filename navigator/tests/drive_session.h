// zepko-drive as a child process: commands in, one JSON answer a line out,
// for the end-to-end tests of the navigator.
#pragma once
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <regex>
#include <string>
#include <vector>

// Starts a program as a child on two pipes and talks to it in lines: commands go to its standard
// input, answers come from its standard output. ask writes a command and leaves the reading to
// next, which collects the program's own output on the way and notes the exit line. The queries
// for lists, caption and beeps pick their values out of the answer with regular expressions.
// finish closes the input, so it comes after the last command.
struct ListItem {
    std::string text;
    unsigned long data;
};

struct ListBox {
    // These values stay when the answer does not match; selected starts at -2 because the answer
    // itself can say -1.
    int count = -1, selected = -2, top = -1;
    std::vector<ListItem> items;
};

class Drive {
public:
    // Starts zepko-drive in `cwd` with the given arguments and environment additions.
    Drive(const std::string& drive, const std::vector<std::string>& args, const std::string& cwd = "",
          const std::vector<std::string>& env = {}) {
        int in[2], out[2];
        if (pipe(in) || pipe(out)) return;
        pid_ = fork();
        if (pid_ == 0) {
            dup2(in[0], 0);
            dup2(out[1], 1);
            int null = open("/dev/null", O_WRONLY);
            dup2(null, 2);
            // If the child kept its copy of the writing end, it would hold its own input open and
            // never see the end when the parent closes to_.
            close(in[1]);
            close(out[0]);
            if (!cwd.empty() && chdir(cwd.c_str()) != 0) _exit(126);
            for (const std::string& e : env) putenv(const_cast<char*>(e.c_str()));
            std::vector<char*> argv{const_cast<char*>(drive.c_str())};
            for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
            argv.push_back(nullptr);
            execv(drive.c_str(), argv.data());
            // _exit skips the stdio buffers and exit handlers copied from the parent. finish
            // returns this 127, or the 126 of a failed chdir.
            _exit(127);
        }
        close(in[0]);
        // With this end still open in the parent, next would never get EOF after the child is
        // gone.
        close(out[1]);
        to_ = fdopen(in[1], "w");
        from_ = fdopen(out[0], "r");
    }
    ~Drive() {
        if (to_) std::fclose(to_);
        if (from_) std::fclose(from_);
        // pid_ is -1 when no child was started and 0 once finish has reaped it; kill with either
        // would reach far more than one process.
        if (pid_ > 0) {
            int status;
            if (waitpid(pid_, &status, WNOHANG) == 0) {
                kill(pid_, SIGKILL);
                waitpid(pid_, &status, 0);
            }
        }
    }

    // Sends a command and returns its answer; program output lines are kept apart.
    std::string ask(const std::string& command) {
        if (!to_) return "";
        std::fprintf(to_, "%s\n", command.c_str());
        // A stream on a pipe is fully buffered: without the flush the command would stay here
        // while both sides wait.
        std::fflush(to_);
        return next();
    }
    // The driver's commands on one control of the active window.
    std::string click(int id) { return ask("click " + std::to_string(id)); }
    std::string select(int id, int index) { return ask("select " + std::to_string(id) + " " + std::to_string(index)); }
    std::string type(int id, const std::string& text) { return ask("type " + std::to_string(id) + " " + text); }
    std::string next() {
        for (;;) {
            std::string line;
            int c;
            while ((c = std::fgetc(from_)) != EOF && c != '\n') line += static_cast<char>(c);
            if (line.empty() && c == EOF) return "";
            if (line.rfind("{\"stdout\"", 0) == 0) {
                output += line;
                continue;
            }
            if (line.rfind("{\"exit\"", 0) == 0) exit_line = line;
            return line;
        }
    }
    // Ends the input and returns the exit status the driver reports.
    int finish() {
        if (to_) {
            std::fclose(to_);
            to_ = nullptr;
        }
        while (exit_line.empty()) {
            if (next().empty()) break;
        }
        // The result comes from the process, not from exit_line. A status of -1 fails WIFEXITED,
        // so a failed wait gives -1, as does an end by a signal.
        int status = -1;
        if (pid_ > 0 && waitpid(pid_, &status, 0) == pid_) pid_ = 0;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    ListBox items(int id) {
        std::string a = ask("items " + std::to_string(id));
        ListBox box;
        std::smatch m;
        if (std::regex_search(a, m, std::regex("\"count\": (\\d+), \"selected\": (-?\\d+), \"top\": (-?\\d+)"))) {
            box.count = std::stoi(m[1]);
            box.selected = std::stoi(m[2]);
            box.top = std::stoi(m[3]);
        }
        // A backslash is matched together with the character after it, so an escaped quote does
        // not end the text. The iterator keeps a pointer to the regex, which therefore has to be a
        // named object.
        std::regex item("\\{\"text\": \"((?:[^\"\\\\]|\\\\.)*)\", \"data\": (\\d+)\\}");
        for (auto it = std::sregex_iterator(a.begin(), a.end(), item); it != std::sregex_iterator(); ++it) {
            box.items.push_back({unescape((*it)[1]), std::stoul((*it)[2])});
        }
        return box;
    }
    std::vector<std::string> texts(int id) {
        std::vector<std::string> out;
        for (const ListItem& i : items(id).items) out.push_back(i.text);
        return out;
    }
    // The caption of the active window.
    std::string caption() {
        std::smatch m;
        std::string a = ask("controls");
        if (std::regex_search(a, m, std::regex("^\\{\"caption\": \"((?:[^\"\\\\]|\\\\.)*)\""))) return unescape(m[1]);
        return "";
    }
    int beeps() {
        std::smatch m;
        std::string a = ask("beeps");
        return std::regex_search(a, m, std::regex("\"beeps\": (\\d+)")) ? std::stoi(m[1]) : -1;
    }

    static std::string unescape(const std::string& s) {
        std::string out;
        for (size_t i = 0; i < s.size(); ++i) {
            if (s[i] != '\\' || i + 1 == s.size()) {
                out += s[i];
                continue;
            }
            char c = s[++i];
            switch (c) {
                case 'n': out += '\n'; break;
                case 'r': out += '\r'; break;
                case 't': out += '\t'; break;
                case 'u': {
                    // Four hex digits become UTF-8: 00e9 is below 0x800 and gives 0xC3 (0xC0 | 3)
                    // and 0xA9 (0x80 | 0x29).
                    unsigned v = std::stoul(s.substr(i + 1, 4), nullptr, 16);
                    i += 4;
                    if (v < 0x80) out += static_cast<char>(v);
                    else if (v < 0x800) out += static_cast<char>(0xC0 | v >> 6), out += static_cast<char>(0x80 | (v & 0x3F));
                    else out += static_cast<char>(0xE0 | v >> 12), out += static_cast<char>(0x80 | ((v >> 6) & 0x3F)),
                        out += static_cast<char>(0x80 | (v & 0x3F));
                    break;
                }
                default: out += c;
            }
        }
        return out;
    }

    // Holds the whole JSON lines, escapes included, joined without line feeds.
    std::string output;     // what the program wrote to standard output
    std::string exit_line;  // the driver's {"exit": N}

private:
    pid_t pid_ = -1;
    FILE* to_ = nullptr;
    FILE* from_ = nullptr;
};
