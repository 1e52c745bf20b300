// Discovery replies come from anyone on the local network.

#include "discovery/KVVarnelC.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Its own allocation of exactly the input's size, so that any read past the end is caught.
    const QByteArray datagram(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::optional<KVVarnelC> record = KVVarnelC::decodeReply(datagram);
    if (record) {
        // Four fields from at most one byte in three each (value byte plus separator), never more.
        const qsizetype total = record->productID().size() + record->macAddress().size() + record->ipAddress().size() +
                                record->subnetAddress().size();
        if (total > 4 * static_cast<qsizetype>(size))
            __builtin_trap();
    }
    return 0;
}
