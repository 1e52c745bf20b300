#pragma once

#include <QList>
#include <QStringList>

// Misbehaviour the simulated gateway can be told to show on its control port, to try the tester's
// handling of a gateway that is slow, broken or unfriendly. All off by default.
struct GatewayFaults {
    // The control port does not listen: a connect is refused.
    bool refuseConnections = false;
    // After this many reply lines on one connection the gateway closes it (0: never).
    int closeAfterLines = 0;
    // Every reply goes out one byte per write.
    bool dripBytes = false;
    // Reply lines go out without their CR LF.
    bool omitLineEnd = false;
    // Reply lines carry a byte sequence that is not UTF-8.
    bool invalidUtf8 = false;
    // All lines of one reply go out in a single write.
    bool coalesceLines = false;

    // --- Connection attempts left unanswered ---
    // The control port listens but never answers a connection attempt: its accept queue is filled by the
    // simulator's own connections and never drained, so a client's SYN goes unanswered and its connect
    // hangs until it gives up, as with a powered-off gateway. Refusing takes precedence.
    bool hangConnections = false;
    // --- end of connection attempts left unanswered ---

    // --- Connection reset in the middle of a line ---
    // After this many whole reply lines on one connection (-1: never; 0: at the first line) the gateway
    // sends the first half of the next line and then resets the connection (RST rather than an orderly
    // close), as a gateway that crashes or loses power while it answers. Where the system cannot reset a
    // connection, it is closed.
    int resetAfterLines = -1;
    // --- end of connection reset in the middle of a line ---

    // --- Faults a commissioning check must catch: each makes exactly one of its checks fail. ---------
    // Relays (numbers from 1) stuck as they are: "$RC" and "$RO" change nothing and answer the state.
    QList<int> stuckRelays;
    // COM ports (1 to 6) without a loopback plug: nothing written to them comes back.
    QList<int> unpluggedComPorts;
    // COM ports (1 to 6) whose loopback damages a byte: every 0x55 comes back as 0x54.
    QList<int> corruptingComPorts;
    // Commands (the word that starts the line, e.g. "$TRIGGER"; "*" for every command) that the gateway
    // reads and never answers or carries out.
    QStringList unansweredCommands;
    // "$RC" and "$RO" switch the relay but are answered with nothing; "$RELAYSTATUS" still answers.
    bool silentRelaySwitch = false;
    // -------------------------------------------------------------------------------------------------

    friend bool operator==(const GatewayFaults&, const GatewayFaults&) = default;
};
