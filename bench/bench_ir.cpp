// IR conversion throughput: "sendir" → Pronto → emit command, the chunked reader's walk of a Korbit
// file, whole-file conversion of the same file, and the peak memory of whole-file conversion as the
// file grows.
#include "ir/KVFileReader.h"
#include "ir/KVIRConvert.h"
#include "ir/KorbitConversion.h"
#include "ir/SendirEmit.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstring>
#include <map>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A learned NEC-style code: leader, 32 bits, stop; the bits vary with n.
QString sendirCode(int n) {
    QString code = QStringLiteral("sendir,1:1,1,38000,1,1,342,171");
    for (int bit = 0; bit < 32; ++bit)
        code += (n >> (bit % 16)) & 1 ? QStringLiteral(",21,64") : QStringLiteral(",21,21");
    code += QStringLiteral(",21,1517");
    return code;
}

QStringList sampleCodes() {
    QStringList codes;
    for (int i = 0; i < 64; ++i)
        codes << sendirCode(i * 977);
    return codes;
}

// A Korbit file of the given number of lines: mostly labelled codes, with a heading and an empty line
// now and then. Made once per size and kept for the run.
QString korbitFile(qint64 lines) {
    static QTemporaryDir dir;
    static std::map<qint64, QString> made;
    if (const auto it = made.find(lines); it != made.end())
        return it->second;
    const QString path = dir.filePath(QStringLiteral("korbit-%1.txt").arg(lines));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    const QStringList codes = sampleCodes();
    QByteArray block;
    for (qint64 i = 0; i < lines; ++i) {
        if (i % 20 == 0)
            block += "Remote " + QByteArray::number(i / 20) + "\n";
        else if (i % 20 == 19)
            block += "\n";
        else
            block += "Key " + QByteArray::number(i) + ": " + codes[i % codes.size()].toUtf8() + "\n";
        if (block.size() > (1 << 20)) {
            file.write(block);
            block.clear();
        }
    }
    file.write(block);
    made.emplace(lines, path);
    return path;
}

