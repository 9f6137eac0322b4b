#pragma once

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVersionNumber>

class QNetworkReply;

// Asks the update server for its version page and tells what the page says
// about the running version. One check runs at a time.
class UpdateCheck : public QObject
{
    Q_OBJECT

public:
    enum class Outcome
    {
        UpToDate,
        Newer,
        NoMarker, // the page holds no marker
        NoVersion, // the page's first marker is followed by no version
        Failed, // no page: no connection, no answer in time, an address not allowed
    };
    Q_ENUM(Outcome)

    explicit UpdateCheck(const QVersionNumber &running, QObject *parent = nullptr);

    // Sends the request. While a check runs no other one starts: false, and
    // the running check answers, with every message when either one asked
    // for them.
    bool start(bool showMsg);
    bool isRunning() const { return !m_reply.isNull(); }

    // Shorter than a minute only in tests.
    void setTransferTimeout(int ms) { m_timeoutMs = ms; }

    // Whether the user hears of an outcome: of a newer version and a broken
    // page always, of the rest only when the user asked for the check.
    static bool tellsUser(Outcome outcome, bool showMsg);

signals:
    // reason: the failure's text, for Failed.
    void answered(UpdateCheck::Outcome outcome, bool showMsg, const QString &reason);

private:
    void readSome();
    void finish();
    void answer(Outcome outcome, const QString &reason = QString());

    QVersionNumber m_running;
    QNetworkAccessManager m_manager;
    QPointer<QNetworkReply> m_reply;
    QByteArray m_page;
    bool m_pageFull = false;
    bool m_showMsg = false;
    int m_timeoutMs;
};
