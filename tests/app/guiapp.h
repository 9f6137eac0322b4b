#pragma once

#include <QApplication>
#include <gtest/gtest.h>

// One QApplication for every GUI test of the program (offscreen platform).
class GuiApp : public ::testing::Environment
{
public:
    void SetUp() override
    {
        if (!QApplication::instance())
            m_app = new QApplication(m_argc, m_argv);
    }
    void TearDown() override
    {
        delete m_app;
        m_app = nullptr;
    }

private:
    int m_argc = 1;
    char m_name[10] = "app_tests";
    char *m_argv[2] = { m_name, nullptr };
    QApplication *m_app = nullptr;
};
