// The register record handed to the BIOS services (int 10h, int 16h).
#pragma once
#include <cstdint>

namespace pc {

struct Registers {
    union {
        uint16_t ax;
        struct { uint8_t al, ah; };
    };
    union {
        uint16_t bx;
        struct { uint8_t bl, bh; };
    };
    union {
        uint16_t cx;
        struct { uint8_t cl, ch; };
    };
    union {
        uint16_t dx;
        struct { uint8_t dl, dh; };
    };
    bool zero_flag = false;
    bool carry_flag = false;

    Registers() : ax(0), bx(0), cx(0), dx(0) {}
};

}  // namespace pc
