#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>

int main(int argc, char** argv)
{
    // A crashing test must fail the run, not wait on an error dialog.
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX | SEM_NOOPENFILEERRORBOX);
    std::printf("ANSI code page %u\n", GetACP());
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
