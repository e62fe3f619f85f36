// Every system call an operation makes on its file fails once, in turn: the operation either reports
// the failure (the store with its German disk-error message) and leaves the old file, or succeeds and
// leaves the new one, and a second try afterwards gives the very file a clean run gives. A reading
// operation either fails or reads the whole file, never a part of it.
#include "interchange/PaketReader.h"
#include "interchange/PaketTabelle.h"
#include "interchange/PaketWriter.h"
#include "platform/SystemCalls.h"
#include "startup/CEinstellungsDatei.h"
#include "store/DiskError.h"
#include "support/ObjectFileFixture.h"

#include <cerrno>
#include <filesystem>
#include <functional>

namespace vitrino::test {
namespace {

constexpr SystemCall kEveryKind[] = {SystemCall::Open,     SystemCall::Close,  SystemCall::Read,
                                     SystemCall::Write,    SystemCall::Sync,   SystemCall::Stat,
                                     SystemCall::Lock,     SystemCall::Unlock, SystemCall::Chmod,
                                     SystemCall::TempFile, SystemCall::Rename, SystemCall::Unlink};

// The errno a failure of that kind gives: a full disk for writes, a busy range for locks.
int ErrorFor(SystemCall kind) {
    switch (kind) {
    case SystemCall::Write:
        return ENOSPC;
    case SystemCall::Lock:
        return EAGAIN;
    case SystemCall::Open:
    case SystemCall::TempFile:
        return EMFILE;
    default:
        return EIO;
    }
}

struct Operation {
    const char* name;
    const char* file; // below the base directory
    // The store shows its failures; settings and packages only return them to their callers.
    bool showsDiskErrors;
    bool writes;
    // 1 on success, 0 on a failure reported as one, -1 for a wrong result reported as success.
    int (*run)();
};

int AppendObject() {
    VitrinoObject object;
    object.Typ = TypKategorie;
    object.SetName("Neue Kategorie");
    return object.Add();
}

int RewriteObject() {
    VitrinoObject object;
    if (!object.LoadSlot(1))
        return 0;
    object.SetName("Umbenannte Serie");
    return object.Save();
}

int SaveSetting() {
    return CEinstellungsDatei().Set(settings::SuchText, "Bademeister");
}

int SavePackage() {
    PaketTabelle table;
    PaketObject entry;
    entry.Nummer = 100;
    entry.SetName("Happy Hippos");
    table.Append(entry);
    return vitrino::SavePaket(GetBaseDirectory() + "paket/vitrinodef.pak", table) ? 1 : 0;
}

int LoadPackage() {
    PaketTabelle table;
    if (!vitrino::LoadPaket(GetBaseDirectory() + "paket/vitrinodef.pak", table))
        return 0;
    const bool whole =
        table.GetCount() == 2 && table.FindByNummer(7, nullptr) && table.FindByNummer(8, nullptr);
    return whole ? 1 : -1;
}

std::ostream& operator<<(std::ostream& out, const Operation& operation) {
    return out << operation.name;
}

const Operation kOperations[] = {
    {"Append", "daten/vitrino.dat", true, true, AppendObject},
    {"Rewrite", "daten/vitrino.dat", true, true, RewriteObject},
    {"SettingsSave", "daten/vitrino.ini", false, true, SaveSetting},
    {"PackageSave", "paket/vitrinodef.pak", false, true, SavePackage},
    {"PackageLoad", "paket/vitrinodef.pak", false, false, LoadPackage},
};

class FileFaultTest : public ObjectFileTest, public ::testing::WithParamInterface<Operation> {
protected:
    FileFaultTest() {
        std::filesystem::create_directories(m_directory.Path() / "paket");
        AddObject(TypKategorie, "Kategorie");
        AddObject(TypSerie, "Serie", 1);
        WriteText("daten/vitrino.ini", "[vitrino3]\r\nDataVersion=200\r\nSuchText=alt\r\n");
        WriteText("paket/vitrinodef.pak", "; altes Paket\r\n[Kategorie]\r\n7,Alt,,\r\n8,Jung,,\r\n");
        m_path = GetBaseDirectory() + GetParam().file;
        m_old = ReadAllBytes(m_path);
        m_entries = EntryCount();
    }

    void WriteText(const char* file, std::string_view text) const {
        WriteAllBytes(m_directory.File(file), std::vector<unsigned char>(text.begin(), text.end()));
    }

    std::ptrdiff_t EntryCount() const {
        std::ptrdiff_t count = 0;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(m_directory.Path()))
            count += entry.is_regular_file() ? 1 : 0;
        return count;
    }

    // The old file back, and nothing remembered of it.
    void Restore() {
        WriteAllBytes(m_path, m_old);
        g_objektDatei.Reset();
        m_messages.Clear();
    }

    std::string m_path;
    std::vector<unsigned char> m_old;
    std::ptrdiff_t m_entries = 0;
};

TEST_P(FileFaultTest, EachFailedCallLeavesTheOldFileOrTheNewOne) {
    const Operation& operation = GetParam();
    std::array<int, kSystemCallKinds> counts{};
    Restore();
    {
        const ScopedSystemCallFault counting;
        ASSERT_EQ(operation.run(), 1);
        for (const SystemCall kind : kEveryKind)
            counts[static_cast<std::size_t>(kind)] = counting.Count(kind);
        // Else no fault could reach it, and the rows below would prove nothing.
        ASSERT_GT(counting.Count(SystemCall::Open) + counting.Count(SystemCall::TempFile), 0)
            << "the file is opened past the system-call table";
    }
    const std::vector<unsigned char> expectedNew = ReadAllBytes(m_path);
    ASSERT_EQ(expectedNew != m_old, operation.writes);
    ASSERT_TRUE(m_messages.Texts().empty());

    for (const SystemCall kind : kEveryKind) {
        for (int nth = 1; nth <= counts[static_cast<std::size_t>(kind)]; ++nth) {
            SCOPED_TRACE(std::string(SystemCallName(kind)) + " #" + std::to_string(nth));
            Restore();
            const int error = ErrorFor(kind);
            int result = 0;
            {
                const ScopedSystemCallFault fault(kind, nth, error);
                result = operation.run();
                EXPECT_TRUE(fault.Fired());
            }
            EXPECT_TRUE(result == 0 || result == 1) << "result " << result;
            EXPECT_EQ(ReadAllBytes(m_path), result ? expectedNew : m_old);
            EXPECT_EQ(EntryCount(), m_entries) << "a temporary file was left behind";
            // A failed unlock is reported although the slot was written; the descriptor is closed
            // right after, which gives the lock back anyway.
            std::vector<std::string> shown;
            if (operation.showsDiskErrors && (!result || kind == SystemCall::Unlock))
                shown.push_back(DiskErrorMessage(CauseFromErrno(error), m_path));
            EXPECT_EQ(m_messages.Texts(), shown) << "result " << result;

            if (!result) {
                m_messages.Clear();
                EXPECT_EQ(operation.run(), 1) << "the second try";
                EXPECT_EQ(ReadAllBytes(m_path), expectedNew) << "the second try";
                EXPECT_TRUE(m_messages.Texts().empty());
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Operations, FileFaultTest, ::testing::ValuesIn(kOperations),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace vitrino::test
