// Disk errors show the German message with the cause and the path, inside the failing operation,
// and the operation returns 0.
#include "StoreFixtures.h"

#include "store/DiskError.h"
#include "text/TextCodec.h"

#include <filesystem>
#include <iterator>
#include <gtest/gtest.h>
#include <unistd.h>

namespace vitrino::test {
namespace {

std::string Expected(const char* cause, const std::string& path) {
    return "Der folgende Fehler ist aufgetreten:\n" + std::string(cause) + "\n" + path;
}

// A data file this process may not write: read-only for a normal user; as root (CI) a system file
// that even root cannot open for writing.
std::string ReadOnlyFile(const TempDir& directory) {
    if (::geteuid() != 0) {
        const std::string path = directory.File("nurlesen.dat");
        WriteSlots(path, {{1, 1, 1}});
        std::filesystem::permissions(path, std::filesystem::perms::owner_read);
        return path;
    }
    return "/sys/kernel/notes";
}

TEST(DiskError, AMissingDirectoryIsABadPath) {
    TempDir directory;
    RecordingMessages messages;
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

TEST(DiskError, AFileThatMayNotBeWrittenIsAccessDenied) {
    TempDir directory;
    const std::string path = ReadOnlyFile(directory);
    if (!std::filesystem::exists(path))
        GTEST_SKIP() << "no read-only file on this system";
    RecordingMessages messages;
    NameFile file(path);
    CNameSatz record;
    EXPECT_FALSE(file.ReadRecord(0, record));
    EXPECT_FALSE(file.ReadNext(record, false));
    ASSERT_EQ(messages.Utf8Texts().size(), 2u);
    EXPECT_EQ(messages.Utf8Texts()[0], Expected("Zugriff verweigert", path));
}

TEST(DiskError, AFullDiskIsReportedByTheWriteAndLosesNothingElse) {
    if (!std::filesystem::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full";
    RecordingMessages messages;
    NameFile file("/dev/full");
    CNameSatz record;
    record.SetName("neu");
    EXPECT_FALSE(file.AppendRecord(record));
    ASSERT_EQ(messages.Utf8Texts().size(), 1u);
    EXPECT_EQ(messages.Utf8Texts()[0], Expected("Festplatte voll", "/dev/full"));
    EXPECT_FALSE(file.IsOpen());
}

TEST(DiskError, EveryCauseHasItsTextAndUnknownOnesTheirNumber) {
    EXPECT_EQ(DiskErrorCauseText(0), "Keine Fehlerinformation");
    EXPECT_EQ(DiskErrorCauseText(12), "Ein Bereich der bereits gesperrt ist, sollte noch einmal gesperrt werden");
    EXPECT_EQ(DiskErrorCauseText(7), "Aktuelles Arbeitsverzeichnis kann nicht gel\xF6scht werden");
    EXPECT_EQ(DiskErrorCauseText(14), "Zugriff hinter Dateiende");
    EXPECT_EQ(DiskErrorCauseText(15), " Diskerror : 15 ");
    EXPECT_EQ(DiskErrorCauseText(-3), " Diskerror : -3 ");
}

// The cause texts live in the string table in the order of the cause codes; a text slipped in
// between would shift every cause after it.
TEST(DiskError, EachCauseCodeKeepsItsOwnText) {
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
