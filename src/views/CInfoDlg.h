#pragma once

#include <QDialog>

#include <string>

namespace vitrino {

// The about box (template 100): the program's bitmap, name and version, and the maker's lines in the
// markup panel 1025; "Schliessen" ends it.
class CInfoDlg : public QDialog {
    Q_OBJECT

public:
    explicit CInfoDlg(QWidget* parent = nullptr);
};

// The about box's markup (Windows-1252), with this year from the clock.
std::string InfoText();

} // namespace vitrino
