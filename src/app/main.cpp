#include "app/AppDelegate.h"

#include <QApplication>
#include <QSettings>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Kelvora"));
    QApplication::setOrganizationDomain(QStringLiteral("kelvora.com"));
    QApplication::setApplicationName(QStringLiteral("Varnel-C Test Tool"));
    QApplication::setApplicationVersion(QStringLiteral(VARNEL_VERSION));

    QSettings settings;
    AppDelegate delegate(&settings);
    QObject::connect(&application, &QApplication::aboutToQuit, &delegate, &AppDelegate::applicationWillTerminate);
    delegate.applicationDidFinishLaunching();
    return QApplication::exec();
}
