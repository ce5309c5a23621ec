// The two string helpers every part of the program shares: bounded
// concatenation and exact comparison of NUL-terminated byte strings.
#include "zepko.h"

WORD AppendString(char*& destination, WORD room, const char*& source) {
    if (room == 0) return 0;  // no room even for the NUL: nothing is written
    const char* from = source;
    char* to = destination;
    WORD left = room;
    while (*from && left > 1) {
        *to++ = *from++;
        --left;
    }
    *to = '\0';
    destination = to;
    if (*from == '\0') source = from + 1;
    return left;
}

bool SameString(const char* a, const char* b) {
    while (*a && *a == *b) {
        ++a;
        ++b;
    }
    return *a == *b;
}
