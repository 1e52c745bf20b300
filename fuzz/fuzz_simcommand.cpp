// The simulated gateway's control port takes whatever a client writes.

#include "GatewayCommandTable.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Several command lines in a row, as one connection would send them, so that state carries over.
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    GatewayState state;
    for (const QByteArray& line : input.split('\r')) {
        const GatewayResponse response = GatewayCommandTable::respond(state, line);
        for (const QString& reply : response.lines) {
            // Replies are single CR LF-framed ASCII lines: a CR or LF inside one would split it.
            for (QChar c : reply) {
                if (c == u'\r' || c == u'\n' || c.unicode() > 0x7E)
                    __builtin_trap();
            }
        }
        if (response.state.relays.size() != state.relays.size() ||
            !GatewayState::isValidInputText(response.state.inputs))
            __builtin_trap();
        state = response.state;
    }
    return 0;
}
