/*
 * A session is a SessionBackup object that lives around changes to the collection, and its Finish
 * leaves a dated copy of the data file when something was changed in between. The tests create the
 * object first, then save, restore or merely read, and finally count the copies in the backup
 * directory. The clock gives the copies their names, so it is moved by hand wherever two copies
 * have to stay apart.
 */
#include "support/ObjectFileFixture.h"

#include "interchange/AutoSicherung.h"
#include "interchange/Datensicherung.h"
#include "model/CollectionChanges.h"
#include "startup/CEinstellungsDatei.h"
#include "startup/SessionBackup.h"

#include <filesystem>
#include <optional>

namespace vitrino::test {
namespace {

namespace fs = std::filesystem;

// A collection of one category, the clock at 15.12.2026 12:00:00.
class SessionBackupTest : public ObjectFileTest {
protected:
    // The category is added before a test creates its session, so this save does not count as a
    // change of that session.
    SessionBackupTest() : m_category(AddObject(TypKategorie, "Kategorie")) {}

    // A session that changes the collection: the category renamed.
    void ChangingSession() {
        // The session has to exist before the save it should notice. From the second call on the
        // category is already called "Umbenannt", and the save must still count as a change.
        SessionBackup session;
        const VitrinoObject before = m_category;
        m_category.SetName("Umbenannt");
        ASSERT_TRUE(SaveObject(before, m_category));
        session.Finish();
    }

    VitrinoObject m_category;
};

// Loading a record is no change, and without one even the backup directory is not created.
TEST_F(SessionBackupTest, ASessionWithoutAChangeMakesNoCopy) {
    SessionBackup session;
    VitrinoObject read;
    ASSERT_TRUE(read.LoadByNummer(m_category.Nummer));
    session.Finish();
    EXPECT_FALSE(fs::exists(AutoBackupDirectory()));
}

TEST_F(SessionBackupTest, AChangedSessionEndsWithOneCopyOfTheDataFile) {
    SessionBackup session;
    const VitrinoObject before = m_category;
    m_category.Anzahl = 3;
    ASSERT_TRUE(SaveObject(before, m_category));
    session.Finish();
    // An hour later a second copy would get a name of its own and show up in the count, instead of
    // replacing the first one unnoticed.
    m_clock.Set({15, 12, 2026}, {13, 0, 0});
    session.Finish(); // the frame's destruction after its close

    const std::vector<AutoBackup> backups = ListAutoBackups();
    ASSERT_EQ(backups.size(), 1u);
    EXPECT_EQ(backups[0].name, "vitrino-20261215-120000.dat");
    EXPECT_EQ(ReadAllBytes(AutoBackupDirectory() + backups[0].name), ReadAllBytes(m_dataFile));
}

// The restore brings back the data that was just saved, so it counts as a change even though the
// content is the same.
TEST_F(SessionBackupTest, ARestoreIsAChange) {
    TempDir backup;
    ASSERT_EQ(DatenSichern(backup.Path().string()), 1);
    SessionBackup session;
    ASSERT_EQ(DatenWiederherstellen(backup.Path().string()), 1);
    session.Finish();
    EXPECT_EQ(ListAutoBackups().size(), 1u);
}

// Eleven changing sessions, a few minutes apart, keep as many copies as the setting says.
TEST_F(SessionBackupTest, TheSettingSaysHowManyCopiesAreKept) {
    struct Case {
        std::optional<int> setting;
        std::size_t kept;
    };
    // The case without a setting must run first, because a value written by a later case stays in
    // the settings file.
    for (const Case& c : {Case{std::nullopt, 10}, Case{3, 3}, Case{0, 0}, Case{-1, 0}}) {
        SCOPED_TRACE(c.setting.value_or(10));
        // Copies of the previous case would otherwise be counted again.
        fs::remove_all(AutoBackupDirectory());
        if (c.setting)
            CEinstellungsDatei().Set(settings::AutoSicherungen, *c.setting);
        for (int session = 0; session < 11; ++session) {
            // The sessions end at 12:00, 12:05 and so on up to 12:50, which gives each copy a
            // different name.
            m_clock.Set({15, 12, 2026}, {12, session * 5, 0});
            ChangingSession();
        }
        const std::vector<AutoBackup> backups = ListAutoBackups();
        ASSERT_EQ(backups.size(), c.kept);
        if (c.kept > 0) {
            EXPECT_EQ(backups.front().name, "vitrino-20261215-125000.dat");
            // The list is newest first. With 10 kept the oldest is from minute 50 - 45 = 5, with 3
            // kept from minute 50 - 10 = 40.
            EXPECT_EQ(backups.back().stamp.minute, 50 - 5 * static_cast<int>(c.kept - 1));
        }
    }
}

} // namespace
} // namespace vitrino::test
