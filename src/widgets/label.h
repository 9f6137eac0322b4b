#pragma once

#include <QLabel>
#include <QPointer>

// A label whose caption keeps the form it was given ("&&" for "&"), so that
// code can compare it with the texts it wrote; the literal form is shown.
class Label : public QLabel
{
    Q_OBJECT

public:
    explicit Label(QWidget *parent = nullptr);

    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);
    // The control this label titles takes every caption as its accessible name.
    void setTitles(QWidget *control);

    void setTextColor(const QColor &color);
    QColor textColor() const;

    // Wrap the caption at word ends; when its lines still need more room
    // than the label has, show it in the largest smaller font that fits.
    void setFitting(bool on);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void fit();

    QString m_caption;
    QPointer<QWidget> m_titled;
    bool m_fitting = false;
    QFont m_givenFont;
};
