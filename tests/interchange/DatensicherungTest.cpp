/*
 * Checks backup, restore and undo of a collection against real files in temporary directories.
 * Each test starts from a fresh collection of three records, so it can address a record by its
 * slot and expect three copied files: the data file and two own pictures. A test typically backs
 * up, changes the program's data or the backup, restores, and then compares return value, bytes
 * and the exact German message. Two tables send damaged backups down the same path: one set must
 * be refused without a trace, the other restored as it is. Tests that move, delete or rewrite the
 * data file themselves reset the store before going on.
 */
#include "support/CollectionFixture.h"

#include "interchange/Datensicherung.h"
#include "model/NamenTabelle.h"
#include "model/PictureName.h"
#include "model/RebuildTables.h"
#include "platform/SystemCalls.h"
#include "store/CNameSatz.h"
#include "store/MergeLock.h"
#include "text/TextCodec.h"

#include <array>
#include <cctype>
#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <set>
#include <sys/stat.h>

namespace vitrino::test {
namespace {

namespace fs = std::filesystem;

using Bytes = std::vector<unsigned char>;

Bytes BytesOf(const std::string& text) {
    return Bytes(text.begin(), text.end());
}

// Messages are compared as whole texts, so a change of wording in the program has to be repeated
// here.
const std::string kCopyError =
    "Beim Kopieren ist ein Fehler aufgetreten. Eventuell ist das angegebene Verzeichnis "
    "nicht korrekt. Bitte geben Sie ein gültiges Verzeichnis ein und versuchen Sie es "
    "erneut.";
const std::string kRestoreError =
    "Fehler beim Wiederherstellen. Eine Datei konnte nicht kopiert werden. Bitte prüfen "
    "Sie, ob Sie das angegebene Verzeichnis wirklich die Datensicherung enthält.";

// A collection with two own objects with pictures and a catalogue figure with a picture, and a
// backup directory beside it.
class DatensicherungTest : public CollectionTest {
protected:
    // The order of these calls fixes the slots that the damage tables further down address by
    // number: the series is slot 0, the figure slot 1, the catalogue figure slot 2. The series
    // also has to come first because the other two take its Nummer as their parent.
    DatensicherungTest() {
        // The picture folder has to exist before the first AddOwn, which writes a picture file
        // into it.
        fs::create_directories(m_directory.Path() / "bilder");
        const VitrinoObject series = AddOwn(TypSerie, "Meine Serie", "serie.jpg");
        AddOwn(TypFigur, "Meine Figur", "figur.png", series.Nummer);
        VitrinoObject catalogue = AddCatalogue(TypFigur, "Katalogfigur", 4711, series.Nummer);
        // The catalogue object names a picture that really exists on disk, so its absence from a
        // backup means it was left out, not that it could not be found.
        catalogue.SetPicture("katalog.jpg");
        EXPECT_TRUE(catalogue.Save());
        WriteAllBytes(PictureFile("katalog.jpg"), BytesOf("catalogue picture"));
    }

    // Adds an object and writes a matching picture file whose content contains its name, so a
    // mixed-up copy is noticed. The object is returned so that its Nummer can serve as the parent
    // of the next one.
    VitrinoObject AddOwn(int typ, const char* name, const std::string& picture, std::int32_t parent = 0) {
        VitrinoObject object;
        object.Typ = typ;
        object.SetName(name);
        object.Parent = parent;
        object.SetPicture(picture);
        EXPECT_TRUE(object.Add());
        // The object keeps whatever name it was given, but a file is written for a plain name
        // only. A name such as "../geheim.txt" would otherwise put a file outside "bilder/".
        if (!picture.empty() && IsPlainFileName(picture))
            WriteAllBytes(PictureFile(picture), BytesOf("picture " + picture));
        return object;
    }

    std::string PictureFile(const std::string& name) const { return m_directory.File("bilder/" + name); }
    std::string BackupFile(const std::string& name) const { return m_backup.File(name); }
    std::string Backup() const { return m_backup.Path().string(); }
    std::string SafetyCopy() const { return m_directory.File("daten/vitrino-sicherheitskopie.dat"); }

