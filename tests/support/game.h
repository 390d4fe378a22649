#pragma once

#include "support/scripted.h"
#include "window/frmZemblesOnVorran.h"

#include <QList>
#include <QString>

#include <memory>

// Dice whose answers the tests rely on.
inline const QList<int> kAnswer0{1, 2, 4, 6, 2};
inline const QList<int> kAnswer4{5, 1, 2, 4, 6};
inline const QList<int> kAnswer10{3, 5, 1, 5, 6};
inline const QList<int> kAnswer20{5, 5, 5, 5, 5};

// The face shown in each slot; 0 for none, -1 for more than one.
QList<int> FacesShown(const frmZemblesOnVorran &window);

// Adds the columns "face" and "size": each face's picture size in logical pixels.
void AddFaceSizes();

// The window with scripted dice, boxes and shell; the faces given are those of its first roll.
struct Game
{
    // realBoxes: Qt's own message boxes, for tests that look at a box on screen.
    explicit Game(const QList<int> &faces, bool realBoxes = false);
    // The window holds pointers to the members, so a copy or move would leave it behind.
    Game(const Game &) = delete;
    Game &operator=(const Game &) = delete;

    void queue(const QList<int> &faces);

    // Types over whatever the box holds, as a player who selects all first.
    void type(const QString &text);
    void check(const QString &text);

    QAction *entry(const QString &waitingTime) const;
    void choose(const QString &waitingTime);
    QString checkedEntries() const;

    QList<int> dice() const;

    ScriptedRandom random;
    ScriptedMessages messages;
    RecordingShell shell;
    std::unique_ptr<frmZemblesOnVorran> w;
};
