#pragma once

#include <QDialog>

#include <cstdint>
#include <string>

namespace vitrino {

class CObjektListe;

// The search: the collector types a text, gets the matching series and figure items, and picks one
// to open. The last text searched is kept in the settings file for the next search.
class CSuchenDlg : public QDialog {
    Q_OBJECT

public:
    explicit CSuchenDlg(QWidget* parent = nullptr);

    // The "Nummer" of the object chosen with "Anzeigen"; -1 when none was chosen.
    std::int32_t Result() const { return m_result; }

    void accept() override;

private:
    void Search();
    // Takes the search field's text; false (after saying why) when it cannot be searched.
    bool ReadSearchText();

    CObjektListe* m_results = nullptr;
    std::string m_searchText;
    std::int32_t m_result = -1;
};

} // namespace vitrino
