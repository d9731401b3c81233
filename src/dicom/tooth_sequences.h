#pragma once

// From the anatomic sequences of a file to tooth numbers.

#include <string_view>

namespace odentra {

class CAnatTeethList;
class CElementSQ;

/// Appends the tooth that each item of `structures` names by its SNOMED code.
void AddTeethOfStructures(const CElementSQ& structures, CAnatTeethList& teeth);

/// Appends the permanent teeth that the items of `modifiers` name by their type, within the region
/// `regionCode` and on the side with which `laterality` begins.
void AddTeethOfModifiers(const CElementSQ& modifiers, std::string_view regionCode,
                         std::string_view laterality, CAnatTeethList& teeth);

}  // namespace odentra
