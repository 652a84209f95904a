#pragma once
// The kernel32 calls of the file services, the standard handles, the
// own-memory read and the process exit go through this one table, so a test
// build can replace any entry (to fail the Nth write, say, or to hand over
// only part of the bytes). A replacement that fails a call sets the thread's
// last error with SetLastError, as the real call does: the layer reads the
// reason with GetLastError.
//
// Outside it, and called directly: the exception set-up of
// processor_exception_delivery.cpp, the unwinding of x86_64/caller_walk.cpp,
// the page queries of own_memory.cpp (whose failures the program could not
// report anyway), and the ExitProcess that follows a replaced exit entry that
// returned.

#include <windows.h>

struct SystemCalls {
    HANDLE(WINAPI* createFile)
    (LPCSTR name, DWORD access, DWORD share, LPSECURITY_ATTRIBUTES security, DWORD creation, DWORD attributes,
     HANDLE templateFile);  // CreateFileA
    BOOL(WINAPI* readFile)(HANDLE handle, LPVOID buffer, DWORD count, LPDWORD read, LPOVERLAPPED overlapped);
    BOOL(WINAPI* writeFile)(HANDLE handle, LPCVOID bytes, DWORD count, LPDWORD written, LPOVERLAPPED overlapped);
    BOOL(WINAPI* closeHandle)(HANDLE handle);
    DWORD(WINAPI* getFileType)(HANDLE handle);
    HANDLE(WINAPI* getStdHandle)(DWORD which);
    BOOL(WINAPI* readProcessMemory)(HANDLE process, LPCVOID address, LPVOID local, SIZE_T count, SIZE_T* copied);
    void(WINAPI* exitProcess)(UINT code);  // if a replacement returns, the process ends all the same
};

extern SystemCalls systemCalls;

// The table as the process starts: the real calls.
extern const SystemCalls realSystemCalls;
