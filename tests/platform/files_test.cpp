// PC file names on the host: drive folders, case-insensitive lookup, confinement
// of paths to their drive, host error numbers, wildcards and the directory listing.
#include <gtest/gtest.h>

#include <cerrno>
#include <regex>

#include "platform/files.h"
#include "support/scratch_folder.h"

using namespace platform;
namespace fs = std::filesystem;

using Files = ScratchFolder;

// A single letter before the colon is a drive, so "1:" and "ab:" fail, as does a second colon
// further on. A forward slash is refused even in "SUB/X.DAT", which stays inside the drive: only
// the backslash separates PC folders.
TEST_F(Files, NamesThatWouldLeaveTheDriveOrConfuseTheHostAreBadFileNames) {
    // SUB has to exist, so that names leading through it fail for their form (64) and not for a
    // missing folder.
    fs::create_directory("SUB");
    // The length 7 keeps the zero byte inside the string; built from the bare literal it would end
    // after "X".
    const std::string bad[] = {
        "..\\X.DAT",      "SUB\\..\\..\\X.DAT",
        "\\..\\X.DAT",    "A:..\\X.DAT",
        "/etc/passwd",    "SUB/X.DAT",
        "X\x01Y.DAT",     std::string("X\0Y.DAT", 7),
        "X\tY.DAT",       "X\x7fY.DAT",
        "1:X.DAT",        "ab:cd.DAT",
        "C:SUB\\X:Y.DAT", "",
    };
    for (const std::string& name : bad)
        EXPECT_EQ(failure_of([&] { resolve_pc_path(name); }), 64) << "name: " << name;
}

// A link is judged by where it leads. "out" finds OUT by the case-insensitive lookup, so the check
// must cover the name found on disk as well as the one typed. A link that stays inside is allowed,
// and the result keeps its name NEAR instead of its target INNER.
TEST_F(Files, LinksThatPointOutOfTheDriveAreRefused) {
    fs::create_directory("INNER");
    fs::create_directory_symlink(fs::temp_directory_path(), "OUT");
    fs::create_directory_symlink(dir_ / "INNER", "NEAR");
    EXPECT_EQ(failure_of([] { resolve_pc_path("OUT\\X.DAT"); }), 64);
    EXPECT_EQ(failure_of([] { resolve_pc_path("out\\X.DAT"); }), 64);
    EXPECT_EQ(resolve_pc_path("NEAR\\X.DAT"), fs::path(".") / "NEAR" / "X.DAT");
}

TEST_F(Files, DrivesMapToTheirFoldersAndCIsTheCurrentDirectory) {
    fs::create_directories("drive-a/DESIGNS");
    setenv("MECH_DRIVE_A", (dir_ / "drive-a").c_str(), 1);
    // A folder set for C has no effect: the C: result below still starts at ".".
    setenv("MECH_DRIVE_C", "/nowhere", 1);
    EXPECT_EQ(resolve_pc_path("A:\\DESIGNS\\TEST.IP4"), dir_ / "drive-a" / "DESIGNS" / "TEST.IP4");
    // With or without a backslash after the colon, a path starts at the drive's folder. TEST.IP4
    // need not exist.
    EXPECT_EQ(resolve_pc_path("a:TEST.IP4"), dir_ / "drive-a" / "TEST.IP4");
    EXPECT_EQ(resolve_pc_path("C:TEST.IP4"), fs::path(".") / "TEST.IP4");
    EXPECT_EQ(resolve_pc_path("\\TEST.IP4"), fs::path(".") / "TEST.IP4");
    EXPECT_EQ(resolve_pc_path("TEST.IP4"), fs::path(".") / "TEST.IP4");
    // A drive without a folder of its own is the current directory too.
    EXPECT_EQ(resolve_pc_path("B:TEST.IP4"), fs::path(".") / "TEST.IP4");
    unsetenv("MECH_DRIVE_C");
}

TEST_F(Files, ExistingNamesAreFoundWithoutRegardToCaseAndNewNamesKeepTheirCase) {
    write_file("Designs/TEST.IP4", "x");
    EXPECT_EQ(resolve_pc_path("designs\\test.ip4"), fs::path(".") / "Designs" / "TEST.IP4");
    // Each part is looked up by itself: the folder takes its spelling from the disk, the unmatched
    // file name from the caller.
    EXPECT_EQ(resolve_pc_path("DESIGNS\\New.ip4"), fs::path(".") / "Designs" / "New.ip4");
    // The exact name wins over one that differs only in case.
    write_file("Designs/test.ip4", "y");
    EXPECT_EQ(resolve_pc_path("designs\\test.ip4"), fs::path(".") / "Designs" / "test.ip4");
}

