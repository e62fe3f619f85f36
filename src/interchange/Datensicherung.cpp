#include "Datensicherung.h"

#include "model/CObjektDatei.h"
#include "model/ChangeHistory.h"
#include "model/PictureName.h"
#include "model/RebuildTables.h"
#include "model/VitrinoObject.h"
#include "platform/AtomicFile.h"
#include "platform/BaseDirectory.h"
#include "platform/FileCopy.h"
#include "platform/Messages.h"
#include "res/MessageStyles.h"
#include "store/CDatenPuffer.h"
#include "store/CDatum.h"
#include "store/CNameSatz.h"
#include "store/CUhrzeit.h"
#include "store/DiskError.h"
#include "text/TextCodec.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>
#include <system_error>
#include <unordered_set>

namespace vitrino {
namespace {

constexpr std::string_view kBackupDataFile = kBackupDataFileName;
// A person finding it in "daten/" should see what it is.
constexpr std::string_view kSafetyCopyName = "vitrino-sicherheitskopie.dat";
constexpr int kSlotSize = VitrinoObject::kRecordSize;

// How many slots the store sees in a data file's bytes: a short last slot counts.
std::size_t SlotCount(std::string_view bytes) {
    return (bytes.size() + kSlotSize - 1) / kSlotSize;
}

// Loads slot n of a data file's bytes as the store reads it: the bytes a short last slot lacks read
// as zero, and a record that is not valid is repaired.
void LoadSlot(std::string_view bytes, std::size_t slot, CDatensatz& record) {
    std::array<std::uint8_t, kSlotSize> padded{};
    const std::string_view present = bytes.substr(slot * kSlotSize, kSlotSize);
    std::copy(present.begin(), present.end(), padded.begin());
    CDatenPuffer buffer(padded.data(), kSlotSize);
    record.Exchange(buffer);
    if (!record.IsValid())
        record.Repair();
}

char BelegtByte(std::string_view bytes, std::size_t slot) {
    return bytes[slot * kSlotSize];
}

// Calls visit(object) for every used slot of a data file's bytes, in file order. A "Belegt" byte
// other than 0 or 1 is a slot the store's passes skip, so it is none.
template <typename Visit> void ForEachUsedSlot(std::string_view bytes, Visit visit) {
    UnboundVitrinoObject object;
    for (std::size_t slot = 0; slot < SlotCount(bytes); ++slot) {
        if (BelegtByte(bytes, slot) != 1)
            continue;
        LoadSlot(bytes, slot, object);
        visit(object);
    }
}

// Whether bytes are a data file of this program; shows why when not. The store reads any file,
// repairing what it can; what it cannot make a collection of is refused: nothing at all, no slot
// marked used or free, an object of a kind this program never writes (used or free: a deleted
// object keeps its bytes).
bool CheckOwnDataFile(const std::string& path, std::string_view bytes) {
    const std::string shownPath = Cp1252FromUtf8(path);
    if (bytes.empty()) {
        ShowMessage(StringId::SicherungLeer, shownPath);
        return false;
    }
    CNameSatz head; // the kind is all that is looked at: no need to read the texts
    bool anyMarked = false;
    for (std::size_t slot = 0; slot < SlotCount(bytes); ++slot) {
        LoadSlot(bytes, slot, head);
        if (head.Typ > TypComic) {
            ShowMessage(StringId::SicherungUnbekannteArt, shownPath, static_cast<int>(slot) + 1,
                        static_cast<int>(head.Typ));
            return false;
        }
        anyMarked = anyMarked || BelegtByte(bytes, slot) == 0 || BelegtByte(bytes, slot) == 1;
    }
    if (!anyMarked)
        ShowMessage(StringId::SicherungOhneDatensatz, shownPath);
    return anyMarked;
}

int Fail(MessageText<> text) {
    ShowMessage(text);
    return 0;
}

// The pictures of a backup, checked to be there before anything changes.
bool AllPicturesPresent(const std::string& directory, const std::vector<std::string>& pictures) {
    return std::ranges::all_of(
        pictures, [&](const std::string& name) { return IsRegularFile(PicturePathIn(directory, name)); });
}

// "bilder/" of a new installation may be gone; the pictures need it.
void EnsurePictureDirectory() {
    std::error_code ignored;
    std::filesystem::create_directories(PictureDirectory(), ignored);
}

// The own pictures a backup or restore copies. A picture named like the backup's data file would
// overwrite it there (or be read from it): it is left out, with a message naming it.
std::vector<std::string> PicturesToCopy(std::string_view dataFileBytes) {
    std::vector<std::string> copied;
    for (std::string& picture : OwnPictures(dataFileBytes)) {
        if (IsBackupDataFileName(picture))
            ShowMessage(StringId::BildWieSicherungsdatei, picture);
        else
            copied.push_back(std::move(picture));
    }
    return copied;
}

} // namespace

std::string WithTrailingSeparator(std::string_view directory) {
    std::string result(directory);
    if (!result.ends_with('/'))
        result += '/';
    return result;
}

std::string SafetyCopyPath() {
    return GetBaseDirectory() + "daten/" + std::string(kSafetyCopyName);
}

OsResult CopyToSafetyCopy() {
    const std::string dataFile = g_objektDatei.GetFilePath();
    return IsRegularFile(dataFile) ? CopyWholeFile(dataFile, SafetyCopyPath()) : OsResult();
}

int MakeSafetyCopy() {
    if (const OsResult copied = CopyToSafetyCopy(); !copied.Ok()) {
        ShowDiskError(CauseFromErrno(copied.Error()), SafetyCopyPath());
        return 0;
    }
    return 1;
}

void CleanUpAbandonedWrites() {
    RemoveAbandonedTemporaryFiles(GetBaseDirectory() + "daten/");
    RemoveAbandonedTemporaryFiles(PictureDirectory());
}

std::vector<std::string> OwnPictures(std::string_view dataFileBytes) {
    std::vector<std::string> pictures;
    std::unordered_set<std::string> seen;
    ForEachUsedSlot(dataFileBytes, [&](const VitrinoObject& object) {
        if (object.id != 0)
            return;
        std::string picture = object.GetPicture();
        if (!picture.empty() && IsPlainFileName(picture) && seen.insert(picture).second)
            pictures.push_back(std::move(picture));
    });
    return pictures;
}

int DatenSichern(std::string_view directory) {
    if (directory.empty()) // would be the root directory
        return Fail(StringId::SicherungKopierfehler);
    const std::string target = WithTrailingSeparator(directory);
    std::string dataFile;
    // One flush at the end instead of one per file: thousands of pictures are copied in seconds.
    if (!ReadFileContents(g_objektDatei.GetFilePath(), dataFile).Ok() ||
        !ReplaceFileContents(target + std::string(kBackupDataFile), dataFile, Durability::Deferred).Ok())
        return Fail(StringId::SicherungKopierfehler);
    int copied = 1;
    for (const std::string& picture : PicturesToCopy(dataFile)) {
        if (!CopyWholeFile(PicturePath(picture), PicturePathIn(target, picture), Durability::Deferred).Ok())
            return Fail(StringId::SicherungKopierfehler);
        ++copied;
    }
    if (!SyncFileSystem(target).Ok())
        return Fail(StringId::SicherungKopierfehler);
    ShowMessage(StringId::SicherungFertig, copied, Cp1252FromUtf8(target));
    return 1;
}

namespace {

// The restore's checked way of putting a data file in place: under the merge lock, the file checked to
// be one of this program's, the safety copy kept, the own pictures it names copied from pictureSource
// (none without one: the pictures stay as they are), then the data file replaced as a whole and the
// tables rebuilt. The number of files put in place, or 0 after a message with the data file as it was.
int PutDataFileInPlace(const std::string& dataFilePath, const std::optional<std::string>& pictureSource,
                       std::chrono::milliseconds lockPatience) {
    MergeLock lock; // no merge or take-over may fill the file this one replaces
    if (!LockDataFile(lock, StringId::WiederherstellungDatendateiBelegt, lockPatience))
        return 0;
    CleanUpAbandonedWrites();
    std::string dataFile;
    if (!ReadFileContents(dataFilePath, dataFile).Ok())
        return Fail(StringId::WiederherstellungFehler);
    if (!CheckOwnDataFile(dataFilePath, dataFile))
        return 0;
    const std::vector<std::string> pictures =
        pictureSource ? PicturesToCopy(dataFile) : std::vector<std::string>();
    if ((pictureSource && !AllPicturesPresent(*pictureSource, pictures)) || !CopyToSafetyCopy().Ok())
        return Fail(StringId::WiederherstellungFehler);

    EnsurePictureDirectory();
    for (const std::string& picture : pictures) {
        std::string contents;
        if (!ReadFileContents(PicturePathIn(*pictureSource, picture), contents).Ok() ||
            !ReplaceFileContents(PicturePath(picture), contents, Durability::Deferred).Ok())
            return Fail(StringId::WiederherstellungFehler);
    }
    // The pictures are on the disk before the data file that names them replaces the old one.
    if (!SyncFileSystem(PictureDirectory()).Ok() ||
        !ReplaceFileContents(g_objektDatei.GetFilePath(), dataFile).Ok())
        return Fail(StringId::WiederherstellungFehler);
    g_objektDatei.Replaced();
    RebuildTables();
    History().Clear(); // its steps were changes of the file just replaced
    return 1 + static_cast<int>(pictures.size());
}

// When the safety copy was made, as "18.12.2026, 14:03 Uhr"; nothing when there is none.
std::optional<std::string> SafetyCopyTime() {
    CalendarDay day;
    ClockTime time;
    if (!IsRegularFile(SafetyCopyPath()) || !LastWritten(SafetyCopyPath(), day, time))
        return std::nullopt;
    CDatum datum;
    CUhrzeit uhrzeit;
    datum.Set(day.day, day.month, day.year);
    uhrzeit.Set(time.hour, time.minute);
    return datum.GetText() + ", " + uhrzeit.GetText();
}

} // namespace

int DatenWiederherstellen(std::string_view directory, std::chrono::milliseconds lockPatience) {
    if (directory.empty())
        return Fail(StringId::WiederherstellungFehler);
    const std::string source = WithTrailingSeparator(directory);
    return RestoreDataFile(source + std::string(kBackupDataFile), source, lockPatience);
}

int RestoreDataFile(const std::string& backupFile, const std::optional<std::string>& pictureSource,
                    std::chrono::milliseconds lockPatience) {
    const int restored = PutDataFileInPlace(backupFile, pictureSource, lockPatience);
    if (restored > 0)
        ShowMessage(StringId::WiederherstellungFertig, restored);
    return restored > 0;
}

bool HasSafetyCopy() {
    return IsRegularFile(SafetyCopyPath());
}

bool ConfirmWiederherstellungRueckgaengig() {
    const std::optional<std::string> made = SafetyCopyTime();
    if (!made) {
        ShowMessage(StringId::KeineSicherheitskopie, Cp1252FromUtf8(SafetyCopyPath()));
        return false;
    }
    return ShowMessage(StringId::SicherheitskopieZurueckFrage, *made) == IDOK;
}

int WiederherstellungRueckgaengig(std::chrono::milliseconds lockPatience) {
    // Read before the safety copy is replaced by the data file it puts back.
    const std::string made = SafetyCopyTime().value_or(std::string());
    if (!PutDataFileInPlace(SafetyCopyPath(), std::nullopt, lockPatience))
        return 0;
    ShowMessage(StringId::SicherheitskopieZurueckFertig, made);
    return 1;
}

} // namespace vitrino
