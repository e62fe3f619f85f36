#pragma once

#include "CObjektPage.h"

#include <QDialog>

class QTabWidget;

namespace vitrino {

// The modal sheet that edits one object: the data page of its Typ (category, series or figure) and
// the picture page, with OK and Abbrechen. OK checks the pages first; a field it cannot take keeps
// the sheet open on that field's page.
class CEditSheet final : public QDialog {
    Q_OBJECT

public:
    CEditSheet(const VitrinoObject& object, QWidget* parent = nullptr);

    // Runs the sheet; on OK the object takes the pages' values and the result is true.
    bool Edit(VitrinoObject& object);

    // Copies the pages' values into the object (after the sheet was confirmed).
    void Store(VitrinoObject& object) const;

    CObjektPage* DataPage() const { return m_dataPage; }
    CObjektPage* PicturePage() const { return m_picturePage; }
    QTabWidget* Pages() const { return m_pages; }

    void accept() override;

private:
    QTabWidget* m_pages;
    CObjektPage* m_dataPage;
    CObjektPage* m_picturePage;
};

} // namespace vitrino
