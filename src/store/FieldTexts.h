#pragma once

#include "CFeldAustausch.h"

#include <string>
#include <vector>

class CNummerSatz;

// The fields of one record class as rows of texts, in the order the class describes them: the
// column titles and cells of the admin view's list, and the tool's dump.
class FieldTexts {
public:
    explicit FieldTexts(const CNummerSatz& prototype);

    const std::vector<std::string>& Names() const { return m_names; }
    // The record's field values as texts, one per name.
    std::vector<std::string> Of(const CNummerSatz& record);

private:
    CFeldAustausch m_fields{CFeldAustausch::Mode::Describe};
    std::vector<std::string> m_names;
};
