/*
 * Exchanges the version-1 layout by using this class's own VisitFields.
 */
#include "CDatensatzV1.h"

void CDatensatzV1::Exchange(CDatenPuffer& buffer) {
    VisitFields(*this, vitrino::FieldExchange(buffer));
}
