#include "LibrarySendPlan.h"

#include "LibraryFile.h"
#include "ir/IRCodeEntry.h"
#include "link/HexCode.h"

namespace {

const QString terminator = QStringLiteral("\\x0D");

QString terminated(const QString& command) {
    return command.endsWith(terminator) ? command : command + terminator;
}

QString relayCommand(const LibraryAction& action) {
    const QString number = QString::number(action.relay);
    switch (action.relayOperation) {
    case LibraryAction::RelayOperation::Open:
        return QStringLiteral("$RO ") + number + terminator;
    case LibraryAction::RelayOperation::Close:
        return QStringLiteral("$RC ") + number + terminator;
    case LibraryAction::RelayOperation::Status:
        break;
    }
    return QStringLiteral("$RELAYSTATUS ") + number + terminator;
}

QString comSetCommand(int com, const QStringList& parameters) {
    return QStringLiteral("$COM_SET ") + QString::number(com) + u' ' + parameters.join(u',') + terminator;
}

} // namespace

std::optional<LibrarySendPlan> LibrarySendPlan::forAction(const LibraryAction& action, LibraryMessage* error) {
    const auto fail = [error](const char* wording) -> std::optional<LibrarySendPlan> {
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
        plan.text = terminated(action.text);
        return plan;
    case LibraryAction::Kind::Ir: {
        // The same conversion as the IR tab's Convert and Send.
        const auto command = IRCodeEntry::commandForFieldText(action.text, QString::number(action.port));
        if (!command || *command == terminator)
            return fail("The IR code cannot be converted.");
        plan.text = *command;
        return plan;
    }
    case LibraryAction::Kind::Serial:
        if (action.text.isEmpty())
            return fail("The serial data is empty.");
        if (action.comParameters)
            plan.setupCommand = comSetCommand(action.port, *action.comParameters);
        plan.text = action.text;
        plan.com = action.port;
        return plan;
    case LibraryAction::Kind::Relay:
        plan.text = relayCommand(action);
        return plan;
    }
    return std::nullopt;
}

QByteArray LibrarySendPlan::bytes(const QString& escapedText) {
    return KVHexCode::dataWithHexCodesAllowUppercaseX(escapedText, false);
}
