// SPDX-License-Identifier: GPL-3.0-or-later
#include "bank/bankloader.h"
#include "support/bankfixture.h"

#include <QDir>
#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

#include <functional>

namespace Velt {

using namespace Qt::StringLiterals;

namespace {

// What the start makes of a bank folder that did not come through the build.
// The build's check refuses every one of these; the start refuses only what
// no run can be built from, as the build has refused the rest before it
// could be compiled in.
struct StartCase
{
    const char *name;
    std::function<void(BankFile &)> change;
    // A fault of the start's own, or nullptr when the start takes the bank.
    const char *startFault;
};

// A figure the decoder cannot read whole: the end of its data is missing.
QByteArray cutFigure()
{
    QByteArray data = Fixture::jpeg(QImage(40, 30, QImage::Format_RGB32));
    data.chop(20);
    return data;
}

class CompiledBank : public ::testing::TestWithParam<StartCase>
{
};

TEST_P(CompiledBank, IsRefusedAtTheStartOnlyWhenNoRunCanBeBuilt)
{
    BankFile file = Fixture::bank(4);
    file.questions[0].figureFile = u"f.jpg"_s;
    file.questions[0].figureText = u"Чертеж."_s;
    GetParam().change(file);
    const Fixture::Folder folder(file);
    QFile figure(QDir(folder.path()).filePath(u"f.jpg"_s));
    ASSERT_TRUE(figure.open(QIODevice::WriteOnly));
    figure.write(file.questions[0].figureBytes.isEmpty() ? Fixture::jpeg(QImage(40, 30, QImage::Format_RGB32))
                                                         : file.questions[0].figureBytes);
    figure.close();

    EXPECT_FALSE(loadBank(folder.path()).bank) << "the build's check took it";
    const BankLoad atStart = loadCompiledBank(folder.path());
    const std::string faults = atStart.faults.join(u'\n').toStdString();
    if (const char *fault = GetParam().startFault) {
        EXPECT_FALSE(atStart.bank);
        EXPECT_TRUE(atStart.faults.join(u'\n').contains(QString::fromUtf8(fault))) << faults;
    } else {
        ASSERT_TRUE(atStart.bank) << faults;
        EXPECT_TRUE(atStart.bank->questions().front().hasFigure());
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, CompiledBank,
    ::testing::Values(StartCase { "OneAnswer", [](BankFile &b) { b.questions[1].answers = { u"a1"_s }; },
                          "Въпрос №2: има 1 отговор, а трябва да са от 2 до 5." },
        StartCase { "SixAnswers", [](BankFile &b) { b.questions[1].answers << u"a5"_s << u"a6"_s; },
            "Въпрос №2: има 6 отговора, а трябва да са от 2 до 5." },
        StartCase { "TwoQuestions", [](BankFile &b) { b.questions.resize(2); },
            "Тестът трябва да има от 3 до 29 въпроса заедно с копието за проверка за налучкване, а има 2." },
        StartCase { "FiveSettingsLines", [](BankFile &b) { b.settings.removeLast(); },
            "Настройките трябва да са 6 реда, а са 5." },
        StartCase {
            "AnswerThatDrawsNothing", [](BankFile &b) { b.questions[1].answers[2] = u"\u200B"_s; }, nullptr },
        StartCase { "KeyMatchingNoAnswer", [](BankFile &b) { b.questions[1].key = u"a2 "_s; }, nullptr },
        StartCase {
            "FigureCutShort", [](BankFile &b) { b.questions[0].figureBytes = cutFigure(); }, nullptr }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace

} // namespace Velt
