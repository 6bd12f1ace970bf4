// SPDX-License-Identifier: GPL-3.0-or-later
// What the teacher waits for when questions and papers leave or enter the
// editor: a Moodle XML file of a whole course's questions read and listed
// for her to choose from, and the test she edits written as a PDF of three
// variants with their keys and solutions. Timed with Google Benchmark; the
// Moodle file is made afresh at every run from the shipped test.
#include "exchangecases.h"

#include "bank/questionbank.h"
#include "editor_model/editormodel.h"
#include "editor_model/importchoice.h"
#include "paper/paperpdf.h"
#include "question_formats/moodlexmlwriter.h"
#include "question_formats/questionimport.h"
#include "quiz_session/windowfont.h"
#include "run/randomsource.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLocale>
#include <QStringList>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>

namespace Velt {

using namespace Qt::StringLiterals;

namespace {

// A course's bank as Moodle exports it: some thousand questions, of which
// about two in five have a picture, some 5 MB in all. It is made of the
// shipped test's questions over and over: of every five copies of the test,
// two keep their figures.
constexpr int kCourseQuestions = 1000;
constexpr int kCopyCycle = 5;
constexpr int kPicturedCopiesOfCycle = 2;
constexpr double kBytesPerMegabyte = 1024.0 * 1024.0;

constexpr int kPaperVariants = 3;
// Every time draws the same variants, so that the times compare.
constexpr std::uint64_t kPaperSeed = 20'260'101;

// Each question numbered after its copy of the test, so that no two of the
// file read alike.
BankFile courseBank(const BankFile &test)
{
    BankFile course { test.settings, test.note, {} };
    const auto testQuestions = static_cast<int>(test.questions.size());
    for (int q = 0; q < kCourseQuestions; ++q) {
        const int copy = q / testQuestions;
        BankQuestion question = test.questions.at(q % testQuestions);
        question.text = u"%1 (%2)"_s.arg(question.text).arg(copy + 1);
        if (copy % kCopyCycle >= kPicturedCopiesOfCycle) {
            question.figureFile.clear();
            question.figureBytes.clear();
            question.figureText.clear();
        }
        course.questions.push_back(std::move(question));
    }
    return course;
}

int picturedQuestions(const std::vector<BankQuestion> &questions)
{
    return static_cast<int>(std::count_if(questions.cbegin(), questions.cend(),
        [](const BankQuestion &question) { return !question.figureFile.isEmpty(); }));
}

class ExchangeBench
{
public:
    // Opens the shipped test as the teacher's, and writes the course's
    // Moodle file and the PDF's place into `dir`. Returns why it cannot, or
    // an empty text.
    QString prepare(const QString &shippedFolder, const QDir &dir)
    {
        if (!m_test.open(shippedFolder).opened || m_test.questionCount() == 0)
            return u"the shipped test does not open"_s;
        const BankFile course = courseBank(m_test.bankFile());
        m_pictured = picturedQuestions(course.questions);
        const QByteArray xml = writeMoodleXml(course);
        m_moodleFile = dir.filePath(u"course.xml"_s);
        QFile file(m_moodleFile);
        if (!file.open(QIODevice::WriteOnly) || file.write(xml) != xml.size())
            return u"the Moodle file cannot be written"_s;
        m_moodleMegabytes = static_cast<double>(xml.size()) / kBytesPerMegabyte;
        m_pdf = dir.filePath(u"papers.pdf"_s);
        return {};
    }

    std::string importName() const
    {
        return std::string(ExchangeCase::kImport)
            + u"%1 questions (%2 MB) to the choosing list"_s
                  .arg(QLocale(QLocale::English).toString(kCourseQuestions))
                  .arg(m_moodleMegabytes, 0, 'f', 1)
                  .toStdString();
    }

    static std::string paperName()
    {
        return std::string(ExchangeCase::kPaper)
            + u"the shipped test, %1 variants with keys and solutions"_s.arg(kPaperVariants).toStdString();
    }

    // What the import dialog is made of: the file read, the questions
    // checked that the test has room for, and each question's start.
    void listImport(benchmark::State &state)
    {
        for (auto _ : state) {
            const QuestionImport read = readQuestionFile(m_moodleFile);
            const ImportChoice choice(static_cast<int>(read.questions.size()), m_test.roomForQuestions());
            QStringList listed;
            listed.reserve(choice.offered());
            for (const BankQuestion &question : read.questions)
                listed << questionTextStart(question.text);
            if (listed.size() != kCourseQuestions || picturedQuestions(read.questions) != m_pictured) {
                refuse(state,
                    u"the Moodle file lists %1 questions, not every one with its picture"_s.arg(
                        listed.size()));
                return;
            }
            benchmark::DoNotOptimize(choice.checkedCount());
            benchmark::DoNotOptimize(listed);
        }
    }

    // As the editor writes the PDF: a bank made of the test as it is edited.
    void writePaper(benchmark::State &state)
    {
        PaperOptions options;
        options.variants = kPaperVariants;
        options.answerKeys = true;
        options.solutions = true;
        for (auto _ : state) {
            const QuestionBank bank(m_test.bankFile(), m_test.folder());
            ClockRandomSource random(kPaperSeed);
            const QString why = writePaperPdf(bank, options, random, m_pdf);
            if (!why.isEmpty()) {
                refuse(state, why);
                return;
            }
        }
    }

    // A time that could not be taken leaves no row in the table: the
    // program fails instead, so that `make bench` does too.
    bool failed() const { return m_failed; }

private:
    void refuse(benchmark::State &state, const QString &why)
    {
        m_failed = true;
        std::fprintf(stderr, "velt-exchange-bench: %s\n", qPrintable(why));
        state.SkipWithError(qPrintable(why));
    }

    EditorModel m_test;
    QString m_moodleFile;
    double m_moodleMegabytes = 0;
    int m_pictured = 0;
    QString m_pdf;
    bool m_failed = false;
};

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
    ExchangeBench bench;
    const QString fault = dir.isValid() ? bench.prepare(QStringLiteral(VELT_SHIPPED_FOLDER), QDir(dir.path()))
                                        : u"no temporary folder"_s;
    if (!fault.isEmpty()) {
        std::fprintf(stderr, "velt-exchange-bench: %s\n", qPrintable(fault));
        return 1;
    }
    benchmark::RegisterBenchmark(bench.importName().c_str(), [&bench](benchmark::State &state) {
        bench.listImport(state);
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(ExchangeBench::paperName().c_str(), [&bench](benchmark::State &state) {
        bench.writePaper(state);
    })->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return bench.failed() ? 1 : 0;
}
