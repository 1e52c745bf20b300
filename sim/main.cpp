// varnel-sim: a simulated Varnel-C gateway for trying the tester without hardware.

#include "CommissioningFaultOptions.h"
#include "GatewayCommandTable.h"
#include "GatewaySimulator.h"

#include "link/HexCode.h"
#include "platform/StandardStreams.h"
#include "platform/TerminationWatch.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

namespace {

// Each stream is a function-local static, built once on first use and shared by every printing
// lambda below, so all standard-output lines go through one buffer in order; the Qt::endl used
// with it flushes each line.
QTextStream& out() {
    static QTextStream stream(stdout);
    return stream;
}

QTextStream& err() {
    static QTextStream stream(stderr);
    return stream;
}

// Every option check in main returns through here, so a bad option ends the program with status 2
// before any socket is opened; a failed start returns 1 instead. The stream is flushed because the
// process exits right after.
int usageError(const QString& message) {
    err() << "varnel-sim: " << message << "\n(see varnel-sim --help)\n";
    err().flush();
    return 2;
}

// Formats a list of accepted values for the help text, e.g. {"9600", "19200"} becomes "9600,
// 19200".
QString joined(const QStringList& values) {
    return values.join(QStringLiteral(", "));
}

} // namespace

// Parses and checks every option into one GatewaySimulatorConfig, installs the termination watch,
// connects the logging, starts the simulator and runs the event loop until a signal asks it to
// quit.
int main(int argc, char* argv[]) {
    // Called first, before the application object exists and before anything is written to either
    // stream.
    StandardStreams::useBinaryMode();
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("varnel-sim"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VARNEL_VERSION));

    QCommandLineParser parser;
    // The accepted serial values are filled in from GatewayCommandTable, so the help lists exactly
    // what the command table's lists hold.
    parser.setApplicationDescription(
        QStringLiteral(
            "A simulated Varnel-C gateway.\n\n"
            "Control port (default 7500): commands end with CR, LF or CR LF; every reply line ends with CR LF.\n"
            "Commands: $VERSION, $IPCONFIG, $ETH_MODE 0|1, $SETIP <ip> <mask> <gateway>, $RC n, $RO n,\n"
            "$RELAYSTATUS n, $TRIGGER, $COMSTATUS n, $COM_SET n <baud>,<data bits>,<parity>,<stop bits>,\n"
            "$IREMIT <port> <carrier>,<repeat>,<repeat start>,<durations...> (hex after the port).\n"
            "Serial values accepted: baud %1; data bits %2; parity %3; stop bits %4.\n"
            "Serial ports COM1..COM6 on the six ports after the control port: each echoes what it receives.\n"
            "Discovery: answers the probe on UDP 31001 (group 225.12.13.14) with a reply to port 31002 of the\n"
            "same group, on the loopback interface unless --interface says otherwise.\n"
            "Every command received is printed. Stop with Ctrl-C or SIGTERM.")
            .arg(joined(GatewayCommandTable::baudRates()), joined(GatewayCommandTable::dataBits()),
                 joined(GatewayCommandTable::parities()), joined(GatewayCommandTable::stopBits())));
    parser.addHelpOption();
    parser.addVersionOption();

    // Options built with a default value (address, port, ttl, interval) always yield text from
    // parser.value; the others yield an empty string unless given, which is why they are only read
    // after isSet.
    const QCommandLineOption addressOption(
        {QStringLiteral("a"), QStringLiteral("address")},
        QStringLiteral("IPv4 address to listen on (default 127.0.0.1). Anything else is reachable by others."),
        QStringLiteral("address"), QStringLiteral("127.0.0.1"));
    const QCommandLineOption portOption(
        {QStringLiteral("p"), QStringLiteral("port")},
        QStringLiteral("Control port; COM1..COM6 use the next six (default 7500; 0: any free ports)."),
        QStringLiteral("port"), QStringLiteral("7500"));
    const QCommandLineOption productOption(QStringLiteral("product-id"),
                                           QStringLiteral("Product ID reported by discovery (default 1.144)."),
                                           QStringLiteral("id"));
    const QCommandLineOption macOption(
        QStringLiteral("mac"), QStringLiteral("MAC address, aa:bb:cc:dd:ee:ff (default: derived from the address)."),
        QStringLiteral("mac"));
    const QCommandLineOption ipOption(QStringLiteral("ip"),
                                      QStringLiteral("IP address the gateway reports (default: the listen address)."),
                                      QStringLiteral("ip"));
    const QCommandLineOption maskOption(
        QStringLiteral("mask"), QStringLiteral("Subnet mask it reports (default 255.0.0.0)."), QStringLiteral("mask"));
    const QCommandLineOption gatewayOption(QStringLiteral("gateway"),
                                           QStringLiteral("Gateway address it reports (default x.y.z.254)."),
                                           QStringLiteral("ip"));
    const QCommandLineOption firmwareOption(QStringLiteral("firmware"),
                                            QStringLiteral("Version text of the $VERSION reply (default 2.1.4)."),
                                            QStringLiteral("text"));
    const QCommandLineOption dhcpOption(QStringLiteral("dhcp"), QStringLiteral("Start in DHCP mode."));
    const QCommandLineOption inputsOption(
        QStringLiteral("inputs"),
        QStringLiteral("Input states, sixteen 0/1 characters, input 1 first (default all 0)."), QStringLiteral("bits"));
    const QCommandLineOption relaysOption(
        QStringLiteral("relays"), QStringLiteral("Number of relay outputs, 1 to 64 (default 8)."), QStringLiteral("n"));
    const QCommandLineOption irPortsOption(
        QStringLiteral("ir-ports"), QStringLiteral("Number of IR ports, 1 to 64 (default 8)."), QStringLiteral("n"));
    const QCommandLineOption comOption(
        QStringLiteral("com"),
        QStringLiteral("Serial settings of one port, e.g. 2=19200,8,EVEN,1 (repeatable; default 9600,8,NONE,1)."),
        QStringLiteral("n=settings"));
    const QCommandLineOption noDiscoveryOption(QStringLiteral("no-discovery"),
                                               QStringLiteral("Do not answer discovery probes."));
    const QCommandLineOption interfaceOption(QStringLiteral("interface"),
                                             QStringLiteral("Interface for discovery (default: loopback)."),
                                             QStringLiteral("name"));
    const QCommandLineOption ttlOption(QStringLiteral("ttl"),
                                       QStringLiteral("Multicast TTL of discovery replies (default 0: this host)."),
                                       QStringLiteral("n"), QStringLiteral("0"));
    const QCommandLineOption noEchoOption(QStringLiteral("no-echo"),
                                          QStringLiteral("Serial ports do not echo what they receive."));
    const QCommandLineOption periodicOption(
        QStringLiteral("periodic"),
        QStringLiteral("Text every serial port sends periodically; \\x0D-style escapes allowed."),
        QStringLiteral("text"));
    const QCommandLineOption intervalOption(QStringLiteral("interval"),
                                            QStringLiteral("Period of --periodic in ms (default 1000)."),
                                            QStringLiteral("ms"), QStringLiteral("1000"));
    const QCommandLineOption streamSerialOption(
        QStringLiteral("stream-serial"),
        QStringLiteral("Every serial port sends text at this many bytes a second, paced (11520: 115,200 baud)."),
        QStringLiteral("bytes/s"));
    const QCommandLineOption streamRepliesOption(
        QStringLiteral("stream-replies"),
        QStringLiteral("The control port sends status reply lines, unasked, at this many bytes a second."),
        QStringLiteral("bytes/s"));
    const QCommandLineOption refuseOption(QStringLiteral("refuse"),
                                          QStringLiteral("Fault: refuse connections to the control port."));
    const QCommandLineOption hangOption(
        QStringLiteral("hang-connect"),
        QStringLiteral("Fault: leave connection attempts to the control port unanswered, like a gateway that is "
                       "switched off."));
    const QCommandLineOption closeAfterOption(QStringLiteral("close-after"),
                                              QStringLiteral("Fault: close a control connection after n reply lines."),
                                              QStringLiteral("n"));
    const QCommandLineOption resetAfterOption(
        QStringLiteral("reset-after"),
        QStringLiteral("Fault: after n reply lines, send half of the next and reset the control connection."),
        QStringLiteral("n"));
    const QCommandLineOption dripOption(QStringLiteral("drip"),
                                        QStringLiteral("Fault: send replies one byte per write."));
    const QCommandLineOption noLineEndOption(QStringLiteral("no-line-end"),
                                             QStringLiteral("Fault: send reply lines without CR LF."));
    const QCommandLineOption invalidUtf8Option(QStringLiteral("invalid-utf8"),
                                               QStringLiteral("Fault: reply lines carry bytes that are not UTF-8."));
    const QCommandLineOption coalesceOption(QStringLiteral("coalesce"),
                                            QStringLiteral("Fault: send all lines of a reply in one write."));
    const QCommandLineOption quietOption({QStringLiteral("q"), QStringLiteral("quiet")},
                                         QStringLiteral("Print only warnings and errors."));
    // QCommandLineParser only knows the options added here; querying one that was never added
    // gives no value.
    parser.addOptions({addressOption,  portOption,       productOption,      macOption,           ipOption,
                       maskOption,     gatewayOption,    firmwareOption,     dhcpOption,          inputsOption,
                       relaysOption,   irPortsOption,    comOption,          noDiscoveryOption,   interfaceOption,
                       ttlOption,      noEchoOption,     periodicOption,     intervalOption,      refuseOption,
                       hangOption,     closeAfterOption, dripOption,         noLineEndOption,     invalidUtf8Option,
                       coalesceOption, quietOption,      streamSerialOption, streamRepliesOption, resetAfterOption});
    // The commissioning fault options join the same parser before process(), so one parse covers
    // them and apply() can read them later.
    CommissioningFaultOptions::add(parser);
    // process() handles --help, --version and unknown options itself and ends the program for
    // them.
    parser.process(app);
    // No positional arguments are accepted; only the first extra one is named in the message.
    if (!parser.positionalArguments().isEmpty())
        return usageError(QStringLiteral("unexpected argument %1").arg(parser.positionalArguments().first()));

    const QString address = parser.value(addressOption);
    // Only the validity check is used here: the address as typed, not its normalised form, goes on
    // into the config, the warning and the log tag.
    if (!GatewayState::normalisedIPv4(address))
        return usageError(QStringLiteral("--address needs an IPv4 address, not \"%1\"").arg(address));
    GatewaySimulatorConfig config = GatewaySimulatorConfig::forAddress(address);

    // Returns nullopt when the text is empty, not a whole number, or outside low..high inclusive.
    // For example, "--relays 65" and "--relays x" both fail, and so does an unset option without a
    // default, whose value is empty.
    const auto number = [&parser](const QCommandLineOption& option, int low, int high) -> std::optional<int> {
        bool ok = false;
        const int value = parser.value(option).toInt(&ok);
        if (!ok || value < low || value > high)
            return std::nullopt;
        return value;
    };
    // The upper bound leaves room for the serial ports after the control port. With the six COM
    // ports the help text states, 65529 is the highest accepted value and puts COM6 on 65535.
    const std::optional<int> port = number(portOption, 0, 65535 - GatewayState::comPortCount);
    if (!port)
        return usageError(QStringLiteral("--port must be 0 to %1").arg(65535 - GatewayState::comPortCount));
    // The range was checked above, so the narrowing cast keeps the value.
    config.basePort = static_cast<quint16>(*port);

    // A reference into the config, so every edit below lands in what the simulator receives.
    GatewayState& state = config.state;
    if (parser.isSet(productOption)) {
        state.productID = parser.value(productOption);
        if (!GatewayState::parseDottedDecimal(state.productID, 1, 64))
            return usageError(QStringLiteral("--product-id needs dotted decimal bytes, e.g. 1.144"));
    }
    // The MAC is stored in a fixed form: two lowercase hex digits per byte joined by colons, so
    // "00:1A:2B:3C:4D:5E" becomes "00:1a:2b:3c:4d:5e". The cast to quint8 stops a byte such as
    // 0xAE from printing as a negative number where char is signed.
    if (parser.isSet(macOption)) {
        const std::optional<QByteArray> mac = GatewayState::parseMacAddress(parser.value(macOption));
        if (!mac)
            return usageError(QStringLiteral("--mac needs six hex bytes, e.g. 00:1a:2b:3c:4d:5e"));
        QStringList parts;
        for (char b : *mac)
            parts << QStringLiteral("%1").arg(static_cast<quint8>(b), 2, 16, QLatin1Char('0'));
        state.macAddress = parts.join(u':');
    }
    // An unset option keeps the field's default and counts as valid. A set option overwrites the
    // field only with its normalised form, and the lambda returns whether that form existed.
    const auto addressValue = [&parser](const QCommandLineOption& option, QString& field) {
        if (!parser.isSet(option))
            return true;
        const std::optional<QString> value = GatewayState::normalisedIPv4(parser.value(option));
        if (value)
            field = *value;
        return value.has_value();
    };
    if (!addressValue(ipOption, state.ipAddress))
        return usageError(QStringLiteral("--ip needs an IPv4 address"));
    if (!addressValue(maskOption, state.subnetMask))
        return usageError(QStringLiteral("--mask needs a dotted mask"));
    if (!addressValue(gatewayOption, state.gatewayAddress))
        return usageError(QStringLiteral("--gateway needs an IPv4 address"));
    if (parser.isSet(firmwareOption))
        state.version = parser.value(firmwareOption);
    // Always assigned, so the mode is false unless --dhcp is given, whatever forAddress started
    // with.
    state.dhcp = parser.isSet(dhcpOption);
    if (parser.isSet(inputsOption)) {
        if (!GatewayState::isValidInputText(parser.value(inputsOption)))
            return usageError(QStringLiteral("--inputs needs sixteen 0/1 characters"));
        state.inputs = parser.value(inputsOption);
    }
    if (parser.isSet(relaysOption)) {
        const std::optional<int> relays = number(relaysOption, 1, 64);
        if (!relays)
            return usageError(QStringLiteral("--relays must be 1 to 64"));
        // The relay list is replaced by n entries, all false.
        state.relays = QList<bool>(*relays, false);
    }
    if (parser.isSet(irPortsOption)) {
        const std::optional<int> irPorts = number(irPortsOption, 1, 64);
        if (!irPorts)
            return usageError(QStringLiteral("--ir-ports must be 1 to 64"));
        state.irPortCount = *irPorts;
    }
    // Each --com value becomes a control-port command, e.g. "2=19200,8,EVEN,1" turns into
    // "$COM_SET 2 19200,8,EVEN,1". The settings are applied in the order given, so a later one for
    // the same port wins.
    for (const QString& setting : parser.values(comOption)) {
        // The gateway's own $COM_SET check decides what is valid.
        const QString command = QStringLiteral("$COM_SET %1").arg(QString(setting).replace(u'=', u' '));
        const GatewayResponse response = GatewayCommandTable::respond(state, command.toLatin1());
        // A setting is rejected only when the state did not change and the first reply line lacks
        // the confirmation text. A valid setting equal to the current one still passes on its
        // reply. With no reply lines at all, value(0) gives an empty string.
        if (response.state == state && !response.lines.value(0).contains(QStringLiteral(" IS SET TO : ")))
            return usageError(QStringLiteral("--com %1 is not valid").arg(setting));
        state = response.state;
    }

    config.discoveryEnabled = !parser.isSet(noDiscoveryOption);
    // Empty when --interface is not given, which the help text describes as the loopback default.
    config.multicastInterface = parser.value(interfaceOption);
    const std::optional<int> ttl = number(ttlOption, 0, 255);
    if (!ttl)
        return usageError(QStringLiteral("--ttl must be 0 to 255"));
    config.multicastTtl = *ttl;
    config.serialEcho = !parser.isSet(noEchoOption);
    // Escapes in the text are turned into their bytes before the text is stored.
    if (parser.isSet(periodicOption))
        config.periodicText = KVHexCode::dataWithHexCodesAllowUppercaseX(parser.value(periodicOption), false);
    // Checked even without --periodic, because the option's default always supplies a value.
    const std::optional<int> interval = number(intervalOption, 1, 3600 * 1000);
    if (!interval)
        return usageError(QStringLiteral("--interval must be 1 to 3600000 ms"));
    config.periodicIntervalMs = *interval;
    // Ten megabytes a second is far beyond any serial port and still leaves the simulator's loop room.
    constexpr int maxStreamRate = 10 * 1000 * 1000;
    if (parser.isSet(streamSerialOption)) {
        const std::optional<int> rate = number(streamSerialOption, 1, maxStreamRate);
        if (!rate)
            return usageError(QStringLiteral("--stream-serial must be 1 to %1 bytes a second").arg(maxStreamRate));
        config.serialStreamBytesPerSecond = *rate;
    }
    if (parser.isSet(streamRepliesOption)) {
        const std::optional<int> rate = number(streamRepliesOption, 1, maxStreamRate);
        if (!rate)
            return usageError(QStringLiteral("--stream-replies must be 1 to %1 bytes a second").arg(maxStreamRate));
        config.replyStreamBytesPerSecond = *rate;
    }

    GatewayFaults& faults = config.faults;
    faults.refuseConnections = parser.isSet(refuseOption);
    faults.hangConnections = parser.isSet(hangOption);
    // --close-after needs at least one line. --reset-after also accepts 0, which by its help text
    // sends half of the very first reply line and then resets.
    if (parser.isSet(closeAfterOption)) {
        const std::optional<int> lines = number(closeAfterOption, 1, 1000000);
        if (!lines)
            return usageError(QStringLiteral("--close-after must be a positive number of lines"));
        faults.closeAfterLines = *lines;
    }
    if (parser.isSet(resetAfterOption)) {
        const std::optional<int> lines = number(resetAfterOption, 0, 1000000);
        if (!lines)
            return usageError(QStringLiteral("--reset-after must be a number of lines"));
        faults.resetAfterLines = *lines;
    }
    faults.dripBytes = parser.isSet(dripOption);
    faults.omitLineEnd = parser.isSet(noLineEndOption);
    faults.invalidUtf8 = parser.isSet(invalidUtf8Option);
    faults.coalesceLines = parser.isSet(coalesceOption);
    // apply() returns a message when one of its own options is invalid and nothing otherwise. It
    // runs after the built-in fault flags are set.
    if (const std::optional<QString> error = CommissioningFaultOptions::apply(parser, faults))
        return usageError(*error);

    if (address != QStringLiteral("127.0.0.1")) {
        err() << "varnel-sim: warning: listening on " << address << " instead of 127.0.0.1"
              << (config.bindAddress.isLoopback() ? "" : "; other machines can reach this simulated gateway") << "\n";
        err().flush();
    }

    // On Ctrl-C or SIGTERM the event loop quits, so app.exec returns and simulator.stop() still
    // runs. The watch lives until main returns.
    const TerminationWatch terminationWatch([] { QCoreApplication::quit(); });
    if (!terminationWatch.isWatching())
        return usageError(QStringLiteral("cannot install the signal handlers"));

    // The signals are connected before start() so that the first command or probe is already
    // printed.
    GatewaySimulator simulator(config);
    const bool quiet = parser.isSet(quietOption);
    // Every printed line carries the listen address, which tells apart several simulators writing
    // to one terminal.
    const QString tag = QStringLiteral("[%1] ").arg(address);
    if (!quiet) {
        QObject::connect(&simulator, &GatewaySimulator::commandReceived, &app,
                         [tag](const QString& command) { out() << tag << "<- " << command << Qt::endl; });
        QObject::connect(&simulator, &GatewaySimulator::replySent, &app,
                         [tag](const QString& line) { out() << tag << "-> " << line << Qt::endl; });
        QObject::connect(
            &simulator, &GatewaySimulator::serialDataReceived, &app, [tag](int com, const QByteArray& data) {
                // Serial data is printed escaped, so binary bytes stay readable on one line.
                out() << tag << "COM" << com << " <- " << HexByteString::escapedHexString(data) << Qt::endl;
            });
        QObject::connect(&simulator, &GatewaySimulator::discoveryProbeAnswered, &app,
                         [tag] { out() << tag << "answered a discovery probe" << Qt::endl; });
    }

    // start() reports its failure through error, and the program exits with status 1.
    QString error;
    if (!simulator.start(&error)) {
        err() << "varnel-sim: " << error << "\n";
        err().flush();
        return 1;
    }
    // The printed ports come from the running simulator, which matters with --port 0, where the
    // ports are picked at start. When refusing, the hang note is left out even if --hang-connect
    // was also given.
    out() << tag << "Varnel-C simulator: product " << state.productID << ", MAC " << state.macAddress
          << ", control port " << simulator.controlPort() << ", COM1..COM6 on " << simulator.serialPort(1) << ".."
          << simulator.serialPort(GatewayState::comPortCount)
          << (config.discoveryEnabled ? ", answering discovery" : ", discovery off")
          << (faults.refuseConnections ? ", refusing connections" : "")
          << (!faults.refuseConnections && faults.hangConnections ? ", leaving connection attempts unanswered" : "")
          << Qt::endl;

    // The loop runs until the termination watch quits it; the simulator is stopped only after
    // that, and exec's status becomes the exit status.
    const int status = app.exec();
    simulator.stop();
    if (!quiet)
        out() << tag << "stopped" << Qt::endl;
    return status;
}
