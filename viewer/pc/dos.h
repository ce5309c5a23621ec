// The DOS services the viewer uses, in the shape of the C library it was
// built with: buffered file streams, standard output, the exit status, the
// DOS version, the millisecond clock and the heap.
//
// Paths are DOS paths ('\' or '/', an optional drive letter and colon) and
// are resolved against the host file system by the DOS path rules: one
// component at a time, an exact match first, then without regard to case;
// a drive letter names the host's root; new files get the name as given.
#pragma once
#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <cstdio>  // SEEK_SET, SEEK_CUR, SEEK_END, EOF

namespace dos {

struct FILE;  // a buffered DOS file stream

// Modes "rb", "wb", "rt", "wt" ("r" and "w" are text mode). Text mode turns
// CR LF into LF when reading and LF into CR LF when writing; Ctrl-Z ends a
// text file when reading. Positions (ftell, fseek) are byte offsets in the
// file in both modes. Returns nullptr for a file that cannot be opened or a
// mode not listed. Only regular files are opened: a directory, a pipe or a
// device of the host (which DOS does not have) is reported as a file that
// cannot be opened, at once, without waiting on it.
FILE* fopen(const char* path, const char* mode);
// Create unique file (int 21h 5Ah): path holds a directory (empty for the
// current one, otherwise ending with '\' or '/'); a new file with a name of
// DOS's making is created in it, exclusively (never an existing file, never
// through a symbolic link), and opened for writing in the mode given, "wb"
// or "wt". Its name is appended to path, which holds size bytes. Returns
// nullptr when the name does not fit or no file can be created there.
FILE* create_unique(char* path, size_t size, const char* mode = "wb");
// The date and time DOS keeps for an open file (int 21h 5700h and 5701h), in
// DOS's packing: date (year - 1980) << 9 | month << 5 | day, time hour << 11
// | minute << 5 | seconds / 2, local time, so two seconds apart at best.
// Setting them writes what the stream holds first; a later write sets them
// again. Both return 0, or -1 on an error.
int getftime(FILE* f, uint16_t* date, uint16_t* time);
int setftime(FILE* f, uint16_t date, uint16_t time);
// Truename (int 21h 60h): the full path DOS gives for path, whichever way it
// is spelt: the drive, every directory and name as the file system resolves
// them (symbolic links followed, "." and ".." gone), in upper case with '\'
// separators. Two paths name the same file exactly when their truenames are
// equal. Returns 0, or -1 when the result does not fit size bytes.
int truename(const char* path, char* out, size_t size);
int fclose(FILE* f);  // EOF when data could not be written or the close failed
char* fgets(char* buffer, int size, FILE* f);
int fgetc(FILE* f);  // EOF at the end or on an error
size_t fread(void* buffer, size_t size, size_t count, FILE* f);
// fwrite, fputs, fputc, fprintf report a failed write (a full disk) as a
// short count, EOF or a negative result, and set the error flag.
size_t fwrite(const void* buffer, size_t size, size_t count, FILE* f);
int fputs(const char* text, FILE* f);
int fputc(int c, FILE* f);
int fprintf(FILE* f, const char* format, ...) __attribute__((format(printf, 2, 3)));
int fflush(FILE* f);
int fseek(FILE* f, long offset, int whence);  // SEEK_SET, SEEK_CUR, SEEK_END
long ftell(FILE* f);                           // kept by the stream, no kernel call
int feof(FILE* f);
int ferror(FILE* f);
int remove(const char* path);
// As the DOS C library's access: mode 0 asks whether the path exists (a file
// or a directory), 2 whether it can be written, 4 whether it can be read.
// Returns 0 when it does, -1 otherwise.
int access(const char* path, int mode);
// Renames from to to; an existing file named to is replaced (atomically, so
// a reader sees either the old file or the new one).
int rename(const char* from, const char* to);

// Standard output: shown on the screen and passed to the front end.
int printf(const char* format, ...) __attribute__((format(printf, 1, 2)));
int puts_stdout(const char* text);  // writes text as it is, no newline added

// Ends the program through the normal process exit: open streams are
// flushed and closed, the front end is told the status. Does not return.
[[noreturn]] void exit(int status);

// DOS version as major * 256 + minor (6.22 gives 0x0616).
uint16_t version();

// Milliseconds since the program started.
long clock();

// The program's heap.
void* malloc(size_t size);
void free(void* block);

}  // namespace dos

#include "dos_main.h"
