/*
 * Sets or copies an image's filter and marks both of its values as changed, even when they are
 * equal to the former ones.
 */
#include "header/metadata/presentation.h"

namespace odentra {

CInfosFilter& CInfosFilter::operator=(const CInfosFilter& other) {
    kind = other.kind;
    parameter = other.parameter;
    filtered = other.filtered;
    kindChanged = parameterChanged = true;
    return *this;
}

void CInfosFilter::SetFilter(int newKind, int newParameter) {
    // `filtered` is read at this moment, so it must be set before the filter.
    kind = filtered ? 0 : newKind;
    parameter = filtered ? 0 : newParameter;
    kindChanged = parameterChanged = true;
}

}  // namespace odentra
