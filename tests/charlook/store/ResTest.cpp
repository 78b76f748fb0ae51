/*
 * Checks res::SaveResourceToFile against the test module's own resource "_" of type MDB: it
 * overwrites an existing file with exactly the resource bytes, raises EResNotFound for a missing
 * resource without creating the file, and raises EFCreateError when the target folder does not
 * exist.
 */
#include "charlook/store/res.h"
#include "charlook/vcl/TResourceStream.h"

#include "TempDir.h"

#include <gtest/gtest.h>

namespace {

// Reads the resource directly through TResourceStream to serve as the reference copy.
std::string ResourceBytes() {
    const vcl::TResourceStream stream(GetModuleHandleW(nullptr), L"_", L"MDB");
    return std::string(static_cast<const char*>(stream.Memory()), stream.Size());
}

TEST(SaveResourceToFile, WritesTheResourceByteForByteOverAnyOldFile) {
    testsupport::TempDir dir;
    const auto file = dir.File(L"_.dll");
    // 300000 bytes of 'x' already in place, so the file matches afterwards only if its old
    // contents were fully replaced.
    testsupport::WriteFileBytes(file, std::string(300000, 'x'));

    // Lower-case type: resource types match regardless of case.
    res::SaveResourceToFile(L"_", L"mdb", file);

    const std::string bytes = ResourceBytes();
    ASSERT_GT(bytes.size(), 100u);
    // The resource is an SQLite database, so it must start with that format's 16-byte header.
    EXPECT_EQ(bytes.substr(0, 16), std::string("SQLite format 3\0", 16));
    EXPECT_EQ(testsupport::ReadFileBytes(file), bytes);
}

TEST(SaveResourceToFile, TheTableIsAChineseResourceOfTypeMdbNamedUnderscore) {
    // A lookup with the exact language, Simplified Chinese, must find the resource.
    EXPECT_NE(FindResourceExW(nullptr, L"MDB", L"_", MAKELANGID(LANG_CHINESE, SUBLANG_CHINESE_SIMPLIFIED)), nullptr);
    // 2052 is the id MAKELANGID gives for that language.
    EXPECT_EQ(MAKELANGID(LANG_CHINESE, SUBLANG_CHINESE_SIMPLIFIED), 2052);
}

TEST(SaveResourceToFile, RaisesForAMissingResourceAndWritesNothing) {
    testsupport::TempDir dir;
    const auto file = dir.File(L"out.bin");
    EXPECT_THROW(res::SaveResourceToFile(L"nope", L"MDB", file), vcl::EResNotFound);
    EXPECT_FALSE(testsupport::Exists(file));
}

TEST(SaveResourceToFile, RaisesWhenTheFileCannotBeCreated) {
    testsupport::TempDir dir;
    // Missing folders on the path are not created.
    EXPECT_THROW(res::SaveResourceToFile(L"_", L"MDB", dir.File(L"no\\such\\dir\\_.dll")), vcl::EFCreateError);
}

} // namespace
