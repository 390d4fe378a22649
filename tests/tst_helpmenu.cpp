/*
 * Drives the game window through its Help menu and checks that Hint, Solution and Online Help show
 * or hand over the right thing while leaving the game as it was. GameAt brings a Game to one of
 * four moments by real typing and clicks. Take records the window's visible and internal state
 * into a Snapshot, and each test compares a Snapshot taken before a menu command with one taken
 * after. Message boxes and shell calls go through the Game's messages and shell fields, which
 * record what was shown or called; for messages, the answers are queued before the command is
 * triggered.
 */
#include "support/game.h"
#include "support/scripted.h"
#include "window/frmZemblesOnVorran.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <tuple>

// Found by argument lookup from QCOMPARE, so they live beside ShownBox.
static bool operator==(const ShownBox &a, const ShownBox &b)
{
    return a.text == b.text && a.title == b.title && a.style == b.style;
}

// QTest prints this when a ShownBox comparison fails and frees the returned string with delete[],
// so the text is copied out with qstrdup rather than returned from a temporary.
static char *toString(const ShownBox &box)
{
    return qstrdup(QStringLiteral("\"%1\" / \"%2\" / %3").arg(box.text, box.title).arg(box.style).toUtf8().constData());
}

namespace {

// The points in a round at which the Help commands are tried: fresh dice, a guess typed but not
// checked, the pause after a wrong guess, and the finished round after a right guess.
enum class Moment { Start, GuessTyped, Waiting, AfterRightGuess };

const QString HelpAddress = QStringLiteral("http://zembles.example/blog/entry/zembles-around-the-vorran-game/");

// Expected boxes, matched on text, title and style number together by the operator== above.
const ShownBox HintBox{QStringLiteral("Count the 'zembles' ZUVORE the 'vorran'!!!"), QStringLiteral("Hint..."), 64};
const ShownBox QuestionBox{QStringLiteral("Are you sure you want to CHEAT!?!?!?"), QStringLiteral("CHEATER!!!"), 52};
const ShownBox SolutionBox{
    QStringLiteral("If there's a centre dot, like in numbers 1, 3 and 5 count the dots around the centre. "
                   "The answer can be 0"),
    QStringLiteral("The Solution"), 64};

// Everything in the window that a Help command must leave alone.
struct Snapshot
{
    QList<int> faces; // per slot: the face shown, or minus the number of faces shown when not one
    int answer, guess, guesses, ticks;
    QString message, guessText;
    bool guessEnabled, checkEnabled, timerActive, newGameEnabled;
    QList<bool> timeChecks;

