#include "RunSetup.h"
#include "SetupFixture.h"
#include "UpdatePayload.h"
#include "platform/SystemCalls.h"

#include <archive.h>
#include <archive_entry.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <memory>
#include <sys/stat.h>

namespace vitrino::test {
namespace {

// An archive entry written by hand, to make payloads the bundle tool never would.
struct RawEntry {
    std::string path;
    mode_t type = AE_IFREG;
    std::string content = {};
    std::string link = {}; // symbolic or hard link target
    mode_t perm = 0644;
    la_int64_t declaredSize = -1; // the content's size when -1; more cuts the payload off after the content
    bool sparse = false;          // the content as the data of a file with a hole of 1 MB before it
};

// Collects what an archive writer gives out, until it is closed to more.
struct ByteSink {
    std::string bytes;
    bool open = true;

    static la_ssize_t Write(archive*, void* context, const void* data, size_t length) {
        auto* sink = static_cast<ByteSink*>(context);
        if (!sink->open)
            return -1;
        sink->bytes.append(static_cast<const char*>(data), length);
        return static_cast<la_ssize_t>(length);
    }
};

// The uncompressed tar stream of the entries. It ends after an entry that declares more than its
// content, as if the rest were cut off: the setup has to refuse such an entry by its header, and
// writing gigabytes of zeros would make the test slow.
std::string TarOf(const std::vector<RawEntry>& entries) {
    ByteSink sink;
    archive* writer = archive_write_new();
    archive_write_set_format_pax_restricted(writer);
    archive_write_set_bytes_per_block(writer, 0); // every byte reaches the sink at once
    archive_write_open(writer, &sink, nullptr, ByteSink::Write, nullptr);
    for (const RawEntry& raw : entries) {
        archive_entry* entry = archive_entry_new();
        archive_entry_set_pathname(entry, raw.path.c_str());
        archive_entry_set_filetype(entry, raw.type);
        archive_entry_set_perm(entry, raw.perm);
        if (raw.type == AE_IFLNK)
            archive_entry_set_symlink(entry, raw.link.c_str());
        else if (!raw.link.empty())
            archive_entry_set_hardlink(entry, raw.link.c_str());
        const auto contentSize = static_cast<la_int64_t>(raw.content.size());
        constexpr la_int64_t kHole = 1 << 20;
        archive_entry_set_size(entry,
                               raw.sparse ? kHole + contentSize : std::max(raw.declaredSize, contentSize));
        if (raw.sparse)
            archive_entry_sparse_add_entry(entry, kHole, contentSize);
        archive_write_header(writer, entry);
        archive_write_data(writer, raw.content.data(), raw.content.size());
        archive_entry_free(entry);
        if (raw.declaredSize > contentSize) {
            sink.open = false;
            break;
        }
    }
    archive_write_close(writer);
    archive_write_free(writer);
    return sink.bytes;
}

std::string Gzipped(const std::string& bytes) {
    ByteSink sink;
    archive* writer = archive_write_new();
    archive_write_add_filter_gzip(writer);
    archive_write_set_format_raw(writer);
    archive_write_set_bytes_in_last_block(writer, 1);
    archive_write_open(writer, &sink, nullptr, ByteSink::Write, nullptr);
    archive_entry* entry = archive_entry_new();
    archive_entry_set_filetype(entry, AE_IFREG);
    archive_write_header(writer, entry);
    archive_write_data(writer, bytes.data(), bytes.size());
    archive_entry_free(entry);
    archive_write_close(writer);
    archive_write_free(writer);
    return sink.bytes;
}

// Empty files "viele/0", "viele/1" and so on.
std::vector<RawEntry> ManyFiles(int count) {
    std::vector<RawEntry> files;
    for (int number = 0; number < count; ++number)
        files.push_back({"viele/" + std::to_string(number)});
    return files;
}

// The refusal of an entry that cannot be unpacked safely, naming it.
std::string UnsafeEntryText(const std::string& name) {
    return "Das Update enthält den Eintrag \"" + name +
           "\", der nicht sicher entpackt werden kann (ausserhalb seines Verzeichnisses, das Verzeichnis "
           "selbst, eine Verknüpfung oder eine besondere Datei). Das Update wird nicht installiert.";
}

class UpdateBundleTest : public SetupFixture {
protected:
    UpdateBundleTest() {
        fs::create_directories(m_home.Path() / "tmp");
        WriteText(m_setup, "setup program bytes");
    }

