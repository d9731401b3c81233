#pragma once

#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

#include "platform/shared_library.h"

namespace odentra {

inline constexpr std::string_view kUnitDriverName = "PanoDrvX.dll";
inline constexpr std::string_view kPlateDriverName = "Quil.dll";

/// What the engine can fail to bind, as the parent is told.
enum class Binding : uint32_t {
    Sensor = 0,
    Unit = 2,
    LegacyReaders = 3,
    NativeReaders = 4,
    PlateScanner = 7,
    Camera = 8
};

/// The libraries of the acquisition devices, loaded for as long as this lives.
class DriverLibraries {
public:
    /// The device makers know the real signatures.
    using Entry = void();

    /// Frees what is loaded, then loads every driver that is installed. Returns those that are not,
    /// or that lack an entry which they must have; none of their entries is bound.
    std::vector<Binding> Load();

    /// Null unless bound.
    Entry* Find(std::string_view name) const;

private:
    struct Driver;

    bool Bind(const Driver& driver);

    std::vector<SharedLibrary> libraries_;
    std::map<std::string_view, Entry*> entries_;
};

}  // namespace odentra
