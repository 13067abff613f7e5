/* The three exports of Porvane.dll, for a 32-bit host in C or C++.
 *
 * Call them from one thread, one at a time. None lets an exception out.
 *
 * They use the register convention of 32-bit Pascal compilers: three arguments in EAX, EDX and ECX, the rest pushed
 * from left to right and removed by the callee. GCC and Clang push from right to left, so the arguments on the stack
 * are declared here in reverse.
 *
 * A short string is a length byte followed by that many characters in the ANSI code page, with no terminator. Its
 * buffer has one byte more than its largest length, which is at most 255. A longer result is cut to fit.
 */
#ifndef PORVANE_H
#define PORVANE_H

#if !defined(__GNUC__) || !defined(__i386__)
#error "The calling convention of Porvane.dll needs GCC or Clang for 32-bit x86."
#endif

#define PORVANE_CALL __attribute__((regparm(3), stdcall))

#ifdef __cplusplus
extern "C"
{
#endif

    enum
    {
        /* The path has no drive root, or is no valid name. */
        PORVANE_INVALID_PATH = 35,
        /* The directory can be neither entered nor created. */
        PORVANE_UNUSABLE_DIRECTORY = 59
    };

    /* Ordinal 1. Makes an existing directory the current one, or creates a missing one with its parents and leaves the
     * current directory alone. Returns 1 and sets *errCode to 0, or returns 0 and sets one of the codes above. */
    unsigned char PORVANE_CALL MakeChangePath(const char* path, unsigned short* errCode);

    /* Ordinal 2. Lets the user choose a directory below the short string baseDir, starting at the short string path.
     * *accepted is 1, and path holds the choice, only when the user confirmed another directory than that. */
    void PORVANE_CALL ShowPathWahl(const unsigned char* baseDir, unsigned char* path, int pathLargestLength,
                                   unsigned char* accepted);

    /* Ordinal 3. Signs a user on, starting at the one named in the short string userName. When *accepted is 1, userName
     * and userDir hold the user's stored name and data directory. Both are also written when it is 0. */
    void PORVANE_CALL ShowLogin(unsigned char* userName, int userNameLargestLength, unsigned char* userDir,
                                unsigned char* accepted, int userDirLargestLength);

    /* For GetProcAddress. */
    typedef __typeof__(&MakeChangePath) MakeChangePathProc;
    typedef __typeof__(&ShowPathWahl) ShowPathWahlProc;
    typedef __typeof__(&ShowLogin) ShowLoginProc;

#ifdef __cplusplus
}
#endif

#endif
