// IR library import: reading a Flipper file of raw captures (time, and peak memory in a child process),
// and turning every signal into its emit command as Convert All does.
#include "ir/IrEmitFile.h"
#include "ir/IrLibraryReader.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A Flipper file of `signals` raw captures of `durations` marks and spaces each, made once per size.
QString flipperFile(qint64 count, int durations) {
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("library-%1-%2.ir").arg(count).arg(durations));
    if (QFile::exists(path))
        return path;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    QByteArray text = "Filetype: IR signals file\nVersion: 1\n";
    for (qint64 i = 0; i < count; ++i) {
        text +=
            "#\nname: Button " + QByteArray::number(i) + "\ntype: raw\nfrequency: 38000\nduty_cycle: 0.330000\ndata:";
        for (int d = 0; d < durations; ++d)
            text += ' ' + QByteArray::number(d % 2 ? 560 + (i * 7 + d) % 1200 : 560 + (i + d) % 40);
        text += '\n';
    }
    file.write(text);
    return path;
}

// Peak resident memory while the file is read and held, in a child process, measured first so that no
// other benchmark has raised the process's peak yet: the peak minus the resident size just before.
void BM_ImportRawFilePeakMemory(benchmark::State& state) {
    const QString path = flipperFile(state.range(0), 100);
    long before = 0;
    long peak = 0;
    for (auto _ : state) {
        int fds[2];
        if (::pipe(fds) != 0) {
            state.SkipWithError("pipe");
            return;
        }
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(fds[0]);
            rusage usage{};
            ::getrusage(RUSAGE_SELF, &usage);
            long figures[2] = {usage.ru_maxrss, 0};
            const IrLibraryReader::Library library = IrLibraryReader::readFile(path);
            ::getrusage(RUSAGE_SELF, &usage);
            figures[1] = library.entries.size() == state.range(0) ? usage.ru_maxrss : -1;
            const ssize_t written = ::write(fds[1], figures, sizeof figures);
            ::_exit(written == sizeof figures ? 0 : 1);
        }
        ::close(fds[1]);
        long figures[2] = {0, 0};
        const ssize_t got = ::read(fds[0], figures, sizeof figures);
        ::close(fds[0]);
        int status = 0;
        ::waitpid(child, &status, 0);
        if (got != sizeof figures || figures[1] < 0) {
            state.SkipWithError("child failed");
            return;
        }
        before = figures[0];
        peak = figures[1];
    }
    state.counters["rss_before_KiB"] = double(before);
    state.counters["rss_peak_KiB"] = double(peak);
    state.counters["rss_growth_KiB"] = double(peak - before);
}
BENCHMARK(BM_ImportRawFilePeakMemory)->Arg(10000)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_ImportRawFile(benchmark::State& state) {
    const QString path = flipperFile(state.range(0), 100);
    for (auto _ : state) {
        const IrLibraryReader::Library library = IrLibraryReader::readFile(path);
        if (library.entries.size() != state.range(0))
            state.SkipWithError("not every signal was read");
        benchmark::DoNotOptimize(library.entries.constData());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ImportRawFile)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_ConvertAll(benchmark::State& state) {
    const IrLibraryReader::Library library = IrLibraryReader::readFile(flipperFile(state.range(0), 100));
    QTemporaryDir dir;
    const QString output = dir.filePath(QStringLiteral("out.txt"));
    for (auto _ : state) {
        const IrEmitFile::Result result = IrEmitFile::write(library.entries, QStringLiteral("1"), output);
        if (result.written != state.range(0))
            state.SkipWithError("not every signal was written");
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ConvertAll)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
