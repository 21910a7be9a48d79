// What the largest and the oversized word lists cost: a refusal of a huge
// file, reading a list of one 16-million-character line, and in the real
// window (offscreen) a game start on that line and a key on it.
#include "Form1.h"
#include "TempDir.h"
#include "WordListFile.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kLongLine = 16'000'000;
constexpr std::uintmax_t kSparseSize = 50ull * 1024 * 1024 * 1024;

std::string oneEntry(std::size_t typingLength)
{
    return "x\r\n" + std::string(typingLength, 'A') + "\r\n";
}

// Peak resident memory of the process so far, in MiB.
double peakMiB()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    }
    return 0;
}

void BM_RefuseSparse50GiB(benchmark::State& state)
{
    const zupel::test::TempDir folder;
    const fs::path list = folder.write(zupel::kWordListFileName, "a\r\nA\r\n");
    fs::resize_file(list, kSparseSize);
    for (auto _ : state) {
        if (zupel::readWordListFile(list).problem != zupel::WordListProblem::TooLarge) {
            state.SkipWithError("not refused as too large");
        }
    }
}
BENCHMARK(BM_RefuseSparse50GiB)->Unit(benchmark::kMicrosecond);

void BM_ReadOneLongLine(benchmark::State& state)
{
    const zupel::test::TempDir folder;
    const fs::path list = folder.write(zupel::kWordListFileName, oneEntry(kLongLine));
    for (auto _ : state) {
        const zupel::WordListFile file = zupel::readWordListFile(list);
        if (file.lines.size() != 2) state.SkipWithError("the list was refused");
        benchmark::DoNotOptimize(file);
    }
    state.counters["peak_MiB"] = peakMiB();
}
BENCHMARK(BM_ReadOneLongLine)->Unit(benchmark::kMillisecond);

// The real window with its boxes answered at once.
class StartedWindow {
public:
    explicit StartedWindow(std::size_t typingLength)
    {
        folder_.write(zupel::kWordListFileName, oneEntry(typingLength));
        fs::current_path(folder_.path());
        form_.show();
    }
    ~StartedWindow() { fs::current_path(previous_); }

    void start()
    {
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->done(0);
        });
        closer.start(0);
        form_.findChild<QAction*>(QStringLiteral("gnoml"))->trigger();
    }

    // One hit, and the lower line drawn again as the screen would.
    void key()
    {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QApplication::sendEvent(&form_, &press);
        form_.centralWidget()->findChild<QLabel*>(QStringLiteral("Label1"))->repaint();
    }

    const zupel::Form1& form() const { return form_; }

private:
    fs::path previous_ = fs::current_path();
    zupel::test::TempDir folder_;
    zupel::Form1 form_;
};

void BM_WindowStartOnLongLine(benchmark::State& state)
{
    StartedWindow window(kLongLine);
    for (auto _ : state) window.start();
    state.counters["peak_MiB"] = peakMiB();
}
BENCHMARK(BM_WindowStartOnLongLine)->Unit(benchmark::kMillisecond)->Iterations(5);

// A key on a line of `range(0)` characters; fewer keys than characters, so no entry ends.
void BM_WindowKey(benchmark::State& state)
{
    StartedWindow window(static_cast<std::size_t>(state.range(0)));
    window.start();
    for (auto _ : state) window.key();
    if (window.form().game().state().hits != static_cast<std::int32_t>(state.iterations())) {
        state.SkipWithError("a key was not a hit");
    }
}
BENCHMARK(BM_WindowKey)->Arg(100)->Iterations(90)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WindowKey)->Arg(kLongLine)->Iterations(1000)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char* argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
