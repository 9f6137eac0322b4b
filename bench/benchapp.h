#pragma once

#include <QApplication>
#include <functional>

// The benchmark's application object: after each outermost event has been
// handled (a whole paint of a window, say) it calls afterEvent, if set.
class BenchApplication : public QApplication
{
public:
    using QApplication::QApplication;

    static inline std::function<void()> afterEvent;

    bool notify(QObject *receiver, QEvent *event) override
    {
        ++m_depth;
        const bool handled = QApplication::notify(receiver, event);
        if (--m_depth == 0 && afterEvent)
            afterEvent();
        return handled;
    }

private:
    int m_depth = 0;
};

// The one application object of the benchmark process, offscreen unless told otherwise.
inline void ensureApplication()
{
    if (QApplication::instance())
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "bench";
    static char *argv[] = { name, nullptr };
    static QApplication *application = new BenchApplication(argc, argv);
    Q_UNUSED(application);
}
