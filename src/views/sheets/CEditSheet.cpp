/*
 * Builds the tabbed dialog for one object, with a data page picked by its Typ beside the picture
 * page. The constructor loads both pages from the object; Edit runs the dialog and writes back
 * through Store only after OK. OK arrives at accept, which lets each page validate before the
 * dialog may close.
 */
#include "CEditSheet.h"

#include "CFigurBildPage.h"
#include "CFigurNamePage.h"
#include "CKategorieNamePage.h"
#include "CSerienNamePage.h"
#include "model/VitrinoObject.h"
#include "qt/QtText.h"
#include "res/StringTable.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace vitrino {
namespace {

struct SheetKind {
    StringId caption;
    const char* pageCaption;
};

SheetKind SheetKindOf(int typ) {
    switch (typ) {
    case TypKategorie:
        return {StringId::BlattTitelKategorie, "Kategorie"};
    case TypSerie:
        return {StringId::BlattTitelSerie, "Serie"};
    default:
        return {StringId::BlattTitelFiguren, "Figur"};
    }
}

// The page has no parent yet; addTab gives it to the tab widget, which then deletes it. Any Typ
// other than category or series gets the figure page, matching SheetKindOf.
CObjektPage* MakeDataPage(int typ) {
    switch (typ) {
    case TypKategorie:
        return new CKategorieNamePage;
    case TypSerie:
        return new CSerienNamePage;
    default:
        return new CFigurNamePage;
    }
}

// The first field of the page in tab order that the user can reach with the keyboard.
QWidget* FirstField(QWidget* page) {
    // The focus chain is a ring through the whole window. The walk ends when it leaves the page or
    // comes back to it, as a widget is not its own ancestor. isHidden is asked because isVisible
    // would be false for every field before the dialog is shown.
    for (QWidget* widget = page->nextInFocusChain(); page->isAncestorOf(widget);
         widget = widget->nextInFocusChain())
        if ((widget->focusPolicy() & Qt::TabFocus) && !widget->isHidden())
            return widget;
    return nullptr;
}

} // namespace

CEditSheet::CEditSheet(const VitrinoObject& object, QWidget* parent)
    : QDialog(parent), m_pages(new QTabWidget(this)), m_dataPage(MakeDataPage(object.Typ)),
      m_picturePage(new CFigurBildPage) {
    const SheetKind kind = SheetKindOf(object.Typ);
    setWindowTitle(ToQString(LoadString(kind.caption)));

    // Each page keeps the size of its template; the tab widget grows around the larger one.
    for (CObjektPage* page : {m_dataPage, m_picturePage})
        page->setMinimumSize(page->size());
    m_pages->addTab(m_dataPage, QString::fromLatin1(kind.pageCaption));
    m_pages->addTab(m_picturePage, QStringLiteral("Bild"));

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(QStringLiteral("Abbrechen"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &CEditSheet::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CEditSheet::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pages);
    layout->addWidget(buttons);
    // Ties the dialog to its size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    m_dataPage->Load(object);
    m_picturePage->Load(object);
    m_pages->setCurrentWidget(m_dataPage);
    if (QWidget* first = FirstField(m_dataPage))
        first->setFocus();
}

bool CEditSheet::Edit(VitrinoObject& object) {
    // After Abbrechen the object is left exactly as it was.
    if (exec() != QDialog::Accepted)
        return false;
    Store(object);
    return true;
}

void CEditSheet::Store(VitrinoObject& object) const {
    m_dataPage->Store(object);
    m_picturePage->Store(object);
}

void CEditSheet::accept() {
    for (CObjektPage* page : {m_dataPage, m_picturePage}) {
        // Remembered so that a page that passes gives way to the tab the user was on. With a bad
        // count on the data page and the picture tab open, the data page comes forward, Validate
        // fails and the sheet stays there.
        QWidget* shown = m_pages->currentWidget();
        // A field takes the focus only while its page is shown; a page with a bad field stays shown.
        m_pages->setCurrentWidget(page);
        if (!page->Validate())
            return;
        m_pages->setCurrentWidget(shown);
    }
    QDialog::accept();
}

} // namespace vitrino
