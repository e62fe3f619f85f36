// Disk errors show the German message with the cause and the path, inside the failing operation,
// and the operation returns 0.
#include "StoreFixtures.h"

#include "platform/SystemCalls.h"
#include "store/DiskError.h"
#include "support/FileSizeLimit.h"
#include "support/WriteRefusal.h"
#include "text/TextCodec.h"

#include <filesystem>
#include <iterator>
#include <gtest/gtest.h>
#include <optional>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace vitrino::test {
namespace {

// Builds the full message in UTF-8, so it has to be compared with Utf8Texts and not with the raw
// texts.
std::string Expected(const char* cause, const std::string& path) {
    return "Der folgende Fehler ist aufgetreten:\n" + std::string(cause) + "\n" + path;
}

TEST(DiskError, AMissingDirectoryIsABadPath) {
    TempDir directory;
    RecordingMessages messages;
    // The directory "fehlt" does not exist. Appending may create a file but no directory, so the
    // open fails and no record is counted.
    const std::string path = directory.File("fehlt/daten.dat");
    NameFile file(path);
    CNameSatz record;
    EXPECT_FALSE(file.AppendRecord(record));
    ASSERT_EQ(messages.Utf8Texts().size(), 1u);
    EXPECT_EQ(messages.Utf8Texts()[0], Expected("Ungültiger Dateiname", path));
    EXPECT_EQ(messages.Styles()[0].icon, MessageIcon::Warning);
    EXPECT_EQ(messages.Styles()[0].buttons, MessageButtons::Ok);
    EXPECT_FALSE(file.IsOpen());
    EXPECT_EQ(file.GetRecordCount(), 0);
}

TEST(DiskError, AFullDiskIsReportedByTheWriteAndLosesNothingElse) {
    TempDir directory;
    const std::string path = directory.File("voll.dat");
    WriteSlots(path, {{1, 1, 1, "eins"}});
    const std::vector<unsigned char> before = ReadAllBytes(path);
    RecordingMessages messages;
    NameFile file(path);
    CNameSatz record;
    record.SetName("neu");
    {
        // The limit equals the present length, so the existing slot fits and the first byte beyond
        // it is refused. The block ends the limit before the file is read back.
        const FileSizeLimit full(before.size()); // the kernel's own "file too large"
        EXPECT_FALSE(file.AppendRecord(record));
    }
    ASSERT_EQ(messages.Utf8Texts().size(), 1u);
    EXPECT_EQ(messages.Utf8Texts()[0], Expected("Festplatte voll", path));
    // The failed write also closes the file. The bytes on disk are then compared to show that no
    // part of the new slot was left behind.
    EXPECT_FALSE(file.IsOpen());
    EXPECT_EQ(ReadAllBytes(path), before);
}

// Numbers that could not be known are no numbers: a file that cannot be opened, or whose slots cannot
// be read, must not give the slot count + 1 as the next "Nummer" as if it had none above.
TEST(DiskError, NextNumbersFailsWhenTheFileCannotBeReadAndShowsWhy) {
    const struct {
        SystemCall kind;
        int error;
    } faults[] = {{SystemCall::Open, EMFILE}, {SystemCall::Read, EIO}};
    TempDir directory;
    const std::string path = directory.File("nummern.dat");
    WriteSlots(path, {{1, 5, 3, "fuenf"}});
    for (const auto& [kind, error] : faults) {
        SCOPED_TRACE(std::string(SystemCallName(kind)));
        RecordingMessages messages;
        // Constructing the object does not open the file yet. The open happens inside NextNumbers,
        // where the fault below can reach it.
        NameFile file(path);
        std::int32_t nummer = 0, wantedExtern = 1, slot = 0;
        {
            const ScopedSystemCallFault fault(kind, 1, error);
            EXPECT_EQ(file.NextNumbers(nummer, wantedExtern, slot), 0);
            // Makes sure the failure came from the injected error and not from something else that
            // also returns 0.
            EXPECT_TRUE(fault.Fired());
        }
        EXPECT_EQ(messages.Texts(), std::vector{DiskErrorMessage(CauseFromErrno(error), path)});
        EXPECT_FALSE(file.IsOpen());

        messages.Clear();
        // The same object recovers by opening the file again. The highest Nummer is 5, so 6 is
        // next, where the slot count + 1 would have given 2. Extern 1 is free, since the one
        // record holds 3, and the new slot is 1, right after slot 0.
        EXPECT_EQ(file.NextNumbers(nummer, wantedExtern, slot), 1) << "the Extern, once the file reads";
        EXPECT_EQ(nummer, 6);
        EXPECT_EQ(slot, 1);
        EXPECT_TRUE(messages.Texts().empty());
    }
}

// A data file that cannot be written, or that is no regular file at all.
struct UnusableFile {
    const char* name;
    void (*make)(const std::string& path); // puts it in place at path
    int writeRefusal;                      // errno every open for writing fails with; 0: none
    const char* cause;                     // of the disk error every write shows
    bool readable;                         // whether its slots can still be read
};

std::ostream& operator<<(std::ostream& out, const UnusableFile& unusable) { return out << unusable.name; }

void TwoSlots(const std::string& path) { WriteSlots(path, {{1, 1, 1, "eins"}, {1, 2, 2, "zwei"}}); }

// Takes the write permission away after the slots are written; the other order would make TwoSlots
// fail.
void ReadOnlyTwoSlots(const std::string& path) {
    TwoSlots(path);
    std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
}

// Reading /dev/null ends at once and writing to it succeeds, so it would pass for an empty file
// that swallows its records.
void LinkToDevNull(const std::string& path) { std::filesystem::create_symlink("/dev/null", path); }
// /dev/full delivers endless zeros and refuses writes with "no space left". The expected cause is
// still the bad path, so the kind of file has to be noticed before a write is tried.
void LinkToDevFull(const std::string& path) { std::filesystem::create_symlink("/dev/full", path); }
// Opening a FIFO normally blocks until the other end is opened, and here nobody opens it. A plain
// open would hang the test instead of failing it.
void Fifo(const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0666), 0); }
// The path itself is a symbolic link, so the check has to look at the target of the link.
void LinkToFifo(const std::string& path) {
    Fifo(path + ".fifo");
    std::filesystem::create_symlink(path + ".fifo", path);
}
void Directory(const std::string& path) { std::filesystem::create_directory(path); }

