#include "Datensicherung.h"

#include "model/CObjektDatei.h"
#include "model/PictureName.h"
#include "model/RebuildTables.h"
#include "model/VitrinoObject.h"
#include "platform/AtomicFile.h"
#include "platform/BaseDirectory.h"
#include "platform/FileCopy.h"
#include "platform/Messages.h"
#include "res/StringFormat.h"
#include "res/StringTable.h"
#include "store/CDatenPuffer.h"
#include "store/DiskError.h"
#include "text/TextCodec.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <unordered_set>

namespace vitrino {
namespace {

constexpr std::string_view kBackupDataFile = kBackupDataFileName;
// A person finding it in "daten/" should see what it is.
constexpr std::string_view kSafetyCopyName = "vitrino-sicherheitskopie.dat";
// How many slots from the start must be valid records: enough to tell a foreign file.
constexpr int kCheckedSlots = 16;
constexpr int kSlotSize = VitrinoObject::kRecordSize;

constexpr MessageStyle kWarning{MessageIcon::Warning, MessageButtons::Ok, IDOK};
constexpr MessageStyle kInformation{MessageIcon::Information, MessageButtons::Ok, IDOK};

// Calls visit(object) for every used slot of a data file's bytes, in file order.
template <typename Visit> void ForEachUsedSlot(std::string_view bytes, Visit visit) {
    UnboundVitrinoObject object;
    for (std::size_t offset = 0; offset + kSlotSize <= bytes.size(); offset += kSlotSize) {
        if (bytes[offset] != 1)
            continue;
        CDatenPuffer buffer(reinterpret_cast<const std::uint8_t*>(bytes.data() + offset), kSlotSize);
        object.Exchange(buffer);
        visit(object);
    }
}

bool IsValidSlot(std::string_view slot) {
    if (slot[0] == 0)
        return true;
    UnboundVitrinoObject object;
    CDatenPuffer buffer(reinterpret_cast<const std::uint8_t*>(slot.data()), kSlotSize);
    object.Exchange(buffer);
    return object.IsValid() && object.Nummer > 0 && object.Typ <= TypComic;
}

int Fail(StringId text) {
    ShowMessage(LoadString(text), kWarning);
    return 0;
}

int FailOnDisk(int error, const std::string& path) {
    ShowDiskError(CauseFromErrno(error), path);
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
            ShowMessage(FormatString(StringId::BildWieSicherungsdatei, picture), kWarning);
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

int MakeSafetyCopy() {
    const std::string dataFile = g_objektDatei.GetFilePath();
    if (!IsRegularFile(dataFile))
        return 1;
    if (const int error = CopyWholeFile(dataFile, SafetyCopyPath()))
        return FailOnDisk(error, SafetyCopyPath());
    return 1;
}

bool IsReadableDataFile(std::string_view bytes) {
    if (bytes.empty() || bytes.size() % kSlotSize != 0)
        return false;
    bool anyUsed = false;
    for (std::size_t offset = 0; offset < bytes.size(); offset += kSlotSize) {
        if (bytes[offset] != 0 && bytes[offset] != 1)
            return false;
        anyUsed = anyUsed || bytes[offset] == 1;
    }
    const std::size_t checked = std::min<std::size_t>(bytes.size() / kSlotSize, kCheckedSlots);
    for (std::size_t slot = 0; slot < checked; ++slot)
        if (!IsValidSlot(bytes.substr(slot * kSlotSize, kSlotSize)))
            return false;
    return anyUsed;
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
    if (ReadFileContents(g_objektDatei.GetFilePath(), dataFile) != 0 ||
        ReplaceFileContents(target + std::string(kBackupDataFile), dataFile, Durability::Deferred) != 0)
        return Fail(StringId::SicherungKopierfehler);
    int copied = 1;
    for (const std::string& picture : PicturesToCopy(dataFile)) {
        if (CopyWholeFile(PicturePath(picture), PicturePathIn(target, picture), Durability::Deferred) != 0)
            return Fail(StringId::SicherungKopierfehler);
        ++copied;
    }
    if (SyncFileSystem(target) != 0)
        return Fail(StringId::SicherungKopierfehler);
    ShowMessage(FormatString(StringId::SicherungFertig, copied, Cp1252FromUtf8(target)), kInformation);
    return 1;
}

int DatenWiederherstellen(std::string_view directory) {
    if (directory.empty())
        return Fail(StringId::WiederherstellungFehler);
    const std::string source = WithTrailingSeparator(directory);
    const std::string backupFile = source + std::string(kBackupDataFile);
    std::string dataFile;
    if (ReadFileContents(backupFile, dataFile) != 0)
        return Fail(StringId::WiederherstellungFehler);
    if (!IsReadableDataFile(dataFile)) {
        ShowMessage(FormatString(StringId::SicherungUnlesbar, Cp1252FromUtf8(backupFile)), kWarning);
        return 0;
    }
    const std::vector<std::string> pictures = PicturesToCopy(dataFile);
    if (!AllPicturesPresent(source, pictures))
        return Fail(StringId::WiederherstellungFehler);
    if (!MakeSafetyCopy())
        return 0;

    EnsurePictureDirectory();
    for (const std::string& picture : pictures) {
        std::string contents;
        if (ReadFileContents(PicturePathIn(source, picture), contents) != 0)
            return Fail(StringId::WiederherstellungFehler);
        if (const int error = ReplaceFileContents(PicturePath(picture), contents, Durability::Deferred))
            return FailOnDisk(error, PicturePath(picture));
    }
    // The pictures are on the disk before the data file that names them replaces the old one.
    if (const int error = SyncFileSystem(PictureDirectory()))
        return FailOnDisk(error, PictureDirectory());
    const std::string dataPath = g_objektDatei.GetFilePath();
    if (const int error = ReplaceFileContents(dataPath, dataFile))
        return FailOnDisk(error, dataPath);
    g_objektDatei.Reset();
    RebuildTables();

    const int restored = 1 + static_cast<int>(pictures.size());
    ShowMessage(FormatString(StringId::WiederherstellungFertig, restored), kInformation);
    return 1;
}

} // namespace vitrino
