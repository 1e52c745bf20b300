#pragma once

#include "GatewayFaults.h"

// One of each fault the simulated gateway can show on its control port, for the tests that try a client
// against all of them: a connection refused or left unanswered; a connection closed, or reset half-way
// through a line, after two reply lines; and replies sent a byte at a time, without line ends, with bytes
// that are not UTF-8, or all lines in one write.
struct SimulatorFaultCases {
    GatewayFaults refused;
    GatewayFaults hanging;
    GatewayFaults closedAfterTwoLines;
    GatewayFaults resetAfterTwoLines;
    GatewayFaults drip;
    GatewayFaults noLineEnd;
    GatewayFaults invalidUtf8;
    GatewayFaults coalesced;

    SimulatorFaultCases() {
        refused.refuseConnections = true;
        hanging.hangConnections = true;
        closedAfterTwoLines.closeAfterLines = 2;
        resetAfterTwoLines.resetAfterLines = 2;
        drip.dripBytes = true;
        noLineEnd.omitLineEnd = true;
        invalidUtf8.invalidUtf8 = true;
        coalesced.coalesceLines = true;
    }
};