    // Ties every field into one tuple of references so operator== compares them all; a field added
    // to Snapshot but not listed here is ignored by every comparison, and it also needs adding to
    // toString to show in failures.
    auto tied() const
    {
        return std::tie(faces, answer, guess, guesses, ticks, message, guessText, guessEnabled, checkEnabled,
                        timerActive, newGameEnabled, timeChecks);
    }
    bool operator==(const Snapshot &other) const { return tied() == other.tied(); }
};

// Failure text for QCOMPARE on two Snapshots; the time menu prints as one mark per entry, so "x--"
// means only mnu5 is checked.
char *toString(const Snapshot &s)
{
    QStringList faces;
    for (int face : s.faces)
        faces << QString::number(face);
    QStringList checks;
    for (bool checked : s.timeChecks)
        checks << (checked ? QStringLiteral("x") : QStringLiteral("-"));
    const QString text =
        QStringLiteral("faces %1; answer %2 guess %3 guesses %4 ticks %5; message \"%6\"; guess box \"%7\" %8; "
                       "check %9; timer %10; new game %11; time menu %12")
            .arg(faces.join(u' '))
            .arg(s.answer)
            .arg(s.guess)
            .arg(s.guesses)
            .arg(s.ticks)
            .arg(s.message, s.guessText, s.guessEnabled ? QStringLiteral("enabled") : QStringLiteral("disabled"),
                 s.checkEnabled ? QStringLiteral("enabled") : QStringLiteral("disabled"),
                 s.timerActive ? QStringLiteral("running") : QStringLiteral("stopped"),
                 s.newGameEnabled ? QStringLiteral("enabled") : QStringLiteral("disabled"), checks.join(QString()));
    return qstrdup(text.toUtf8().constData());
}

// Reads each of the five dice slots by counting which of the six face images are not hidden. A
// slot showing only face 3 records 3, one showing two images records -2, and one showing none
// records 0, so a redraw that leaves extra images or none differs from a clean one.
Snapshot Take(const frmZemblesOnVorran &w)
{
    Snapshot s;
    for (int slot = 0; slot < 5; ++slot) {
        int shown = 0, face = 0;
        for (int f = 1; f <= 6; ++f) {
            if (!w.img(f)[slot]->isHidden()) {
                ++shown;
                face = f;
            }
        }
        s.faces << (shown == 1 ? face : -shown);
    }
    // Internal counters are read alongside the widgets, so a change to the answer or the guess
    // count fails the comparison even when nothing on screen differs.
    s.answer = w.intAnswer;
    s.guess = w.intGuess;
    s.guesses = w.intGuesses;
    s.ticks = w.intTicks;
    s.message = w.lblMessage->text();
    s.guessText = w.txtGuess->text();
    s.guessEnabled = w.txtGuess->isEnabled();
    s.checkEnabled = w.cmdCheck->isEnabled();
    // Only whether the pause runs is recorded here; the tests check its remaining time separately.
    s.timerActive = w.tmrDelay->isActive();
    s.newGameEnabled = w.mnuNew->isEnabled();
    s.timeChecks = {w.mnu5->isChecked(), w.mnu10->isChecked(), w.mnu15->isChecked()};
    return s;
}

// The game brought to a moment by plain typing and click(), not by Game::check with its select-all.
struct GameAt : Game
{
    // Game is built from the five faces; the switch then plays the round forward to the requested
    // moment.
    GameAt(const QList<int> &faces, Moment moment)
        : Game(faces)
    {
        switch (moment) {
        case Moment::Start:
            break;
        case Moment::GuessTyped:
            // Typed only, never checked, so the guess box holds text and nothing has been judged
            // yet.
            QTest::keyClicks(w->txtGuess, QStringLiteral("4"));
            break;
        case Moment::Waiting:
            // Answers are even, so 1 is always wrong; two ticks into the pause.
            QTest::keyClicks(w->txtGuess, QStringLiteral("1"));
            w->cmdCheck->click();
            w->tmrDelay_Timer();
            w->tmrDelay_Timer();
            // Let the running second wear down, so that a restarted timer would show.
            QTest::qWait(30);
            break;
        case Moment::AfterRightGuess:
            // Types the window's own answer, so this moment is reached whatever faces are given.
            QTest::keyClicks(w->txtGuess, QString::number(w->intAnswer));
            w->cmdCheck->click();
            break;
        }
    }

    void Show()
    {
        // Only the tests that look at keyboard focus call this; the others work on the window
        // without showing it.
        w->show();
        w->activateWindow();
    }

    // Away from the guess box, so that a change of focus shows.
    void FocusElsewhere()
    {
        // When the check button is disabled, the guess box only has its focus cleared.
        if (w->cmdCheck->isEnabled())
            w->cmdCheck->setFocus();
        else
            w->txtGuess->clearFocus();
    }
};

} // namespace

// Registers Moment with Qt's type system, which QTest::addColumn<Moment> and QFETCH need.
Q_DECLARE_METATYPE(Moment)

class TestHelpMenu : public QObject
{
    Q_OBJECT

private slots:
    void entriesStayEnabled_data() { moments(); }
    void entriesStayEnabled();
    void hintShowsItsBoxAndChangesNothing_data() { moments(); }
    void hintShowsItsBoxAndChangesNothing();
    void solutionYesShowsTheRuleAndChangesNothing_data() { moments(); }
    void solutionYesShowsTheRuleAndChangesNothing();
    void solutionYesLeavesTheSameDiceToGuess();
    void solutionNoGivesTheGuessBoxTheFocus_data();
    void solutionNoGivesTheGuessBoxTheFocus();
    void solutionNoAfterRightGuessDoesNothing();
    void onlineHelpHandsOverTheAddress_data() { moments(); }
    void onlineHelpHandsOverTheAddress();

private:
    static void moments();
};

