// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "bank/banklimits.h"
#include "quiz_session/twips.h"

#include <QMainWindow>

#include <array>
#include <memory>

class QAction;
class QButtonGroup;
class QImage;
class QLabel;
class QPushButton;

namespace Velt {

class QuizSession;
class Announcer;
class EllipseShape;
class OptionButton;
class TextBox;

// The quiz window: builds the controls the design lays out, draws the
// session's screen after every operation and turns clicks into operations.
// It holds no rule of the test.
class QuizWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit QuizWindow(std::unique_ptr<QuizSession> session, QWidget *parent = nullptr);
    ~QuizWindow() override;

    const QuizSession &session() const { return *m_session; }

    // Centres the window, at the size it will open with, on its screen.
    void centreOnScreen();
    // Centres the window in area. Where the designed size does not fit, the
    // window is drawn smaller first, every control and the font by one fit.
    void placeWithin(const QRect &area);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void createControls();
    void placeControls();
    void placeAnswerRow();
    void setFit(double fit);
    void showFigure(const QImage &figure);
    void createMenu();
    void connectControls();
    void orderFocus();
    void nameControls();

    // Runs a pupil's operation on the session and shows the outcome. Once the
    // program is ending, input that was already queued changes nothing.
    template<typename Operation> void operate(Operation operation);
    void render();
    void renderOptions();
    void exitProgram();

    std::unique_ptr<QuizSession> m_session;
    TwipsScale m_scale;
    Layout::AnswerRow m_placedAnswerRow = Layout::kDesignedAnswerRow;
    bool m_ending = false;

    QLabel *m_titleLabel = nullptr;
    QPushButton *m_forwardButton = nullptr;
    QPushButton *m_backButton = nullptr;
    QPushButton *m_reviewForwardButton = nullptr;
    QPushButton *m_reviewBackButton = nullptr;
    TextBox *m_questionBox = nullptr;
    std::array<TextBox *, BankLimits::kMaxAnswers> m_answerBoxes {};
    QWidget *m_optionFrame = nullptr;
    std::array<OptionButton *, BankLimits::kMaxAnswers> m_optionButtons {};
    QButtonGroup *m_optionGroup = nullptr;
    QLabel *m_chosenAnswerLabel = nullptr;
    QWidget *m_indicatorStrip = nullptr;
    TextBox *m_phraseBox = nullptr;
    std::array<EllipseShape *, 2> m_positionBar {};
    std::array<EllipseShape *, 2> m_answeredBar {};
    QPushButton *m_evaluateButton = nullptr;
    QLabel *m_answeredCountLabel = nullptr;
    QLabel *m_guessVerdictLabel = nullptr;
    QLabel *m_resultLabel = nullptr;
    QLabel *m_figureBox = nullptr;
    qint64 m_figureKey = 0;
    TextBox *m_infoBox = nullptr;
    TextBox *m_spareNoteBox = nullptr;
    Announcer *m_announcer = nullptr;
    QAction *m_exitAction = nullptr;
    QAction *m_authorAction = nullptr;
};

} // namespace Velt
