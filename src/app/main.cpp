#include "app/AppDelegate.h"
#include "app/AppIcon.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QSettings>

#include <cstdio>
#include <optional>

namespace {

// --help and --version are answered before the window system is opened, so that they work without a
// display: in a terminal over SSH, or when the manual page is made from the help text.
std::optional<int> answerInformationOptions(int argc, char* argv[]) {
    QCoreApplication information(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "A desktop test tool for the Varnel-C network gateway: find gateways on the local network, connect to one "
        "and test its IP settings, IR emitters, relays, inputs and serial ports.\n\n"
        "The window also converts whole files of learned IR codes and speaks six languages; the choice of "
        "language is kept between runs. Qt's own options, such as -platform and -style, are accepted too."));
    // No --help-all: Qt's own options are described above rather than listed.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Displays help on commandline options."));
    parser.addOption(help);
    const QCommandLineOption version = parser.addVersionOption();
    // Qt's own options are left for the window system, so an option unknown here is no error.
    parser.parse(QCoreApplication::arguments());
    QString text;
    if (parser.isSet(help))
        text = parser.helpText();
    else if (parser.isSet(version))
        text =
            QStringLiteral("%1 %2\n").arg(QCoreApplication::applicationName(), QCoreApplication::applicationVersion());
    else
        return std::nullopt;
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication::setOrganizationName(QStringLiteral("Kelvora"));
    QApplication::setOrganizationDomain(QStringLiteral("kelvora.com"));
    QApplication::setApplicationName(QStringLiteral("Varnel-C Test Tool"));
    QApplication::setApplicationVersion(QStringLiteral(VARNEL_VERSION));
    if (const std::optional<int> exitCode = answerInformationOptions(argc, argv))
        return *exitCode;

    QApplication application(argc, argv);
    QGuiApplication::setDesktopFileName(QString::fromLatin1(AppIcon::desktopId));

    QSettings settings;
    AppDelegate delegate(&settings);
    QObject::connect(&application, &QApplication::aboutToQuit, &delegate, &AppDelegate::applicationWillTerminate);
    delegate.applicationDidFinishLaunching();
    return QApplication::exec();
}
