#pragma once

#include <QMainWindow>

#include <array>
#include <cstdint>
#include <memory>

class MessageBoxes;
class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTimer;
class RandomSource;
class Shell;

// The game's one window. Its controls and game state are open to the handlers, which
// change them directly; there is no model behind them: the dice are the face pictures shown.
class frmZemblesOnVorran : public QMainWindow
{
    Q_OBJECT

public:
    using ImageArray = std::array<QLabel *, 5>;

    // Null collaborators get the real ones: the clock-seeded dice, Qt's message boxes
    // and the desktop's address handler.
    explicit frmZemblesOnVorran(RandomSource *random = nullptr, MessageBoxes *messages = nullptr,
                                Shell *shell = nullptr, QWidget *parent = nullptr);
    ~frmZemblesOnVorran() override;

    // Handlers, one per event.
    void Form_Load();
    void txtGuess_Change();
    void txtGuess_KeyUp(std::int16_t KeyCode, std::int16_t Shift);
    void cmdCheck_Click();
    void tmrDelay_Timer();
    void mnu5_Click();
    void mnu10_Click();
    void mnu15_Click();
    void mnuNew_Click();
    void mnuExit_Click();
    void mnuHint_Click();
    void mnuSolution_Click();
    void mnuOnlineHelp_Click();

    void NextVorran();
    void ZembleCount();

    // The face pictures of face n (1 to 6), indexed by die slot.
    const ImageArray &img(int face) const;

    QLabel *Label1 = nullptr;
    QLineEdit *txtGuess = nullptr;
    QLabel *Label2 = nullptr;
    QPushButton *cmdCheck = nullptr;
    QLabel *lblMessage = nullptr;
    std::array<QWidget *, 5> picVorran{};
    ImageArray img1{}, img2{}, img3{}, img4{}, img5{}, img6{};
    QTimer *tmrDelay = nullptr;

    QMenu *mnuFile = nullptr;
    QAction *mnuNew = nullptr;
    QAction *mnuExit = nullptr;
    QMenu *mnuEdit = nullptr;
    QMenu *mnuTime = nullptr;
    QAction *mnu5 = nullptr;
    QAction *mnu10 = nullptr;
    QAction *mnu15 = nullptr;
    QMenu *mnuHelp = nullptr;
    QAction *mnuHint = nullptr;
    QAction *mnuSolution = nullptr;
    QAction *mnuOnlineHelp = nullptr;

    std::int16_t intTicks = 0;
    std::int16_t intAnswer = 0;
    std::int16_t intGuess = 0;
    std::int16_t intGuesses = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void CreateControls();
    void CreateMenus();
    void SetChosenWaitingTime(QAction *chosen);
    int MsgBox(const QString &text, const QString &title, int style);

    std::unique_ptr<RandomSource> ownRandom;
    std::unique_ptr<MessageBoxes> ownMessages;
    std::unique_ptr<Shell> ownShell;
    RandomSource *random;
    MessageBoxes *messages;
    Shell *shell;

    // Set by a press of Enter in the guess box, so that a release alone (left over from
    // the Enter that closed a message box) does not run the check again.
    bool enterPressed = false;
};
