#pragma once

#include "ToolContext.h"
#include "store/FieldTexts.h"

class CNummerSatz;

namespace vitrino::tool {

// Records printed as the admin view lists them: a header line of the field names the prototype
// describes, then one line of field texts per record.
class FieldTable {
public:
    FieldTable(const ToolContext& context, const CNummerSatz& prototype);
    void PrintRecord(const CNummerSatz& record);

private:
    const ToolContext& m_context;
    FieldTexts m_fields;
};

} // namespace vitrino::tool
