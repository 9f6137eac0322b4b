/*
 * Fixture for window tests. Each test gets a temporary root holding the help folder ("runtime")
 * and the config folder, plus an English interface with the language options off. At the end,
 * every remaining top-level window is deleted and the help root override is cleared.
 */
#pragma once

#include "core/helpfolder.h"
#include "core/module1state.h"
#include "text/localization.h"
#include "widgets/qtapp.h"

#include <QApplication>
#include <QDir>
#include <QPointer>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

// The help folder and the user's folders in temporary places, English
// interface; every window still open is closed at the end.
class HelpWindowsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_root.isValid());
        HelpFolder::overrideRoot(m_root.filePath(QStringLiteral("runtime")));
        QDir(m_root.path()).mkpath(QStringLiteral("runtime"));
        UserFolders::overrideConfigRoot(m_root.filePath(QStringLiteral("config")));
        Localization::overrideInterfaceLanguage(QStringLiteral(""));
        Module1::options.pLanguage = false;
        Module1::options.pBangla = false;
        Module1::options.pItalian = false;
    }
    void TearDown() override
    {
        // Top-level widgets are collected as QPointers first, because deleting one window can
        // delete others; a pointer already cleared then deletes nothing.
        QList<QPointer<QWidget>> windows;
        for (QWidget *window : QApplication::topLevelWidgets())
            windows.append(window);
        for (const QPointer<QWidget> &window : windows)
            delete window.data();
        HelpFolder::overrideRoot(QString());
    }

    QString root() const { return m_root.path(); }

    // Members initialise in declaration order, so this comma expression makes the application
    // exist before m_state and m_root are built.
    bool m_application = (ensureApplication(), true);
    Module1State m_state;
    QTemporaryDir m_root;
};
