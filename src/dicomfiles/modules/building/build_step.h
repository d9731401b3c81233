#pragma once

#include <memory>
#include <type_traits>

#include "dicomfiles/modules/module.h"

namespace odentra {

/// One step in building an entity or an image object: unless an earlier step has failed, makes a
/// `Piece` (a module or an entity), puts it into `slot` and takes over its status.
template <class Piece, class Slot, class... Arguments>
void BuildStep(ModuleStatus& status, std::unique_ptr<Slot>& slot, Arguments&&... arguments) {
    if (status != ModuleStatus::Ok) return;
    slot = std::make_unique<Piece>(std::forward<Arguments>(arguments)...);
    if constexpr (std::is_base_of_v<DicomModule, Piece>) {
        status = slot->GetStatus();
    } else {
        status = slot->status;
    }
}

}  // namespace odentra
