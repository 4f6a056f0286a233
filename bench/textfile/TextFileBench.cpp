// Windows-31J reading and saving of a data file of realistic size, against a bare ICU
// conversion of the same text: the price of the control-code fix, the twins and the
// read-back check that guards every ANSI save.
#include "TextFile.h"

#include <benchmark/benchmark.h>

#include <QStringDecoder>
#include <QStringEncoder>

using namespace Qt::StringLiterals;

namespace {

// About 20 000 entries, 1 MB on disk.
QStringList DataLines()
{
    QStringList lines;
    for (int i = 0; i < 20000; ++i)
        lines.append(
            u"01%1=会議 〜 資料作成①\\n表計算ソフト、ＡＢＣ abc %2"_s.arg(20240101 + i).arg(i));
    return lines;
}

QString JoinedText(const QStringList &lines)
{
    return lines.join(u"\r\n"_s) + u"\r\n"_s;
}

void BM_DecodeText(benchmark::State &state)
{
    const QByteArray bytes = EncodeLines(DataLines(), TextEncoding::Ansi);
    for (auto _ : state)
        benchmark::DoNotOptimize(DecodeText(bytes));
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

void BM_DecodeIcuOnly(benchmark::State &state)
{
    const QByteArray bytes = EncodeLines(DataLines(), TextEncoding::Ansi);
    for (auto _ : state) {
        QStringDecoder decoder("windows-31j", QStringConverter::Flag::Stateless);
        const QString text = decoder(bytes);
        benchmark::DoNotOptimize(text);
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

void BM_EncodeLinesAnsi(benchmark::State &state)
{
    const QStringList lines = DataLines();
    for (auto _ : state)
        benchmark::DoNotOptimize(EncodeLines(lines, TextEncoding::Ansi));
}

void BM_EncodeIcuOnly(benchmark::State &state)
{
    const QStringList lines = DataLines();
    for (auto _ : state) {
        QStringEncoder encoder("windows-31j", QStringConverter::Flag::Stateless);
        const QByteArray bytes = encoder(JoinedText(lines));
        benchmark::DoNotOptimize(bytes);
    }
}

void BM_EncodeLinesUtf8(benchmark::State &state)
{
    const QStringList lines = DataLines();
    for (auto _ : state)
        benchmark::DoNotOptimize(EncodeLines(lines, TextEncoding::Utf8Bom));
}

} // namespace

BENCHMARK(BM_DecodeText)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeIcuOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EncodeLinesAnsi)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EncodeIcuOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EncodeLinesUtf8)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
