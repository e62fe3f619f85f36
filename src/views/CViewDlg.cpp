#include "CViewDlg.h"

#include "DialogBuilder.h"
#include "IconSizeChoice.h"
#include "controls/CCaptionBar.h"

#include <QComboBox>
#include <QPainter>
#include <QResizeEvent>

#include <algorithm>

namespace vitrino {

CViewDlg::CViewDlg(const ViewResources& resources, ViewHost& host) : m_resources(resources), m_host(host) {}

CViewDlg::~CViewDlg() = default;

bool CViewDlg::Create(QWidget* parent) {
    setParent(parent);
    if (!BuildFromTemplate(this, m_resources.templateId))
        return false;
    RecordLayout();
    return OnInitDialog();
}

void CViewDlg::RecordLayout() {
    m_layout.clear();
    m_layout.push_back({m_resources.templateId, rect(), LayoutEntry::Height::Scaled, nullptr});
    for (QObject* child : children()) {
        auto* control = qobject_cast<QWidget*>(child);
        const int controlId = control ? ControlId(control) : 0;
        if (controlId == 0)
            continue;
        if (static_cast<int>(m_layout.size()) == kMaxLayoutEntries)
            break;
        LayoutEntry::Height height = LayoutEntry::Height::Scaled;
        if (qobject_cast<QComboBox*>(control))
            height = LayoutEntry::Height::KeptAtTop;
        else if (qobject_cast<CCaptionBar*>(control))
            height = LayoutEntry::Height::KeptAtBottom;
        m_layout.push_back({controlId, control->geometry(), height, control});
    }
}

void CViewDlg::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (m_layout.size() < 2 || width() <= 0 || height() <= 0)
        return;
    const QRect& recorded = m_layout.front().rect;
    if (recorded.width() <= 0 || recorded.height() <= 0)
        return;
    const double sx = static_cast<double>(width()) / recorded.width();
    const double sy = static_cast<double>(height()) / recorded.height();
    for (auto entry = m_layout.begin() + 1; entry != m_layout.end(); ++entry) {
        const QRect& r = entry->rect;
        int top = static_cast<int>(r.top() * sy);
        int heightNow = static_cast<int>(r.height() * sy);
        if (entry->height != LayoutEntry::Height::Scaled) {
            if (entry->height == LayoutEntry::Height::KeptAtBottom)
                top += heightNow - r.height();
            heightNow = r.height();
        }
        entry->control->setGeometry(static_cast<int>(r.left() * sx), top, static_cast<int>(r.width() * sx), heightNow);
    }
}

void CViewDlg::UseIconSizes(std::initializer_list<CObjektListe*> lists) {
    m_iconSizes = std::make_unique<IconSizeChoice>();
    for (CObjektListe* list : lists)
        m_iconSizes->Attach(*list);
    for (int index = 0; index < IconSizeChoice::kCount; ++index) {
        const auto size = static_cast<IconSizeChoice::Size>(index);
        OnCommand(IconSizeChoice::Command(size), [this, size] { m_iconSizes->Choose(size); });
        OnUpdateCommand(IconSizeChoice::Command(size), [this, size](CommandUpdate& update) {
            update.checked = m_iconSizes->Current() == size;
        });
    }
}

bool CViewDlg::RegisterDropDown(int commandId, int popupMenuId) {
    const auto free = std::ranges::find(m_dropDowns, 0, &DropDown::commandId);
    if (free == m_dropDowns.end())
        return false;
    *free = {commandId, popupMenuId};
    return true;
}

QWidget* CViewDlg::GetDlgItem(int controlId) const {
    return vitrino::GetDlgItem(this, controlId);
}

void CViewDlg::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
}

} // namespace vitrino
