// The COM Ports tab's received-data views under load.
//
// BM_ReceiveShownPort/MB: MB megabytes of serial text (80-character lines ended by CR LF) delivered in
// 1 KB chunks to the shown port's channel, which announces each as "com.kelvora.didReceiveCOMData", one
// chunk per turn of the event loop (the worst case: nothing can be gathered), until both views hold
// everything. Counter ns/KB should stay flat as MB grows.
// BM_SixPortStream/prefillMB: a simulated gateway streams about 11.5 KB/s (115,200 baud) into each of
// the six COM ports for three seconds while the shown port's views already hold prefillMB megabytes.
// Counter max_gap_ms is the longest time between two turns of the event loop, as a 1 ms timer sees it.
// Both report peak_rss_MB (ru_maxrss of the whole run so far; run one argument alone for its own peak),
// and both run with a session recording off (recording:0) and on (recording:1); see BenchRecording.
// BM_ReceiveShownPort's time ends with a paint of the shown (ASCII) view after the last chunk.
#include "BenchRecording.h"
#include "GatewaySimulator.h"
#include "PanelBenchSupport.h"
#include "app/AppContext.h"
#include "app/Localisation.h"
#include "events/EventNames.h"
#include "events/NotificationCenter.h"
#include "panel/KVMasterViewController.h"
#include "serial/KVVarnelCOMPortSocketManager.h"
#include "views/KVLogView.h"
#include "views/text/KVLogDocument.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QTabWidget>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace PanelBench;

constexpr qsizetype chunkSize = 1024;

// --- what the benchmarks need to know of the views
// Hex characters the HEX view holds: four for every byte kept.
qint64 hexCharacters(const KVMasterViewController& panel) {
    const KVLogText& bytes = panel.findChild<KVLogView*>(QStringLiteral("comPortHEXData"))->document()->contents();
    return 4 * (bytes.endOffset() - bytes.startOffset());
}
QWidget* paintedPartOfShownView(const KVMasterViewController& panel) {
    return panel.findChild<KVLogView*>(QStringLiteral("comPortASCIIData"))->viewport();
}
// ---

class BenchContext : public StandInContext {
public:
    QLineEdit ownAddressField;

    BenchContext() { addressField = &ownAddressField; }
};

QByteArray serialText(qsizetype size) {
    QByteArray line(78, 'x');
    for (int i = 0; i < line.size(); ++i)
        line[i] = char('A' + i % 26);
    line += "\r\n";
    QByteArray text;
    text.reserve(size);
    while (text.size() < size)
        text += line;
    text.truncate(size);
    return text;
}

// A shown panel on its COM Ports tab, as the user watches it.
std::unique_ptr<KVMasterViewController> shownPanel() {
    auto panel = std::make_unique<KVMasterViewController>();
    panel->resize(1280, 625);
    auto* tabs = panel->findChild<QTabWidget*>(QStringLiteral("tabView"));
    tabs->setCurrentWidget(panel->findChild<QWidget*>(QStringLiteral("comPortsTabViewItem")));
    panel->show();
    QCoreApplication::processEvents();
    return panel;
}

bool shownViewPainted = false;

void receiveOnShownPort(KVMasterViewController& panel, const QByteArray& text, bool turnPerChunk) {
    // Delivered as the port's socket delivers, so that a recording sees every chunk.
    KVVarnelCOMPortSocketManager channel;
    channel.setPortNo(panel.currentCOMPort());
    for (qsizetype at = 0; at < text.size(); at += chunkSize) {
        channel.socketDidReadData(nullptr, text.mid(at, chunkSize), 0);
        // Only a paint after the last chunk shows everything.
        shownViewPainted = false;
        if (turnPerChunk)
            QCoreApplication::processEvents();
    }
    QCoreApplication::processEvents();
}

