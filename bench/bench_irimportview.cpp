// The IR import dialog's interactive costs: the filter answering a keystroke over 10,000 signals, and
// drawing the picture of a 1,000-pair signal (fitted in view, and zoomed in).
#include "panel/KVIrImportDialog.h"
#include "panel/KVIrSignalTableModel.h"
#include "panel/KVIrSignalView.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

QApplication& application() {
    static int argc = 1;
    static char name[] = "bench_irimportview";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    return app;
}

QList<quint32> durations(int pairs) {
    QList<quint32> out;
    for (int i = 0; i < pairs; ++i)
        out << 420 + quint32(i % 7) * 10 << (i % 3 ? 1250u : 430u);
    return out;
}

QList<IrSignal> manySignals(int count) {
    QList<IrSignal> out;
    const QStringList words = {"Power", "Vol_up", "Vol_dn", "Ch_next", "Ch_prev", "Mute", "Input", "Menu"};
    for (int i = 0; i < count; ++i) {
        IrSignal s;
        s.name = words[i % words.size()] + QStringLiteral(" %1").arg(i);
        s.line = 4 + i * 6;
        s.carrier = 38000;
        s.durations = durations(50);
        out << s;
    }
    return out;
}

// One keystroke in the filter field: the list filtered, a signal selected and drawn, as the user sees it.
void BM_FilterKeystroke(benchmark::State& state) {
    application();
    KVIrImportDialog dialog;
    dialog.signalModel()->setSignals(manySignals(int(state.range(0))));
    auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("irImportFilterField"));
    const QStringList typed = {"v", "vo", "vol", "vol_", "vol_u", "vol_up", "vol_up 1", "vol_up 10", ""};
    qsizetype i = 0;
    for (auto _ : state) {
        field->setText(typed[i++ % typed.size()]);
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_FilterKeystroke)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_DrawSignal(benchmark::State& state) {
    application();
    KVIrSignalView view;
    view.setDurations(durations(int(state.range(0))));
    view.resize(1200, 160);
    view.fitToWidth(1200);
    if (state.range(1) > 0) {
        for (int i = 0; i < state.range(1); ++i)
            view.zoomIn();
    }
    QImage image(1200, 160, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        // The part a 1,200-pixel view shows, from the middle of the signal when zoomed in.
        QPainter painter(&image);
        view.render(&painter, QPoint(), QRegion(std::max(0, view.width() / 2 - 600), 0, 1200, 160));
    }
}
BENCHMARK(BM_DrawSignal)->Args({1000, 0})->Args({1000, 4})->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
