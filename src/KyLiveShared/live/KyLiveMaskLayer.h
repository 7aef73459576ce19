#pragma once

#include <QWidget>

class QLabel;

// Dark translucent cover with two centred lines, laid over camera controls while a source is
// under automatic directing.
class KyLiveMaskLayer : public QWidget
{
    Q_OBJECT
public:
    explicit KyLiveMaskLayer(QWidget *parent = nullptr);

    void setModeText(const QString &text);
    void setTipText(const QString &text);
    void setCornerRadius(const int &topLeft, const int &topRight, const int &bottomLeft, const int &bottomRight);
    QString modeText() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QLabel *m_mode;
    QLabel *m_tip;
};