    // The setup program followed by a payload of the given entries, in the bundle's layout.
    fs::path BundleWith(const std::vector<RawEntry>& entries) {
        const fs::path distribution = m_home.Path() / "leer";
        fs::create_directories(distribution);
        const fs::path bundle = m_home.Path() / "roh";
        EXPECT_EQ(WriteUpdateBundle(m_setup, distribution, bundle), "");
        const auto region = FindPayload(bundle);
        std::string bytes = ReadAllText(bundle);
        const std::string locator = bytes.substr(bytes.size() - 16);
        bytes.resize(region->offset);
        WriteText(bundle, bytes + Gzipped(TarOf(entries)) + locator);
        return bundle;
    }

    fs::path m_setup = m_home.Path() / "vitrinosetup";
};

TEST_F(UpdateBundleTest, TheBundleCarriesTheDistributionBehindTheProgram) {
    const fs::path bundle = m_home.Path() / "vitrinoupdt";
    ASSERT_EQ(WriteUpdateBundle(m_setup, m_source, bundle), "");
    EXPECT_EQ(ReadAllText(bundle).substr(0, 19), "setup program bytes")
        << "the bundle still runs as the setup";
    EXPECT_TRUE((fs::status(bundle).permissions() & fs::perms::owner_exec) != fs::perms::none);
    const auto region = FindPayload(bundle);
    ASSERT_TRUE(region);
    EXPECT_EQ(region->offset, 19u);

    const fs::path target = m_home.Path() / "entpackt";
    fs::create_directories(target);
    const UnpackResult result = UnpackPayload(bundle, *region, target);
    ASSERT_EQ(result.status, UnpackResult::Done) << result.detail;
    for (const char* file :
         {"vitrino3", "paket/vitrinodef.pak", "bilder/kt_all.jpg", "bilder/f100.jpg", "handbuch/index.html"})
        EXPECT_EQ(ReadAllText(target / file), ReadAllText(m_source / file)) << file;
    EXPECT_TRUE((fs::status(target / "vitrino3").permissions() & fs::perms::owner_exec) != fs::perms::none);
    EXPECT_TRUE((fs::status(target / "paket/vitrinodef.pak").permissions() & fs::perms::owner_exec) ==
                fs::perms::none);
}

TEST_F(UpdateBundleTest, AFileWithoutLocatorCarriesNoPayload) {
    EXPECT_FALSE(FindPayload(m_setup));
    EXPECT_FALSE(FindPayload(m_home.Path() / "fehlt"));
    WriteText(m_home.Path() / "kurz", "VITRINO");
    EXPECT_FALSE(FindPayload(m_home.Path() / "kurz"));
    // A locator pointing behind itself.
    WriteText(m_home.Path() / "falsch", std::string("\xff\0\0\0\0\0\0\0VITRINO\x01", 16));
    EXPECT_FALSE(FindPayload(m_home.Path() / "falsch"));
}

// Nothing of a payload with one bad entry is written, wherever the entry stands.
TEST_F(UpdateBundleTest, EntriesThatWouldLeaveTheFolderRefuseThePayload) {
    const struct {
        RawEntry bad;
        const char* shown;
    } cases[] = {
        {{"../boese", AE_IFREG, "x", ""}, "../boese"},
        {{"bilder/../../boese", AE_IFREG, "x", ""}, "bilder/../../boese"},
        {{"/tmp/boese", AE_IFREG, "x", ""}, "/tmp/boese"},
        {{"bilder/verweis", AE_IFLNK, "", "/etc"}, "bilder/verweis"},
        {{"bilder/hart", AE_IFREG, "", "../boese"}, "bilder/hart"},
        {{"geraet", AE_IFCHR, "", ""}, "geraet"},
    };
    for (const auto& [bad, shown] : cases) {
        SCOPED_TRACE(shown);
        const fs::path bundle =
            BundleWith({{"vitrino3", AE_IFREG, "neu", ""}, bad, {"zuletzt", AE_IFREG, "z", ""}});
        const fs::path target = m_home.Path() / "ziel/innen";
        fs::remove_all(m_home.Path() / "ziel");
        fs::create_directories(target);
        const UnpackResult result = UnpackPayload(bundle, *FindPayload(bundle), target);
        EXPECT_EQ(result.status, UnpackResult::UnsafeEntry);
        EXPECT_EQ(result.detail, shown);
        EXPECT_TRUE(fs::is_empty(target));
        EXPECT_FALSE(fs::exists(m_home.Path() / "ziel/boese"));
    }
}

TEST_F(UpdateBundleTest, ACutOffPayloadIsDamaged) {
    const fs::path bundle = m_home.Path() / "vitrinoupdt";
    WriteText(m_source / "bilder/gross.jpg", std::string(200000, 'x'));
    ASSERT_EQ(WriteUpdateBundle(m_setup, m_source, bundle), "");
    PayloadRegion region = *FindPayload(bundle);
    region.size /= 2;
    const fs::path target = m_home.Path() / "entpackt";
    fs::create_directories(target);
    EXPECT_EQ(UnpackPayload(bundle, region, target).status, UnpackResult::Damaged);
}

// A bundle whose disk fails while it is read carries no payload, or a damaged one: never a part of it
// taken for the whole.
TEST_F(UpdateBundleTest, AFailingReadFindsNoPayloadOrADamagedOne) {
    const fs::path bundle = m_home.Path() / "vitrinoupdt";
    ASSERT_EQ(WriteUpdateBundle(m_setup, m_source, bundle), "");
    for (const SystemCall kind : {SystemCall::Open, SystemCall::Stat, SystemCall::Read}) {
        SCOPED_TRACE(std::string(SystemCallName(kind)));
        const ScopedSystemCallFault fault(kind, 1, kind == SystemCall::Open ? EMFILE : EIO);
        EXPECT_FALSE(FindPayload(bundle));
        EXPECT_TRUE(fault.Fired());
    }

    const PayloadRegion region = *FindPayload(bundle);
    const fs::path target = m_home.Path() / "entpackt";
    int reads = 0;
    {
        fs::create_directories(target);
        const ScopedSystemCallFault counting;
        ASSERT_EQ(UnpackPayload(bundle, region, target).status, UnpackResult::Done);
        reads = counting.Count(SystemCall::Read);
    }
    // The first read belongs to the check of every entry, the last to the unpacking.
    const struct {
        SystemCall kind;
        int nth;
    } faults[] = {{SystemCall::Open, 1}, {SystemCall::Read, 1}, {SystemCall::Read, reads}};
    for (const auto& [kind, nth] : faults) {
        SCOPED_TRACE(std::string(SystemCallName(kind)) + " #" + std::to_string(nth));
        fs::remove_all(target);
        fs::create_directories(target);
        const ScopedSystemCallFault fault(kind, nth, kind == SystemCall::Open ? EMFILE : EIO);
        EXPECT_EQ(UnpackPayload(bundle, region, target).status, UnpackResult::Damaged);
        EXPECT_TRUE(fault.Fired());
    }
}

TEST_F(UpdateBundleTest, ThePrivateFolderIsTheUsersAloneAndGoesAway) {
    fs::path made;
    {
        PrivateTempFolder folder;
        made = folder.Path();
        ASSERT_FALSE(made.empty());
        EXPECT_EQ(made.parent_path(), m_home.Path() / "tmp");
        EXPECT_EQ(fs::status(made).permissions() & fs::perms::all, fs::perms::owner_all);
        WriteText(made / "bilder/x.jpg", "x");
    }
    EXPECT_FALSE(fs::exists(made));
}

// The bundle started without arguments: it unpacks itself, updates the registered installation from
// there, starts the program and leaves no temporary folder behind.
TEST_F(UpdateBundleTest, StartedWithoutArgumentsTheBundleUpdatesTheInstallation) {
    const fs::path installation = m_home.Path() / "Sammlung";
    WriteText(installation / "vitrino3", "altes Programm");
    WriteText(installation / "daten/vitrino.dat", "meine Sammlung");
    WriteText(installation / "bilder/f100.jpg", "mein Bild f100");
    GetRegistry().WriteProfileString(kRegistryProgramm, kRegistryPath, installation.string() + "/");
    const fs::path bundle = m_home.Path() / "vitrinoupdt";
    ASSERT_EQ(WriteUpdateBundle(m_setup, m_source, bundle), "");

    const FinishClicker user;
    EXPECT_EQ(RunSetup({}, QString::fromStdString(bundle.string()), Context().system), 0);

    EXPECT_TRUE(user.Clicked());
    EXPECT_TRUE(m_messages.Texts().empty());
    EXPECT_EQ(ReadAllText(installation / "vitrino3"), "neues Programm");
    EXPECT_EQ(ReadAllText(installation / "daten/vitrino.dat"), "meine Sammlung");
    EXPECT_EQ(ReadAllText(installation / "bilder/f100.jpg"), "mein Bild f100");
    EXPECT_EQ(ReadAllText(installation / "bilder/kt_all.jpg"), "neues Bild kt_all");
    EXPECT_EQ(RegistryUpdate(), 1);
    ASSERT_EQ(m_started.size(), 1u);
    EXPECT_EQ(m_started[0].program.toStdString(), installation.string() + "/vitrino3");
    EXPECT_TRUE(fs::is_empty(m_home.Path() / "tmp"));
}

TEST_F(UpdateBundleTest, ABundleWithAnUnsafeEntryShowsWhyAndInstallsNothing) {
    const fs::path installation = m_home.Path() / "Sammlung";
    WriteText(installation / "vitrino3", "altes Programm");
    GetRegistry().WriteProfileString(kRegistryProgramm, kRegistryPath, installation.string() + "/");
    const fs::path bundle = BundleWith({{"vitrino3", AE_IFREG, "neu", ""}, {"../boese", AE_IFREG, "x", ""}});

    EXPECT_EQ(RunSetup({}, QString::fromStdString(bundle.string()), Context().system), 1);
    EXPECT_EQ(m_messages.Utf8Texts(), std::vector<std::string>{UnsafeEntryText("../boese")});
    EXPECT_EQ(ReadAllText(installation / "vitrino3"), "altes Programm");
    EXPECT_TRUE(fs::is_empty(m_home.Path() / "tmp"));
    EXPECT_TRUE(m_started.empty());
}

// Every entry is unpacked with the mode of its kind, whatever the archive says: the installation takes
// the files with their modes.
TEST_F(UpdateBundleTest, EntriesAreUnpackedWithTheModeOfTheirKindOnly) {
    const struct {
        RawEntry entry;
        fs::perms unpacked;
    } cases[] = {
        {{.path = "setuid", .content = "x", .perm = 04755}, fs::perms(0755)},
        {{.path = "setgid", .content = "x", .perm = 02711}, fs::perms(0755)},
        {{.path = "fuer-alle", .content = "x", .perm = 0777}, fs::perms(0755)},
        {{.path = "nur-ausfuehren", .content = "x", .perm = 0100}, fs::perms(0755)},
        {{.path = "beschreibbar", .content = "x", .perm = 06666}, fs::perms(0644)},
        {{.path = "gesperrt", .content = "x", .perm = 0}, fs::perms(0644)},
        {{.path = "klebend", .type = AE_IFDIR, .perm = 01777}, fs::perms(0755)},
        {{.path = "gruppe", .type = AE_IFDIR, .perm = 02770}, fs::perms(0755)},
        {{.path = "zu", .type = AE_IFDIR, .perm = 0}, fs::perms(0755)},
        {{.path = "zu/innen", .content = "x", .perm = 0600}, fs::perms(0644)},
    };
    std::vector<RawEntry> entries;
    for (const auto& row : cases)
        entries.push_back(row.entry);
    const fs::path bundle = BundleWith(entries);
    const fs::path target = m_home.Path() / "entpackt";
    fs::create_directories(target);
    fs::permissions(target, fs::perms::owner_all);

    const UnpackResult result = UnpackPayload(bundle, *FindPayload(bundle), target);

    ASSERT_EQ(result.status, UnpackResult::Done) << result.detail;
    for (const auto& [entry, unpacked] : cases)
        EXPECT_EQ(fs::status(target / entry.path).permissions() & fs::perms::mask, unpacked) << entry.path;
    EXPECT_EQ(fs::status(target).permissions() & fs::perms::mask, fs::perms::owner_all);
}

TEST_F(UpdateBundleTest, TheInstallationGetsNoSetIdOrWriteBitsFromTheBundle) {
    const fs::path installation = m_home.Path() / "Sammlung";
    WriteText(installation / "vitrino3", "altes Programm");
    fs::create_directories(installation / "bilder");
    GetRegistry().WriteProfileString(kRegistryProgramm, kRegistryPath, installation.string() + "/");
    const fs::path bundle = BundleWith({{.path = "vitrino3", .content = "neu", .perm = 06777},
                                        {.path = "paket/vitrinodef.pak", .content = "Paket", .perm = 04666},
                                        {.path = "bilder/neu.jpg", .content = "Bild", .perm = 02666}});

    const FinishClicker user;
    EXPECT_EQ(RunSetup({}, QString::fromStdString(bundle.string()), Context().system), 0);

    EXPECT_TRUE(m_messages.Texts().empty());
    EXPECT_EQ(ReadAllText(installation / "vitrino3"), "neu");
    EXPECT_EQ(fs::status(installation / "vitrino3").permissions() & fs::perms::mask, fs::perms(0755));
    EXPECT_EQ(fs::status(installation / "paket/vitrinodef.pak").permissions() & fs::perms::mask,
              fs::perms(0644));
    EXPECT_EQ(fs::status(installation / "bilder/neu.jpg").permissions() & fs::perms::mask, fs::perms(0644));
}

// Records with each notice the folders in the temporary directory: the private folder is there while
// the setup says why it refuses the update.
class FoldersAtNotice final : public MessageSink {
public:
    struct Folder {
        fs::perms mode;
        bool empty;
        bool operator==(const Folder&) const = default;
        friend std::ostream& operator<<(std::ostream& out, const Folder& folder) {
            return out << std::oct << static_cast<unsigned>(folder.mode) << std::dec
                       << (folder.empty ? " empty" : " filled");
        }
    };

