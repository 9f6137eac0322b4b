#pragma once

#include <QTimer>

// A timer with the three modes the window code uses: off, single (fires once
// after its period) and multiple (fires every period).
class Timer : public QTimer
{
    Q_OBJECT

public:
    enum class Mode
    {
        Off,
        Single,
        Multiple
    };

    Timer(int periodMs, Mode mode, QObject *parent = nullptr);

    Mode mode() const { return isActive() ? (isSingleShot() ? Mode::Single : Mode::Multiple) : Mode::Off; }
    // Setting single or multiple (re)arms the timer; off stops it.
    void setMode(Mode mode);
};