// Shared data for the tests run over every moment. Under the solution's rule, {3, 5, 1, 5, 6}
// counts 2 + 4 + 0 + 4 + 0 = 10, {1, 2, 4, 6, 2} has no centre dot and counts 0, and five 5s count
// 5 × 4 = 20.
void TestHelpMenu::moments()
{
    QTest::addColumn<QList<int>>("faces");
    QTest::addColumn<Moment>("moment");

    const QList<int> answer10{3, 5, 1, 5, 6};
    QTest::newRow("start") << answer10 << Moment::Start;
    QTest::newRow("start, answer 0") << QList<int>{1, 2, 4, 6, 2} << Moment::Start;
    QTest::newRow("start, answer 20") << QList<int>{5, 5, 5, 5, 5} << Moment::Start;
    QTest::newRow("guess typed") << answer10 << Moment::GuessTyped;
    QTest::newRow("waiting after a wrong guess") << answer10 << Moment::Waiting;
    QTest::newRow("after a right guess") << answer10 << Moment::AfterRightGuess;
}

void TestHelpMenu::entriesStayEnabled()
{
    QFETCH(QList<int>, faces);
    QFETCH(Moment, moment);
    GameAt game(faces, moment);

    const QList<QAction *> entries = game.w->mnuHelp->actions();
    // Exactly three entries, in this order and with these mnemonics; an added or reordered entry
    // fails here.
    QCOMPARE(entries.size(), 3);
    QCOMPARE(entries[0]->text(), QStringLiteral("&Hint"));
    QCOMPARE(entries[1]->text(), QStringLiteral("&Solution"));
    QCOMPARE(entries[2]->text(), QStringLiteral("&Online Help"));
    for (QAction *entry : entries)
        QVERIFY2(entry->isEnabled(), qPrintable(entry->text()));
}

void TestHelpMenu::hintShowsItsBoxAndChangesNothing()
{
    QFETCH(QList<int>, faces);
    QFETCH(Moment, moment);
    GameAt game(faces, moment);
    const Snapshot before = Take(*game.w);
    // In the Waiting moment the pause must really be running, or the remaining-time checks below
    // would prove nothing.
    if (moment == Moment::Waiting)
        QVERIFY(before.timerActive);

    // Triggered three times, so that repeated hints show one box each and never drift the state.
    for (int time = 1; time <= 3; ++time) {
        // QTimer gives -1 when stopped, so for moments without a pause the check below compares -1
        // with -1 and passes.
        const int remaining = game.w->tmrDelay->remainingTime();
        game.w->mnuHint->trigger();
        QCOMPARE(game.messages.shown.size(), time);
        QCOMPARE(game.messages.shown.last(), HintBox);
        QCOMPARE(Take(*game.w), before);
        // Still the same pause, not a restarted one.
        QVERIFY(game.w->tmrDelay->remainingTime() <= remaining);
    }
    // Hint must never reach the shell.
    QVERIFY(game.shell.calls.isEmpty());
}

void TestHelpMenu::solutionYesShowsTheRuleAndChangesNothing()
{
    QFETCH(QList<int>, faces);
    QFETCH(Moment, moment);
    GameAt game(faces, moment);
    // The window is shown and focus moved off the guess box first, so a Solution command that
    // moved focus would be caught by the focus comparison below.
    game.Show();
    QVERIFY(QTest::qWaitForWindowActive(game.w.get()));
    game.FocusElsewhere();
    QVERIFY(!game.w->txtGuess->hasFocus());
    QWidget *const focus = QApplication::focusWidget();
    const Snapshot before = Take(*game.w);

    // The reply queued for the question box lets the solution box follow, making two boxes in all.
    game.messages.answers = {6};
    game.w->mnuSolution->trigger();

    // The same rule in words, whatever the dice on screen.
    QCOMPARE(game.messages.shown.size(), 2);
    QCOMPARE(game.messages.shown[0], QuestionBox);
    QCOMPARE(game.messages.shown[1], SolutionBox);
    QCOMPARE(Take(*game.w), before);
    QCOMPARE(QApplication::focusWidget(), focus);
    QVERIFY(game.shell.calls.isEmpty());
}

void TestHelpMenu::solutionYesLeavesTheSameDiceToGuess()
{
    // Fixed faces whose answer is 10, so after the solution is read the same dice must still
    // accept 10 as the right first guess.
    GameAt game({3, 5, 1, 5, 6}, Moment::Start);
    game.messages.answers = {6};
    game.w->mnuSolution->trigger();
    QCOMPARE(game.messages.shown.size(), 2);

    QTest::keyClicks(game.w->txtGuess, QStringLiteral("10"));
    QVERIFY(game.w->cmdCheck->isEnabled());
    game.w->cmdCheck->click();
    // The count reads 1 guesses, so reading the solution did not count as a guess.
    QCOMPARE(game.w->lblMessage->text(),
             QStringLiteral("Correct, well done. It took you 1 guesses to get it correct, please select New Game to "
                            "start again."));
}

