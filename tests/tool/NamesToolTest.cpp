/*
 * Runs backup, restore, takeover and list writing with directories and files that carry the
 * difficult names of a shared table. Each name is used in three places: the base directory, the
 * folders given to the tool and, if code page 1252 can hold it, an own picture. Paths stay as the
 * file system spells them, while what goes into a record is converted first.
 */
#include "RunTool.h"
#include "model/CObjektDatei.h"
#include "model/PictureName.h"
#include "model/RebuildTables.h"
#include "model/VitrinoObject.h"
#include "startup/CEinstellungsDatei.h"
#include "support/NameCases.h"
#include "support/TestSupport.h"
#include "text/TextCodec.h"

#include <filesystem>
#include <sstream>

namespace vitrino::test {
namespace {

namespace fs = std::filesystem;

struct ToolRun {
    int exitCode;
    std::string err;
};

ToolRun Tool(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const int code = tool::RunTool(args, out, err);
    return {code, err.str()};
}

// Reads bytes, not lines, so that pictures and data files can be compared exactly.
std::string Contents(const fs::path& path) {
    const std::vector<unsigned char> bytes = ReadAllBytes(path.string());
    return {bytes.begin(), bytes.end()};
}

// The name of the table in the base directory, in every folder the tool is given and, where a record
// can hold it, in the name of an own picture.
class NamesToolTest : public ::testing::TestWithParam<NameCase> {
protected:
    NamesToolTest() {
        fs::create_directories(Base() / "bilder");
        // g_objektDatei is global and keeps its state from one test to the next, so it has to be
        // reset for the new base directory.
        g_objektDatei.Reset();
        RebuildTables(); // the name table of the previous test knows names this data file has not
    }
    // The destructor body runs before the members are destroyed, so the reset happens while the
    // temporary directory still exists.
    ~NamesToolTest() override { g_objektDatei.Reset(); }

    fs::path Base() const { return m_root.Path() / GetParam().name; }
    fs::path Folder(const std::string& what) const { return m_root.Path() / (GetParam().name + what); }
    // As the file system spells it.
    std::string PictureFile() const { return GetParam().storable ? GetParam().name + ".jpg" : "bild.jpg"; }

    // An own category with its picture in "bilder/".
    void AddOwnPicture() {
        WriteAllBytes((Base() / "bilder" / PictureFile()).string(), {'j', 'p', 'g'});
        VitrinoObject own;
        own.Typ = TypKategorie;
        own.SetName(Cp1252FromUtf8(GetParam().name).c_str());
        own.SetPicture(Cp1252FromUtf8(PictureFile()));
        ASSERT_TRUE(own.Add());
    }

    TempDir m_root;
    // Must stay below m_root: members are initialised in the order they are declared, and Base()
    // reads m_root.
    ScopedBaseDirectory m_base{Base()};
};

TEST_P(NamesToolTest, BackupAndRestoreCopyThePictureAndRememberTheFolder) {
    AddOwnPicture();
    const std::string backup = Folder("-Sicherung").string();
    fs::create_directories(backup);

    const ToolRun saved = Tool({"backup", backup});
    EXPECT_EQ(saved.exitCode, 0) << saved.err;
    EXPECT_EQ(Contents(fs::path(backup) / PictureFile()), "jpg");
    EXPECT_EQ(Contents(fs::path(backup) / "vitrino.dat"), Contents(Base() / "daten/vitrino.dat"));
    // The folder was given without a trailing slash; the setting holds it with one.
    EXPECT_EQ(CEinstellungsDatei().Get(settings::Backup), backup + "/");

    // With the picture deleted, only the restore can bring it back. The two files it reports are
    // the data file and this picture.
    fs::remove(Base() / "bilder" / PictureFile());
    const ToolRun restored = Tool({"restore", backup});
    EXPECT_EQ(restored.exitCode, 0) << restored.err;
    EXPECT_EQ(restored.err, "2 Datei(en) wurden erfolgreich wiederhergestellt.\n");
    EXPECT_EQ(Contents(Base() / "bilder" / PictureFile()), "jpg");
}

TEST_P(NamesToolTest, TakeoverReadsTheVersionOneFolder) {
    const fs::path v1 = Folder("-v1");
    fs::create_directories(v1);
    // One record of 168 bytes. The name begins at byte 12, and the zeros behind it end it after
    // "K".
    std::vector<unsigned char> kategorie(168, 0);
    kategorie[0] = 1;
    kategorie[12] = 'K';
    WriteAllBytes((v1 / "kateg.dat").string(), kategorie);

    // Without "--yes" the takeover's warning counts as declined.
    const ToolRun run = Tool({"--yes", "takeover", v1.string()});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    VitrinoObject taken;
    ASSERT_TRUE(taken.LoadNext(false));
    EXPECT_EQ(taken.GetName(), "K");
}

TEST_P(NamesToolTest, ListsAreWrittenIntoTheFolder) {
    AddOwnPicture();
    const fs::path folder = Folder("-Listen");
    fs::create_directories(folder);
    for (const char* option : {"--html", "--text"}) {
        // The option is part of the file name, so the two lists do not overwrite each other.
        const fs::path target = folder / (GetParam().name + option);
        const ToolRun run = Tool({"list", option, target.string()});
        EXPECT_EQ(run.exitCode, 0) << option << run.err;
        EXPECT_TRUE(fs::is_regular_file(target)) << option;
    }
}

INSTANTIATE_TEST_SUITE_P(Names, NamesToolTest, ::testing::ValuesIn(kNameCases), NameCaseLabel);

} // namespace
} // namespace vitrino::test
