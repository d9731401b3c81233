#pragma once

#include <memory>
#include <string>

#include "dicomfiles/converters/converter.h"

namespace odentra {

enum class Creator : int32_t { Windows = 0, Sdk = 1, Mac = 2, Foreign = 3 };

/// The software that wrote a file.
struct WriterIdentity {
    Creator creator = Creator::Foreign;
    std::string creatorName;
    std::string creatorVersion;
    std::string softwareName;
    std::string softwareVersion;
    bool useV1 = true;

    bool operator==(const WriterIdentity&) const = default;
};

/// Interprets a file's Implementation Version Name, Software Versions and Implementation Class UID.
WriterIdentity IdentifyWriter(std::string_view implementation, std::string_view software,
                              std::string_view classUID);

/// Whether a file's "MONOCHROME1" values stand the other way round, as other makers store them:
/// another maker wrote it, it holds no private block of the family's, and the family's software,
/// whose class UID names the program that wrote a file last, did not write it since.
bool HoldsOtherMakersValues(Creator creator, bool hasOurBlock, std::string_view classUID);

/// Chooses the converter that understands a file's writer.
class CFichierDicomToHeaderFactory {
public:
    /// The converter's header, if it has one, also receives the writer's names and versions.
    std::unique_ptr<CFichierDicomToHeader> CreateConverter(const CDicomIOD& image,
                                                           const CHeader& templateHeader);
    const WriterIdentity& DetectCreator(const CDicomIOD& image);

private:
    WriterIdentity writer_;
};

}  // namespace odentra
