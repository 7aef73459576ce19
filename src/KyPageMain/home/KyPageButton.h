#pragma once

#include <QPushButton>
#include <QSvgRenderer>

// A large page button: its picture at the left and its caption beside it.
class KyPageButton : public QPushButton
{
    Q_OBJECT
public:
    explicit KyPageButton(QWidget *parent = nullptr);

    void setPicture(const QString &resource);
    void setCaption(const QString &text);
    QString caption() const { return m_text; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QSvgRenderer *m_renderer;
    QString m_text;
};