void BM_ReceiveShownPort(benchmark::State& state) {
    BenchContext context;
    AppContext::setCurrent(&context);
    const auto panel = shownPanel();
    const QByteArray text = serialText(state.range(0) * 1024 * 1024);
    BenchRecording recording(state, state.range(1) != 0);
    for (auto _ : state) {
        panel->comPortClearPressed();
        QCoreApplication::processEvents();
        benchApp()->watched = paintedPartOfShownView(*panel);
        benchApp()->painted = [] { shownViewPainted = true; };
        receiveOnShownPort(*panel, text, true);
        QElapsedTimer waited;
        waited.start();
        while (!shownViewPainted && waited.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
        benchApp()->watched = nullptr;
        benchApp()->painted = nullptr;
        benchmark::DoNotOptimize(hexCharacters(*panel));
    }
    recording.finish();
    if (hexCharacters(*panel) != text.size() * 4)
        state.SkipWithError("the HEX view does not hold every byte");
    state.counters["ns/KB"] = benchmark::Counter(double(state.iterations()) * double(text.size() / 1024),
                                                 benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["peak_rss_MB"] = peakRssMB();
    state.SetBytesProcessed(state.iterations() * text.size());
    AppContext::setCurrent(nullptr);
}
BENCHMARK(BM_ReceiveShownPort)
    ->Apply([](benchmark::internal::Benchmark* b) {
        BenchRecording::offAndOn(b, "MB", {1, 10, 50});
    })
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

void BM_SixPortStream(benchmark::State& state) {
    auto config = GatewaySimulatorConfig::forAddress(QStringLiteral("127.0.0.39"));
    config.discoveryEnabled = false;
    config.serialEcho = false;
    GatewaySimulator simulator(config);
    QString error;
    if (!simulator.start(&error)) {
        state.SkipWithError(qPrintable(error));
        return;
    }
    BenchContext context;
    context.addressField->setText(QStringLiteral("127.0.0.39"));
    AppContext::setCurrent(&context);
    const auto panel = shownPanel();
    NotificationCenter::defaultCenter().post(EventNames::connectionStatusDidChange, QStringLiteral("Connected"));
    for (int com = 1; com <= 6; ++com) {
        while (simulator.serialClientCount(com) < 1)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    }
    receiveOnShownPort(*panel, serialText(state.range(0) * 1024 * 1024), false);

    // 115,200 baud with 8N1 framing: 11,520 bytes a second, sent every 10 ms.
    const QByteArray slice = serialText(115);
    QTimer sender;
    sender.setTimerType(Qt::PreciseTimer);
    QObject::connect(&sender, &QTimer::timeout, &simulator, [&simulator, &slice]() {
        for (int com = 1; com <= 6; ++com)
            simulator.sendSerialBytes(com, slice);
    });
    QTimer probe;
    probe.setTimerType(Qt::PreciseTimer);
    QElapsedTimer sinceLastTurn;
    qint64 maxGapNs = 0;
    QObject::connect(&probe, &QTimer::timeout, &probe, [&]() {
        maxGapNs = std::max(maxGapNs, sinceLastTurn.nsecsElapsed());
        sinceLastTurn.restart();
    });
    const qint64 before = hexCharacters(*panel);
    // Started once the views are filled, so that only the stream is recorded.
    BenchRecording recording(state, state.range(1) != 0);
    for (auto _ : state) {
        sender.start(10);
        probe.start(1);
        sinceLastTurn.start();
        // The event loop sleeps while nothing happens, as the window's does.
        QEventLoop loop;
        QTimer::singleShot(3000, &loop, &QEventLoop::quit);
        loop.exec();
        sender.stop();
        probe.stop();
    }
    recording.finish();
    if (hexCharacters(*panel) <= before)
        state.SkipWithError("nothing was shown");
    state.counters["max_gap_ms"] = double(maxGapNs) / 1e6;
    state.counters["shown_KB"] = double(hexCharacters(*panel) - before) / 4.0 / 1024.0;
    state.counters["peak_rss_MB"] = peakRssMB();
    AppContext::setCurrent(nullptr);
}
BENCHMARK(BM_SixPortStream)
    ->Apply([](benchmark::internal::Benchmark* b) {
        BenchRecording::offAndOn(b, "prefillMB", {0, 10});
    })
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    return PanelBench::runBenchmarks(argc, argv);
}
