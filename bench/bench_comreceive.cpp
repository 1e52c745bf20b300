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
// BM_ReceiveShownPort's time ends with a paint of the shown (ASCII) view after the last chunk. The views
// paint at most about 30 times a second, so that time moves in steps of a frame: a run that ends just
// after a frame waits for the next one, and paints one frame more on its way. Its counters split it:
// ingest_ms, from the first chunk until the last has been handled; shown_after_ms, from there until the
// paint that shows it; paint_ms and paints, the time all widgets spent painting, and how many paint events
// they had, in the whole run. ingest_ms less the painting during it (ingest_unpainted_ms) is the
// throughput of the channel and its views without the frames.
#include "BenchRecording.h"
#include "GatewaySimulator.h"
#include "PanelBenchSupport.h"
#include "SerialStreams.h"
#include "events/EventNames.h"
#include "events/NotificationCenter.h"
#include "panel/KVMasterViewController.h"
#include "serial/KVVarnelCOMPortSocketManager.h"
#include "session/SessionRecorder.h"
#include "uicommon/AppContext.h"
#include "uicommon/Localisation.h"
#include "views/KVLogView.h"
#include "views/text/KVLogDocument.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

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

// A shown panel on its COM Ports tab, as the user watches it.
std::unique_ptr<KVMasterViewController> shownPanel(const AppContext& context) {
    auto panel = std::make_unique<KVMasterViewController>(context);
    panel->resize(1280, 625);
    auto* tabs = panel->findChild<QTabWidget*>(QStringLiteral("tabView"));
    tabs->setCurrentWidget(panel->findChild<QWidget*>(QStringLiteral("comPortsTabViewItem")));
    panel->show();
    QCoreApplication::processEvents();
    return panel;
}

bool shownViewPainted = false;

// traffic: the recorder the window would attach to the channel.
void receiveOnShownPort(KVMasterViewController& panel,
                        const QByteArray& text,
                        bool turnPerChunk,
                        TrafficObserver* traffic) {
    // Delivered as the port's socket delivers, so that a recording sees every chunk.
    KVVarnelCOMPortSocketManager channel;
    channel.setPortNo(panel.currentCOMPort());
    channel.setTrafficObserver(traffic);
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
    const auto panel = shownPanel(context);
    const QByteArray text = serialText(state.range(0) * 1024 * 1024);
    BenchRecording recording(state, state.range(1) != 0);
    for (auto _ : state) {
        panel->comPortClearPressed();
        QCoreApplication::processEvents();
        benchApp()->watched = paintedPartOfShownView(*panel);
        benchApp()->painted = [] { shownViewPainted = true; };
        benchApp()->paintNs = 0;
        benchApp()->paintEvents = 0;
        QElapsedTimer run;
        run.start();
        receiveOnShownPort(*panel, text, true, recording.observer());
        const qint64 ingestNs = run.nsecsElapsed();
        const qint64 paintDuringIngestNs = benchApp()->paintNs;
        QElapsedTimer waited;
        waited.start();
        while (!shownViewPainted && waited.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
        state.counters["ingest_ms"] = double(ingestNs) / 1e6;
        state.counters["ingest_unpainted_ms"] = double(ingestNs - paintDuringIngestNs) / 1e6;
        state.counters["shown_after_ms"] = double(run.nsecsElapsed() - ingestNs) / 1e6;
        state.counters["paint_ms"] = double(benchApp()->paintNs) / 1e6;
        state.counters["paints"] = double(benchApp()->paintEvents);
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
}
BENCHMARK(BM_ReceiveShownPort)
    ->Apply([](benchmark::internal::Benchmark* b) {
        BenchRecording::offAndOn(b, "MB", {1, 10, 50});
    })
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// BM_RecordingCostOnShownPort/MB: what recording costs the shown port's ingest, measured in pairs: each
// iteration delivers MB megabytes as BM_ReceiveShownPort does, once with recording off and once on (in
// turn which goes first), so both halves of a pair see the same machine. The time is of both halves.
// Counters: off_ms and on_ms, the median ingest time (first chunk to last handled) of each;
// on_per_off, the median of the pairs' ratios; cpu_on_per_off, the same for the main thread's CPU time.
void BM_RecordingCostOnShownPort(benchmark::State& state) {
    BenchContext context;
    const auto panel = shownPanel(context);
    const QByteArray text = serialText(state.range(0) * 1024 * 1024);
    QTemporaryDir dir;
    struct Ingest {
        double wallMs;
        double cpuMs;
    };
    SessionRecorder recorder;
    const auto ingest = [&] {
        panel->comPortClearPressed();
        QCoreApplication::processEvents();
        benchApp()->watched = paintedPartOfShownView(*panel);
        benchApp()->painted = [] { shownViewPainted = true; };
        QElapsedTimer run;
        run.start();
        const qint64 cpuAtStart = threadCpuNs();
        receiveOnShownPort(*panel, text, true, &recorder);
        const Ingest result{double(run.nsecsElapsed()) / 1e6, double(threadCpuNs() - cpuAtStart) / 1e6};
        runUntil([] { return shownViewPainted; });
        benchApp()->watched = nullptr;
        benchApp()->painted = nullptr;
        return result;
    };
    const auto recorded = [&] {
        if (!BenchRecording::startIn(dir, recorder))
            state.SkipWithError("cannot record");
        const Ingest result = ingest();
        recorder.stop();
        if (!recorder.errorString().isEmpty())
            state.SkipWithError("recording failed");
        return result;
    };
    std::vector<double> off, on, ratios, cpuRatios;
    bool offFirst = true;
    for (auto _ : state) {
        Ingest plain{};
        Ingest withRecording{};
        if (offFirst) {
            plain = ingest();
            withRecording = recorded();
        } else {
            withRecording = recorded();
            plain = ingest();
        }
        offFirst = !offFirst;
        off.push_back(plain.wallMs);
        on.push_back(withRecording.wallMs);
        ratios.push_back(withRecording.wallMs / plain.wallMs);
        cpuRatios.push_back(withRecording.cpuMs / plain.cpuMs);
    }
    const auto median = [](std::vector<double> values) {
        std::sort(values.begin(), values.end());
        const size_t n = values.size();
        return n == 0 ? 0.0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    };
    state.counters["off_ms"] = median(off);
    state.counters["on_ms"] = median(on);
    state.counters["on_per_off"] = median(ratios);
    state.counters["cpu_on_per_off"] = median(cpuRatios);
    state.SetBytesProcessed(state.iterations() * 2 * text.size());
}
BENCHMARK(BM_RecordingCostOnShownPort)->ArgName("MB")->Arg(10)->Arg(50)->Unit(benchmark::kMillisecond)->Iterations(20);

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
    const auto panel = shownPanel(context);
    NotificationCenter::defaultCenter().post(EventNames::connectionStatusDidChange, QStringLiteral("Connected"));
    for (int com = 1; com <= 6; ++com) {
        while (simulator.serialClientCount(com) < 1)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    }
    receiveOnShownPort(*panel, serialText(state.range(0) * 1024 * 1024), false, nullptr);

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
    panel->serialChannels().setTrafficObserver(recording.observer());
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
