#pragma once

#include "app/mainwin.h"
#include "calendar/clock.h"
#include "core/module1options.h"
#include "core/module1state.h"
#include "text/script.h"
#include "widgets/appearance.h"
#include "widgets/qtapp.h"

#include <QApplication>
#include <QPalette>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

// A main window on a fixed clock, in a light appearance, with its settings
// file in a folder of its own and the global options put back afterwards.
class MainWinTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ensureApplication();
        ASSERT_TRUE(m_config.isValid());
        UserFolders::overrideConfigRoot(m_config.path());
        // Done at start-up, before the window is made.
        Module1::fillDigitTables();
        Module1::options.pTxtSize = 11;
        m_savedPalette = QApplication::palette();
        setAppearance(false);
        win = std::make_unique<MainWin>();
        win->todayDate = clock.now();
    }

    void TearDown() override
    {
        win.reset();
        QApplication::setPalette(m_savedPalette);
        Module1::options = Module1::Options();
    }

    static void setAppearance(bool dark)
    {
        QPalette p = QApplication::palette();
        const QColor back = dark ? QColor(0x2A, 0x2A, 0x2A) : QColor(0xEF, 0xEF, 0xEF);
        const QColor text = dark ? QColor(0xE8, 0xE8, 0xE8) : QColor(0x00, 0x00, 0x00);
        p.setColor(QPalette::Window, back);
        p.setColor(QPalette::WindowText, text);
        p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x80, 0x80, 0x80));
        QApplication::setPalette(p);
        QApplication::processEvents();
    }

    Module1State m_state;
    QTemporaryDir m_config;
    FixedClock clock { QDateTime(QDate(2026, 3, 10), QTime(9, 30)) };
    ScopedClock useClock { clock };
    std::unique_ptr<MainWin> win;

private:
    QPalette m_savedPalette;
};

// Puts a radio button in the checked state as stored state only, without
// running its set's handler.
inline void setCheckedQuietly(QRadioButton *button)
{
    const QSignalBlocker quiet(button);
    button->setChecked(true);
}
