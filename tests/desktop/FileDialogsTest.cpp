/*
 * Checks the way from a Windows filter string to a file the user chose: the translation of the
 * filter, the request passed to the chooser, the name and path that come back, and the settings of
 * the real QFileDialog. A scripted chooser gives the answers and records each request along with
 * the working directory at that moment. The working directory belongs to the whole process, so the
 * fixture moves it into a temporary folder and puts it back afterwards.
 */
#include "desktop/FileDialogs.h"
#include "support/ScriptedFileChooser.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFileDialog>
#include <gtest/gtest.h>

#include <filesystem>

namespace vitrino {
namespace {

// One filter string as the callers write it, and the form QFileDialog expects, where ";;"
// separates the filters and blanks separate the patterns.
struct FilterCase {
    const char* windows;
    const char* qt;
};

class FileFilter : public ::testing::TestWithParam<FilterCase> {};

// A description that already names its pattern does not get it twice: "Textdateien (*.txt)|*.txt"
// stays "Textdateien (*.txt)". Without a description the pattern stands alone, so "|*.pak||"
// becomes "*.pak", and an empty string stays empty.
TEST_P(FileFilter, BecomesQtsForm) {
    EXPECT_EQ(QtFileFilter(GetParam().windows), QString::fromUtf8(GetParam().qt));
}

// Pattern and description are told apart by the wildcard, whichever comes first.
INSTANTIATE_TEST_SUITE_P(Filters, FileFilter,
                         ::testing::Values(FilterCase{"*.jpg | Bilddateien ||", "Bilddateien (*.jpg)"},
                                           FilterCase{"*.html | Htmldokumente ||", "Htmldokumente (*.html)"},
                                           FilterCase{"HTML-Seite|*.html||", "HTML-Seite (*.html)"},
                                           FilterCase{"Textdateien (*.txt)|*.txt|Alle Dateien (*.*)|*.*||",
                                                      "Textdateien (*.txt);;Alle Dateien (*.*)"},
                                           FilterCase{"Bilder|*.jpg;*.jpeg||", "Bilder (*.jpg *.jpeg)"},
                                           FilterCase{"|*.pak||", "*.pak"}, FilterCase{"", ""}));

// Each test starts in a temporary working directory with a sub-folder "start".
class FileDialogsTest : public ::testing::Test {
protected:
    // The old directory is read in the initialiser list, before the body changes it.
    FileDialogsTest() : m_previous(QDir::currentPath()) {
        std::filesystem::create_directories(m_directory.Path() / "start");
        QDir::setCurrent(QString::fromStdString(m_directory.Path().string()));
    }
    // The body of a destructor runs before the members go, so the process has left the temporary
    // folder when m_directory is destroyed.
    ~FileDialogsTest() override { QDir::setCurrent(m_previous); }

    QString Here() const { return QString::fromStdString(m_directory.Path().string()); }
    std::string Start() const { return (m_directory.Path() / "start").string(); }

    test::TempDir m_directory;
    QString m_previous;
    test::ScriptedFileChooser m_chooser;
};

TEST_F(FileDialogsTest, OpenStartsInTheInitialDirectoryAndPutsTheWorkingDirectoryBack) {
    m_chooser.AnswerNext(Here() + QStringLiteral("/start/tiger.jpg"));
    // The name is both input and output: a pattern goes in, the bare file name comes out.
    std::string name = "*.jpg";
    std::string path;
    ASSERT_TRUE(ChooseOpenFile("*.jpg | Bilddateien ||", Start(), name, path));
    EXPECT_EQ(name, "tiger.jpg");
    EXPECT_EQ(path, Start() + "/tiger.jpg");

    const FileRequest& request = m_chooser.Requests().at(0);
    EXPECT_EQ(request.kind, FileRequest::Kind::Open);
    EXPECT_EQ(request.filter, QStringLiteral("Bilddateien (*.jpg)"));
    EXPECT_EQ(request.directory, QString::fromStdString(Start()));
    EXPECT_TRUE(request.fileName.isEmpty()) << "a pattern is no name to propose";
    // While the chooser ran, the working directory was the initial one; the next check finds it
    // back at the old place.
    EXPECT_EQ(m_chooser.WorkingDirectories().at(0), QString::fromStdString(Start()));
    EXPECT_EQ(QDir::currentPath(), Here());
}

TEST_F(FileDialogsTest, CancelLeavesNameAndPathAndTheWorkingDirectory) {
    // No value stands for a cancelled dialog.
    m_chooser.AnswerNext(std::nullopt);
    std::string name = "listen.html";
    std::string path = "unverändert";
    // On false both strings must keep what the caller had in them, so they start with values that
    // a stray write would change.
    EXPECT_FALSE(ChooseSaveFile("HTML-Seite|*.html||", Start(), "html", name, path));
    EXPECT_EQ(name, "listen.html");
    EXPECT_EQ(path, "unverändert");
    EXPECT_EQ(QDir::currentPath(), Here());

    const FileRequest& request = m_chooser.Requests().at(0);
    EXPECT_EQ(request.kind, FileRequest::Kind::Save);
    // Unlike a pattern, a real name is proposed in the dialog.
    EXPECT_EQ(request.fileName, QStringLiteral("listen.html"));
    EXPECT_EQ(request.defaultSuffix, QStringLiteral("html"));
}

TEST_F(FileDialogsTest, WithoutInitialDirectoryTheDialogStartsInTheWorkingDirectory) {
    // A name without a folder, to be completed with the directory of the request.
    m_chooser.AnswerNext(QStringLiteral("liste.txt"));
    std::string name;
    std::string path;
    // The empty initial directory is replaced by the working directory, which is also what the
    // request then carries.
    ASSERT_TRUE(ChooseSaveFile("Textdatei|*.txt||", "", "txt", name, path));
    EXPECT_EQ(m_chooser.Requests().at(0).directory, Here());
    EXPECT_EQ(path, m_directory.File("liste.txt")) << "a relative answer lies in the dialog's directory";
    EXPECT_EQ(name, "liste.txt");
}

TEST(FileDialog, OpenTakesExistingFilesOnlyAndSaveAsksBeforeOverwriting) {
    // The kind is left as it is: a request is for opening unless it says otherwise.
    FileRequest open;
    open.filter = QStringLiteral("Bilddateien (*.jpg)");
    // The dialogs are only configured and read back, never shown, so the test needs no answer from
    // a user.
    QFileDialog openDialog;
    ConfigureFileDialog(openDialog, open);
    EXPECT_EQ(openDialog.acceptMode(), QFileDialog::AcceptOpen);
    EXPECT_EQ(openDialog.fileMode(), QFileDialog::ExistingFile);
    EXPECT_EQ(openDialog.nameFilters(), QStringList{QStringLiteral("Bilddateien (*.jpg)")});

    FileRequest save;
    save.kind = FileRequest::Kind::Save;
    save.defaultSuffix = QStringLiteral(".html"); // as the list output gives it
    QFileDialog saveDialog;
    ConfigureFileDialog(saveDialog, save);
    EXPECT_EQ(saveDialog.acceptMode(), QFileDialog::AcceptSave);
    // The option is a negative one: while it is off, the dialog asks before a file is overwritten.
    EXPECT_FALSE(saveDialog.testOption(QFileDialog::DontConfirmOverwrite));
    // The leading dot of ".html" must be gone, or names could end in two dots and the suffix.
    EXPECT_EQ(saveDialog.defaultSuffix(), QStringLiteral("html"));
}

} // namespace
} // namespace vitrino