void BM_SendirToEmitCommand(benchmark::State& state) {
    const QStringList codes = sampleCodes();
    const QString port = QStringLiteral("2");
    qsizetype i = 0;
    for (auto _ : state) {
        const QString& code = codes[i++ % codes.size()];
        const QString pronto = KVIRConvert::convertGlobalCache(code, 1);
        const qint32 repeat = KVIRConvert::decimalValue(KVIRConvert::getRepeatFromGlobalCacheCode(code));
        QString command = KVIRConvert::returnConvertedIRCodeFromRaw(pronto, repeat, 4, port);
        benchmark::DoNotOptimize(command);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SendirToEmitCommand);

// The batch conversion's direct route for the same codes, from the bytes of a line to the bytes of
// the output file.
void BM_SendirToEmitCommandDirect(benchmark::State& state) {
    QList<QByteArray> codes;
    for (const QString& code : sampleCodes())
        codes << code.toLatin1();
    const QByteArray port("2");
    QByteArray out;
    qsizetype i = 0;
    for (auto _ : state) {
        out.resize(0);
        const bool direct = SendirEmit::appendCommand(out, codes[i++ % codes.size()], port);
        benchmark::DoNotOptimize(direct);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SendirToEmitCommandDirect);

// The output line of the batch conversion for the same codes, with the durations cache a file's walk
// keeps.
void BM_SendirToEmitLineCached(benchmark::State& state) {
    QList<QByteArray> codes;
    for (const QString& code : sampleCodes())
        codes << code.toLatin1();
    const QByteArray port("2");
    SendirEmit::DurationCache cache;
    QByteArray out;
    qsizetype i = 0;
    for (auto _ : state) {
        out.resize(0);
        const bool direct = SendirEmit::appendCommandLine(out, "Key: ", codes[i++ % codes.size()], port, cache);
        benchmark::DoNotOptimize(direct);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SendirToEmitLineCached);

void BM_ReaderWalk(benchmark::State& state) {
    const QString path = korbitFile(state.range(0));
    for (auto _ : state) {
        auto reader = KVFileReader::initWithFilePath(path);
        qint64 lines = 0;
        reader->enumerateLinesUsingBlock([&](const QString& line, bool&) { lines += line.size() > 0; });
        benchmark::DoNotOptimize(lines);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ReaderWalk)->Arg(100000)->Unit(benchmark::kMillisecond);

// For comparison: the same walk done the plain way, one seek per line and one unbuffered read per
// 10-byte chunk, as a reader without read-ahead would do it.
void BM_UnbufferedChunkWalk(benchmark::State& state) {
    const QString path = korbitFile(state.range(0));
    for (auto _ : state) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
            state.SkipWithError("open");
            return;
        }
        const qint64 total = file.size();
        qint64 offset = 0;
        qint64 lines = 0;
        char chunk[10];
        while (offset < total) {
            file.seek(offset);
            QByteArray line;
            while (offset < total) {
                const qint64 got = file.read(chunk, sizeof chunk);
                if (got <= 0) {
                    offset = total;
                    break;
                }
                const char* hit = static_cast<const char*>(std::memchr(chunk, '\n', size_t(got)));
                const qint64 keep = hit ? hit - chunk + 1 : got;
                line.append(chunk, keep);
                offset += keep;
                if (hit)
                    break;
            }
            lines += QString::fromUtf8(line).trimmed().size() > 0;
        }
        benchmark::DoNotOptimize(lines);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_UnbufferedChunkWalk)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_ConvertFile(benchmark::State& state) {
    const QString path = korbitFile(state.range(0));
    QTemporaryDir out;
    const QString output = out.filePath(QStringLiteral("out.txt"));
    for (auto _ : state) {
        const auto result = KorbitConversion::convertFile(path, output, QStringLiteral("2"));
        if (!result.ok())
            state.SkipWithError(qPrintable(result.errorText));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ConvertFile)->Arg(100000)->Unit(benchmark::kMillisecond);

// The same into a fresh output file each time. Emptying the previous round's output makes the file
// system write that output out first (ext4 does so for a file emptied and written again), so the
// figure above includes the disk; this one is the conversion itself, as for a new output file.
void BM_ConvertFileNewOutput(benchmark::State& state) {
    const QString path = korbitFile(state.range(0));
    QTemporaryDir out;
    qint64 round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QString output = out.filePath(QStringLiteral("out-%1.txt").arg(round++));
        state.ResumeTiming();
        const auto result = KorbitConversion::convertFile(path, output, QStringLiteral("2"));
        if (!result.ok())
            state.SkipWithError(qPrintable(result.errorText));
        state.PauseTiming();
        QFile::remove(output);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ConvertFileNewOutput)->Arg(100000)->Unit(benchmark::kMillisecond);

// Peak resident memory of one whole-file conversion, measured in a child process so that earlier
// benchmarks do not count: the peak during the conversion minus the resident size just before it.
void BM_ConvertFilePeakMemory(benchmark::State& state) {
    const QString path = korbitFile(state.range(0));
    QTemporaryDir out;
    const QString output = out.filePath(QStringLiteral("out.txt"));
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
            KorbitConversion::convertFile(path, output, QStringLiteral("2"));
            ::getrusage(RUSAGE_SELF, &usage);
            figures[1] = usage.ru_maxrss;
            const ssize_t written = ::write(fds[1], figures, sizeof figures);
            ::_exit(written == sizeof figures ? 0 : 1);
        }
        ::close(fds[1]);
        long figures[2] = {0, 0};
        const ssize_t got = ::read(fds[0], figures, sizeof figures);
        ::close(fds[0]);
        int status = 0;
        ::waitpid(child, &status, 0);
        if (got != sizeof figures) {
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
BENCHMARK(BM_ConvertFilePeakMemory)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