    FoldersAtNotice(MessageSink& next, fs::path temporary)
        : m_next(next), m_temporary(std::move(temporary)) {}
    int Show(const std::string& text, const MessageStyle& style) override {
        for (const fs::directory_entry& item : fs::directory_iterator(m_temporary))
            m_folders.push_back({item.status().permissions() & fs::perms::mask, fs::is_empty(item.path())});
        return m_next.Show(text, style);
    }
    const std::vector<Folder>& Folders() const { return m_folders; }

private:
    MessageSink& m_next;
    fs::path m_temporary;
    std::vector<Folder> m_folders;
    ScopedMessageSink m_scope{*this};
};

// A payload refused before anything of it is written: the setup says why while its private folder is
// still the user's alone, then removes the folder; the installation stays and nothing is started.
TEST_F(UpdateBundleTest, ARefusedPayloadLeavesThePrivateFolderAloneAndInstallsNothing) {
    const std::string tooLarge =
        "Das Update ist zu gross: Es würde mehr als 20000 Dateien oder mehr als 1024 MB "
        "entpacken. Das Update wird nicht installiert.";

    const struct {
        const char* what;
        std::vector<RawEntry> entries;
        std::string notice;
    } cases[] = {
        // A folder's name is written with a slash at its end.
        {"the folder itself for all", {{.path = ".", .type = AE_IFDIR, .perm = 0777}}, UnsafeEntryText("./")},
        {"the folder itself closed", {{.path = "./", .type = AE_IFDIR, .perm = 0}}, UnsafeEntryText("./")},
        {"the folder itself by steps",
         {{.path = "./.", .type = AE_IFDIR, .perm = 0777}},
         UnsafeEntryText("././")},
        {"a file in the folder's place", {{.path = ".", .content = "x"}}, UnsafeEntryText(".")},
        {"a file named as a folder", {{.path = "bilder/.", .content = "x"}}, UnsafeEntryText("bilder/.")},
        {"a sparse file",
         {{.path = "bilder/loch.jpg", .content = "x", .sparse = true}},
         UnsafeEntryText("bilder/loch.jpg")},
        {"a file of 2 GiB", {{.path = "bilder/gross.jpg", .declaredSize = la_int64_t{2} << 30}}, tooLarge},
        {"100000 files", ManyFiles(100'000), tooLarge},
    };
    const std::vector<FoldersAtNotice::Folder> untouched = {{fs::perms::owner_all, true}};
    const fs::path installation = m_home.Path() / "Sammlung";
    GetRegistry().WriteProfileString(kRegistryProgramm, kRegistryPath, installation.string() + "/");
    for (const auto& [what, entries, notice] : cases) {
        SCOPED_TRACE(what);
        WriteText(installation / "vitrino3", "altes Programm");
        std::vector<RawEntry> payload = {{.path = "vitrino3", .content = "neu"}};
        payload.insert(payload.end(), entries.begin(), entries.end());
        const fs::path bundle = BundleWith(payload);
        m_messages.Clear();
        const FoldersAtNotice folders(m_messages, m_home.Path() / "tmp");
        const FinishClicker user;

        EXPECT_EQ(RunSetup({}, QString::fromStdString(bundle.string()), Context().system), 1);

        EXPECT_EQ(m_messages.Utf8Texts(), std::vector<std::string>{notice});
        EXPECT_EQ(folders.Folders(), untouched);
        EXPECT_TRUE(fs::is_empty(m_home.Path() / "tmp"));
        EXPECT_FALSE(user.Clicked()) << "the wizard showed";
        EXPECT_EQ(ReadAllText(installation / "vitrino3"), "altes Programm");
        EXPECT_TRUE(m_started.empty());
    }
}

// The bundle is never written into the folder it packs, nor over the program it starts with.
TEST_F(UpdateBundleTest, TheBundleIsNotWrittenIntoTheDistributionNorOverTheProgram) {
    fs::create_directory_symlink(m_source, m_home.Path() / "verweis");
    fs::create_symlink(m_setup, m_home.Path() / "setup-verweis");
    const struct {
        fs::path output;
        bool refused;
    } cases[] = {
        {m_source / "vitrinoupdt", true},
        {m_source / "bilder/./../vitrinoupdt", true},
        {m_home.Path() / "verweis/vitrinoupdt", true},
        {m_source, true},
        {m_setup, true},
        {m_home.Path() / "setup-verweis", true},
        {m_home.Path() / "quelle-update", false}, // beside the distribution, its name only begins alike
    };
    for (const auto& [output, refused] : cases) {
        SCOPED_TRACE(output);
        const std::string error = WriteUpdateBundle(m_setup, m_source, output);
        EXPECT_EQ(!error.empty(), refused) << error;
        EXPECT_EQ(ReadAllText(m_setup), "setup program bytes");
        EXPECT_FALSE(fs::exists(m_source / "vitrinoupdt"));
    }
}

} // namespace
} // namespace vitrino::test
