/*
 * A QTimer whose constructor sets the period before applying the mode, so a timer made in single
 * or multiple mode starts at once.
 */
#include "timer.h"

Timer::Timer(int periodMs, Mode mode, QObject *parent)
    : QTimer(parent)
{
    setInterval(periodMs);
    setMode(mode);
}

void Timer::setMode(Mode mode)
{
    if (mode == Mode::Off) {
        stop();
        return;
    }
    setSingleShot(mode == Mode::Single);
    start();
}
