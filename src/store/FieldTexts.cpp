/*
 * The prototype fixes the names once; after that the same list is reused, and each record only
 * replaces its values.
 */
#include "FieldTexts.h"

#include "CNummerSatz.h"

FieldTexts::FieldTexts(const CNummerSatz& prototype) {
    prototype.DescribeFields(m_fields);
    for (const CFeldEintrag& entry : m_fields.GetEntries())
        m_names.push_back(entry.name);
    m_fields.SetMode(CFeldAustausch::Mode::Fill);
}

std::vector<std::string> FieldTexts::Of(const CNummerSatz& record) {
    // Filling goes by position, so each record must start at the first entry.
    m_fields.ResetCursor();
    record.DescribeFields(m_fields);
    std::vector<std::string> texts;
    texts.reserve(m_fields.GetEntries().size());
    for (const CFeldEintrag& entry : m_fields.GetEntries())
        texts.push_back(entry.text);
    return texts;
}
