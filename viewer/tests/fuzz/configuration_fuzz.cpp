// VEKTAB.INI of any content, and the paths built from what it sets.
#include "viewer/tests/fuzz/fuzz_viewer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace vektab;
    fuzz::write_file("vektab.INI", data, size);
    fuzz::run_answering_esc([] {
        read_configuration();
        char path[path_size];
        make_path(path, path_size, list_drive, list_dir, "interrup", "idx");
        make_path(path, path_size, list_drive, list_dir, "interrup", ".z");
    });
    return 0;
}
