/*
 * Checks the automatic copies of the data file: their names, when a close adds one or replaces the
 * last, how many are kept, and how one is restored. MakeAutoBackup takes the number of copies to
 * keep and returns 1 on success or 0 after a message; AutoSicherungWiederherstellen takes a name
 * from the list and answers in the same way. The clock of the fixture decides the name of each
 * copy, so tests set it before each close that needs its own time. Further tests make system calls
 * fail, put links and pipes in the way, and let several processes close at once.
 */
#include "support/CollectionFixture.h"

#include "interchange/AutoSicherung.h"
#include "model/RebuildTables.h"
#include "platform/SystemCalls.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <filesystem>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vitrino::test {
namespace {

namespace fs = std::filesystem;

// The names in "daten/sicherungen/", whatever they are, sorted.
std::vector<std::string> FolderNames(const fs::path& folder) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // A directory iterator gives the entries in no particular order, so they are sorted to be
    // comparable.
    std::ranges::sort(names);
    return names;
}

// Only the files recognised as copies, in the order ListAutoBackups gives them. They are not
// sorted here, so that the tests also check that the newest comes first.
std::vector<std::string> ListedNames() {
    std::vector<std::string> names;
    for (const AutoBackup& backup : ListAutoBackups())
        names.push_back(backup.name);
    return names;
}

// A collection of one category; the clock stands at 15.12.2026 12:00:00.
class AutoSicherungTest : public CollectionTest {
protected:
    // Storing an object is what makes the data file there is to copy.
    AutoSicherungTest() { AddObject(TypKategorie, "Erste Kategorie"); }

    fs::path Folder() const { return m_directory.Path() / "daten" / "sicherungen"; }
    std::string InFolder(const std::string& name) const { return (Folder() / name).string(); }
    // Month and year are fixed, and the day is the 15th unless a test names another.
    void SetTime(int hour, int minute, int second, int day = 15) {
        m_clock.Set({day, 12, 2026}, {hour, minute, second});
    }
};

TEST_F(AutoSicherungTest, NamesCarryTheStampAndNothingElseIsTakenForOne) {
    // The order is year, month, day, hour, minute, second. Single digits are padded: 2026, 3, 5
    // becomes 20260305.
    const BackupStamp stamp{2026, 3, 5, 14, 3, 7};
    EXPECT_EQ(AutoBackupName(stamp), "vitrino-20260305-140307.dat");
    EXPECT_EQ(StampOfAutoBackupName("vitrino-20260305-140307.dat"), stamp);
    EXPECT_EQ(StampDateText(stamp), "05.03.2026");
    EXPECT_EQ(StampTimeText(stamp), "14:03:07");
    // Each name breaks one rule or more: 30 February, hour 24, second 60, a letter among the
    // digits, something after ".dat", a capital V, a folder in front, no stamp, or nothing at all.
    for (const char* other :
         {"vitrino-20260230-140307.dat", "vitrino-20260305-240307.dat", "vitrino-20260305-140360.dat",
          "vitrino-2026030a-140307.dat", "vitrino-20260305-140307.dat.bak", "Vitrino-20260305-140307.dat",
          "../vitrino-20260305-14030.dat", "x/vitrino-20260305-140307.dat", "vitrino.dat", ""}) {
        SCOPED_TRACE(other);
        // No value means that the name is not that of a copy.
        EXPECT_FALSE(StampOfAutoBackupName(other));
    }
}

TEST_F(AutoSicherungTest, TheFirstCopyMakesTheFolderAndHoldsTheDataFile) {
    SetTime(9, 5, 30);
    // The folder does not exist before this call; the copy has to create it.
    EXPECT_EQ(MakeAutoBackup(10), 1);

    EXPECT_EQ(FolderNames(Folder()), std::vector<std::string>{"vitrino-20261215-090530.dat"});
    EXPECT_EQ(ReadAllBytes(InFolder("vitrino-20261215-090530.dat")), ReadAllBytes(m_dataFile));
    const std::vector<AutoBackup> listed = ListAutoBackups();
    ASSERT_EQ(listed.size(), 1u);
    // The sizes are compared as signed numbers, as file_size returns an unsigned one.
    EXPECT_EQ(listed[0].bytes, static_cast<std::int64_t>(fs::file_size(m_dataFile)));
    EXPECT_TRUE(m_messages.Texts().empty());
}

