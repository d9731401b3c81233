#pragma once

#include "header/metadata/date_time.h"
#include "records/fixed_text.h"

namespace odentra {

/// Writes a moment into a date field and a time field of the image record.
inline void SaveDateTime(const CInfosDateTime& moment, DateText& date, TimeText& time) {
    date = moment.FormatDate();
    time = moment.FormatTime();
}

}  // namespace odentra