void Socket(const std::string& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The address is zero-filled and the path must be strictly shorter than its field, which
    // leaves a terminating zero after the copy.
    ASSERT_LT(path.size(), sizeof address.sun_path);
    path.copy(address.sun_path, path.size());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    // Binding creates the socket file. A failure is recorded without leaving the function, so the
    // descriptor is still closed.
    EXPECT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ::close(fd); // the socket file stays
}

class UnusableFileTest : public ::testing::TestWithParam<UnusableFile> {};

TEST_P(UnusableFileTest, ReadsWhatCanBeReadAndRefusesEveryWrite) {
    const UnusableFile& unusable = GetParam();
    // Root is not bound by permission bits, so the write would succeed. The cases with an injected
    // errno do not depend on the user and still run.
    if (unusable.make == ReadOnlyTwoSlots && ::geteuid() == 0)
        GTEST_SKIP() << "root writes read-only files";
    TempDir directory;
    const std::string path = directory.File("daten.dat");
    unusable.make(path);
    // Reads the contents of regular files only: a FIFO would block and /dev/full would never end.
    // An empty vector later means that there is nothing to compare.
    const std::vector<unsigned char> before =
        std::filesystem::is_regular_file(path) ? ReadAllBytes(path) : std::vector<unsigned char>();
    // Begins after the file was made, because making it needs writing, and then lasts until the
    // test ends, so it covers both the reads and the writes below.
    std::optional<ScopedWriteRefusal> refusal;
    if (unusable.writeRefusal)
        refusal.emplace(unusable.writeRefusal);
    RecordingMessages messages;
    NameFile file(path);
    const std::string refused = Expected(unusable.cause, path);

    CNameSatz record;
    std::vector<std::string> names;
    // Reading has to work without write access, so a refused open for writing must not end the
    // pass or show a message.
    while (file.ReadNext(record, false))
        names.push_back(record.GetName());
    EXPECT_EQ(file.ReadRecord(1, record), unusable.readable ? 1 : 0);
    if (unusable.readable) {
        EXPECT_EQ(names, (std::vector<std::string>{"eins", "zwei"}));
        EXPECT_EQ(record.GetName(), "zwei");
        EXPECT_TRUE(messages.Utf8Texts().empty());
    } else {
        EXPECT_TRUE(names.empty());
        // One message for the pass, which ends at its first call, and one for ReadRecord.
        EXPECT_EQ(messages.Utf8Texts(), std::vector<std::string>(2, refused));
    }

    messages.Clear();
    // Aims at slot 0, whose contents would visibly change from "eins" to "anders" if the write got
    // through.
    record.Dnr = 0;
    record.SetName("anders");
    EXPECT_FALSE(file.WriteRecord(record));
    CNameSatz added;
    added.SetName("neu");
    EXPECT_FALSE(file.AppendRecord(added));
    // Each of the two writes reports for itself; the first failure does not silence the second.
    EXPECT_EQ(messages.Utf8Texts(), std::vector<std::string>(2, refused));
    EXPECT_FALSE(file.IsOpen());
    if (!before.empty()) {
        EXPECT_EQ(ReadAllBytes(path), before);
    }
}

