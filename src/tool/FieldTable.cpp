#include "FieldTable.h"

#include "store/CNummerSatz.h"

namespace vitrino::tool {
namespace {

std::vector<std::string> Column(const CFeldAustausch& fields, std::string CFeldEintrag::*member) {
    std::vector<std::string> cells;
    for (const CFeldEintrag& entry : fields.GetEntries())
        cells.push_back(entry.*member);
    return cells;
}

} // namespace

FieldTable::FieldTable(const ToolContext& context, const CNummerSatz& prototype)
    : m_context(context), m_fields(CFeldAustausch::Mode::Describe) {
    prototype.DescribeFields(m_fields);
    m_context.PrintRow(Column(m_fields, &CFeldEintrag::name));
    m_fields.SetMode(CFeldAustausch::Mode::Fill);
}

void FieldTable::PrintRecord(const CNummerSatz& record) {
    m_fields.ResetCursor();
    record.DescribeFields(m_fields);
    m_context.PrintRow(Column(m_fields, &CFeldEintrag::text));
}

} // namespace vitrino::tool
