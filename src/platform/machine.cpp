#include "platform/machine.h"

#include <QCryptographicHash>
#include <QSysInfo>
#include <QtEndian>

namespace odentra {

uint32_t MachineNumber() {
    static const uint32_t number = [] {
        const QByteArray identity = QSysInfo::machineUniqueId();
        if (identity.isEmpty()) return 0u;
        // The number ends up in files, and the identity itself is not for others to see.
        const QByteArray hash =
            QCryptographicHash::hash("odentra" + identity, QCryptographicHash::Sha256);
        return qFromLittleEndian<uint32_t>(hash.constData());
    }();
    return number;
}

}  // namespace odentra
