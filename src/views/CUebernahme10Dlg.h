#pragma once

#include <QDialog>

#include <string>

class QLineEdit;

namespace vitrino {

// The directory of the version-1 program for the take-over (template 139). OK takes the text over
// as it is.
class CUebernahme10Dlg : public QDialog {
    Q_OBJECT

public:
    explicit CUebernahme10Dlg(QWidget* parent = nullptr);

    std::string GetVerzeichnis() const; // UTF-8

private:
    QLineEdit* m_directory = nullptr;
};

// The take-over as the main view runs it: the warning, this dialog, then the take-over from the
// directory chosen. True when the data file may have changed, so that the caller shows it anew.
bool RunDatenuebernahme(QWidget* parent);

} // namespace vitrino
