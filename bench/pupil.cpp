// SPDX-License-Identifier: GPL-3.0-or-later
#include "pupil.h"

#include "bank/bankfile.h"
#include "bank/bankloader.h"
#include "bank/banksettings.h"
#include "bank/questionbank.h"
#include "quiz_session/quizsession.h"
#include "quiz_window/controlnames.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QWindow>

#include <cstdio>
#include <cstdlib>

namespace Velt {

using namespace Qt::StringLiterals;

namespace {

// Prints the reason to standard error and ends the whole bench with exit code 1, so a run that
// cannot go on yields no measurement; timeActions treats that nonzero exit as the bench failing.
[[noreturn]] void fail(const QString &why)
{
    std::fprintf(stderr, "%s\n", qPrintable(why));
    std::exit(1);
}

QuestionBank readBenchBank()
{
    const QString folder = QString::fromLatin1(kShippedBankFolder);
    // Figures are taken as compiled into the program, and any fault at all stops the bench rather
    // than measuring a partly read test.
    BankFileRead read = readBankFolder(folder, FigureReading::AsCompiledIn);
    if (!read.faults.isEmpty())
        fail(u"The shipped test cannot be read: "_s + read.faults.join(u'\n'));
    // Sets the last character of the review-buttons settings row to '1', the switch that
    // benchBank's declaration says turns review's own Forward and Back on.
    read.file.settings[SettingsRow::kReviewButtons].back() = u'1';
    return QuestionBank(read.file, folder);
}

// What a click or a show set going: the layout requests, the repaint and, on
// the offscreen screen too, the window's exposure, which comes from the
// window system's queue.
void settle()
{
    QCoreApplication::processEvents();
}

} // namespace

const QuestionBank &benchBank()
{
    // A function-local static is read once, on the first call, and then shared by every Pupil and
    // QuizSession for the rest of the process.
    static const QuestionBank bank = readBenchBank();
    return bank;
}

double SeededRandom::next()
{
    // Keeps the top 53 bits of the 64-bit draw and scales them by 2^-53, giving a value in [0, 1);
    // the largest is (2^53 − 1) / 2^53.
    return static_cast<double>(m_engine() >> 11) * 0x1.0p-53;
}

Pupil::Pupil(RandomSource &random)
    : m_window(std::make_unique<QuizSession>(benchBank(), random))
{
    // Each of the kMaxAnswers option slots must be found, since control fails on any missing name.
    for (int option = 0; option < static_cast<int>(m_options.size()); ++option)
        m_options[static_cast<std::size_t>(option)] = control(DesignName::optionButtons, option);
    m_forward = control(DesignName::forwardButton);
    m_back = control(DesignName::backButton);
    m_evaluate = control(DesignName::evaluateButton);
    m_reviewForward = control(DesignName::reviewForwardButton);
    m_reviewBack = control(DesignName::reviewBackButton);
    // Waits for the window system's exposure, then settles once more so the first paint is over
    // before any action is measured.
    m_window.show();
    while (!m_window.windowHandle()->isExposed())
        settle();
    settle();
}

bool Pupil::atFirstPosition() const
{
    return session().run().currentPos == 0;
}

bool Pupil::atLastPosition() const
{
    return session().run().currentPos == session().run().questionCount() - 1;
}

void Pupil::answer(int option)
{
    click(m_options.at(static_cast<std::size_t>(option)));
}

void Pupil::forward()
{
    click(m_forward);
}

void Pupil::back()
{
    click(m_back);
}

void Pupil::evaluate()
{
    click(m_evaluate);
}

void Pupil::reviewForward()
{
    click(m_reviewForward);
}

void Pupil::reviewBack()
{
    click(m_reviewBack);
}

void Pupil::answerEveryPosition()
{
    // Answers, then stops at the last position before moving, so the pupil ends there; a
    // one-question run is answered once and left as it is.
    for (;;) {
        answer(0);
        if (atLastPosition())
            return;
        forward();
    }
}

QAbstractButton *Pupil::control(const char *designName, int index) const
{
    const QString pattern = QString::fromLatin1(designName);
    // A negative index takes the design name as it stands; otherwise QString::arg fills the index
    // into it.
    const QString name = index < 0 ? pattern : pattern.arg(index);
    auto *button = m_window.findChild<QAbstractButton *>(name);
    if (!button)
        fail(u"The window has no control named "_s + name);
    return button;
}

// A click the pupil could not make would measure nothing.
void Pupil::click(QAbstractButton *button)
{
    // Checks both visibility and enablement before clicking.
    if (!button->isVisible() || !button->isEnabled())
        fail(u"The pupil cannot click "_s + button->objectName() + u" now."_s);
    button->click();
    // Settling after the click makes the measured time include the layout and repaint it caused.
    settle();
}

} // namespace Velt
