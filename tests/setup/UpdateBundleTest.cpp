#include "RunSetup.h"
#include "SetupFixture.h"
#include "UpdatePayload.h"

#include <archive.h>
#include <archive_entry.h>
#include <gtest/gtest.h>

#include <memory>
#include <sys/stat.h>

namespace vitrino::test {
namespace {

// An archive entry written by hand, to make payloads the bundle tool never would.
struct RawEntry {
    std::string path;
    mode_t type = AE_IFREG;
    std::string content;
    std::string link; // symbolic or hard link target
};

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
        std::string bytes = ReadText(bundle);
        const std::string locator = bytes.substr(bytes.size() - 16);
        bytes.resize(region->offset);

        archive* writer = archive_write_new();
        archive_write_add_filter_gzip(writer);
        archive_write_set_format_pax_restricted(writer);
        std::vector<char> buffer(1 << 20);
        size_t used = 0;
        archive_write_open_memory(writer, buffer.data(), buffer.size(), &used);
        for (const RawEntry& raw : entries) {
            archive_entry* entry = archive_entry_new();
            archive_entry_set_pathname(entry, raw.path.c_str());
            archive_entry_set_filetype(entry, raw.type);
            archive_entry_set_perm(entry, 0644);
            if (raw.type == AE_IFLNK)
                archive_entry_set_symlink(entry, raw.link.c_str());
            else if (!raw.link.empty())
                archive_entry_set_hardlink(entry, raw.link.c_str());
            archive_entry_set_size(entry, static_cast<la_int64_t>(raw.content.size()));
            archive_write_header(writer, entry);
            archive_write_data(writer, raw.content.data(), raw.content.size());
            archive_entry_free(entry);
        }
        archive_write_close(writer);
        archive_write_free(writer);
        WriteText(bundle, bytes + std::string(buffer.data(), used) + locator);
        return bundle;
    }

    fs::path m_setup = m_home.Path() / "vitrinosetup";
};

TEST_F(UpdateBundleTest, TheBundleCarriesTheDistributionBehindTheProgram) {
    const fs::path bundle = m_home.Path() / "vitrinoupdt";
    ASSERT_EQ(WriteUpdateBundle(m_setup, m_source, bundle), "");
    EXPECT_EQ(ReadText(bundle).substr(0, 19), "setup program bytes") << "the bundle still runs as the setup";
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
        EXPECT_EQ(ReadText(target / file), ReadText(m_source / file)) << file;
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
    EXPECT_EQ(ReadText(installation / "vitrino3"), "neues Programm");
    EXPECT_EQ(ReadText(installation / "daten/vitrino.dat"), "meine Sammlung");
    EXPECT_EQ(ReadText(installation / "bilder/f100.jpg"), "mein Bild f100");
    EXPECT_EQ(ReadText(installation / "bilder/kt_all.jpg"), "neues Bild kt_all");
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
    EXPECT_EQ(m_messages.Utf8Texts(),
              std::vector<std::string>{"Das Update enthält die Datei \"../boese\", die ausserhalb seines "
                                       "Verzeichnisses liegen würde. Das Update wird nicht installiert."});
    EXPECT_EQ(ReadText(installation / "vitrino3"), "altes Programm");
    EXPECT_TRUE(fs::is_empty(m_home.Path() / "tmp"));
    EXPECT_TRUE(m_started.empty());
}

} // namespace
} // namespace vitrino::test
