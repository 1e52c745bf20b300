// The tester panel under a long steady load.
//
// BM_Soak: a simulated gateway on a thread of its own streams status reply lines on the control port and
// text on all six serial ports, each at 11,520 bytes a second (what 115,200 baud carries with 8N1
// framing), into a shown panel (offscreen) on its COM Ports tab, for VARNEL_SOAK_SECONDS seconds (default
// 600). Every VARNEL_SOAK_REPORT_SECONDS (default 60) it prints the resident memory and the longest
// event-loop stall of that period. At the end the streams stop, the panel is given time to read what is
// under way, and the bytes received on each channel are compared with the bytes the gateway wrote.
// Counters: rss_start_MB, rss_end_MB, rss_max_MB (of the periodic samples), max_stall_ms (the longest time
// between two turns of the event loop, as a 1 ms timer sees it) and max_stall_cpu_ms (how much of it the
// main thread was running rather than waiting for a core), main_cpu_s_per_s (the main thread's CPU time
// per second of soak), and sent/received bytes per channel (ctl, com1..com6). The run fails when a channel's counts
// differ, or when the received log or the shown port's views do not hold every byte received.
// The views keep up to a million lines, so the memory grows with what they hold; VARNEL_SOAK_LINE_LIMIT
// caps them at fewer lines (as the scrollback setting does), so that the memory must level off once they
// are full, and then they are only checked to hold no more than was received.
#include "GatewaySimulator.h"
#include "PanelBenchSupport.h"
#include "views/KVLogView.h"
#include "views/text/KVLogDocument.h"

#include <QSemaphore>
#include <QThread>

#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <cstdlib>

namespace {

using namespace PanelBench;

constexpr int channelCount = 1 + GatewayState::comPortCount; // control, then COM1..COM6
constexpr int bytesPerSecond = 11520;
const QString gatewayAddress = QStringLiteral("127.0.0.190");

int positiveFromEnvironment(const char* name, int fallback) {
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok && value > 0 ? value : fallback;
}

QString channelName(int channel) {
    return channel == 0 ? QStringLiteral("ctl") : QStringLiteral("com%1").arg(channel);
}

// A gateway on a thread of its own, so that its writing does not count as the window's stalls.
class GatewayThread : public QThread {
public:
    explicit GatewayThread(const GatewaySimulatorConfig& config) : m_config(config) {}

    bool startGateway(QString* error) {
        start();
        m_ready.acquire();
        *error = m_error;
        return m_simulator != nullptr;
    }
    // Runs f on the gateway's thread and waits for it.
    void onGatewayThread(const std::function<void(GatewaySimulator&)>& f) {
        QMetaObject::invokeMethod(
            m_simulator, [this, &f] { f(*m_simulator); }, Qt::BlockingQueuedConnection);
    }
    void stopGateway() {
        onGatewayThread([](GatewaySimulator& simulator) { simulator.stop(); });
        quit();
        wait();
    }

protected:
    void run() override {
        GatewaySimulator simulator(m_config);
        if (simulator.start(&m_error))
            m_simulator = &simulator;
        m_ready.release();
        if (m_simulator)
            exec();
        m_simulator = nullptr;
    }

private:
    GatewaySimulatorConfig m_config;
    GatewaySimulator* m_simulator = nullptr;
    QString m_error;
    QSemaphore m_ready;
};

// What the panel has been handed on each channel, counted from its events.
struct ReceivedBytes {
    std::array<qint64, channelCount> bytes{};
    int observer = 0;