// The first three cases simulate the errno on files that are really writable, and all three lead
// to the same cause. ReadOnlyPermissions meets the real refusal of the system. The remaining ones
// are no regular files and fail for reading as well. Names have no spaces or hyphens because they
// become part of the test name, where GoogleTest does not allow them.
INSTANTIATE_TEST_SUITE_P(
    Files, UnusableFileTest,
    ::testing::Values(UnusableFile{"ReadOnlyMedium", TwoSlots, EROFS, "Zugriff verweigert", true},
                      UnusableFile{"WriteAccessDenied", TwoSlots, EACCES, "Zugriff verweigert", true},
                      UnusableFile{"WriteNotPermitted", TwoSlots, EPERM, "Zugriff verweigert", true},
                      UnusableFile{"ReadOnlyPermissions", ReadOnlyTwoSlots, 0, "Zugriff verweigert", true},
                      UnusableFile{"LinkToDevNull", LinkToDevNull, 0, "Ungültiger Dateiname", false},
                      UnusableFile{"LinkToDevFull", LinkToDevFull, 0, "Ungültiger Dateiname", false},
                      UnusableFile{"Fifo", Fifo, 0, "Ungültiger Dateiname", false},
                      UnusableFile{"LinkToFifo", LinkToFifo, 0, "Ungültiger Dateiname", false},
                      UnusableFile{"Directory", Directory, 0, "Ungültiger Dateiname", false},
                      UnusableFile{"Socket", Socket, 0, "Ungültiger Dateiname", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DiskError, EveryCauseHasItsTextAndUnknownOnesTheirNumber) {
    EXPECT_EQ(DiskErrorCauseText(0), "Keine Fehlerinformation");
    EXPECT_EQ(DiskErrorCauseText(12), "Ein Bereich der bereits gesperrt ist, sollte noch einmal gesperrt werden");
    // DiskErrorCauseText returns Windows-1252, where F6 is the "ö"; a UTF-8 literal would not
    // match here.
    EXPECT_EQ(DiskErrorCauseText(7), "Aktuelles Arbeitsverzeichnis kann nicht gel\xF6scht werden");
    EXPECT_EQ(DiskErrorCauseText(14), "Zugriff hinter Dateiende");
    // 14 is the last code with a text of its own. Codes beyond it and negative ones show the
    // number, with a space at both ends.
    EXPECT_EQ(DiskErrorCauseText(15), " Diskerror : 15 ");
    EXPECT_EQ(DiskErrorCauseText(-3), " Diskerror : -3 ");
}

// The cause texts live in the string table in the order of the cause codes; a text slipped in
// between would shift every cause after it.
TEST(DiskError, EachCauseCodeKeepsItsOwnText) {
    // The position in this array is the cause code, for example 13 for the full disk. The texts
    // are UTF-8 here, so the result is converted before comparing.
    const char* const expected[] = {"Keine Fehlerinformation",
                                    "Unbekannter Fehler",
                                    "Datei nicht gefunden",
                                    "Ungültiger Dateiname",
                                    "Maximale Anzahl an offenen Dateien überschritten",
                                    "Zugriff verweigert",
                                    "Ungültiges Filehandle",
                                    "Aktuelles Arbeitsverzeichnis kann nicht gelöscht werden",
                                    "Maximale Anzahl an Verzeichniseinträgen überschritten",
                                    "Positionszeiger konnte nicht gesetzt werden",
                                    "Hardwarefehler",
                                    "mehrere Zugriffe auf den gleichen Bereich",
                                    "Ein Bereich der bereits gesperrt ist, sollte noch einmal gesperrt werden",
                                    "Festplatte voll",
                                    "Zugriff hinter Dateiende"};
    for (int cause = 0; cause < static_cast<int>(std::size(expected)); ++cause)
        EXPECT_EQ(Utf8FromCp1252(DiskErrorCauseText(cause)), expected[cause]) << "cause " << cause;
}

} // namespace
} // namespace vitrino::test
