/*
 * The header goes out on construction, so a table without records still shows its column names.
 */
#include "FieldTable.h"

namespace vitrino::tool {

FieldTable::FieldTable(const ToolContext& context, const CNummerSatz& prototype)
    : m_context(context), m_fields(prototype) {
    m_context.PrintRow(m_fields.Names());
}

void FieldTable::PrintRecord(const CNummerSatz& record) {
    m_context.PrintRow(m_fields.Of(record));
}

} // namespace vitrino::tool
