/*
 * Drives the game window the way a player would, for the tests. Dice are queued in the scripted
 * random source before the window is built or a roll happens. Text goes in through the keyboard
 * and the Check Answer button. The window's widgets are read back to see which faces show and
 * which waiting-time entries are checked. Game owns the scripted services the window holds
 * pointers to.
 */
#include "support/game.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QtTest>

QList<int> FacesShown(const frmZemblesOnVorran &window)
{
    QList<int> faces;
    for (int slot = 0; slot < 5; ++slot) {
        int shown = 0;
        // Looks at every face's label in this slot. None visible gives 0 and exactly one gives
        // that face. A second visible one turns the result to -1, and it stays -1 because -1 is
        // nonzero.
        for (int face = 1; face <= 6; ++face)
            if (!window.img(face)[slot]->isHidden())
                shown = shown ? -1 : face;
        faces << shown;
    }
    return faces;
}

void AddFaceSizes()
{
    QTest::addColumn<int>("face");
    QTest::addColumn<QSize>("size");
    QTest::newRow("one") << 1 << QSize(119, 120);
    QTest::newRow("two") << 2 << QSize(119, 120);
    QTest::newRow("three") << 3 << QSize(121, 121);
    QTest::newRow("four") << 4 << QSize(121, 121);
    QTest::newRow("five") << 5 << QSize(113, 113);
    QTest::newRow("six") << 6 << QSize(121, 121);
}

Game::Game(const QList<int> &faces, bool realBoxes)
{
    // Queued before the window exists because building it rolls the dice; the first five draws
    // land in slots 0 to 4.
    queue(faces);
    // With realBoxes the window gets a null message service in place of the scripted one, so it
    // shows Qt's own box.
    w = std::make_unique<frmZemblesOnVorran>(&random, realBoxes ? nullptr : &messages, &shell);
}

void Game::queue(const QList<int> &faces)
{
    for (int face : faces)
        random.QueueDraws({ScriptedRandom::DrawShowing(face)});
}

void Game::type(const QString &text)
{
    // Ctrl+A selects all first, so the typed text replaces the box's contents instead of adding to
    // them.
    QTest::keyClick(w->txtGuess, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(w->txtGuess, text);
}

void Game::check(const QString &text)
{
    type(text);
    QTest::mouseClick(w->cmdCheck, Qt::LeftButton);
}

QAction *Game::entry(const QString &waitingTime) const
{
    // Any text other than "5" or "10" picks the 15 entry.
    return waitingTime == "5" ? w->mnu5 : waitingTime == "10" ? w->mnu10 : w->mnu15;
}

void Game::choose(const QString &waitingTime)
{
    entry(waitingTime)->trigger();
}

QString Game::checkedEntries() const
{
    QStringList checked;
    for (QAction *action : {w->mnu5, w->mnu10, w->mnu15})
        if (action->isChecked())
            checked << action->text();
    // Empty when no entry is checked; several checked entries come out comma-joined in the order
    // 5, 10, 15.
    return checked.join(',');
}

QList<int> Game::dice() const
{
    return FacesShown(*w);
}
