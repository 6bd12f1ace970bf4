// SPDX-License-Identifier: GPL-3.0-or-later
// What the teacher's editor costs on hostile folders next to what the
// checker costs on them: the checker reading and checking a folder, the
// editor's model opening it, and a letter typed into the first question's
// text with what the window reads again after it. Timed with Google
// Benchmark; the folders are written afresh at every run.
#include "editorcases.h"

#include "editor_model/editormodel.h"
#include "quiz_session/programbank.h"
#include "quiz_session/windowfont.h"
#include "support/hostilefolders.h"

#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace Velt {

using namespace Qt::StringLiterals;

namespace {

struct BenchFolder
{
    const char *name;
    QString path;
};

void check(benchmark::State &state, const QString &folder)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(checkProgramBank(folder));
}

void open(benchmark::State &state, const QString &folder)
{
    for (auto _ : state) {
        EditorModel model;
        benchmark::DoNotOptimize(model.open(folder));
    }
}

// The question page shows the figure and every field's faults again, and
// the question list the faults of the rows it shows.
constexpr int kListRows = 30;

void type(benchmark::State &state, const QString &folder)
{
    EditorModel model;
    if (!model.open(folder).opened || model.questionCount() == 0) {
        state.SkipWithError("the folder opens without a question");
        return;
    }
    const QString text = model.question(0).text;
    bool longer = false;
    for (auto _ : state) {
        longer = !longer;
        model.setQuestionText(0, longer ? text + u'ъ' : text);
        benchmark::DoNotOptimize(model.figurePicture(0));
        benchmark::DoNotOptimize(model.faultsAt({ BankPlace::Field::QuestionText, 0 }));
        for (int q = 0; q < std::min(model.questionCount(), kListRows); ++q)
            benchmark::DoNotOptimize(model.faultsOfQuestion(q));
    }
}

bool writeFolders(const QTemporaryDir &dir, std::vector<BenchFolder> &folders)
{
    const QDir root(dir.path());
    const struct
    {
        const char *name;
        QByteArray json;
        QByteArray figure;
    } made[] = {
        { "300,000 unknown fields", HostileFolder::withUnknownFields(HostileFolder::kFullFileFields), {} },
        { "300,000 repeated keys", HostileFolder::withRepeatedKeys(HostileFolder::kFullFileFields), {} },
        { "scan-bomb figure", HostileFolder::withFigure(), HostileFolder::scanBomb() },
    };
    for (const auto &folder : made) {
        const QString path = root.filePath(QString::fromUtf8(folder.name));
        if (!root.mkpath(path) || !HostileFolder::write(path, folder.json, folder.figure))
            return false;
        folders.push_back({ folder.name, path });
    }
    return true;
}

} // namespace

} // namespace Velt

using namespace Velt;

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    installWindowFont();

    const QTemporaryDir dir;
    std::vector<BenchFolder> folders { { "the shipped test", QStringLiteral(VELT_SHIPPED_FOLDER) } };
    if (!dir.isValid() || !writeFolders(dir, folders)) {
        std::fprintf(stderr, "velt-editor-bench: the hostile folders cannot be written\n");
        return 1;
    }
    for (const BenchFolder &folder : folders) {
        const std::string name = folder.name;
        benchmark::RegisterBenchmark((EditorCase::kChecker + name).c_str(), check, folder.path)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((EditorCase::kOpening + name).c_str(), open, folder.path)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((EditorCase::kTyping + name).c_str(), type, folder.path)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
