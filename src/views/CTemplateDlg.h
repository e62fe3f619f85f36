#pragma once

#include <QDialog>

#include <string>

class QLineEdit;

namespace vitrino {

// A small dialog built from its dialog template: button 1 (OK) accepts, button 2 (Abbrechen) rejects.
class CTemplateDlg : public QDialog {
    Q_OBJECT

protected:
    CTemplateDlg(int templateId, QWidget* parent);
};

// A template dialog that asks for a directory: edit 1020 with the choose button 1050 beside it, and
// texts wrapped within their rectangles.
class CVerzeichnisDlg : public CTemplateDlg {
    Q_OBJECT

public:
    std::string GetVerzeichnis() const; // UTF-8

protected:
    // initialDirectory: as the file system spells it (UTF-8).
    CVerzeichnisDlg(int templateId, const std::string& initialDirectory, QWidget* parent);
    QLineEdit* DirectoryEdit() const { return m_directory; }

private:
    QLineEdit* m_directory = nullptr;
};

} // namespace vitrino