// Only moments where the round is still open; the finished round has its own test below.
void TestHelpMenu::solutionNoGivesTheGuessBoxTheFocus_data()
{
    QTest::addColumn<Moment>("moment");

    QTest::newRow("guess typed") << Moment::GuessTyped;
    QTest::newRow("waiting after a wrong guess") << Moment::Waiting;
}

void TestHelpMenu::solutionNoGivesTheGuessBoxTheFocus()
{
    QFETCH(Moment, moment);
    GameAt game({3, 5, 1, 5, 6}, moment);
    game.Show();
    QVERIFY(QTest::qWaitForWindowActive(game.w.get()));
    game.FocusElsewhere();
    QVERIFY(!game.w->txtGuess->hasFocus());
    const Snapshot before = Take(*game.w);

    // A reply other than the one queued in the Yes tests: only the question box appears, and focus
    // must move to the guess box.
    game.messages.answers = {7};
    game.w->mnuSolution->trigger();

    QCOMPARE(game.messages.shown.size(), 1);
    QCOMPARE(game.messages.shown[0], QuestionBox);
    QCOMPARE(Take(*game.w), before);
    QCOMPARE(QApplication::focusWidget(), game.w->txtGuess);

    // The player's next key lands in the guess box.
    const QString text = game.w->txtGuess->text();
    // The key goes to the window, not to the widget, so it lands wherever focus really is.
    QTest::keyClick(game.w->windowHandle(), '6');
    QCOMPARE(game.w->txtGuess->text(), text + QStringLiteral("6"));
}

void TestHelpMenu::solutionNoAfterRightGuessDoesNothing()
{
    GameAt game({3, 5, 1, 5, 6}, Moment::AfterRightGuess);
    game.Show();
    QVERIFY(QTest::qWaitForWindowActive(game.w.get()));
    // After a right guess the guess box is disabled, so declining must leave focus where it was.
    QVERIFY(!game.w->txtGuess->isEnabled());
    QWidget *const focus = QApplication::focusWidget();
    const Snapshot before = Take(*game.w);
    // From here any Qt warning fails the test, so declining must run without one.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));

    game.messages.answers = {7};
    game.w->mnuSolution->trigger();

    QCOMPARE(game.messages.shown.size(), 1);
    QCOMPARE(game.messages.shown[0], QuestionBox);
    QCOMPARE(Take(*game.w), before);
    QCOMPARE(QApplication::focusWidget(), focus);
    QVERIFY(!game.w->txtGuess->hasFocus());
}

void TestHelpMenu::onlineHelpHandsOverTheAddress()
{
    QFETCH(QList<int>, faces);
    QFETCH(Moment, moment);
    GameAt game(faces, moment);
    const Snapshot before = Take(*game.w);

    // Triggered twice, so each press must make its own shell call.
    for (int time = 1; time <= 2; ++time) {
        const int remaining = game.w->tmrDelay->remainingTime();
        game.w->mnuOnlineHelp->trigger();

        QCOMPARE(game.shell.calls.size(), time);
        const ShellCall &call = game.shell.calls.last();
        // A zero owner fails on its own here, before it is compared with winId().
        QVERIFY(call.owner != 0);
        QCOMPARE(call.owner, game.w->winId());
        QCOMPARE(call.verb, QStringLiteral("Open"));
        QCOMPARE(call.file, HelpAddress);
        QCOMPARE(call.parameters, QString());
        QCOMPARE(call.directory, QString());
        QCOMPARE(call.showCmd, 1);

        // Online Help opens no message box and, like Hint, leaves the state and the pause
        // untouched.
        QVERIFY(game.messages.shown.isEmpty());
        QCOMPARE(Take(*game.w), before);
        QVERIFY(game.w->tmrDelay->remainingTime() <= remaining);
    }
}

// QTEST_MAIN builds a QApplication, which the widgets and the focus checks need.
QTEST_MAIN(TestHelpMenu)
#include "tst_helpmenu.moc"