    ReceivedBytes() {
        auto& center = NotificationCenter::defaultCenter();
        center.addObserver(&observer, EventNames::didReceiveData,
                           [this](const Notification& n) { bytes[0] += n.object ? n.object->toUtf8().size() : 0; });
        center.addObserver(&observer, EventNames::didReceiveCOMData, [this](const Notification& n) {
            const int com = n.userInfo->value(EventKeys::comPort).toInt();
            if (com >= 1 && com < channelCount)
                bytes[size_t(com)] += n.userInfo->value(EventKeys::byteStr).toString().size() / 4;
        });
    }
    ~ReceivedBytes() { NotificationCenter::defaultCenter().removeObserver(&observer); }
};

qint64 heldBytes(KVMasterViewController& panel, const QString& view) {
    const KVLogText& text = panel.findChild<KVLogView*>(view)->document()->contents();
    return text.endOffset() - text.startOffset();
}

double loadAverage() {
    QFile file(QStringLiteral("/proc/loadavg"));
    return file.open(QIODevice::ReadOnly) ? file.readLine().split(' ').value(0).toDouble() : 0;
}

void BM_Soak(benchmark::State& state) {
    const int seconds = positiveFromEnvironment("VARNEL_SOAK_SECONDS", 600);
    const int reportSeconds = positiveFromEnvironment("VARNEL_SOAK_REPORT_SECONDS", 60);
    const int lineLimit = positiveFromEnvironment("VARNEL_SOAK_LINE_LIMIT", 0);

    auto config = GatewaySimulatorConfig::forAddress(gatewayAddress);
    config.discoveryEnabled = false;
    config.serialEcho = false;
    config.serialStreamBytesPerSecond = bytesPerSecond;
    config.replyStreamBytesPerSecond = bytesPerSecond;
    GatewayThread gateway(config);
    QString error;
    if (!gateway.startGateway(&error)) {
        state.SkipWithError(qPrintable(error));
        return;
    }
    const auto gatewayHasEveryClient = [&gateway] {
        bool all = true;
        gateway.onGatewayThread([&all](GatewaySimulator& simulator) {
            all = simulator.controlClientCount() == 1;
            for (int com = 1; com <= GatewayState::comPortCount; ++com)
                all = all && simulator.serialClientCount(com) == 1;
        });
        return all;
    };

    ReceivedBytes received;
    std::array<qint64, channelCount> sent{};
    double rssStart = 0;
    double rssEnd = 0;
    double rssMax = 0;
    double longestStallMs = 0;
    double longestStallCpuMs = 0;
    double cpuSeconds = 0;
    qint64 logBytes = 0;
    qint64 shownPortBytes = 0;
    for (auto _ : state) {
        ConnectedPanel session(gatewayHasEveryClient, config.basePort, gatewayAddress, true,
                               QStringLiteral("comPortsTabViewItem"));
        if (lineLimit > 0)
            session.panel->setScrollbackLimit(lineLimit);
        rssStart = rssMB();
        std::fprintf(stderr, "soak: %d s, control and six COM ports at %d bytes/s each; load %.2f\n", seconds,
                     bytesPerSecond, loadAverage());

        const qint64 cpuBefore = threadCpuNs();
        StallProbe wholeRun(1);
        StallProbe period(1);
        int elapsed = 0;
        QTimer report;
        QObject::connect(&report, &QTimer::timeout, [&] {
            elapsed += reportSeconds;
            const double rss = rssMB();
            rssMax = std::max(rssMax, rss);
            // The views keep what they were given (up to their line limit), so the memory grows with it;
            // what they hold is printed beside it to tell that growth from a leak.
            const double heldMB = double(heldBytes(*session.panel, QStringLiteral("lastCommandReceivedTextField")) +
                                         heldBytes(*session.panel, QStringLiteral("comPortHEXData"))) /
                                  (1024.0 * 1024.0);
            std::fprintf(stderr,
                         "soak: %4d s  RSS %7.1f MB (views hold %5.1f MB of text)  longest stall %6.1f ms (%5.1f ms of "
                         "it running)  ctl %lld B  com1 %lld B  load %.2f\n",
                         elapsed, rss, heldMB, period.longestGapMs(), period.longestGapCpuMs(),
                         static_cast<long long>(received.bytes[0]), static_cast<long long>(received.bytes[1]),
                         loadAverage());
            period.reset();
        });
        report.start(reportSeconds * 1000);
        wholeRun.start();
        period.start();
        // The event loop sleeps while nothing happens, as the window's does.
        QEventLoop loop;
        QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
        loop.exec();
        wholeRun.stop();
        period.stop();
        report.stop();
        longestStallMs = wholeRun.longestGapMs();
        longestStallCpuMs = wholeRun.longestGapCpuMs();
        cpuSeconds = double(threadCpuNs() - cpuBefore) / 1e9;

        gateway.onGatewayThread([&sent](GatewaySimulator& simulator) {
            simulator.setStreaming(false);
            sent[0] = simulator.controlBytesSent();
            for (int com = 1; com <= GatewayState::comPortCount; ++com)
                sent[size_t(com)] = simulator.serialBytesSent(com);
        });
        // What was written last may still be on its way through the loopback interface.
        QElapsedTimer settling;
        settling.start();
        runUntil([&] { return received.bytes == sent || settling.elapsed() > 30000; });
        QCoreApplication::processEvents();
        rssEnd = rssMB();
        logBytes = heldBytes(*session.panel, QStringLiteral("lastCommandReceivedTextField"));
        shownPortBytes = heldBytes(*session.panel, QStringLiteral("comPortHEXData"));
    }
    gateway.stopGateway();

    for (int channel = 0; channel < channelCount; ++channel) {
        std::fprintf(stderr, "soak: %s sent %lld received %lld\n", qPrintable(channelName(channel)),
                     static_cast<long long>(sent[size_t(channel)]),
                     static_cast<long long>(received.bytes[size_t(channel)]));
        state.counters[(channelName(channel) + QStringLiteral("_sent")).toStdString()] = double(sent[size_t(channel)]);
        state.counters[(channelName(channel) + QStringLiteral("_recv")).toStdString()] =
            double(received.bytes[size_t(channel)]);
    }
    state.counters["rss_start_MB"] = rssStart;
    state.counters["rss_end_MB"] = rssEnd;
    state.counters["rss_max_MB"] = std::max(rssMax, rssEnd);
    state.counters["max_stall_ms"] = longestStallMs;
    state.counters["max_stall_cpu_ms"] = longestStallCpuMs;
    state.counters["main_cpu_s_per_s"] = cpuSeconds / double(seconds);
    if (received.bytes != sent)
        state.SkipWithError("a channel received other than what was sent");
    else if (lineLimit > 0 ? logBytes > received.bytes[0] || shownPortBytes > received.bytes[1]
                           : logBytes != received.bytes[0] || shownPortBytes != received.bytes[1])
        state.SkipWithError("the received log or the shown port's views do not hold every byte received");
    else if (sent[0] == 0 || sent[1] == 0)
        state.SkipWithError("nothing was streamed");
}
BENCHMARK(BM_Soak)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    return PanelBench::runBenchmarks(argc, argv);
}
