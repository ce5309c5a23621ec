// Both list windows over any file: page loads at any offset, every movement,
// the search through the scan area, and saving a topic.
#include <cstring>

#include "viewer/tests/fuzz/fuzz_viewer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace vektab;
    if (size < 2) return 0;
    const uint8_t start = data[0];  // where to load, in 256ths of the file
    const uint8_t moves = data[1];  // which movements, bit by bit
    fuzz::write_file("list", data + 2, size - 2);
    fuzz::run_answering_esc([&] {
        for (list_window* w : {&ref_window, &detail_window}) {
            w->file = dos::fopen(fuzz::dos_path("list").c_str(), "rb");
            if (!w->file) return;
            w->top_page = 0;
            w->top_row = 0;
            cursor_row = first_list_row;
            window_load_at(*w, static_cast<int32_t>((size - 2) * start / 256));
            window_redraw(*w);
            for (int bit = 0; bit < 8; ++bit) {
                if (!(moves & (1 << bit))) continue;
                switch (bit) {
                case 0: for (int i = 0; i < 40; ++i) window_line_down(*w); break;
                case 1: for (int i = 0; i < 40; ++i) window_line_up(*w); break;
                case 2: window_page_down(*w); break;
                case 3: window_page_up(*w); break;
                case 4: window_end(*w); break;
                case 5: window_home(*w); break;
                case 6: {
                    char pattern[input_size] = "a\t";
                    search_command(*w, pattern, true);
                    break;
                }
                case 7: window_cursor_line(*w); break;
                }
            }
            dos::fclose(w->file);
            w->file = nullptr;
        }
    });
    return 0;
}