// The rule of one copy a minute, by the clock of each close after a copy made at 12:00:00.
TEST_F(AutoSicherungTest, ACopyYoungerThanAMinuteIsReplacedUnderItsName) {
    // The day and time of the second close, the copies then expected, and the one of them that
    // must hold the new data.
    struct Case {
        const char* what;
        CalendarDay day;
        ClockTime time;
        std::vector<std::string> names; // newest first
        const char* written;
    };
    // At 12:00:59 the first copy is 59 seconds old and is replaced, keeping the name 120000; at
    // 12:01:00 it is 60 seconds old and stays beside a new one. The next day at 12:00:30 only the
    // times of day are close. At 11:59:30 the first copy lies 30 seconds in the future, which does
    // not count as young.
    const Case cases[] = {
        {"the same second",
         {15, 12, 2026},
         {12, 0, 0},
         {"vitrino-20261215-120000.dat"},
         "vitrino-20261215-120000.dat"},
        {"59 seconds on",
         {15, 12, 2026},
         {12, 0, 59},
         {"vitrino-20261215-120000.dat"},
         "vitrino-20261215-120000.dat"},
        {"a minute on",
         {15, 12, 2026},
         {12, 1, 0},
         {"vitrino-20261215-120100.dat", "vitrino-20261215-120000.dat"},
         "vitrino-20261215-120100.dat"},
        {"the next day, the same time",
         {16, 12, 2026},
         {12, 0, 30},
         {"vitrino-20261216-120030.dat", "vitrino-20261215-120000.dat"},
         "vitrino-20261216-120030.dat"},
        {"the clock set back",
         {15, 12, 2026},
         {11, 59, 30},
         {"vitrino-20261215-120000.dat", "vitrino-20261215-115930.dat"},
         "vitrino-20261215-115930.dat"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts without copies. On the first round there is no folder yet, which
        // remove_all does not treat as an error.
        fs::remove_all(Folder());
        SetTime(12, 0, 0);
        ASSERT_EQ(MakeAutoBackup(10), 1);
        // Changes the data file, so that the last check can tell the second copy from the first.
        AddObject(TypKategorie, "Neu");
        m_clock.Set(c.day, c.time);
        ASSERT_EQ(MakeAutoBackup(10), 1);

        EXPECT_EQ(ListedNames(), c.names);
        EXPECT_EQ(FolderNames(Folder()).size(), c.names.size()); // nothing left aside
        EXPECT_EQ(ReadAllBytes(InFolder(c.written)), ReadAllBytes(m_dataFile));
    }
}

TEST_F(AutoSicherungTest, OnlyTheNewestAreKeptAndOtherFilesAreLeftAlone) {
    fs::create_directories(Folder());
    WriteAllText(InFolder("notizen.txt"), "meine Notizen");
    WriteAllText(InFolder("vitrino-20261215-090000.dat.alt"), "umbenannt");
    // The second round uses the same folder, so the copies of the first are removed and only the
    // two foreign files remain.
    for (const int keep : {10, 3}) {
        SCOPED_TRACE(keep);
        for (const std::string& name : ListedNames())
            fs::remove(InFolder(name));
        // Eleven closes from 12:00 to 12:20, two minutes apart, so that none replaces the one
        // before and there is at least one too many.
        for (int close = 0; close < 11; ++close) {
            SetTime(12, close * 2, 0);
            ASSERT_EQ(MakeAutoBackup(keep), 1);
        }
        const std::vector<std::string> listed = ListedNames();
        ASSERT_EQ(listed.size(), static_cast<std::size_t>(keep));
        EXPECT_EQ(listed.front(), "vitrino-20261215-122000.dat");
        // Keeping 10 leaves 20 - 2 * 9 = 2, so the oldest is from 12:02; keeping 3 leaves 20 - 2 *
        // 2 = 16, so it is from 12:16.
        EXPECT_EQ(listed.back(), AutoBackupName({2026, 12, 15, 12, 20 - 2 * (keep - 1), 0}));
        EXPECT_EQ(ReadAllText(InFolder("notizen.txt")), "meine Notizen");
        EXPECT_EQ(ReadAllText(InFolder("vitrino-20261215-090000.dat.alt")), "umbenannt");
    }
}

// With the clock set back, the copy it writes is older by name than those there: it is kept all the
// same, and the oldest of the others goes.
TEST_F(AutoSicherungTest, TheCopyJustWrittenIsKeptWhenTheClockWentBack) {
    for (int close = 0; close < 3; ++close) {
        SetTime(12, close * 2, 0);
        ASSERT_EQ(MakeAutoBackup(3), 1);
    }
    // The three places are taken by 12:00, 12:02 and 12:04. By name alone 08:00 would be the one
    // to go; instead 12:00 goes.
    SetTime(8, 0, 0);
    ASSERT_EQ(MakeAutoBackup(3), 1);
    EXPECT_EQ(ListedNames(),
              (std::vector<std::string>{"vitrino-20261215-120400.dat", "vitrino-20261215-120200.dat",
                                        "vitrino-20261215-080000.dat"}));
}

// Links and pipes named like a copy are none: never listed, written through, removed or restored.
TEST_F(AutoSicherungTest, LinksAndPipesNamedLikeACopyAreNeverTouched) {
    fs::create_directories(Folder());
    const std::string outside = m_directory.File("fremd.dat");
    WriteAllText(outside, "fremde Datei");
    fs::create_symlink(outside, InFolder("vitrino-20261215-110000.dat"));
    // Opening a pipe that has no writer would block, so code that tried to read this one would
    // hang the test.
    ASSERT_EQ(::mkfifo(InFolder("vitrino-20261215-110100.dat").c_str(), 0600), 0);
    EXPECT_TRUE(ListedNames().empty());

    // The close's own name taken by a link: refused with the message, the linked file untouched.
    fs::create_symlink(outside, InFolder("vitrino-20261215-120000.dat"));
    EXPECT_EQ(MakeAutoBackup(1), 0);
    EXPECT_EQ(m_messages.Utf8Texts().size(), 1u);
    EXPECT_EQ(m_messages.Styles().at(0).icon, MessageIcon::Warning);

    // The refusal above has left its message; without clearing it, later checks would count it
    // too.
    m_messages.Clear();
    SetTime(12, 5, 0);
    // Only one copy may stay, but the links and the pipe neither take up that place nor get
    // removed to make room.
    EXPECT_EQ(MakeAutoBackup(1), 1);
    EXPECT_EQ(ListedNames(), std::vector<std::string>{"vitrino-20261215-120500.dat"});
    EXPECT_EQ(ReadAllText(outside), "fremde Datei");
    EXPECT_TRUE(fs::is_symlink(InFolder("vitrino-20261215-110000.dat")));
    EXPECT_TRUE(fs::is_fifo(InFolder("vitrino-20261215-110100.dat")));

    for (const char* name : {"vitrino-20261215-110000.dat", "vitrino-20261215-110100.dat"}) {
        SCOPED_TRACE(name);
        m_messages.Clear();
        // Both names have a valid stamp, so it is the kind of file that makes the restore refuse
        // them.
        EXPECT_EQ(AutoSicherungWiederherstellen(name), 0);
        EXPECT_EQ(
            m_messages.Utf8Texts(),
            std::vector<std::string>{std::string("„") + name +
                                     "“ ist keine automatische Sicherung im Ordner „daten/sicherungen“. Es "
                                     "wurde nichts verändert."});
    }
}

// Every call of these kinds fails in turn (a full disk) while a close adds a copy, and while one
// replaces the copy of its minute: the message, no file half-written or left aside, the older copy as
// it was. Where only the lock or a sync of the folder failed the copy is there, whole.
TEST_F(AutoSicherungTest, AFailingDiskLeavesTheOlderCopiesAsTheyWere) {
    const std::string olderName = "vitrino-20261215-110000.dat";
    SetTime(11, 0, 0);
    ASSERT_EQ(MakeAutoBackup(10), 1);
    // The bytes of the older copy and, after one more object, those of the changed data file: the
    // first must survive a failure, the second must be in a copy that succeeds.
    const std::vector<unsigned char> older = ReadAllBytes(InFolder(olderName));
    AddObject(TypKategorie, "Neu");
    const std::vector<unsigned char> dataFile = ReadAllBytes(m_dataFile);

    // At 12:00:00 the older copy is an hour old and a second one is added; at 11:00:30 it is 30
    // seconds old and is replaced under its own name.
    for (const ClockTime close : {ClockTime{12, 0, 0}, ClockTime{11, 0, 30}}) {
        SetTime(close.hour, close.minute, close.second);
        const std::string written = close.hour == 12 ? "vitrino-20261215-120000.dat" : olderName;
        // Puts the folder back to the older copy alone, so that no trial sees what the one before
        // it left.
        const auto restoreFolder = [&] {
            fs::remove_all(Folder());
            fs::create_directories(Folder());
            WriteAllBytes(InFolder(olderName), older);
        };
        std::array<int, kSystemCallKinds> counts{};
        int refused = 0;
        {
            // The folder is prepared before the counter exists, so that only the calls of the
            // close are counted.
            restoreFolder();
            // Without arguments nothing is made to fail; the run only counts the calls of each
            // kind, which sets how many trials the loops below make.
            const ScopedSystemCallFault counting;
            ASSERT_EQ(MakeAutoBackup(10), 1);
            for (std::size_t kind = 0; kind < kSystemCallKinds; ++kind)
                counts[kind] = counting.Count(static_cast<SystemCall>(kind));
        }
        for (const SystemCall kind : {SystemCall::Open, SystemCall::Read, SystemCall::Write, SystemCall::Sync,
                                      SystemCall::TempFile, SystemCall::Chmod, SystemCall::Rename}) {
            // If a close makes three writes, there are three trials, in which the first, the
            // second and then the third write fails. A kind that is not called has none.
            for (int nth = 1; nth <= counts[static_cast<std::size_t>(kind)]; ++nth) {
                SCOPED_TRACE(std::string(SystemCallName(kind)) + " " + std::to_string(nth) + " writing " +
                             written);
                restoreFolder();
                m_messages.Clear();
                int result = 0;
                {
                    // The block ends the fault before the checks, which read files themselves and
                    // might otherwise run into it.
                    const ScopedSystemCallFault fault(kind, nth, ENOSPC);
                    result = MakeAutoBackup(10);
                }
                // Success is allowed where the failed call was not needed for the copy, but then
                // the copy must be complete.
                if (result == 1) {
                    EXPECT_EQ(ReadAllBytes(InFolder(written)), dataFile);
                    continue;
                }
                ++refused;
                ASSERT_EQ(m_messages.Texts().size(), 1u);
                EXPECT_EQ(m_messages.Styles()[0].icon, MessageIcon::Warning);
                EXPECT_NE(m_messages.Utf8Texts()[0].find("Festplatte voll"), std::string::npos)
                    << m_messages.Utf8Texts()[0];
                // In both cases the older copy is the only file left: no new copy and no temporary
                // file.
                EXPECT_EQ(FolderNames(Folder()), std::vector<std::string>{olderName});
                EXPECT_EQ(ReadAllBytes(InFolder(olderName)), older);
            }
        }
        // Had every trial succeeded, none of the checks on a refusal would have run; this makes
        // sure that at least one did.
        EXPECT_GT(refused, 0);
    }
}

TEST_F(AutoSicherungTest, WithoutADataFileNothingIsCopied) {
    fs::remove(m_dataFile);
    // Having nothing to copy counts as success, so the close does not report a failure.
    EXPECT_EQ(MakeAutoBackup(10), 1);
    EXPECT_TRUE(ListedNames().empty());
    EXPECT_FALSE(fs::exists(m_dataFile)); // not made by the lock either
}

// Two programs closing in the same second: one copy, whole, and no file of theirs left aside.
TEST_F(AutoSicherungTest, ProgramsClosingAtOnceLeaveOneWholeCopy) {
    constexpr int kPrograms = 4;
    std::vector<pid_t> children;
    for (int program = 0; program < kPrograms; ++program) {
        // The child inherits the fixture and its fixed clock, so all four want the name 120000.
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // _exit leaves without running destructors; otherwise the first child to finish would
        // clean up the fixture's folder under the others. The exit status carries the result to
        // the parent.
        if (child == 0)
            ::_exit(MakeAutoBackup(10) == 1 ? 0 : 1);
        children.push_back(child);
    }
    for (const pid_t child : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // The status holds an exit code only if the child ended normally, so that is asked first.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    EXPECT_EQ(FolderNames(Folder()), std::vector<std::string>{"vitrino-20261215-120000.dat"});
    EXPECT_EQ(ReadAllBytes(InFolder("vitrino-20261215-120000.dat")), ReadAllBytes(m_dataFile));
}

TEST_F(AutoSicherungTest, ARestoreBringsTheCopyBackAndKeepsTheSafetyCopy) {
    ASSERT_EQ(MakeAutoBackup(10), 1);
    const std::vector<unsigned char> copied = ReadAllBytes(m_dataFile);
    // Makes the data file differ from the copy, so that the two directions of the restore can be
    // told apart.
    AddObject(TypKategorie, "Nach der Sicherung");
    const std::vector<unsigned char> changed = ReadAllBytes(m_dataFile);

    EXPECT_EQ(AutoSicherungWiederherstellen("vitrino-20261215-120000.dat"), 1);
    EXPECT_EQ(ReadAllBytes(m_dataFile), copied);
    // The data as it was just before the restore is kept in its own file, so the restore can be
    // undone by hand.
    EXPECT_EQ(ReadAllBytes(m_directory.File("daten/vitrino-sicherheitskopie.dat")), changed);
    // Only the category of the fixture is left; the one added after the copy is gone from the open
    // collection too.
    EXPECT_EQ(AllObjects().size(), 1u);
    EXPECT_EQ(m_messages.Utf8Texts(),
              std::vector<std::string>{"1 Datei(en) wurden erfolgreich wiederhergestellt."});
}

TEST_F(AutoSicherungTest, ANameOutsideTheFolderOrOfNoCopyIsRefused) {
    ASSERT_EQ(MakeAutoBackup(10), 1);
    fs::create_directories(m_directory.Path() / "daten" / "sicherungen" / "unter");
    // A whole copy with a valid name, but one folder too deep: the path in front is the only
    // reason to refuse it.
    WriteAllBytes(InFolder("unter/vitrino-20261215-120000.dat"), ReadAllBytes(m_dataFile));
    const std::vector<unsigned char> dataFile = ReadAllBytes(m_dataFile);
    // Among them is 130000, a well-formed name for which there is no file; it gets the same
    // message as the others.
    for (const char* name : {"../vitrino.dat", "unter/vitrino-20261215-120000.dat", "..", "", "vitrino.dat",
                             "vitrino-20261215-130000.dat", "/etc/passwd"}) {
        SCOPED_TRACE(name);
        m_messages.Clear();
        EXPECT_EQ(AutoSicherungWiederherstellen(name), 0);
        ASSERT_EQ(m_messages.Texts().size(), 1u);
        EXPECT_NE(m_messages.Utf8Texts()[0].find("ist keine automatische Sicherung"), std::string::npos);
    }
    EXPECT_EQ(ReadAllBytes(m_dataFile), dataFile);
    // A safety copy would show that a restore had begun; the names are refused before that.
    EXPECT_FALSE(fs::exists(m_directory.File("daten/vitrino-sicherheitskopie.dat")));
}

} // namespace
} // namespace vitrino::test
