/*
 * Loads the device drivers' libraries and keeps their entry points in one table, looked up by
 * name. Load walks a fixed list of drivers, and Bind adds a driver's library and entries together
 * or not at all. Find reads the table, so it answers null until Load has run.
 */
#include "engine/acquisition/driver_libraries.h"

#include <algorithm>

namespace odentra {

struct DriverLibraries::Driver {
    Binding binding;
    /// The first that loads is taken, so an emulator goes before its device.
    std::vector<std::string_view> fileNames;
    std::vector<const char*> required;
    // A missing one does not fail the driver. Its name is stored with null, so Find answers as for
    // an unknown name.
    std::vector<const char*> optional;
};

std::vector<Binding> DriverLibraries::Load() {
    const Driver drivers[]{
        {Binding::Sensor,
         {"Emul_Snsr.dll", "Snsr.dll"},
         {"XRAYOpen", "XRAYClose", "XRAYPrepareAcquisition", "XRAYPrepareAcquisitionV2",
          "bXRAYGetBinningMode", "bXRAYChangeBinningMode"},
         {"XRAYCancel", "XRAYGetSensorSerialNumber"}},
        {Binding::Camera,
         {"EMUL_CAMRA.DLL"},
         {"VideoOpen", "VideoStartGrab", "VideoSensorState", "VideoClose"}},
        {Binding::Unit,
         {kUnitDriverName},
         {"SYSTEMOPEN", "SYSTEMCLOSE", "PANOWAITFORACQUISITION", "NPANOCANCOMBINEATM",
          "CEPHALOWAITFORACQUISITION", "BrowseForMaskFiles", "VOLUMEWAITFORACQUISITION"},
         {"VOLUMEWAITFORACQUISITION_V2", "MATERIALVOLUMEWAITFORACQUISITION"}},
        {Binding::PlateScanner,
         {kPlateDriverName},
         {"QUILOpen", "QUILPrepareAcquisition", "QUILClose"}},
    };

    *this = {};
    std::vector<Binding> failed;
    for (const Driver& driver : drivers) {
        if (!Bind(driver)) failed.push_back(driver.binding);
    }
    return failed;
}

bool DriverLibraries::Bind(const Driver& driver) {
    SharedLibrary library;
    for (const std::string_view fileName : driver.fileNames) {
        if (!library) library = SharedLibrary::Load(fileName);
    }
    const auto find = [&](const char* name) { return library.Find<Entry>(name); };
    // Checked before the table is written, so a driver that lacks one entry leaves none behind.
    if (!std::ranges::all_of(driver.required, find)) return false;

    // The keys only view string literals, which outlive the list of drivers.
    for (const char* name : driver.required) entries_[name] = find(name);
    for (const char* name : driver.optional) entries_[name] = find(name);
    // The entries point into the library, so it must stay loaded as long as they are listed.
    libraries_.push_back(std::move(library));
    return true;
}

DriverLibraries::Entry* DriverLibraries::Find(std::string_view name) const {
    const auto found = entries_.find(name);
    return found == entries_.end() ? nullptr : found->second;
}

}  // namespace odentra