    // The data file as the restore finds it, with the pictures it names.
    void ExpectUnchanged(const Bytes& dataFile) const {
        EXPECT_EQ(ReadAllBytes(m_dataFile), dataFile);
        EXPECT_EQ(ReadAllBytes(PictureFile("serie.jpg")), BytesOf("picture serie.jpg"));
        EXPECT_EQ(ReadAllBytes(PictureFile("figur.png")), BytesOf("picture figur.png"));
    }

    // Separate from m_directory, so that listing it shows just what a backup or a test has put
    // there.
    TempDir m_backup;
};

TEST_F(DatensicherungTest, BackupCopiesTheDataFileAndTheOwnPicturesOnly) {
    EXPECT_EQ(DatenSichern(Backup()), 1);

    EXPECT_EQ(m_messages.Utf8Texts(),
              std::vector<std::string>{"3 Datei(en) wurden erfolgreich gesichert nach " + Backup() + "/."});
    EXPECT_EQ(m_messages.Styles().at(0).icon, MessageIcon::Information);
    // The success text counts three files: the data file plus "serie.jpg" and "figur.png". The
    // catalogue picture is neither copied nor counted.
    EXPECT_EQ(ReadAllBytes(BackupFile("vitrino.dat")), ReadAllBytes(m_dataFile));
    EXPECT_EQ(ReadAllBytes(BackupFile("serie.jpg")), BytesOf("picture serie.jpg"));
    EXPECT_EQ(ReadAllBytes(BackupFile("figur.png")), BytesOf("picture figur.png"));
    EXPECT_FALSE(fs::exists(BackupFile("katalog.jpg")));
}

TEST_F(DatensicherungTest, TheDirectoryGetsOneTrailingSeparator) {
    // Typed with or without the slash, the path in the message ends in exactly one; the dot after
    // it ends the sentence. The second round also shows that a backup may overwrite the files of
    // an earlier one.
    for (const std::string& typed : {Backup(), Backup() + "/"}) {
        SCOPED_TRACE(typed);
        m_messages.Clear();
        EXPECT_EQ(DatenSichern(typed), 1);
        EXPECT_EQ(
            m_messages.Utf8Texts(),
            std::vector<std::string>{"3 Datei(en) wurden erfolgreich gesichert nach " + Backup() + "/."});
    }
}

TEST_F(DatensicherungTest, BackupStopsWithTheCopyErrorWhereAFileCannotBeCopied) {
    struct Case {
        const char* what;
        std::string directory;
        const char* removedPicture;
    };
    // The case that deletes a picture stands last because the deletion lasts for the rest of the
    // test. Placed earlier, it would make the directory cases fail for the wrong reason.
    const Case cases[] = {
        {"missing directory", Backup() + "/fehlt", nullptr},
        {"no directory typed", "", nullptr},
        {"own picture missing", Backup(), "figur.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.removedPicture)
            fs::remove(PictureFile(c.removedPicture));
        m_messages.Clear();
        EXPECT_EQ(DatenSichern(c.directory), 0);
        EXPECT_EQ(m_messages.Utf8Texts(), std::vector<std::string>{kCopyError});
        EXPECT_EQ(m_messages.Styles().at(0).icon, MessageIcon::Warning);
    }
}

TEST_F(DatensicherungTest, PictureNamesThatCouldLeaveTheFolderAreNeverFollowed) {
    // Neither name gets a picture file from AddOwn unless it counts as plain. If the backup
    // accepted either one, it would report a fourth file or stop with the copy error, so the count
    // of three below shows that both are passed over.
    AddOwn(TypFigur, "Ausreisser", "../geheim.txt");
    AddOwn(TypFigur, "Steuerzeichen", "a\tb.jpg");
    // Seen from "bilder/", the name "../geheim.txt" leads to this file. It exists, so following
    // the name would succeed and be noticed.
    WriteAllBytes(m_directory.File("geheim.txt"), BytesOf("not a picture"));

    EXPECT_EQ(DatenSichern(Backup() + "/innen"), 0) << "the directory does not exist yet";
    fs::create_directories(m_backup.Path() / "innen");
    m_messages.Clear();
    // Backing up into the subfolder "innen" makes an escape visible: "innen/../geheim.txt" would
    // land directly in the backup directory, where the check below looks for it.
    EXPECT_EQ(DatenSichern(Backup() + "/innen"), 1);
    EXPECT_EQ(
        m_messages.Utf8Texts(),
        std::vector<std::string>{"3 Datei(en) wurden erfolgreich gesichert nach " + Backup() + "/innen/."});
    EXPECT_FALSE(fs::exists(BackupFile("geheim.txt")));

    // The same names in a backup: a restore leaves everything outside "bilder/" alone.
    WriteAllBytes(BackupFile("geheim.txt"), BytesOf("from the backup"));
    // The restore could now find a source at "innen/../geheim.txt" and would write it to
    // "bilder/../geheim.txt". The program's own file must keep its old content.
    EXPECT_EQ(DatenWiederherstellen(Backup() + "/innen"), 1);
    EXPECT_EQ(ReadAllBytes(m_directory.File("geheim.txt")), BytesOf("not a picture"));
}

// A picture named like the backup's data file, in any case (a stick's file system may ignore it):
// the backup keeps its data file, and neither backup nor restore copies or counts that picture.
class PictureNamedLikeTheDataFileTest : public DatensicherungTest,
                                        public ::testing::WithParamInterface<const char*> {};

TEST_P(PictureNamedLikeTheDataFileTest, IsSkippedWithAMessage) {
    const std::string name = GetParam();
    AddOwn(TypFigur, "Namensvetter", name);
    const std::string skipped = "Das Bild „" + name +
                                "“ wurde nicht kopiert, weil die Datensicherung unter diesem Namen ihre "
                                "Daten ablegt. Bitte geben Sie der Bilddatei einen anderen Namen und wählen "
                                "Sie sie neu aus.";

    EXPECT_EQ(DatenSichern(Backup()), 1);
    // The extra parentheses keep the commas inside the braces from being taken as separators
    // between macro arguments. The order of the texts counts too: the skipped picture is reported
    // before the success.
    EXPECT_EQ(m_messages.Utf8Texts(),
              (std::vector<std::string>{skipped,
                                        "3 Datei(en) wurden erfolgreich gesichert nach " + Backup() + "/."}));
    // For "vitrino.dat" itself, a wrongly copied picture would overwrite the data file and show up
    // here. For the other spellings, on a file system that tells case apart, it would show up as a
    // fourth entry in the listing below.
    EXPECT_EQ(ReadAllBytes(BackupFile("vitrino.dat")), ReadAllBytes(m_dataFile));
    std::set<std::string> files;
    for (const fs::directory_entry& file : fs::directory_iterator(m_backup.Path()))
        files.insert(file.path().filename().string());
    EXPECT_EQ(files, (std::set<std::string>{"figur.png", "serie.jpg", "vitrino.dat"}));

    m_messages.Clear();
    EXPECT_EQ(DatenWiederherstellen(Backup()), 1);
    EXPECT_EQ(m_messages.Utf8Texts(),
              (std::vector<std::string>{skipped, "3 Datei(en) wurden erfolgreich wiederhergestellt."}));
    // The picture in the program's folder keeps its content: the restore must not write the
    // backup's data file over it either.
    EXPECT_EQ(ReadAllBytes(PictureFile(name)), BytesOf("picture " + name));
}

INSTANTIATE_TEST_SUITE_P(Names, PictureNamedLikeTheDataFileTest,
                         ::testing::Values("vitrino.dat", "VITRINO.DAT", "Vitrino.Dat"));

TEST_F(DatensicherungTest, RoundTripGivesBackTheSameBytesAndPictures) {
    const Bytes dataFile = ReadAllBytes(m_dataFile);
    ASSERT_EQ(DatenSichern(Backup()), 1);
    fs::remove(m_dataFile);
    fs::remove_all(m_directory.Path() / "bilder");
    // The data file was deleted behind the store's back, so the store is reset and the tables
    // rebuilt. The failed search then proves that the old name is gone, and finding it again at
    // the end can only be the work of the restore.
    g_objektDatei.Reset();
    RebuildTables();
    CNameSatz entry;
    ASSERT_FALSE(FindByName("Meine Figur", entry, -1));

    m_messages.Clear();
    EXPECT_EQ(DatenWiederherstellen(Backup()), 1);

    EXPECT_EQ(m_messages.Utf8Texts(),
              std::vector<std::string>{"3 Datei(en) wurden erfolgreich wiederhergestellt."});
    ExpectUnchanged(dataFile);
    // The catalogue picture was deleted with the folder and never entered the backup, so the
    // restore cannot bring it back.
    EXPECT_FALSE(fs::exists(PictureFile("katalog.jpg")));
    EXPECT_TRUE(FindByName("Meine Figur", entry, -1)) << "the name table is rebuilt";
}

TEST_F(DatensicherungTest, RestoreKeepsOneSafetyCopyOfThePreviousDataFile) {
    ASSERT_EQ(DatenSichern(Backup()), 1);
    // Makes the program's data differ from the backup; without it the first safety copy would look
    // the same whether it was taken before or after the restore.
    AddOwn(TypKategorie, "Nach der Sicherung", "");
    const Bytes beforeFirst = ReadAllBytes(m_dataFile);

    ASSERT_EQ(DatenWiederherstellen(Backup()), 1);
    EXPECT_EQ(ReadAllBytes(SafetyCopy()), beforeFirst);
    // By now the data file equals the backup, so the second restore replaces the safety copy with
    // those bytes and the state of beforeFirst is gone.
    ASSERT_EQ(DatenWiederherstellen(Backup()), 1);
    EXPECT_EQ(ReadAllBytes(SafetyCopy()), ReadAllBytes(BackupFile("vitrino.dat")));

    int dataFiles = 0;
    // Counting by extension would also find a second safety copy kept under another name. The
    // comparison yields 0 or 1 and is added directly.
    for (const fs::directory_entry& file : fs::directory_iterator(m_directory.Path() / "daten"))
        dataFiles += file.path().extension() == ".dat";
    EXPECT_EQ(dataFiles, 2) << "the data file and one safety copy";
}

// Sets a file's time of last writing to the given local time.
void SetLastWritten(const std::string& path, int day, int month, int year, int hour, int minute) {
    std::tm local{};
    local.tm_mday = day;
    // std::tm counts months from 0 and years from 1900, so month 12 is stored as 11.
    local.tm_mon = month - 1;
    local.tm_year = year - 1900;
    local.tm_hour = hour;
    local.tm_min = minute;
    // A negative value lets mktime find out whether daylight saving applies at that time, so the
    // hour comes back unchanged when it is shown as local time.
    local.tm_isdst = -1;
    const timespec when{std::mktime(&local), 0};
    // utimensat takes the access time first and the modification time second; both get the same
    // value.
    const timespec times[2] = {when, when};
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

TEST_F(DatensicherungTest, TheLastRestoreIsTakenBackFromTheSafetyCopyAfterTheQuestionNamingItsTime) {
    EXPECT_FALSE(HasSafetyCopy());
    EXPECT_FALSE(ConfirmWiederherstellungRueckgaengig());
    EXPECT_EQ(m_messages.Utf8Texts().back(), "Es gibt keine Sicherheitskopie \"" + SafetyCopy() +
                                                 "\": Es wurde noch keine Wiederherstellung und keine "
                                                 "Datenübernahme ausgeführt, die rückgängig gemacht werden "
                                                 "könnte.");

    ASSERT_EQ(DatenSichern(Backup()), 1);
    AddOwn(TypKategorie, "Nach der Sicherung", "");
    const Bytes beforeRestore = ReadAllBytes(m_dataFile);
    ASSERT_EQ(DatenWiederherstellen(Backup()), 1);
    const Bytes restored = ReadAllBytes(m_dataFile);
    ASSERT_TRUE(HasSafetyCopy());
    // A fixed time makes the question and the closing message predictable. It has to be set after
    // the restore, which creates the safety copy.
    SetLastWritten(SafetyCopy(), 18, 12, 2026, 14, 3);

    m_messages.AnswerNext(IDCANCEL);
    EXPECT_FALSE(ConfirmWiederherstellungRueckgaengig());
    EXPECT_EQ(
        m_messages.Utf8Texts().back(),
        "Wollen Sie die letzte Wiederherstellung bzw. Datenübernahme rückgängig machen? Die Daten werden "
        "auf den Stand vom 18.12.2026, 14:03 Uhr zurückgesetzt, den die Sicherheitskopie enthält. Was Sie "
        "seitdem geändert haben, geht dabei verloren; der jetzige Stand wird als neue Sicherheitskopie "
        "aufbewahrt.");
    EXPECT_EQ(m_messages.Styles().back().defaultAnswer, IDCANCEL);
    m_messages.AnswerNext(IDOK);
    EXPECT_TRUE(ConfirmWiederherstellungRueckgaengig());

    // The question and the undo are separate calls: the first only returns the answer, the second
    // changes the data. The closing message still names the safety copy's old time although that
    // file is replaced during the undo.
    EXPECT_EQ(WiederherstellungRueckgaengig(), 1);
    EXPECT_EQ(m_messages.Utf8Texts().back(),
              "Die Daten wurden auf den Stand vom 18.12.2026, 14:03 Uhr zurückgesetzt.");
    // The two states change places: the data file gets the bytes from before the restore, and the
    // safety copy now holds the restored ones.
    EXPECT_EQ(ReadAllBytes(m_dataFile), beforeRestore);
    EXPECT_EQ(ReadAllBytes(SafetyCopy()), restored);
    CNameSatz entry;
    EXPECT_TRUE(FindByName("Nach der Sicherung", entry, TypKategorie)) << "the tables are rebuilt";
}

TEST_F(DatensicherungTest, ASafetyCopyThatIsNoDataFileIsNotPutBack) {
    const Bytes dataFile = ReadAllBytes(m_dataFile);
    WriteAllBytes(SafetyCopy(), {});
    EXPECT_EQ(WiederherstellungRueckgaengig(), 0);
    // Only the beginning is compared, since the rest of the text is not the point here; on failure
    // the whole message is printed.
    EXPECT_TRUE(m_messages.Utf8Texts().back().starts_with("Die Datei \"" + SafetyCopy() + "\" ist leer"))
        << m_messages.Utf8Texts().back();
    ExpectUnchanged(dataFile);
}

Bytes Slots(int count, unsigned char fill) {
    return Bytes(std::size_t(count) * VitrinoObject::kRecordSize, fill);
}

// Changes the backup's data file in place.
void Spoil(const std::string& backupDirectory, void (*change)(Bytes& bytes)) {
    Bytes bytes = ReadAllBytes(backupDirectory + "/vitrino.dat");
    change(bytes);
    WriteAllBytes(backupDirectory + "/vitrino.dat", bytes);
}

std::size_t SlotStart(int slot) {
    return std::size_t(slot) * VitrinoObject::kRecordSize;
}

// A backup the restore refuses: nothing of the program changes and no safety copy is made.
struct RefusedBackup {
    const char* what;
    // Gets the directory rather than the bytes, because some cases delete or replace whole files.
    void (*spoil)(const std::string& backupDirectory);
    std::string message; // after the file's path, or the whole text when it does not start with a blank
};

// GoogleTest finds this by argument lookup and prints the case's description instead of a raw dump
// of the struct.
void PrintTo(const RefusedBackup& backup, std::ostream* os) {
    *os << backup.what;
}

std::string TestName(const char* what) {
    std::string name = what;
    // GoogleTest allows only letters, digits and underscores in the names of parameterised tests,
    // so "a picture missing" becomes "apicturemissing". Two descriptions that differ only in
    // blanks or punctuation would clash. The cast is needed because isalnum is undefined for
    // negative char values.
    std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
    return name;
}

class RestoreRefusalTest : public DatensicherungTest, public ::testing::WithParamInterface<RefusedBackup> {};

// Has to stay above the table: strings at namespace scope are built in the order of their
// definitions, and the entries below are joined from this one.
const std::string kNotOurs = " ist keine Datensicherung dieses Programms: ";

// The kind is a little-endian 16-bit value at byte 49 of a slot. Two slots full of 'x' give
// 0x7878, which is 30840, and this is reported ahead of their equally invalid markers. "Hallo
// Welt" has only 10 bytes and does not reach the kind, so the complaint is about the marker.
const RefusedBackup kRefusedBackups[] = {
    {"no data file", [](const std::string& dir) { fs::remove(dir + "/vitrino.dat"); }, kRestoreError},
    {"a picture missing", [](const std::string& dir) { fs::remove(dir + "/figur.png"); }, kRestoreError},
    {"the data file a directory",
     [](const std::string& dir) {
         // The file has to go first, because a directory cannot be created under a name that is
         // taken.
         fs::remove(dir + "/vitrino.dat");
         fs::create_directory(dir + "/vitrino.dat");
     },
     kRestoreError},
    {"empty", [](const std::string& dir) { WriteAllBytes(dir + "/vitrino.dat", {}); },
     " ist leer: Sie enthält keine Daten, die wiederhergestellt werden könnten. Es wurde nichts verändert."},
    {"foreign text", [](const std::string& dir) { WriteAllBytes(dir + "/vitrino.dat", Slots(2, 'x')); },
     kNotOurs + "Ihr 1. Datensatz ist ein Objekt der unbekannten Art 30840. Es wurde nichts verändert."},
    {"a short text",
     [](const std::string& dir) { WriteAllBytes(dir + "/vitrino.dat", BytesOf("Hallo Welt")); },
     kNotOurs +
         "Keiner ihrer Datensätze ist als belegt oder frei gekennzeichnet. Es wurde nichts verändert."},
    {"every slot marked neither used nor free",
     [](const std::string& dir) {
         Spoil(dir, [](Bytes& bytes) {
             // All three markers have to be spoilt. With a single one garbled the backup is still
             // accepted, as the table of accepted backups shows.
             for (int slot = 0; slot < 3; ++slot)
                 bytes.at(SlotStart(slot)) = 7;
         });
     },
     kNotOurs +
         "Keiner ihrer Datensätze ist als belegt oder frei gekennzeichnet. Es wurde nichts verändert."},
    {"a record of an unknown kind",
     [](const std::string& dir) { Spoil(dir, [](Bytes& bytes) { bytes.at(SlotStart(2) + 49) = 8; }); },
     kNotOurs + "Ihr 3. Datensatz ist ein Objekt der unbekannten Art 8. Es wurde nichts verändert."},
};

TEST_P(RestoreRefusalTest, ChangesNothingAndSaysWhy) {
    ASSERT_EQ(DatenSichern(Backup()), 1);
    GetParam().spoil(Backup());
    // Sets the program's data apart from the backup, so that even a partly executed restore would
    // change the bytes compared below.
    AddOwn(TypKategorie, "Nach der Sicherung", "");
    const Bytes dataFile = ReadAllBytes(m_dataFile);
    m_messages.Clear();

    EXPECT_EQ(DatenWiederherstellen(Backup()), 0);

    const std::string& message = GetParam().message;
    const std::string expected =
        message.starts_with(' ') ? "Die Datei \"" + Backup() + "/vitrino.dat\"" + message : message;
    EXPECT_EQ(m_messages.Utf8Texts(), std::vector<std::string>{expected});
    ExpectUnchanged(dataFile);
    // A missing safety copy shows that the refusal came before the restore began to replace
    // anything, even where only a picture was missing.
    EXPECT_FALSE(fs::exists(SafetyCopy()));
}

INSTANTIATE_TEST_SUITE_P(Backups, RestoreRefusalTest, ::testing::ValuesIn(kRefusedBackups),
                         [](const auto& info) { return TestName(info.param.what); });

// A backup of a data file the store reads every day, repairing as it reads: restored byte for byte,
// with the pictures of the objects a pass over it sees as used.
struct AcceptedBackup {
    const char* what;
    void (*change)(Bytes& bytes);
    int files; // the data file and the pictures restored
};

void PrintTo(const AcceptedBackup& backup, std::ostream* os) {
    *os << backup.what;
}

// In a slot, byte 0 is the marker, 1 to 8 hold "Nummer" and "Extern", 9 to 48 the name, 49 and 50
// "Typ", 51 and 52 "Symbol". The file count follows from which own objects still count as used:
// garbling the figure's marker loses one picture (2), and freeing every slot leaves only the data
// file (1).
const AcceptedBackup kAcceptedBackups[] = {
    {"the last slot one byte short", [](Bytes& bytes) { bytes.pop_back(); }, 3},
    {"the last slot cut to its name", [](Bytes& bytes) { bytes.resize(SlotStart(2) + 30); }, 3},
    {"an own object last, cut behind its picture",
     [](Bytes& bytes) {
         // Exchanges everything behind the first nine bytes of slots 1 and 2, so the record naming
         // "figur.png" comes last while markers and numbers stay in place. The file is then cut at
         // byte 270 of that slot, and the picture must still be found.
         std::swap_ranges(bytes.begin() + SlotStart(1) + 9, bytes.begin() + SlotStart(2),
                          bytes.begin() + SlotStart(2) + 9);
         bytes.resize(SlotStart(2) + 270);
     },
     3},
    {"a Belegt byte garbled", [](Bytes& bytes) { bytes.at(SlotStart(1)) = 5; }, 2},
    {"no used slot left",
     [](Bytes& bytes) {
         for (int slot = 0; slot < 3; ++slot)
             bytes.at(SlotStart(slot)) = 0;
     },
     1},
    {"a name without its end", [](Bytes& bytes) { std::fill(bytes.begin() + 9, bytes.begin() + 49, 'N'); },
     3},
    {"numbers and symbol out of range",
     [](Bytes& bytes) {
         std::fill(bytes.begin() + 1, bytes.begin() + 9, 0xF0); // "Nummer" and "Extern" negative
         bytes.at(49) = 0xFF;                                   // "Typ" negative
         bytes.at(50) = 0xFF;
         bytes.at(52) = 0x7F; // "Symbol" far above 999
     },
     3},
};

class RestoreAcceptanceTest : public DatensicherungTest,
                              public ::testing::WithParamInterface<AcceptedBackup> {};

TEST_P(RestoreAcceptanceTest, RestoresTheBackupAsItIs) {
    ASSERT_EQ(DatenSichern(Backup()), 1);
    Spoil(Backup(), GetParam().change);
    const Bytes backup = ReadAllBytes(BackupFile("vitrino.dat"));
    // With the folder gone, a picture found afterwards must come from the backup, and the restore
    // has to create the folder itself.
    fs::remove_all(m_directory.Path() / "bilder");
    AddOwn(TypKategorie, "Nach der Sicherung", "");
    m_messages.Clear();

    EXPECT_EQ(DatenWiederherstellen(Backup()), 1);

    EXPECT_EQ(m_messages.Utf8Texts(),
              std::vector<std::string>{std::to_string(GetParam().files) +
                                       " Datei(en) wurden erfolgreich wiederhergestellt."});
    // The rebuild after the restore repairs the head of a used record as every pass does ("Belegt"
    // to "Symbol", the first 53 bytes of slot 0 in two cases); all else is the backup's.
    const Bytes restored = ReadAllBytes(m_dataFile);
    ASSERT_EQ(restored.size(), backup.size());
    // The 53 bytes left out are 1 for the marker, 4 each for "Nummer" and "Extern", 40 for the
    // name and 2 each for "Typ" and "Symbol".
    EXPECT_TRUE(std::equal(restored.begin() + 53, restored.end(), backup.begin() + 53));
    EXPECT_EQ(fs::exists(PictureFile("figur.png")), GetParam().files == 3);
    CNameSatz entry;
    EXPECT_FALSE(FindByName("Nach der Sicherung", entry, -1));
    m_messages.Clear();
    AllObjects();
    EXPECT_TRUE(m_messages.Texts().empty()) << "the store reads the restored file";
}

INSTANTIATE_TEST_SUITE_P(Backups, RestoreAcceptanceTest, ::testing::ValuesIn(kAcceptedBackups),
                         [](const auto& info) { return TestName(info.param.what); });

// A data file kept elsewhere behind a link: the restore writes into that file and the link stays.
TEST_F(DatensicherungTest, ARestoreWritesThroughALinkedDataFile) {
    ASSERT_EQ(DatenSichern(Backup()), 1);
    const TempDir elsewhere;
    const std::string linked = elsewhere.File("vitrino.dat");
    fs::rename(m_dataFile, linked);
    fs::create_symlink(linked, m_dataFile);
    // The file was moved while the store may have been using it, so the store starts afresh and
    // the next AddOwn goes through the link.
    g_objektDatei.Reset();
    AddOwn(TypKategorie, "Nach der Sicherung", "");

    ASSERT_EQ(DatenWiederherstellen(Backup()), 1);

    EXPECT_TRUE(fs::is_symlink(m_dataFile));
    EXPECT_EQ(ReadAllBytes(linked), ReadAllBytes(BackupFile("vitrino.dat")));
    // One entry means that the restore left neither a temporary file nor a safety copy beside the
    // linked file. The empty braces stand for the end iterator.
    EXPECT_EQ(std::distance(fs::directory_iterator(elsewhere.Path()), {}), 1);
}

// A picture two own objects share is one file: copied once and counted once, both ways.
TEST_F(DatensicherungTest, APictureTwoObjectsShareIsCopiedAndCountedOnce) {
    AddOwn(TypFigur, "Zweite Figur mit demselben Bild", "figur.png");
    ASSERT_EQ(DatenSichern(Backup()), 1);
    ASSERT_EQ(DatenWiederherstellen(Backup()), 1);
    // The messages are not cleared in between, so both texts are expected in order, each counting
    // 3 and not 4.
    EXPECT_EQ(m_messages.Utf8Texts(),
              (std::vector<std::string>{"3 Datei(en) wurden erfolgreich gesichert nach " + Backup() + "/.",
                                        "3 Datei(en) wurden erfolgreich wiederhergestellt."}));
}

// While another program merges, restores or takes over, a restore waits for it; one that cannot get
// the file in time changes nothing and says why.
TEST_F(DatensicherungTest, ARestoreThatCannotGetTheFileInTimeChangesNothing) {
    ASSERT_EQ(DatenSichern(Backup()), 1);
    AddOwn(TypKategorie, "Nach der Sicherung", "");
    const Bytes dataFile = ReadAllBytes(m_dataFile);
    MergeLock other;
    // With a wait of zero the lock is either obtained at once or the test stops here. It is held
    // until the end of the test, so the restore below has to run into its own limit of 100 ms.
    ASSERT_EQ(other.Acquire(m_dataFile, std::chrono::milliseconds(0)).Error(), 0);
    m_messages.Clear();

    EXPECT_EQ(DatenWiederherstellen(Backup(), std::chrono::milliseconds(100)), 0);

    EXPECT_EQ(
        m_messages.Utf8Texts(),
        std::vector<std::string>{"Die Datendatei wird gerade von einem anderen Programm aktualisiert. Es "
                                 "wurde nichts wiederhergestellt; bitte versuchen Sie es später noch "
                                 "einmal."});
    ExpectUnchanged(dataFile);
    EXPECT_FALSE(fs::exists(SafetyCopy()));
}

// Every call of these kinds that the restore makes fails in turn (a full disk, a rename refused):
// the data file stays the previous one, whole, and the restore error is shown.
TEST_F(DatensicherungTest, AFailingDiskDuringTheRestoreLeavesThePreviousDataFile) {
    ASSERT_EQ(DatenSichern(Backup()), 1);
    AddOwn(TypKategorie, "Nach der Sicherung", "");
    const Bytes dataFile = ReadAllBytes(m_dataFile);

    std::array<int, kSystemCallKinds> counts{};
    {
        // Constructed without arguments, it lets calls succeed and counts them by kind. The counts
        // tell the loop below how many calls there are to fail, one per round.
        const ScopedSystemCallFault counting;
        ASSERT_EQ(DatenWiederherstellen(Backup()), 1);
        for (std::size_t kind = 0; kind < kSystemCallKinds; ++kind)
            counts[kind] = counting.Count(static_cast<SystemCall>(kind));
    }
    for (const SystemCall kind :
         {SystemCall::Write, SystemCall::Sync, SystemCall::TempFile, SystemCall::Rename}) {
        ASSERT_GT(counts[static_cast<std::size_t>(kind)], 0);
        for (int nth = 1; nth <= counts[static_cast<std::size_t>(kind)]; ++nth) {
            SCOPED_TRACE(std::string(SystemCallName(kind)) + " " + std::to_string(nth));
            // The counting run and any round that succeeded have already replaced the data file,
            // so each round first puts the earlier bytes back and resets the store.
            WriteAllBytes(m_dataFile, dataFile);
            g_objektDatei.Reset();
            m_messages.Clear();
            int result = 0;
            {
                // The inner scope ends the fault before the checks, which read files themselves.
                const ScopedSystemCallFault fault(kind, nth, ENOSPC);
                result = DatenWiederherstellen(Backup());
                // A write, temporary file or rename that was counted must come up again and fail.
                // A sync may go unreached in a later round, so it is exempt.
                ASSERT_TRUE(fault.Fired() || kind == SystemCall::Sync);
            }
            if (result == 1)
                continue; // only the folder's sync failed, which the copy survives
            EXPECT_EQ(ReadAllBytes(m_dataFile), dataFile);
            EXPECT_EQ(m_messages.Utf8Texts(), std::vector<std::string>{kRestoreError});
        }
    }
}

} // namespace
} // namespace vitrino::test