// The directory flag splits ENOENT into file not found (53) and path not found (76). ENOTDIR is 76
// without it. EFBIG, a file grown past its size limit, counts as a full disk (61).
TEST(FailureForErrno, HostErrorsGetThePcNumbers) {
    struct Case {
        int err;
        bool directory;
        int code;
    } cases[] = {
        {ENOENT, false, 53},       {ENOENT, true, 76},  {ENOTDIR, false, 76},   {ENOSPC, false, 61},
        {EDQUOT, false, 61},       {EFBIG, false, 61},  {EIO, false, 57},       {EACCES, false, 70},
        {EROFS, false, 70},        {EPERM, false, 70},  {EMFILE, false, 67},    {ENFILE, false, 67},
        {ENAMETOOLONG, false, 64}, {EISDIR, false, 75}, {ENOMEDIUM, false, 71},
    };
    for (const Case& c : cases)
        EXPECT_EQ(failure_for_errno(c.err, c.directory), c.code) << "errno " << c.err;
}

// The last dot divides name from extension, so "a.b.ip4" is "a.b" plus "ip4". Without a dot the
// extension is empty: "*" accepts that, "*." demands it, and "IP4" fails "*.IP4".
TEST(WildcardMatch, NameAndExtensionAreMatchedApartWithoutRegardToCase) {
    struct Case {
        const char* pattern;
        const char* name;
        bool match;
    } cases[] = {
        {"*.*", "TEST.IP4", true},      {"*.*", "README", true},
        {"*.IP4", "test.ip4", true},    {"*.IP4", "TEST.IP6", false},
        {"*.IP4", "IP4", false},        {"T?ST.*", "TEST.DAT", true},
        {"T?ST.*", "TOAST.DAT", false}, {"*.", "README", true},
        {"*.", "README.TXT", false},    {"A*.IP?", "ARM.IP5", true},
        {"*.IP4", "a.b.ip4", true},     {"TEST.IP4", "TEST.IP4X", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(wildcard_match(c.pattern, c.name), c.match) << c.pattern << " / " << c.name;
}

TEST_F(Files, ListingShowsPathEntriesFourToALineAndFreeBytes) {
    for (const char* f : {"TEST.IP4", "b.ip4", "README", "LONGERNAME.IP4", "Z.DAT", "F.IP4"})
        write_file(f, "x");
    write_file(".hidden.IP4", "x");
    fs::create_directory("SUB");

    // Six files and SUB make seven entries, four and three to a line, between the path and the
    // free bytes; the dot file is left out.
    std::vector<std::string> lines = directory_listing_lines("C:\\");
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "C:\\");
    // Order ignores case, so b comes before F. Each column is 18 wide with the extension at offset
    // 8; a longer name is not cut but uses up the gap.
    EXPECT_EQ(lines[1], "b       .ip4      F       .IP4      LONGERNAME.IP4    README");
    EXPECT_EQ(lines[2], "SUB         <DIR> TEST    .IP4      Z       .DAT");
    EXPECT_TRUE(std::regex_match(lines[3], std::regex(" [0-9]+ Bytes free"))) << lines[3];
}

TEST_F(Files, ListingOfAPatternInASubfolderOfAMappedDrive) {
    write_file("disk/DESIGNS/ONE.IP4", "x");
    write_file("disk/DESIGNS/TWO.IP5", "x");
    setenv("MECH_DRIVE_A", (dir_ / "disk").c_str(), 1);

    std::vector<std::string> lines = directory_listing_lines("a:\\designs\\*.ip4");
    ASSERT_EQ(lines.size(), 3u);
    // The heading has the drive letter in capitals, the folder as typed and no pattern.
    EXPECT_EQ(lines[0], "A:\\designs\\");
    EXPECT_EQ(lines[1], "ONE     .IP4");

    uint64_t free_bytes = 0;
    // A path ending in a backslash lists the whole folder.
    std::vector<DirEntry> entries = list_directory("A:\\DESIGNS\\", &free_bytes);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[1].name, "TWO.IP5");
    EXPECT_GT(free_bytes, 0u);
}

TEST_F(Files, ListingFailures) {
    // With a file present, 53 means that the pattern matched nothing, not that the folder is
    // empty.
    write_file("TEST.IP4", "x");
    EXPECT_EQ(failure_of([] { list_directory("*.IP6"); }), 53);
    EXPECT_EQ(failure_of([] { list_directory("NOSUCH\\*.*"); }), 76);
    EXPECT_EQ(failure_of([] { list_directory("..\\*.*"); }), 64);
    EXPECT_EQ(failure_of([] { list_directory("*/*.*"); }), 64);
}
