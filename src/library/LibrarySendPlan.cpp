/*
 * Turns a library action into what goes out. By kind, forAction yields the text for the control
 * connection or a COM port, plus an optional COM setup command. When the action cannot be sent it
 * yields nothing and gives an English reason. bytes turns escaped expect text into the raw bytes
 * that replies are compared with.
 */
#include "LibrarySendPlan.h"

#include "LibraryFile.h"
#include "ir/IRCodeEntry.h"
#include "link/GatewayCommands.h"
#include "link/HexCode.h"

namespace {

QString relayCommand(const LibraryAction& action) {
    switch (action.relayOperation) {
    case LibraryAction::RelayOperation::Open:
        return GatewayCommands::relayOpen(action.relay);
    case LibraryAction::RelayOperation::Close:
        return GatewayCommands::relayClose(action.relay);
    case LibraryAction::RelayOperation::Status:
        break;
    }
    // Status, and any operation value outside the enum, arrive here.
    return GatewayCommands::relayStatus(action.relay);
}

} // namespace

std::optional<LibrarySendPlan> LibrarySendPlan::forAction(const LibraryAction& action, LibraryMessage* error) {
    const auto fail = [error](const char* wording) -> std::optional<LibrarySendPlan> {
        // A null error is allowed; the empty result alone then shows the failure.
        if (error)
            *error = {QString::fromUtf8(wording), {}};
        return std::nullopt;
    };
    LibrarySendPlan plan;
    switch (action.kind) {
    case LibraryAction::Kind::Control:
        if (action.text.isEmpty())
            return fail("The command is empty.");
        // As varnelctl send does: a command typed without its carriage return still reaches the gateway whole.
        plan.text = GatewayCommands::terminated(action.text);
        return plan;
    case LibraryAction::Kind::Ir: {
        // The same conversion as the IR tab's Convert and Send.
        const auto command = IRCodeEntry::commandForFieldText(action.text, QString::number(action.port));
        // A conversion that yields only the terminator carries no code, so it is refused like one
        // that failed.
        if (!command || *command == GatewayCommands::terminator)
            return fail("The IR code cannot be converted.");
        plan.text = *command;
        return plan;
    }
    case LibraryAction::Kind::Serial:
        if (action.text.isEmpty())
            return fail("The serial data is empty.");
        if (action.comParameters)
            plan.setupCommand =
                GatewayCommands::terminated(GatewayCommands::comSet(action.port, *action.comParameters));
        // No terminator is added to serial data, unlike control and relay text; a nonzero com
        // sends it through sendSerial.
        plan.text = action.text;
        plan.com = action.port;
        return plan;
    case LibraryAction::Kind::Relay:
        plan.text = GatewayCommands::terminated(relayCommand(action));
        return plan;
    }
    // Reached only for a kind outside the enum, and no error is set then.
    return std::nullopt;
}

QByteArray LibrarySendPlan::bytes(const QString& escapedText) {
    return KVHexCode::dataWithHexCodesAllowUppercaseX(escapedText, false);
}
