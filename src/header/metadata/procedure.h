#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "records/image_record.h"

namespace odentra {

using SProcCodeSeq = SProcedureCode;

/// The scheduled and requested procedure under which an image was made.
struct CMPPS {
    std::string procedureText;
    std::string scheduledStepDescription;
    std::vector<SProcCodeSeq> procedureCodes;  ///< The image record holds the first 32.
    std::string scheduledStepID;
    std::string requestedProcedureID;

    void Reset() { *this = {}; }

    void SetScheduledStepDescription(std::string_view text) { scheduledStepDescription = text; }
    void SetScheduledStepID(std::string_view text) { scheduledStepID = text; }
    void SetRequestedProcedureID(std::string_view text) { requestedProcedureID = text; }
};

void LoadMPPSFromStructure(const SMOXImage& record, CMPPS& procedure);
void SaveMPPSToStructure(const CMPPS& procedure, SMOXImage& record);

}  // namespace odentra
