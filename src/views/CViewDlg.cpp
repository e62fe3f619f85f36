/*
 * Builds a view from its template, records where each control lies, and on each resize computes
 * the new places from that record. Starting from the recorded rectangles instead of the current
 * ones keeps rounding errors from adding up. Create must record before OnInitDialog runs, so that
 * the table holds the template's places; resizes before that find an empty table and move nothing.
 */
#include "CViewDlg.h"

#include "DialogBuilder.h"
#include "IconSizeChoice.h"
#include "controls/CCaptionBar.h"
#include "controls/PaperPalette.h"

#include <QComboBox>
#include <QPainter>
#include <QResizeEvent>

#include <algorithm>

namespace vitrino {

CViewDlg::CViewDlg(const ViewResources& resources, ViewHost& host) : m_resources(resources), m_host(host) {
    UsePaperPalette(*this);
}

// Defined here because destroying the unique_ptr needs the full IconSizeChoice type, which the
// header only declares.
CViewDlg::~CViewDlg() = default;

bool CViewDlg::Create(QWidget* parent) {
    // The parent comes first: a child inherits its font, and the template's units are measured
    // with that font.
    setParent(parent);
    if (!BuildFromTemplate(this, m_resources.templateId))
        return false;
    RecordLayout();
    return OnInitDialog();
}

void CViewDlg::RecordLayout() {
    m_layout.clear();
    m_keptRows.clear();
    m_layout.push_back({m_resources.templateId, rect(), LayoutEntry::Height::Scaled, nullptr});
    for (QObject* child : children()) {
        auto* control = qobject_cast<QWidget*>(child);
        const int controlId = control ? ControlId(control) : 0;
        // Children without a control id did not come from the template and are left where they
        // are.
        if (controlId == 0)
            continue;
        // Entry 0 counts too, so at most 199 controls are recorded; later ones are not moved on a
        // resize.
        if (static_cast<int>(m_layout.size()) == kMaxLayoutEntries)
            break;
        const QRect place = control->geometry();
        const bool isCombo = qobject_cast<QComboBox*>(control) != nullptr;
        m_layout.push_back({controlId, place,
                            isCombo ? LayoutEntry::Height::KeptAtTop : LayoutEntry::Height::Scaled, control});
        if (qobject_cast<CCaptionBar*>(control) && place.height() > 0)
            m_keptRows.push_back({place.top(), place.top() + place.height()});
    }
    // A view headed by a caption bar keeps its top margin too: the toolbar and the caption stay close.
    const auto topmost = std::ranges::min_element(m_layout.begin() + 1, m_layout.end(), {},
                                                  [](const LayoutEntry& entry) { return entry.rect.top(); });
    // With no control recorded the search range is empty and topmost is the end. Otherwise the
    // margin is kept only when a kept range starts at the topmost control's y: a caption at y 6
    // with height 20 gives 6 to 26, and 0 to 6 is added.
    if (topmost != m_layout.end() &&
        std::ranges::any_of(m_keptRows, [&](const Rows& rows) { return rows.begin == topmost->rect.top(); }))
        m_keptRows.push_back({0, topmost->rect.top()});
    std::ranges::sort(m_keptRows, {}, &Rows::begin);
    std::vector<Rows> merged;
    // Touching or overlapping ranges become one, so rows shared by two bars are counted once. The
    // ranges 0 to 6 and 6 to 26 merge into 0 to 26.
    for (const Rows& rows : m_keptRows) {
        if (!merged.empty() && rows.begin <= merged.back().end)
            merged.back().end = std::max(merged.back().end, rows.end);
        else
            merged.push_back(rows);
    }
    m_keptRows = std::move(merged);
}

// Adds the kept rows above recordedY unscaled and scales only the rest. With 0 to 26 kept and a
// scale of 2, y 10 stays 10, while y 30 becomes 26 + 4 * 2 = 34.
int CViewDlg::MapY(int recordedY, double flexibleScale) const {
    int kept = 0;
    for (const Rows& rows : m_keptRows) {
        if (recordedY <= rows.begin)
            break;
        kept += std::min(recordedY, rows.end) - rows.begin;
    }
    return kept + static_cast<int>((recordedY - kept) * flexibleScale);
}

void CViewDlg::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (m_layout.size() < 2 || width() <= 0 || height() <= 0)
        return;
    const QRect& recorded = m_layout.front().rect;
    if (recorded.width() <= 0 || recorded.height() <= 0)
        return;
    int keptHeight = 0;
    for (const Rows& rows : m_keptRows)
        keptHeight += rows.end - rows.begin;
    const int flexibleRecorded = recorded.height() - keptHeight;
    const double sx = static_cast<double>(width()) / recorded.width();
    // The kept rows are taken off both heights: 226 recorded with 26 kept, now 426 high, gives 400
    // / 200 = 2. A window lower than its kept rows would give a negative scale, hence the limit at
    // 0.
    const double sy = flexibleRecorded > 0
                          ? std::max(0.0, static_cast<double>(height() - keptHeight) / flexibleRecorded)
                          : 1.0;
    for (auto entry = m_layout.begin() + 1; entry != m_layout.end(); ++entry) {
        const QRect& r = entry->rect;
        const int top = MapY(r.top(), sy);
        // A scaled height is the difference of two mapped edges, so controls that touched
        // vertically in the template still touch after rounding.
        const int heightNow = entry->height == LayoutEntry::Height::KeptAtTop
                                  ? r.height()
                                  : MapY(r.top() + r.height(), sy) - top;
        entry->control->setGeometry(static_cast<int>(r.left() * sx), top, static_cast<int>(r.width() * sx),
                                    heightNow);
    }
}

void CViewDlg::UseIconSizes(std::initializer_list<CObjektListe*> lists) {
    m_iconSizes = std::make_unique<IconSizeChoice>();
    for (CObjektListe* list : lists)
        m_iconSizes->Attach(*list);
    for (int index = 0; index < IconSizeChoice::kCount; ++index) {
        const auto size = static_cast<IconSizeChoice::Size>(index);
        // The handlers reach the choice through this, so they use whatever m_iconSizes holds when
        // the command runs.
        OnCommand(IconSizeChoice::Command(size), [this, size] { m_iconSizes->Choose(size); });
        OnUpdateCommand(IconSizeChoice::Command(size), [this, size](CommandUpdate& update) {
            update.checked = m_iconSizes->Current() == size;
        });
    }
}

bool CViewDlg::RegisterDropDown(int commandId, int popupMenuId) {
    // Command id 0 marks a free place, so it cannot be registered itself.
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
    // A plain child widget does not fill its own background, so the palette's colour is painted
    // here.
    painter.fillRect(rect(), palette().window());
}

} // namespace vitrino
