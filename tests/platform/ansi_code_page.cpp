// Prints the system's ANSI code page, the one word lists are decoded in, so a
// test run can check that wine gives the one it asked for.
#include <windows.h>

#include <cstdio>

int main()
{
    std::printf("%u\n", GetACP());
}
