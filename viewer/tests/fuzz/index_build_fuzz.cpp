// The index builder on any list file, then the reference list over the index
// it wrote: moving, the search, and opening topics.
#include <cstring>

#include "viewer/tests/fuzz/fuzz_viewer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace vektab;
    fuzz::write_file("INTERRUP.LST", data, size);
    std::filesystem::remove(fuzz::work_dir() / "interrup.idx");
    fuzz::run_answering_esc([] {
        build_index();
        ref_window.file = dos::fopen(fuzz::dos_path("interrup.idx").c_str(), "rb");
        if (!ref_window.file) return;
        window_load_at(ref_window, 0);
        window_redraw(ref_window);
        window_end(ref_window);
        for (int i = 0; i < 30; ++i) window_line_up(ref_window);
        window_page_down(ref_window);
        window_home(ref_window);
        std::strcpy(ref_search, "-");
        search_command(ref_window, ref_search, true);
        open_entry(0, nullptr);
    });
    return 0;
}
