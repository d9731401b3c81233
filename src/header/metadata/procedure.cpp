/*
 * Copies procedure data between the record, with its fixed array of codes, and an object whose
 * code list can have any length.
 */
#include "header/metadata/procedure.h"

#include <algorithm>

namespace odentra {

void LoadMPPSFromStructure(const SMOXImage& record, CMPPS& procedure) {
    procedure.procedureText = record.procedureStepText;
    procedure.scheduledStepDescription = record.scheduledStepDescription;
    procedure.procedureCodes.assign(record.procedureCodes.begin(), record.procedureCodes.end());
    // Blank slots are dropped, so A, blank, B loads as A, B and is saved back into the first two
    // slots.
    std::erase(procedure.procedureCodes, SProcCodeSeq{});
    procedure.scheduledStepID = record.scheduledStepID;
    procedure.requestedProcedureID = record.requestedProcedureID;
}

void SaveMPPSToStructure(const CMPPS& procedure, SMOXImage& record) {
    record.procedureStepText = procedure.procedureText;
    record.scheduledStepDescription = procedure.scheduledStepDescription;
    // All slots are blanked first, since a shorter list would otherwise leave the record's former
    // codes behind its own.
    record.procedureCodes.fill({});
    std::copy_n(procedure.procedureCodes.begin(),
                std::min(procedure.procedureCodes.size(), kMaxProcedureCodes),
                record.procedureCodes.begin());
    record.scheduledStepID = procedure.scheduledStepID;
    record.requestedProcedureID = procedure.requestedProcedureID;
}

}  // namespace odentra
