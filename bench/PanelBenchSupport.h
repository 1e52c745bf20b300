#pragma once

// What the benchmarks that drive the real tester panel share: an application that reports paints, an
// event loop that sleeps until something holds, a probe of event-loop stalls, memory figures, and a shown
// panel whose control connection is up.
#include "StandInContext.h"
#include "events/EventNames.h"
#include "events/NotificationCenter.h"
#include "link/KVVarnelSocketManager.h"
#include "panel/KVMasterViewController.h"
#include "uicommon/AppContext.h"

#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLineEdit>
#include <QTabWidget>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <functional>
#include <memory>

namespace PanelBench {

// Tells the benchmark when a paint of the watched widget has finished, and adds up the time every
// widget's painting takes (paintNs, paintEvents), so that a benchmark can tell its own work from the
// frames the views paint meanwhile.
class BenchApplication : public QApplication {
public:
    using QApplication::QApplication;
    QWidget* watched = nullptr;
    std::function<void()> painted;
    qint64 paintNs = 0;
    qint64 paintEvents = 0;

    bool notify(QObject* receiver, QEvent* event) override {
        if (event->type() != QEvent::Paint)
            return QApplication::notify(receiver, event);
        const bool paintOfWatched = receiver == watched && watched;
        QElapsedTimer painting;
        painting.start();
        const bool result = QApplication::notify(receiver, event);
        paintNs += painting.nsecsElapsed();
        ++paintEvents;
        if (paintOfWatched && painted)
            painted();
        return result;
    }
};

inline BenchApplication* benchApp() {
    return static_cast<BenchApplication*>(QCoreApplication::instance());
}

// The most memory the process has held so far.
inline double peakRssMB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

// The memory the process holds now (0 where the system does not say).
inline double rssMB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return 0;
}

// Runs the event loop, sleeping while nothing happens, until done() holds.
inline void runUntil(const std::function<bool()>& done) {
    QEventLoop loop;
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    check.start(20);
    if (!done())
        loop.exec();
}

// CPU time the calling thread has used.
inline qint64 threadCpuNs() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

// The longest time between two turns of the main event loop while it runs, as a timer of the given
// interval sees it (0: every turn, which keeps the loop from sleeping), and how much of that time the main
// thread spent running: on a busy machine a stall can be a wait for a core rather than work of the window.
struct StallProbe {
    QTimer heartbeat;
    QElapsedTimer sinceLastTurn;
    qint64 longestGapNs = 0;
    qint64 longestGapCpuNs = 0;
    qint64 cpuAtLastTurn = 0;

    explicit StallProbe(int intervalMs = 0) {
        heartbeat.setInterval(intervalMs);
        heartbeat.setTimerType(Qt::PreciseTimer);
        QObject::connect(&heartbeat, &QTimer::timeout, [this] {
            const qint64 gap = sinceLastTurn.nsecsElapsed();
            const qint64 cpu = threadCpuNs();
            if (gap > longestGapNs) {
                longestGapNs = gap;
                longestGapCpuNs = cpu - cpuAtLastTurn;
            }
            cpuAtLastTurn = cpu;
            sinceLastTurn.restart();
        });
    }
    void start() {
        heartbeat.start();
        sinceLastTurn.start();
        cpuAtLastTurn = threadCpuNs();
    }
    // Starts a new period, counted from now: the caller's own reporting is not taken for a stall of the next.
    void reset() {
        longestGapNs = longestGapCpuNs = 0;
        sinceLastTurn.restart();
        cpuAtLastTurn = threadCpuNs();
    }
    double longestGapCpuMs() const { return double(longestGapCpuNs) / 1e6; }
    void stop() { heartbeat.stop(); }
    double longestGapMs() const { return double(longestGapNs) / 1e6; }
};

// A shown panel whose control connection is up to a gateway listening on the given address and port. With
// serialChannels, the address is in the context's address field, so the panel's "Connected" opens its six
// COM channels to the same gateway; otherwise the field is absent and it opens none. traffic: the recorder
// the window would attach to its network objects, or nullptr.
struct ConnectedPanel {
    StandInContext context;
    QLineEdit addressField;
    std::unique_ptr<KVMasterViewController> panel;
    std::unique_ptr<KVVarnelSocketManager> manager;
    qint64 lines = 0;
    bool connected = false;
    int observer = 0;

    ConnectedPanel(const std::function<bool()>& peerReady,
                   quint16 port,
                   const QString& host = QStringLiteral("127.0.0.1"),
                   bool serialChannels = false,
                   const QString& tab = QString(),
                   TrafficObserver* traffic = nullptr) {
        addressField.setText(host);
        if (serialChannels)
            context.addressField = &addressField;
        panel = std::make_unique<KVMasterViewController>(context);
        panel->serialChannels().setTrafficObserver(traffic);
        panel->resize(1280, 625);
        if (!tab.isEmpty()) {
            auto* tabs = panel->findChild<QTabWidget*>(QStringLiteral("tabView"));
            tabs->setCurrentWidget(panel->findChild<QWidget*>(tab));
        }
        panel->show();
        panel->disableSubViews(false);
        auto& center = NotificationCenter::defaultCenter();
        center.addObserver(&observer, EventNames::connectionStatusDidChange, [this](const Notification& n) {
            connected = n.object == QString(ConnectionStatus::connected);
        });
        center.addObserver(&observer, EventNames::didReceiveData, [this](const Notification&) { ++lines; });
        manager = std::make_unique<KVVarnelSocketManager>();
        manager->setTrafficObserver(traffic);
        context.manager = manager.get();
        manager->connectMainSocketWithIP(host, port);
        runUntil([&] { return connected && peerReady(); });
        QCoreApplication::processEvents();
    }
    ~ConnectedPanel() {
        benchApp()->watched = nullptr;
        benchApp()->painted = nullptr;
        manager.reset();
        panel.reset();
        NotificationCenter::defaultCenter().removeObserver(&observer);
    }
};

// Stands for a screen reader's bridge: takes every accessibility event and reads what it carries.
inline qint64 accessibleCharactersTold = 0;
inline void takeAccessibilityEvent(QAccessibleEvent* event) {
    if (event->type() == QAccessible::TextInserted)
        accessibleCharactersTold += static_cast<QAccessibleTextInsertEvent*>(event)->textInserted().size();
    else if (event->type() == QAccessible::TextRemoved)
        accessibleCharactersTold += static_cast<QAccessibleTextRemoveEvent*>(event)->textRemoved().size();
    else if (QAccessibleInterface* target = event->accessibleInterface())
        accessibleCharactersTold += target->text(QAccessible::Name).size();
}

// The main() of a panel benchmark: the application first, as the panel needs one. With VARNEL_BENCH_ACCESSIBLE=1
// in the environment the benchmarks run with accessibility active, as under a screen reader.
inline int runBenchmarks(int argc, char** argv) {
    BenchApplication app(argc, argv);
    if (qEnvironmentVariableIntValue("VARNEL_BENCH_ACCESSIBLE") != 0) {
        QAccessible::installUpdateHandler(takeAccessibilityEvent);
        QAccessible::setActive(true);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace PanelBench
