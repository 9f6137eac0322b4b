#pragma once

#include <QLabel>

// A label whose caption keeps the form it was given ("&&" for "&"), so that
// code can compare it with the texts it wrote; the literal form is shown.
class Label : public QLabel
{
    Q_OBJECT

public:
    explicit Label(QWidget *parent = nullptr);

    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);

    void setTextColor(const QColor &color);
    QColor textColor() const;

private:
    QString m_caption;
};
